#pragma once
// Which pages are read by OCR, and the reading itself on a reader thread.
//
// A page is read by OCR when its text layer holds no text, or a few stray
// characters while pictures cover most of it (a scan), or when its text
// layer reads as nonsense and holds no table (a font whose character codes
// were scrambled) — or always, when asked. A page with a real text layer
// is never drawn or read by OCR: it costs one look at its characters.
//
// The settings are process-wide, like the password prompt: the window and
// the command line set them, the extractor reads them when a file is
// opened.

#include "ocr/ocrtypes.h"
#include "pdftext/pdfchars.h"
#include "pdftext/pdfpageimages.h"
#include "pdftext/textblocks.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TOcrEngine;
class TPdfDocument;

enum class TOcrMode {
    Auto,    // pages without a usable text layer
    Never,   // no page: a scan gives no text
    Always,  // every page, whatever its text layer holds
};

struct TOcrSettings {
    TOcrMode mode = TOcrMode::Auto;
    QString languages;   // "deu+eng"; empty: English
    QString dataFolder;  // empty: OcrDataFolder()
    // Set from any thread to stop reading: pages not read by then give no
    // words, and the extraction says it was cancelled.
    std::shared_ptr<std::atomic<bool>> cancel;
    // Called on the extracting thread after each page is handed on, with
    // the pages done and the file's page count, while OCR reads a file.
    std::function<void(int done, int total)> progress;
};

void SetOcrSettings(TOcrSettings settings);
TOcrSettings OcrSettings();

// Installs settings for the lifetime of the object and restores the ones
// before.
class TScopedOcrSettings {
public:
    explicit TScopedOcrSettings(TOcrSettings settings);
    ~TScopedOcrSettings();
    TScopedOcrSettings(const TScopedOcrSettings&) = delete;
    TScopedOcrSettings& operator=(const TScopedOcrSettings&) = delete;

private:
    TOcrSettings m_saved;
};

// Characters that show (not blanks, not unmapped codes).
int VisibleCharCount(const TPdfPageChars& page);

// A page that is a picture of print: nothing but a picture, or a few stray
// characters over pictures covering most of it.
bool LooksScanned(int visibleChars, const TPdfPageImages& images);

// The resolution a page is drawn at for OCR: 300 dpi, or the scan's own
// when higher (up to 600), lowered so that the bitmap stays within
// kMaxOcrPixels. 0 for a page too large to draw at any useful resolution.
double OcrResolution(double pageWidth, double pageHeight, const TPdfPageImages& images);
// One page bitmap holds at most this many pixels (a letter page at 600 dpi
// fits): a worker never holds more than that in memory.
constexpr double kMaxOcrPixels = 36e6;

// What OCR made of one page.
struct TOcrPageResult {
    bool read = false;        // the page went to OCR
    bool cancelled = false;
    double width = 0;         // the page as read, upright, in points
    double height = 0;
    std::vector<TPdfTextBlock> blocks;
    int words = 0;
    double confidence = 0;    // mean over the words, 0 to 100
    QString problem;          // why the page could not be read (engine could not start)
};

// The OCR of one reader thread: decides for each page and reads the pages
// that need it with the thread's own engine, started at the first such
// page.
class TPageOcr {
public:
    explicit TPageOcr(TOcrSettings settings);
    ~TPageOcr();
    TPageOcr(const TPageOcr&) = delete;
    TPageOcr& operator=(const TPageOcr&) = delete;

    // chars and blocks are the page as its text layer gave it.
    TOcrPageResult Read(const TPdfDocument& document, int number, const TPdfPageChars& chars,
                        const std::vector<TPdfTextBlock>& blocks);

private:
    bool wanted(const TPdfDocument& document, int number, const TPdfPageChars& chars,
                const std::vector<TPdfTextBlock>& blocks, TPdfPageImages& images) const;

    TOcrSettings m_settings;
    std::unique_ptr<TOcrEngine> m_engine;
    QString m_startProblem;
};
