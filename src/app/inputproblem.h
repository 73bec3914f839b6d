#pragma once
// Why a statement file gave no transactions, told apart so that the user
// learns what to do about it: a web page saved under a ".pdf" name wants a
// fresh download, a scanned statement wants the bank's text PDF, a
// protected one its password.
//
// CheckInputFile looks at the file before it is parsed (existence, the
// first bytes, the end of its structure and whether its pages load). ExplainEmptyResult is asked only after a PDF gave
// nothing and opens it once more to say why.

#include <QString>
#include <QtGlobal>

enum class TInputProblem {
    None,
    Missing,         // no such file, or a folder
    Unreadable,      // exists but cannot be opened for reading
    Empty,           // zero bytes
    HtmlPage,        // a web page (a download that went wrong)
    Image,           // a picture (PNG, JPEG, GIF, TIFF, BMP, WebP)
    NotPdf,          // something else that is no PDF
    Damaged,         // a PDF cut short, or one the reader cannot open or read the pages of
    Scanned,         // pages without any text: a scanned image
    PasswordNeeded,  // protected, and no password was given
    PasswordWrong,   // protected, and the password given does not open it
    NoTable,         // text, but no transaction table in it
    ScanWithoutTransactions,  // a scanned image that OCR read, without finding transactions in it
    OcrUnavailable,           // a scanned image, and OCR cannot run (its language data is missing)
};

// Missing, Unreadable, Empty, HtmlPage, Image, NotPdf, Damaged (a PDF whose
// end is missing: no cross-reference named by a last "startxref", or pages
// its page tree promises that do not load), or None when the file begins
// like a PDF (its "%PDF-" mark within the first kilobyte, as readers accept
// it) and is complete, whatever bytes follow its end.
TInputProblem CheckInputFile(const QString& fileName);

// For a PDF that gave no transactions: Damaged, PasswordNeeded or
// PasswordWrong (passwordGiven tells which; password is what was given),
// Scanned or NoTable.
TInputProblem ExplainEmptyResult(const QString& fileName, bool passwordGiven, const QString& password = {});

// The reason in English, short enough to follow "file: " on one line.
QString InputProblemText(TInputProblem problem);

// The key of the reason's text in the window's language files (section
// TfmMain), 0 for None.
quint16 InputProblemTextKey(TInputProblem problem);
