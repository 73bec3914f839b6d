#include "pdftext/ocrwordblocks.h"

#include "pdftext/ocrdigits.h"

#include <algorithm>
#include <map>

namespace {

// Words further apart than this share of their line's letter height stand
// in different columns; word spaces are about a third of it.
constexpr double kColumnGap = 0.9;
// A word without a letter or digit is dust unless it is a sign or currency
// mark read with this confidence.
constexpr float kMarkConfidence = 60;
// A one- or two-character word read with less confidence than this is a
// speck, not print.
constexpr float kSpeckConfidence = 35;

bool holdsLetterOrDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isDust(const TOcrWord& word)
{
    if (!holdsLetterOrDigit(word.text)) {
        static const QString marks = QStringLiteral("-+$€£&%#*");
        return word.text.size() > 1 || !marks.contains(word.text.front()) || word.confidence < kMarkConfidence;
    }
    return word.text.size() <= 2 && word.confidence < kSpeckConfidence;
}

struct TLineWords {
    std::vector<const TOcrWord*> words;
};

}  // namespace

std::vector<TPdfTextBlock> OcrWordBlocks(const TOcrPage& page, double pageWidth, double pageHeight)
{
    std::vector<TPdfTextBlock> blocks;
    if (page.width <= 0 || page.height <= 0 || !(pageWidth > 0) || !(pageHeight > 0))
        return blocks;
    const double scaleX = pageWidth / page.width;
    const double scaleY = pageHeight / page.height;
    const QChar decimalMark = OcrDecimalMark(page.words);

    std::map<int, TLineWords> lines;
    for (const TOcrWord& word : page.words) {
        if (!word.text.isEmpty() && !isDust(word))
            lines[word.line].words.push_back(&word);
    }
    for (auto& [number, line] : lines) {
        std::vector<const TOcrWord*>& words = line.words;
        std::stable_sort(words.begin(), words.end(),
                         [](const TOcrWord* a, const TOcrWord* b) { return a->box.left < b->box.left; });
        // The line's letter height: its tallest word above the baseline.
        int baseline = 0;
        int letterHeight = 1;
        for (const TOcrWord* word : words) {
            baseline = std::max(baseline, word->baseline);
            letterHeight = std::max(letterHeight, word->baseline - word->box.top);
        }
        const double gap = kColumnGap * letterHeight;

        std::size_t first = 0;
        while (first < words.size()) {
            std::size_t last = first;
            while (last + 1 < words.size()
                   && words[last + 1]->box.left - words[last]->box.right <= gap)
                ++last;
            TPdfTextBlock block;
            int top = words[first]->box.top;
            float confidence = 100;
            for (std::size_t i = first; i <= last; ++i) {
                if (i > first)
                    block.text += u' ';
                block.text += OcrNumberText(words[i]->text, decimalMark);
                top = std::min(top, words[i]->box.top);
                confidence = std::min(confidence, words[i]->confidence);
            }
            const double left = words[first]->box.left * scaleX;
            const double right = words[last]->box.right * scaleX;
            const double upper = pageHeight - top * scaleY;
            const double lower = pageHeight - baseline * scaleY;
            block.bounds = {left, lower, right, lower, left, upper, right, upper};
            block.colour = {0, 0, 0};
            block.ocrConfidence = confidence;
            blocks.push_back(std::move(block));
            first = last + 1;
        }
    }
    return blocks;
}
