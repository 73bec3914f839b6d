// The only code that talks to Tesseract and Leptonica. Their objects stay
// in this file; what leaves it is our own values (ocrtypes.h).

#include "ocr/ocrengine.h"

#include "ocr/ocrlanguages.h"
#include "ocr/ocrleftovers.h"
#include "ocr/ocrreversedprint.h"
#include "ocr/ocrturnedwords.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" void omp_set_max_active_levels(int levels);

namespace {

// Skew is searched at a quarter of the resolution: plenty for the line
// angle and four times cheaper.
constexpr int kSkewSearchReduction = 4;
// Turns below this are left: straightening costs a whole-page rotation and
// blurs the print a little.
constexpr float kSmallestSkew = 0.1F;
// A page read this badly may lie on its side or upside down.
constexpr float kConfidenceWorthUpright = 55;
constexpr std::size_t kWordsWorthUpright = 12;
// Words this long are wider than tall when upright, whatever their font.
constexpr qsizetype kLettersOfAWord = 3;
// The light falling on a page is judged in tiles of this many inches
// (40 pixels at 300 dpi), of at least kLeastLightTile pixels and
// kLightTileCount pixels counted.
constexpr double kLightTile = 0.133;
constexpr int kLeastLightTile = 8;
constexpr int kLightTileCount = 50;
// Orientation is trusted from this confidence of the detector on.
constexpr float kOrientationConfidence = 2.0F;

// The engine's parallel regions then run on the calling thread alone. The
// setting belongs to the thread that makes it, so every thread that reads
// makes it once: set only where the first engine started, the other
// workers' engines each ran a team of threads on a page and the cores
// fought over them (four pages took twice the time of four read one by one).
void switchOffEngineThreads()
{
    thread_local bool done = false;
    if (done)
        return;
    omp_set_max_active_levels(0);
    done = true;
}

// Leptonica reports what it could not do ("Error in pixScanForForeground:
// invalid box" on a page of noise) on stderr. Those are expected on bad
// scans and already handled here; on a user's terminal they read as a
// failure of the program. The setting is global and the same for every
// thread, so it is made once.
void silenceImageLibrary()
{
    static const bool silenced = [] {
        setMsgSeverity(L_SEVERITY_NONE);
        return true;
    }();
    (void)silenced;
}

struct TPixDeleter {
    void operator()(Pix* pix) const
    {
        Pix* own = pix;
        pixDestroy(&own);
    }
};
using TPixPtr = std::unique_ptr<Pix, TPixDeleter>;

TPixPtr pixFromBitmap(const TGreyBitmap& bitmap)
{
    TPixPtr pix(pixCreate(bitmap.width, bitmap.height, 8));
    if (!pix)
        return nullptr;
    const int wordsPerLine = pixGetWpl(pix.get());
    l_uint32* data = pixGetData(pix.get());
    const std::uint8_t* source = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wordsPerLine;
        const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x)
            SET_DATA_BYTE(line, x, row[x]);
    }
    const int dpi = static_cast<int>(std::lround(bitmap.dpi));
    pixSetResolution(pix.get(), dpi, dpi);
    return pix;
}

// The page with its paper brought to white by the light around each part
// of it: each small tile is scaled by its own mean grey, smoothed over its
// neighbours. One threshold for the whole page, the engine's, then holds
// everywhere: on a photographed page the paper in the shadow of the hand
// is as dark as the print in the light, and on any scan faint figures and
// heavy bold ones meet the same threshold in their own surroundings.
TPixPtr evenlyLit(Pix* pix, double dpi)
{
    const int tile = std::max(kLeastLightTile, static_cast<int>(std::lround(dpi * kLightTile)));
    // A threshold of 0 counts every pixel, print too, into its tile's mean.
    return TPixPtr(pixBackgroundNorm(pix, nullptr, nullptr, tile, tile, 0, kLightTileCount, 255, 2, 1));
}

bool cancelRequested(void* flag, int)
{
    return flag != nullptr && static_cast<const std::atomic<bool>*>(flag)->load();
}

QString takeText(char* text)
{
    const QString result = text == nullptr ? QString() : QString::fromUtf8(text).trimmed();
    delete[] text;
    return result;
}

int baselineAt(int x, int x1, int y1, int x2, int y2)
{
    if (x2 == x1)
        return std::max(y1, y2);
    return static_cast<int>(std::lround(y1 + static_cast<double>(y2 - y1) * (x - x1) / (x2 - x1)));
}

}  // namespace

struct TOcrEngine::TImpl {
    tesseract::TessBaseAPI api;
    bool started = false;
    QString dataFolder;
    // Orientation detection, loaded the first time a page needs it.
    std::unique_ptr<tesseract::TessBaseAPI> orientation;
    bool orientationTried = false;

    tesseract::TessBaseAPI* orientationApi()
    {
        if (orientationTried)
            return orientation.get();
        orientationTried = true;
        if (!OcrLanguageInstalled(QStringLiteral("osd"), dataFolder))
            return nullptr;
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        const QByteArray folder = QFile::encodeName(dataFolder);
        if (api->Init(folder.constData(), "osd", tesseract::OEM_TESSERACT_ONLY) != 0)
            return nullptr;
        api->SetVariable("debug_file", "/dev/null");
        api->SetPageSegMode(tesseract::PSM_OSD_ONLY);
        orientation = std::move(api);
        return orientation.get();
    }

    // Quarter turns clockwise that bring the page upright; 0 when unknown.
    int uprightTurns(Pix* pix)
    {
        tesseract::TessBaseAPI* detector = orientationApi();
        if (detector == nullptr)
            return 0;
        detector->SetImage(pix);
        int degrees = 0;
        float confidence = 0;
        const char* script = nullptr;
        float scriptConfidence = 0;
        const bool found = detector->DetectOrientationScript(&degrees, &confidence, &script, &scriptConfidence);
        detector->Clear();
        if (!found || confidence < kOrientationConfidence || degrees % 90 != 0)
            return 0;
        return ((360 - degrees) / 90) % 4;
    }

    // Reads the words of pix into page. sidewaysTurns: the quarter turns
    // clockwise that bring upright the text most of the words were found
    // in, as the engine's layout analysis saw it (0 when upright). binary:
    // the engine's black-and-white image of pix, for a second look at what
    // it passed over (lookAgain).
    void recognise(Pix* pix, const std::atomic<bool>* cancel, TOcrPage& page, TPixPtr& binary,
                   int* sidewaysTurns = nullptr)
    {
        page.words.clear();
        binary.reset();
        page.width = static_cast<int>(pixGetWidth(pix));
        page.height = static_cast<int>(pixGetHeight(pix));
        api.SetImage(pix);
        api.SetSourceResolution(pixGetXRes(pix));
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = cancelRequested;
        monitor.cancel_this = const_cast<std::atomic<bool>*>(cancel);
        if (api.Recognize(&monitor) != 0 || cancelRequested(monitor.cancel_this, 0)) {
            page.cancelled = cancelRequested(monitor.cancel_this, 0);
            api.Clear();
            return;
        }
        std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        // Words counted by the way their block's text stands.
        std::size_t wordsFacing[4] = {0, 0, 0, 0};
        int facing = tesseract::ORIENTATION_PAGE_UP;
        int line = -1;
        int block = -1;
        std::vector<TOcrWordBlock> wordBlocks;
        int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
        for (bool more = it != nullptr && !it->Empty(tesseract::RIL_WORD); more;
             more = it->Next(tesseract::RIL_WORD)) {
            if (it->IsAtBeginningOf(tesseract::RIL_BLOCK)) {
                ++block;
                tesseract::Orientation orientation = tesseract::ORIENTATION_PAGE_UP;
                tesseract::WritingDirection direction {};
                tesseract::TextlineOrder order {};
                float deskew = 0;
                it->Orientation(&orientation, &direction, &order, &deskew);
                facing = static_cast<int>(orientation) & 3;
            }
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
                ++line;
                if (!it->Baseline(tesseract::RIL_TEXTLINE, &lx1, &ly1, &lx2, &ly2))
                    lx1 = ly1 = lx2 = ly2 = 0;
            }
            TOcrWord word;
            word.text = takeText(it->GetUTF8Text(tesseract::RIL_WORD));
            if (word.text.isEmpty())
                continue;
            if (!it->BoundingBox(tesseract::RIL_WORD, &word.box.left, &word.box.top, &word.box.right,
                                 &word.box.bottom))
                continue;
            word.confidence = std::clamp(it->Confidence(tesseract::RIL_WORD), 0.0F, 100.0F);
            word.line = std::max(line, 0);
            word.baseline = ly1 == 0 && ly2 == 0
                ? word.box.bottom
                : baselineAt((word.box.left + word.box.right) / 2, lx1, ly1, lx2, ly2);
            // A line fitted through specks can slope anywhere: its baseline
            // must at least cross the word.
            if (word.baseline <= word.box.top || word.baseline > word.box.bottom + (word.box.bottom - word.box.top))
                word.baseline = word.box.bottom;
            page.words.push_back(std::move(word));
            wordBlocks.push_back({block, facing});
            ++wordsFacing[facing];
        }
        MarkTurnedWords(page.words, wordBlocks);
        binary.reset(api.GetThresholdedImage());
        api.Clear();
        if (sidewaysTurns != nullptr) {
            const auto most = std::max_element(std::begin(wordsFacing), std::end(wordsFacing));
            const int orientation = static_cast<int>(most - std::begin(wordsFacing));
            // Text whose top faces the page's left edge wants a quarter
            // turn clockwise, the right edge three.
            *sidewaysTurns = *most > wordsFacing[tesseract::ORIENTATION_PAGE_UP] ? (4 - orientation) % 4 : 0;
        }
    }

    // Reads the print the layout analysis passed over on the page as read
    // last; only for the reading that is kept.
    void lookAgain(Pix* pix, Pix* binary, const std::atomic<bool>* cancel, TOcrPage& page)
    {
        if (!page.cancelled && binary != nullptr)
            ReadLeftoverPrint(api, pix, binary, cancel, page);
    }
};

TOcrEngine::TOcrEngine()
    : m_impl(std::make_unique<TImpl>())
{
}

TOcrEngine::~TOcrEngine()
{
    m_impl->api.End();
    if (m_impl->orientation)
        m_impl->orientation->End();
}

bool TOcrEngine::Start(const QString& languages, const QString& dataFolder, QString& error)
{
    switchOffEngineThreads();
    silenceImageLibrary();
    const TOcrLanguageChoice choice = ResolveOcrLanguages(languages, dataFolder);
    if (!choice.message.isEmpty()) {
        error = choice.message;
        return false;
    }
    const QByteArray folder = QFile::encodeName(dataFolder);
    const QByteArray names = choice.languages.toLatin1();
    if (m_impl->api.Init(folder.constData(), names.constData(), tesseract::OEM_LSTM_ONLY) != 0) {
        error = QStringLiteral("the OCR engine could not load its language data (%1)").arg(choice.languages);
        return false;
    }
    m_impl->api.SetVariable("debug_file", "/dev/null");
    // The page's layout found by the engine: a table's columns become
    // blocks of their own, which reads digits more surely than lines drawn
    // across the whole page; positions, not reading order, rebuild the rows.
    m_impl->api.SetPageSegMode(tesseract::PSM_AUTO);
    // Bands of light print on dark fill are turned before reading
    // (ocrreversedprint.h); trying every doubtful line inverted as well
    // would cost a second reading of that line.
    m_impl->api.SetVariable("tessedit_do_invert", "0");
    m_impl->dataFolder = dataFolder;
    m_impl->started = true;
    return true;
}

bool TOcrEngine::IsStarted() const
{
    return m_impl->started;
}

TOcrPage TOcrEngine::Read(const TGreyBitmap& bitmap, const std::atomic<bool>* cancel)
{
    TOcrPage page;
    if (!m_impl->started || !bitmap.IsValid())
        return page;
    switchOffEngineThreads();
    TPixPtr pix;
    {
        const std::optional<TGreyBitmap> turned = WithReversedPrintTurned(bitmap);
        pix = pixFromBitmap(turned ? *turned : bitmap);
    }
    if (!pix)
        return page;
    if (TPixPtr even = evenlyLit(pix.get(), bitmap.dpi))
        pix = std::move(even);

    l_float32 angle = 0;
    l_float32 confidence = 0;
    TPixPtr straight(pixFindSkewAndDeskew(pix.get(), kSkewSearchReduction, &angle, &confidence));
    if (straight && std::fabs(angle) >= kSmallestSkew && pixGetDepth(straight.get()) == 8)
        page.skew = angle;
    else
        straight.reset(pixClone(pix.get()));
    pix.reset();

    int turns = 0;
    TPixPtr binary;
    m_impl->recognise(straight.get(), cancel, page, binary, &turns);
    if (page.cancelled)
        return page;

    // A page on its side that the layout analysis saw as such is turned
    // the way it saw. Otherwise only a page that does not read upright
    // costs the orientation detector a look: one read badly (upside down,
    // most often), or one whose words stand taller than wide (on its side:
    // the engine may read such lines in place, often well, as columns of
    // words).
    float sum = 0;
    std::size_t words = 0;
    std::size_t standing = 0;
    for (const TOcrWord& word : page.words) {
        sum += word.confidence;
        if (word.text.size() >= kLettersOfAWord) {
            ++words;
            if (word.box.bottom - word.box.top > word.box.right - word.box.left)
                ++standing;
        }
    }
    const bool poor = page.words.size() < kWordsWorthUpright
        || sum < kConfidenceWorthUpright * static_cast<float>(page.words.size());
    const bool sideways = standing * 2 > words;
    if (turns == 0 && (poor || sideways))
        turns = m_impl->uprightTurns(straight.get());
    TPixPtr upright(turns == 0 ? nullptr : pixRotateOrth(straight.get(), turns));
    if (!upright) {
        m_impl->lookAgain(straight.get(), binary.get(), cancel, page);
        return page;
    }
    TOcrPage turned;
    turned.rotation = turns;
    turned.skew = page.skew;
    m_impl->recognise(upright.get(), cancel, turned, binary);
    m_impl->lookAgain(upright.get(), binary.get(), cancel, turned);
    return turned;
}
