#include "ocr/ocrleftovers.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Words read are blanked out with this margin (pixels at 300 dpi scale with
// the print): their boxes hug the ink, the blur of a scan reaches further.
constexpr double kBlankMargin = 0.15;
// Letters of one word or number stand closer than this share of the letter
// height; closing the gaps joins them into one group.
constexpr double kJoinGap = 0.8;
// A group is print when its height is near the page's letter height: a
// speck is far smaller, a rule far flatter, a logo far taller.
constexpr double kLowestPrint = 0.55;
constexpr double kTallestPrint = 1.9;
// Print lies inside the group's box with this much of its height to spare.
constexpr double kReadMargin = 0.35;
// A number read with less confidence than this is mostly two columns run
// together or a date whose dots became digits ("02025-0102:" for "02.02.
// 02.02."): its print is read again, a group at a time.
constexpr float kDoubtfulNumber = 30;
// A page with more leftover groups than this is a picture, not a table:
// reading them all would take longer than the page itself.
constexpr int kMostGroups = 120;

// Local thresholds are taken over a window this many letter heights wide
// (at least kSmallestWindow pixels), ink standing out by kInkFactor of the
// local contrast, the page split into tiles of about kTileWidth pixels.
constexpr double kWindowOfLetters = 1.5;
constexpr int kSmallestWindow = 8;
constexpr float kInkFactor = 0.34F;
constexpr int kTileWidth = 1000;

struct TPixDeleter {
    void operator()(Pix* pix) const
    {
        Pix* own = pix;
        pixDestroy(&own);
    }
};
struct TBoxaDeleter {
    void operator()(Boxa* boxa) const
    {
        Boxa* own = boxa;
        boxaDestroy(&own);
    }
};

QString takeText(char* text)
{
    const QString result = text == nullptr ? QString() : QString::fromUtf8(text).trimmed();
    delete[] text;
    return result;
}

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel != nullptr && cancel->load();
}

// The median height of the words holding a letter or a digit.
int printHeight(const std::vector<TOcrWord>& words)
{
    std::vector<int> heights;
    for (const TOcrWord& word : words) {
        if (std::any_of(word.text.begin(), word.text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            heights.push_back(word.box.bottom - word.box.top);
    }
    if (heights.empty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2),
                     heights.end());
    return heights[heights.size() / 2];
}

// A number of a shape it may well have (a date, plain digits) is kept
// however unsure the engine was: reading it again alone reads it no
// better, and a date read again may lose what places it.
bool wellShaped(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral(
        "^(?:[-+(]?[$€£]?\\d{1,3}(?:[.,' ]?\\d{3})*[.,]\\d{2}[-+)]?"
        "|\\d{1,2}[./-]\\d{1,2}(?:[./-](?:\\d{2}|\\d{4})?)?"
        "|\\d{4}-\\d{2}-\\d{2}"
        "|\\d+)$"));
    return shape.match(text).hasMatch();
}

// An amount the engine doubts is read again all the same: alone on its
// line a digit it confused among its neighbours ("35.11" for "31.11")
// often reads right, and the reading it is surer of is kept.
bool amountShaped(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral(
        "^[-+(]?[$€£]?\\d{1,3}(?:[.,' ]?\\d{3})*[.,]\\d{2}[-+)]?$"));
    return shape.match(text).hasMatch();
}

bool doubtfulNumber(const TOcrWord& word)
{
    return word.confidence < kDoubtfulNumber && (amountShaped(word.text) || !wellShaped(word.text))
        && std::any_of(word.text.begin(), word.text.end(), [](QChar c) { return c.isDigit(); });
}

bool overlaps(const TPixelBox& a, const TPixelBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool readLine(tesseract::TessBaseAPI& api, const std::atomic<bool>* cancel, int line, TOcrPage& page)
{
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = [](void* flag, int) {
        return flag != nullptr && static_cast<const std::atomic<bool>*>(flag)->load();
    };
    monitor.cancel_this = const_cast<std::atomic<bool>*>(cancel);
    if (api.Recognize(&monitor) != 0 || cancelled(cancel))
        return false;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    for (bool more = it != nullptr && !it->Empty(tesseract::RIL_WORD); more; more = it->Next(tesseract::RIL_WORD)) {
        TOcrWord word;
        word.text = takeText(it->GetUTF8Text(tesseract::RIL_WORD));
        if (word.text.isEmpty()
            || !it->BoundingBox(tesseract::RIL_WORD, &word.box.left, &word.box.top, &word.box.right, &word.box.bottom))
            continue;
        word.confidence = std::clamp(it->Confidence(tesseract::RIL_WORD), 0.0F, 100.0F);
        word.line = line;
        word.baseline = word.box.bottom;
        page.words.push_back(std::move(word));
    }
    return true;
}

// The page's ink, thresholded against its own neighbourhood: a scan's
// paper greys towards an edge or a fold, and one threshold for the whole
// page then turns that part solid black, print and all, so the engine
// passes over it. Falls back to the engine's own image.
Pix* leftoverInk(Pix* image, Pix* binary, int letterHeight)
{
    if (pixGetDepth(image) == 8 && pixGetColormap(image) == nullptr) {
        Pix* ink = nullptr;
        const l_int32 window = std::max(kSmallestWindow, static_cast<int>(kWindowOfLetters * letterHeight));
        const l_int32 tiles = std::max(1, static_cast<int>(pixGetWidth(image)) / kTileWidth);
        if (pixSauvolaBinarizeTiled(image, window, kInkFactor, tiles, tiles, nullptr, &ink) == 0 && ink != nullptr)
            return ink;
    }
    return pixCopy(nullptr, binary);
}

}  // namespace

void ReadLeftoverPrint(tesseract::TessBaseAPI& api, Pix* image, Pix* binary, const std::atomic<bool>* cancel,
                       TOcrPage& page)
{
    const int height = printHeight(page.words);
    if (image == nullptr || binary == nullptr || pixGetDepth(binary) != 1 || height <= 0)
        return;
    std::unique_ptr<Pix, TPixDeleter> left(leftoverInk(image, binary, height));
    if (!left)
        return;
    int line = 0;
    for (const TOcrWord& word : page.words)
        line = std::max(line, word.line + 1);
    // Doubtful numbers leave the page; they come back where reading their
    // print again gives nothing.
    const auto sure = std::stable_partition(page.words.begin(), page.words.end(),
                                            [](const TOcrWord& word) { return !doubtfulNumber(word); });
    std::vector<TOcrWord> doubtful(std::make_move_iterator(sure), std::make_move_iterator(page.words.end()));
    page.words.erase(sure, page.words.end());
    const std::size_t firstNew = page.words.size();
    // Each doubtful number gives way to what reading its print again gave
    // when that reads more surely; else it comes back and the new reading
    // of its print goes.
    const auto settleDoubtful = [&] {
        std::vector<bool> dropped(page.words.size(), false);
        std::vector<TOcrWord> restored;
        for (TOcrWord& old : doubtful) {
            float sum = 0;
            int count = 0;
            for (std::size_t i = firstNew; i < page.words.size(); ++i) {
                if (overlaps(page.words[i].box, old.box)) {
                    sum += page.words[i].confidence;
                    ++count;
                }
            }
            if (count > 0 && sum / static_cast<float>(count) > old.confidence) {
                for (std::size_t i = firstNew; i < page.words.size(); ++i) {
                    if (overlaps(page.words[i].box, old.box)) {
                        page.words[i].line = old.line;
                        page.words[i].baseline = old.baseline;
                    }
                }
                continue;
            }
            for (std::size_t i = firstNew; i < page.words.size(); ++i)
                dropped[i] = dropped[i] || overlaps(page.words[i].box, old.box);
            restored.push_back(std::move(old));
        }
        std::vector<TOcrWord> kept;
        kept.reserve(page.words.size() + restored.size());
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            if (!dropped[i])
                kept.push_back(std::move(page.words[i]));
        }
        std::move(restored.begin(), restored.end(), std::back_inserter(kept));
        page.words = std::move(kept);
    };
    const int margin = std::max(1, static_cast<int>(kBlankMargin * height));
    for (const TOcrWord& word : page.words) {
        std::unique_ptr<Box, void (*)(Box*)> box(
            boxCreate(word.box.left - margin, word.box.top - margin, word.box.right - word.box.left + 2 * margin,
                      word.box.bottom - word.box.top + 2 * margin),
            [](Box* b) { boxDestroy(&b); });
        if (box)
            pixClearInRect(left.get(), box.get());
    }
    const int join = std::max(3, static_cast<int>(kJoinGap * height));
    std::unique_ptr<Pix, TPixDeleter> joined(pixCloseBrick(nullptr, left.get(), join, 1));
    std::unique_ptr<Boxa, TBoxaDeleter> groups(joined ? pixConnCompBB(joined.get(), 8) : nullptr);
    if (!groups) {
        settleDoubtful();
        return;
    }

    std::vector<TPixelBox> lines;
    const int count = boxaGetCount(groups.get());
    for (int i = 0; i < count; ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        if (boxaGetBoxGeometry(groups.get(), i, &x, &y, &w, &h) != 0)
            continue;
        if (h < kLowestPrint * height || h > kTallestPrint * height || w < kLowestPrint * height)
            continue;
        lines.push_back({x, y, x + w, y + h});
    }
    if (lines.empty() || static_cast<int>(lines.size()) > kMostGroups) {
        settleDoubtful();
        return;
    }

    const int pageWidth = static_cast<int>(pixGetWidth(image));
    const int pageHeight = static_cast<int>(pixGetHeight(image));
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    api.SetImage(image);
    api.SetSourceResolution(pixGetXRes(image));
    for (const TPixelBox& found : lines) {
        const int pad = static_cast<int>(kReadMargin * height);
        const int x = std::max(0, found.left - pad);
        const int y = std::max(0, found.top - pad);
        const int right = std::min(pageWidth, found.right + pad);
        const int bottom = std::min(pageHeight, found.bottom + pad);
        api.SetRectangle(x, y, right - x, bottom - y);
        if (!readLine(api, cancel, line++, page))
            break;
    }
    api.Clear();
    api.SetPageSegMode(tesseract::PSM_AUTO);
    settleDoubtful();
}
