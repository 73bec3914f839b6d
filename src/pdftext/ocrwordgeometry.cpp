#include "pdftext/ocrwordgeometry.h"

#include "pdftext/ocrdigits.h"

#include <algorithm>

namespace {

bool holdsLetterOrDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

int heightAboveBaseline(const TOcrWord& word)
{
    return word.baseline - word.box.top;
}

}  // namespace

int OcrLineLetterHeight(const std::vector<const TOcrWord*>& words)
{
    std::vector<int> heights;
    for (const TOcrWord* word : words) {
        if (holdsLetterOrDigit(word->text))
            heights.push_back(heightAboveBaseline(*word));
    }
    if (heights.empty()) {
        for (const TOcrWord* word : words)
            heights.push_back(heightAboveBaseline(*word));
    }
    if (heights.empty())
        return 1;
    std::sort(heights.begin(), heights.end());
    const int middle = heights[heights.size() / 2];
    int tallest = 1;
    for (const int height : heights) {
        if (height <= kBeyondLineHeight * middle)
            tallest = std::max(tallest, height);
    }
    return tallest;
}

int OcrWordTop(const TOcrWord& word, int letterHeight)
{
    return std::max(word.box.top, word.baseline - letterHeight);
}

int OcrInkLeft(const TOcrWord& word, const QString& kept)
{
    const qsizetype dropped = word.text.size() - kept.size();
    if (dropped <= 0 || kept.isEmpty() || !word.text.endsWith(kept))
        return word.box.left;
    const double share = static_cast<double>(dropped) / static_cast<double>(word.text.size());
    return word.box.left + static_cast<int>(share * (word.box.right - word.box.left));
}

bool OcrStraySign(const TOcrWord& word, const std::vector<const TOcrWord*>& line, int letterHeight,
                  double columnGap)
{
    if (word.text != QStringLiteral("-") && word.text != QStringLiteral("+"))
        return false;
    const double reach = kSignReach * letterHeight;
    for (const TOcrWord* other : line) {
        if (other == &word)
            continue;
        const int gap = std::max(other->box.left - word.box.right, word.box.left - other->box.right);
        if (gap <= columnGap)
            return false;
        const bool amount = OcrIsAmountShape(OcrNumberText(other->text, QChar(u'.')))
            || OcrIsAmountShape(OcrNumberText(other->text, QChar(u',')));
        if (amount && gap <= reach)
            return false;
    }
    return true;
}
