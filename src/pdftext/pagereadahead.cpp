#include "pdftext/pagereadahead.h"

#include "pdftext/pdfdocument.h"
#include "pdftext/readingdirection.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace {

// A second reader costs a second opening of the file; below this many
// pages it does not pay for itself.
constexpr int kPagesForASecondReader = 4;
// More readers than this fight over memory bandwidth more than they gain.
constexpr int kMaxReaders = 4;
// Pages a reader may read ahead of the caller, so that a caller slower
// than the readers does not have the whole file in memory at once.
constexpr int kPagesAheadPerReader = 4;

// A page OCR read gives its words instead of the text layer's; a page
// it could not read keeps what the text layer gave.
void takeOcr(TOcrPageResult&& scanned, TReadPage& page)
{
    if (!scanned.read)
        return;
    page.ocr = true;
    page.cancelled = scanned.cancelled;
    page.ocrProblem = scanned.problem;
    if (scanned.width <= 0 || scanned.height <= 0)
        return;
    page.width = scanned.width;
    page.height = scanned.height;
    page.blocks = std::move(scanned.blocks);
    page.ocrWords = scanned.words;
    page.ocrConfidence = scanned.confidence;
}

}  // namespace

TPageReadAhead::TPageReadAhead(std::unique_ptr<TPdfDocument> document, const QString& fileName,
                               const QString& password, int pageCount, int readers, TOcrSettings ocr)
    : m_fileName(fileName)
    , m_password(password)
    , m_readers(std::max(readers, 1))
    , m_ocr(std::move(ocr))
    , m_stopAt(std::max(pageCount, 0) + 1)
{
    m_activeReaders = 1;
    m_threads.emplace_back([this, own = std::move(document)] { read(own.get()); });
    for (int i = 1; i < m_readers; ++i) {
        {
            const std::lock_guard lock(m_mutex);
            ++m_activeReaders;
        }
        try {
            m_threads.emplace_back([this] {
                auto own = std::make_unique<TPdfDocument>();
                read(own->Open(m_fileName, m_password) == TPdfOpenResult::Opened ? own.get() : nullptr);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the readers already started do the work.
            const std::lock_guard lock(m_mutex);
            --m_activeReaders;
            break;
        }
    }
}

TPageReadAhead::~TPageReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

int TPageReadAhead::ReadersFor(int pageCount)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (pageCount < kPagesForASecondReader || cores < 2)
        return 1;
    return std::min({cores, kMaxReaders, pageCount / 2});
}

bool TPageReadAhead::claim(int& number)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return m_closing || m_nextToClaim >= m_stopAt
               || m_nextToClaim < m_nextToHand + kPagesAheadPerReader * m_readers;
    });
    if (m_closing || m_nextToClaim >= m_stopAt)
        return false;
    number = m_nextToClaim++;
    return true;
}

void TPageReadAhead::read(TPdfDocument* document)
{
    int number = 0;
    TPdfPageChars chars;  // its storage serves every page this reader reads
    TPageOcr ocr(m_ocr);  // starts its engine at the first page that needs it
    while (document != nullptr && claim(number)) {
        TReadPage page;
        page.number = number;
        try {
            page.loaded = document->ReadPageChars(number, chars);
            if (page.loaded) {
                TurnToReadingDirection(chars);
                page.width = chars.width;
                page.height = chars.height;
                page.blocks = BuildTextBlocks(chars, kWordGap);
                takeOcr(ocr.Read(*document, number, chars, page.blocks), page);
            }
        } catch (const std::exception&) {
            // Out of memory on an absurd page: the pages before it stand.
            const std::lock_guard lock(m_mutex);
            m_stopAt = std::min(m_stopAt, number);
            break;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_ready.emplace(number, std::move(page));
        }
        m_changed.notify_all();
    }
    {
        const std::lock_guard lock(m_mutex);
        --m_activeReaders;
    }
    m_changed.notify_all();
}

std::optional<TReadPage> TPageReadAhead::Next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return m_nextToHand >= m_stopAt || m_ready.count(m_nextToHand) != 0 || m_activeReaders == 0;
    });
    if (m_nextToHand >= m_stopAt)
        return std::nullopt;
    const auto found = m_ready.find(m_nextToHand);
    if (found == m_ready.end())
        return std::nullopt;  // every reader gone without it: nothing more will come
    TReadPage page = std::move(found->second);
    m_ready.erase(found);
    ++m_nextToHand;
    lock.unlock();
    m_changed.notify_all();
    return page;
}
