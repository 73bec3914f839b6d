#pragma once
// Read-only access to one PDF file: opening (with a password when needed),
// page count and the characters of each page. This is the only door to the
// PDF library; everything it hands out is our own value types, and every
// failure inside the library is caught here and reported as a value.

#include "ocr/ocrtypes.h"
#include "pdftext/pdfchars.h"
#include "pdftext/pdfpageimages.h"

#include <QString>

#include <memory>
#include <optional>

enum class TPdfOpenResult {
    Opened,
    NeedsPassword,  // the file is encrypted and the password given (or none) does not open it
    Failed,         // missing, unreadable, not a PDF, or damaged beyond repair
};

class TPdfDocument {
public:
    TPdfDocument();
    ~TPdfDocument();
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    // Opens the file read-only; a document opened before is closed first.
    // An empty password stands for "no password".
    TPdfOpenResult Open(const QString& fileName, const QString& password = {});
    void Close();
    bool IsOpen() const;

    // 0 when nothing is open or the page tree cannot be read.
    int PageCount() const;
    // Whether page number (1-based) of the page tree can be loaded, without
    // reading its content: a download cut short promises pages it lacks.
    bool PageLoads(int number) const;

    // The characters of page number (1-based). Empty when the page cannot
    // be loaded. A page whose content stream breaks part way yields the
    // characters read before the break.
    std::optional<TPdfPageChars> PageChars(int number) const;
    // The same into page, whose character list keeps its storage from one
    // page to the next: a long statement then does not ask the system for
    // fresh memory (and take its page faults) for every page. False, with
    // page emptied, when the page cannot be loaded.
    bool ReadPageChars(int number, TPdfPageChars& page) const;

    // The pictures on page number (1-based); empty when it cannot be run.
    TPdfPageImages PageImages(int number) const;
    // Page number drawn in grey at dpi, upright as PageChars gives it. False,
    // with bitmap emptied, when it cannot be drawn or would need more than
    // maxPixels pixels.
    bool RenderPageGrey(int number, double dpi, double maxPixels, TGreyBitmap& bitmap) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> m_impl;
};
