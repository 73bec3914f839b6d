/*
 * Opens a PDF, asking the process-wide password prompt when the file is encrypted, and picks how
 * many background readers to use. It then takes pages from TPageReadAhead in page order and turns
 * each into a TPage with AddPageBlocks. Pages read by OCR also get their date columns repaired
 * from the pages seen before them. The prompt is one function-local static shared by the
 * extractor's setters and TScopedPasswordPrompt. Process resets the report and catches exceptions,
 * so pages built before a failure are kept.
 */
#include "pdftext/pdf2extractor.h"

#include "pdftext/ocrdatecolumns.h"
#include "pdftext/pageassembler.h"
#include "pdftext/pagereadahead.h"
#include "pdftext/pdfdocument.h"
#include "pdftext/textblocks.h"
#include "pdftext/textpage.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

Q_LOGGING_CATEGORY(lcExtractor, "brisvel.pdftext.extractor", QtWarningMsg)

namespace {

// A function-local static, built on first use, so every setter, getter and scoped prompt reads and
// writes the same object.
TPdfPasswordPrompt& passwordPrompt()
{
    static TPdfPasswordPrompt prompt;
    return prompt;
}

// Page sizes are whole points, halves rounded to even.
int wholePoints(double value)
{
    // NaN and infinities become 0, and values beyond int are clamped to its limits, so the final
    // cast cannot overflow.
    if (!std::isfinite(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// The password that opened the file (empty when it needs none), nullopt
// when it stays closed.
std::optional<QString> openWithPassword(TPdfDocument& document, const QString& fileName)
{
    // Only NeedsPassword leads to the prompt; Failed gives up without asking.
    const TPdfOpenResult first = document.Open(fileName);
    if (first == TPdfOpenResult::Opened)
        return QString();
    if (first != TPdfOpenResult::NeedsPassword)
        return std::nullopt;

    const TPdfPasswordPrompt& prompt = passwordPrompt();
    if (!prompt) {
        QTextStream(stderr) << fileName << ": the file is password-protected" << Qt::endl;
        return std::nullopt;
    }
    // The password is returned so that the extra readers of TPageReadAhead can reopen the file
    // with it.
    const std::optional<QString> password = prompt(fileName);
    if (!password.has_value() || document.Open(fileName, *password) != TPdfOpenResult::Opened)
        return std::nullopt;
    return password;
}

// Short scans are read on every core too: a page of OCR takes seconds,
// opening the file once more a few milliseconds.
int readersFor(const TPdfDocument& document, int count, const TOcrSettings& ocr)
{
    const int readers = TPageReadAhead::ReadersFor(count);
    // Returns the ReadersFor count unchanged when it already allows several readers, when there is
    // a single page, or when OCR is off. For example, a 3-page file gets 1 reader from ReadersFor,
    // but min(8, 3) = 3 readers on 8 cores under Always.
    if (readers > 1 || count < 2 || ocr.mode == TOcrMode::Never)
        return readers;
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (ocr.mode == TOcrMode::Always)
        return std::min(cores, count);
    // In the remaining mode, only page 1 is probed to decide whether the file looks scanned.
    TPdfPageChars first;
    if (!document.ReadPageChars(1, first) || !LooksScanned(VisibleCharCount(first), document.PageImages(1)))
        return readers;
    return std::min(cores, count);
}

void addToReport(const TReadPage& read, TExtractionReport& report)
{
    ++report.pages;
    if (!read.ocr)
        return;
    if (read.ocrWords > 0) {
        // Keeps a running mean weighted by words. For example, 100 words at 90 and then 50 words
        // at 60 give (9000 + 3000) / 150 = 80. A page with no words still counts as an OCR page
        // but leaves the mean alone.
        const double words = report.ocrWords + read.ocrWords;
        report.ocrConfidence = (report.ocrConfidence * report.ocrWords + read.ocrConfidence * read.ocrWords) / words;
        report.ocrWords += read.ocrWords;
    }
    ++report.ocrPages;
    if (report.ocrProblem.isEmpty())
        report.ocrProblem = read.ocrProblem;
}

void extract(const QString& fileName, std::vector<std::unique_ptr<TPage>>& pages, TExtractionReport& report)
{
    if (!QFileInfo(fileName).isFile())
        return;
    auto document = std::make_unique<TPdfDocument>();
    const std::optional<QString> password = openWithPassword(*document, fileName);
    if (!password.has_value())
        return;

    const int count = document->PageCount();
    const TOcrSettings ocr = OcrSettings();
    const int readers = readersFor(*document, count, ocr);
    // The document moves into the reader here and must not be used after this line.
    TPageReadAhead reader(std::move(document), fileName, *password, count, readers, ocr);
    // Pages read by OCR learn their date columns from the pages before.
    TOcrDateColumnsSeen dateColumnsSeen;
    // Elements are typed as they are made, with the process-wide date and
    // number rules: that stays on this thread, in page order.
    while (std::optional<TReadPage> read = reader.Next()) {
        // Cancellation is checked before the page is used, so the cancelled page and all later
        // ones are not added.
        if (read->cancelled || (ocr.cancel && ocr.cancel->load())) {
            report.cancelled = true;
            break;
        }
        if (read->ocr && ocr.progress)
            ocr.progress(read->number, count);
        // An unloaded page reports progress but adds no TPage and is not counted in the report.
        if (!read->loaded)
            continue;
        addToReport(*read, report);
        auto page = std::make_unique<TPage>();
        page->Number = read->number;
        page->Height = wholePoints(read->height);
        page->Width = wholePoints(read->width);
        if (read->number == 1)
            page->Filename = fileName;
        // An OCR page that read no blocks is not marked, so it skips date-column repair.
        page->ReadByOcr = read->ocr && !read->blocks.empty();
        TPage& added = *pages.emplace_back(std::move(page));
        AddPageBlocks(added, read->blocks);
        if (added.ReadByOcr)
            RepairOcrDateColumns(added, dateColumnsSeen);
    }
    qCDebug(lcExtractor) << "extract done";
}

}  // namespace

void TPDF2Extractor::Process(const QString& fileName, std::vector<std::unique_ptr<TPage>>& pages,
                             TExtractionReport* report)
{
    // A local report stands in when the caller passes none, so extract always has one to fill.
    TExtractionReport own;
    TExtractionReport& filled = report != nullptr ? *report : own;
    // Resetting keeps counts from an earlier call from carrying over.
    filled = TExtractionReport();
    try {
        extract(fileName, pages, filled);
    } catch (const std::exception& error) {
        // Out of memory on an absurd page: the pages read so far stay.
        qCWarning(lcExtractor) << "extraction stopped:" << error.what();
    }
}

QString TPDF2Extractor::alphaonly(const QString& text)
{
    return AlphaOnly(text);
}

void TPDF2Extractor::SetPasswordPrompt(TPdfPasswordPrompt prompt)
{
    passwordPrompt() = std::move(prompt);
}

bool TPDF2Extractor::HasPasswordPrompt()
{
    return static_cast<bool>(passwordPrompt());
}

TPdfPasswordPrompt TPDF2Extractor::PasswordPrompt()
{
    return passwordPrompt();
}

// Saves the prompt installed now; the destructor puts it back, so nested scopes unwind in reverse
// order.
TScopedPasswordPrompt::TScopedPasswordPrompt(TPdfPasswordPrompt prompt)
    : m_saved(passwordPrompt())
{
    passwordPrompt() = std::move(prompt);
}

TScopedPasswordPrompt::~TScopedPasswordPrompt()
{
    passwordPrompt() = std::move(m_saved);
}
