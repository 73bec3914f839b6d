#include "pdftext/ocrunreadamounts.h"

#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Shorter ink is a speck or a mark; longer is words.
constexpr qsizetype kShortestUnread = 3;
constexpr qsizetype kLongestUnread = 12;
// Points: blocks of one OCR'd line share their baseline (ocrwordblocks.h);
// a line's words may still stand a point apart on a skewed scan.
constexpr double kSameLine = 1.5;

double rightOf(const TPdfTextBlock& block)
{
    return std::max({block.bounds[0], block.bounds[2], block.bounds[4], block.bounds[6]});
}

double baselineOf(const TPdfTextBlock& block)
{
    return std::min({block.bounds[1], block.bounds[3], block.bounds[5], block.bounds[7]});
}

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

// An amount, with its currency sign or its credit or debit mark or not.
bool isAmount(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("\\s?(?:CR|DR|Cr|Dr|C|D)$"));
    QString figures = text;
    figures.remove(mark);
    return OcrIsAmountShape(figures);
}

// The row shares its line with another amount: its running balance,
// which the balance proof needs to give the row its amount. A title row
// has none, and on a statement without balances a stand-in would only
// ever be a row of nothing.
bool besideABalance(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double baseline = baselineOf(candidate);
    return std::any_of(blocks.begin(), blocks.end(), [&](const TPdfTextBlock& other) {
        return &other != &candidate && std::fabs(baselineOf(other) - baseline) <= kSameLine
            && isAmount(other.text);
    });
}

// An amount of the same column printed above and another below.
bool betweenAmountsOfItsColumn(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double right = rightOf(candidate);
    const double baseline = baselineOf(candidate);
    bool above = false;
    bool below = false;
    for (const TPdfTextBlock& other : blocks) {
        if (&other == &candidate || std::fabs(rightOf(other) - right) > kOcrRightEdgeJitter
            || !OcrIsAmountShape(other.text))
            continue;
        above = above || baselineOf(other) > baseline;
        below = below || baselineOf(other) < baseline;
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
