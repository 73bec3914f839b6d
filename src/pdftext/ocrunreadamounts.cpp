#include "pdftext/ocrunreadamounts.h"

#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrdigits.h"
#include "pdftext/ocrmarkedamounts.h"
#include "pdftext/ocrwordblocks.h"

#include <algorithm>
#include <cmath>

namespace {

// Shorter ink is a speck or a mark; longer is words.
constexpr qsizetype kShortestUnread = 3;
constexpr qsizetype kLongestUnread = 12;

// Figures read wrongly keep most of their digits ("2,7843.55", "10158.4")
// and are left to the reading rules and the balance proof; ink read as no
// figures at all keeps a digit at most.
constexpr int kMostDigits = 1;

bool looksUnread(const QString& text)
{
    const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return text.size() >= kShortestUnread && text.size() <= kLongestUnread && !text.contains(u' ')
        && digits <= kMostDigits;
}

// The row shares its line with another amount: its running balance,
// which the balance proof needs to give the row its amount. A title row
// has none, and on a statement without balances a stand-in would only
// ever be a row of nothing.
bool besideABalance(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double baseline = BlockBottom(candidate);
    return std::any_of(blocks.begin(), blocks.end(), [&](const TPdfTextBlock& other) {
        return &other != &candidate && std::fabs(BlockBottom(other) - baseline) <= kOcrSameLine
            && OcrIsAmountMarkedOrNot(other.text);
    });
}

// An amount of the same column printed above and another below.
bool betweenAmountsOfItsColumn(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double right = BlockRight(candidate);
    const double baseline = BlockBottom(candidate);
    bool above = false;
    bool below = false;
    for (const TPdfTextBlock& other : blocks) {
        if (&other == &candidate || std::fabs(BlockRight(other) - right) > kOcrRightEdgeJitter
            || !OcrIsAmountShape(other.text))
            continue;
        above = above || BlockBottom(other) > baseline;
        below = below || BlockBottom(other) < baseline;
    }
    return above && below;
}

}  // namespace

void MarkUnreadAmounts(std::vector<TPdfTextBlock>& blocks, QChar decimalMark)
{
    std::vector<std::size_t> unread;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TPdfTextBlock& block = blocks[i];
        if (looksUnread(block.text) && OcrStandsInAmountColumn(blocks, block) && betweenAmountsOfItsColumn(blocks, block)
            && besideABalance(blocks, block))
            unread.push_back(i);
    }
    // Decided on the blocks as read, then changed: a block made "0.00"
    // must not make its neighbours look like a column.
    for (const std::size_t i : unread) {
        blocks[i].text = QStringLiteral("0") + decimalMark + QStringLiteral("00");
        blocks[i].ocrConfidence = 0;
    }
}
