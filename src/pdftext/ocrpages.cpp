/*
 * Decides which pages go to OCR and reads them. The settings live process-wide behind one mutex,
 * and each TPageOcr works from its own copy of them with an engine of its own. Read asks wanted
 * first, which looks only at the text layer's characters and blocks and fetches the page's images
 * only when it must. It then starts the engine at the first page that needs it, renders a grey
 * bitmap at OcrResolution, and turns the engine's words into blocks in points.
 */
#include "pdftext/ocrpages.h"

#include "ocr/ocrengine.h"
#include "ocr/ocrlanguages.h"
#include "pdftext/ocrwordblocks.h"
#include "pdftext/pdfdocument.h"
#include "pdftext/scrambledtext.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <mutex>

Q_LOGGING_CATEGORY(lcOcr, "brisvel.pdftext.ocr", QtWarningMsg)

namespace {

// A page with fewer visible characters than this over a picture is a scan
// with a stray mark or a page number stamped on it.
constexpr int kStrayCharacters = 40;
// Pictures covering this share of a page make it a picture of a page.
constexpr double kScanCoverage = 0.5;
// OCR reads print well from this resolution on; a scan made finer is read
// at its own, up to the finest worth the time.
constexpr double kOcrDpi = 300;
constexpr double kFinestOcrDpi = 600;
// Below this, letters of ordinary print are too few pixels to read.
constexpr double kCoarsestOcrDpi = 70;

// Both statics are built on first use, and currentSettings is touched only while this mutex is
// held.
std::mutex& settingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

TOcrSettings& currentSettings()
{
    static TOcrSettings settings;
    return settings;
}

}  // namespace

void SetOcrSettings(TOcrSettings settings)
{
    const std::lock_guard lock(settingsMutex());
    currentSettings() = std::move(settings);
}

TOcrSettings OcrSettings()
{
    const std::lock_guard lock(settingsMutex());
    return currentSettings();
}

// The settings in force are copied out before the new ones go in; the destructor moves them back.
TScopedOcrSettings::TScopedOcrSettings(TOcrSettings settings)
    : m_saved(OcrSettings())
{
    SetOcrSettings(std::move(settings));
}

TScopedOcrSettings::~TScopedOcrSettings()
{
    SetOcrSettings(std::move(m_saved));
}

int VisibleCharCount(const TPdfPageChars& page)
{
    int count = 0;
    for (const TPdfChar& c : page.chars) {
        // Codes up to the space (blanks and control codes) and U+FFFD, the replacement for an
        // unmapped code, are not counted.
        if (c.code > U' ' && c.code != 0xFFFD)
            ++count;
    }
    return count;
}

// A page with no picture is never a scan; with a picture and no visible character it always is; 12
// characters over pictures covering 0.7 of the page is a scan, over 0.3 it is not.
bool LooksScanned(int visibleChars, const TPdfPageImages& images)
{
    if (images.count == 0)
        return false;
    if (visibleChars == 0)
        return true;
    return visibleChars < kStrayCharacters && images.coverage >= kScanCoverage;
}

double OcrResolution(double pageWidth, double pageHeight, const TPdfPageImages& images)
{
    // The negated comparisons also turn NaN sizes away.
    if (!(pageWidth > 0) || !(pageHeight > 0) || !std::isfinite(pageWidth) || !std::isfinite(pageHeight))
        return 0;
    // A Letter page (612 by 792 points, 93.5 square inches) allows sqrt(36e6 / 93.5), about 620
    // dpi, so a 200 dpi scan is drawn at 300 and a 600 dpi one at 600; floor keeps the bitmap
    // within the limit.
    double dpi = std::clamp(images.dpi, kOcrDpi, kFinestOcrDpi);
    const double squareInches = (pageWidth / 72.0) * (pageHeight / 72.0);
    dpi = std::min(dpi, std::sqrt(kMaxOcrPixels / squareInches));
    return dpi < kCoarsestOcrDpi ? 0 : std::floor(dpi);
}

TPageOcr::TPageOcr(TOcrSettings settings)
    : m_settings(std::move(settings))
{
}

TPageOcr::~TPageOcr() = default;

// Every path that returns true has filled images, which Read passes on to OcrResolution.
bool TPageOcr::wanted(const TPdfDocument& document, int number, const TPdfPageChars& chars,
                      const std::vector<TPdfTextBlock>& blocks, TPdfPageImages& images) const
{
    switch (m_settings.mode) {
    case TOcrMode::Never: return false;
    case TOcrMode::Always:
        images = document.PageImages(number);
        return true;
    case TOcrMode::Auto: break;
    }
    const int visible = VisibleCharCount(chars);
    if (visible < kStrayCharacters) {
        images = document.PageImages(number);
        return LooksScanned(visible, images);
    }
    if (!LooksScrambled(blocks))
        return false;
    images = document.PageImages(number);
    return true;
}

TOcrPageResult TPageOcr::Read(const TPdfDocument& document, int number, const TPdfPageChars& chars,
                              const std::vector<TPdfTextBlock>& blocks)
{
    TOcrPageResult result;
    TPdfPageImages images;
    if (!wanted(document, number, chars, blocks, images))
        return result;
    result.read = true;
    const std::atomic<bool>* cancel = m_settings.cancel.get();
    // Checked before the engine is started, so a run cancelled by then starts none; read stays
    // true.
    if (cancel != nullptr && cancel->load()) {
        result.cancelled = true;
        return result;
    }
    // A start that fails with a problem is not tried again: later pages return the same problem.
    if (!m_engine && m_startProblem.isEmpty()) {
        const QString folder = m_settings.dataFolder.isEmpty() ? OcrDataFolder() : m_settings.dataFolder;
        const QString languages = m_settings.languages.isEmpty() ? QStringLiteral("eng") : m_settings.languages;
        auto engine = std::make_unique<TOcrEngine>();
        QString problem;
        if (engine->Start(languages, folder, problem))
            m_engine = std::move(engine);
        else
            m_startProblem = problem;
    }
    if (!m_engine) {
        result.problem = m_startProblem;
        return result;
    }

    const double dpi = OcrResolution(chars.width, chars.height, images);
    TOcrPage page;
    {
        TGreyBitmap bitmap;
        // A page too large to draw, or one that fails to render, returns read with no blocks and
        // no problem.
        if (dpi <= 0 || !document.RenderPageGrey(number, dpi, kMaxOcrPixels, bitmap))
            return result;
        page = m_engine->Read(bitmap, cancel);
    }
    result.cancelled = page.cancelled;
    if (page.cancelled || page.width <= 0 || page.height <= 0)
        return result;
    // Pixels back to points: 2550 pixels at 300 dpi make 612 points.
    result.width = page.width * 72.0 / dpi;
    result.height = page.height * 72.0 / dpi;
    result.blocks = OcrWordBlocks(page, result.width, result.height);
    // A text layer that read as nonsense gives way only to a reading that
    // finds the table it lacked.
    if (VisibleCharCount(chars) >= kStrayCharacters && m_settings.mode == TOcrMode::Auto && !HoldsTable(result.blocks))
        return TOcrPageResult();
    double sum = 0;
    for (const TOcrWord& word : page.words) {
        sum += word.confidence;
        qCDebug(lcOcr).noquote() << QStringLiteral("p. %1 line %2 (%3,%4)-(%5,%6) base %7 conf %8: %9")
                                        .arg(number).arg(word.line).arg(word.box.left).arg(word.box.top)
                                        .arg(word.box.right).arg(word.box.bottom).arg(word.baseline)
                                        .arg(word.confidence, 0, 'f', 0).arg(word.text);
    }
    result.words = static_cast<int>(page.words.size());
    // The mean is 0 for a page with no words, not a division by zero.
    result.confidence = page.words.empty() ? 0 : sum / static_cast<double>(page.words.size());
    return result;
}
