#pragma once
// Reads a PDF file into pages of positioned text elements: the first step
// of parsing a statement.
//
// Opening an encrypted file needs its password. The extractor asks the
// process-wide password prompt (the window installs one that shows a
// one-line input dialog); without a prompt, as on the command line, an
// encrypted file yields no pages and stderr says why.
//
// Pages are made upright and turned so that their text runs left to right
// (readingdirection.h); coordinates as in textelement.h. Main thread only
// (the prompt and the typing of elements use process-wide state).

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TPage;

// What reading a file took besides its text layer: how many of its pages
// were read by OCR and how surely, and whether OCR was stopped or could not
// start (a language whose data is missing).
struct TExtractionReport {
    int pages = 0;
    int ocrPages = 0;
    int ocrWords = 0;
    double ocrConfidence = 0;  // mean over the OCR'd words, 0 to 100
    bool cancelled = false;    // the pages handed out are not the whole file
    QString ocrProblem;        // empty when OCR ran or was not needed
};

// Asked for the password of fileName; nullopt when the user cancels.
using TPdfPasswordPrompt = std::function<std::optional<QString>(const QString& fileName)>;

class TPDF2Extractor {
public:
    // Appends one page per page of the file, in page order, to pages (which
    // owns them). Never throws and reports nothing: a missing file, a file
    // that is no PDF or is damaged, a refused or wrong password give fewer
    // or no pages. A page whose text cannot be read is still added, empty.
    // Pages without a usable text layer are read by OCR as OcrSettings()
    // (ocrpages.h) say; report, when given, says what OCR did. A cancelled
    // reading stops at the page it was cancelled at.
    static void Process(const QString& fileName, std::vector<std::unique_ptr<TPage>>& pages,
                        TExtractionReport* report = nullptr);

    // The text without spaces, "(", ")" and "-".
    static QString alphaonly(const QString& text);

    // Installs the prompt used from now on; an empty function removes it.
    static void SetPasswordPrompt(TPdfPasswordPrompt prompt);
    static bool HasPasswordPrompt();
    // The prompt installed now (empty when none), so that a caller can wrap it.
    static TPdfPasswordPrompt PasswordPrompt();
};

// Installs a prompt for the lifetime of the object and restores the one
// before (tests, a window's lifetime).
class TScopedPasswordPrompt {
public:
    explicit TScopedPasswordPrompt(TPdfPasswordPrompt prompt);
    ~TScopedPasswordPrompt();
    TScopedPasswordPrompt(const TScopedPasswordPrompt&) = delete;
    TScopedPasswordPrompt& operator=(const TScopedPasswordPrompt&) = delete;

private:
    TPdfPasswordPrompt m_saved;
};
