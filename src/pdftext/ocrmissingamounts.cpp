#include "pdftext/ocrmissingamounts.h"

#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrblocklines.h"
#include "pdftext/ocrdigits.h"
#include "pdftext/ocrmarkedamounts.h"
#include "pdftext/ocrwordblocks.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Amounts ending at one edge, this many or more, make a column.
constexpr std::size_t kAmountsOfAColumn = 3;

// Rows whose amount moves the balance printed above to their own that
// show the right-most column to be running balances (and not the amounts
// of a card statement beside their foreign-currency figures).
constexpr int kRowsShowingBalances = 2;

// The width of the stand-in, in the line's letter heights: about that of
// "0.00".
constexpr double kStandInLetters = 2.0;

struct TAmountColumn {
    double right = 0;                       // where its amounts end, on average
    double left = 0;                        // where the widest of them starts
    std::vector<const TPdfTextBlock*> amounts;
};

bool isAmount(const TPdfTextBlock& block)
{
    return OcrIsAmountMarkedOrNot(block.text);
}

bool isDate(const QString& text)
{
    // Numeric dates, or a day and a month name either way round ("15th
    // Feb", "24 jan", "Jan 05").
    static const QRegularExpression named(QStringLiteral(
        "^\\d{1,2}(?:st|nd|rd|th)?[ .-]?\\p{L}{3,4}\\.?(?:[ .-]?\\d{2,4})?$|^\\p{L}{3,4}\\.? ?\\d{1,2}$"));
    return OcrIsDateShape(text) || named.match(text).hasMatch();
}

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The page's columns of amounts, left to right: amounts whose right edges
// lie within kOcrRightEdgeJitter of the next one's.
std::vector<TAmountColumn> amountColumns(const std::vector<TPdfTextBlock>& blocks)
{
    std::vector<const TPdfTextBlock*> amounts;
    for (const TPdfTextBlock& block : blocks) {
        if (isAmount(block))
            amounts.push_back(&block);
    }
    std::sort(amounts.begin(), amounts.end(),
              [](const TPdfTextBlock* a, const TPdfTextBlock* b) { return BlockRight(*a) < BlockRight(*b); });
    std::vector<TAmountColumn> columns;
    std::vector<const TPdfTextBlock*> run;
    const auto close = [&] {
        if (run.size() >= kAmountsOfAColumn) {
            TAmountColumn column;
            double sum = 0;
            column.left = BlockLeft(*run.front());
            for (const TPdfTextBlock* amount : run) {
                sum += BlockRight(*amount);
                column.left = std::min(column.left, BlockLeft(*amount));
            }
            column.right = sum / static_cast<double>(run.size());
            column.amounts = run;
            columns.push_back(std::move(column));
        }
        run.clear();
    };
    for (const TPdfTextBlock* amount : amounts) {
        if (!run.empty() && BlockRight(*amount) - BlockRight(*run.back()) > kOcrRightEdgeJitter)
            close();
        run.push_back(amount);
    }
    close();
    return columns;
}

bool endsIn(const TPdfTextBlock& block, const TAmountColumn& column)
{
    return std::fabs(BlockRight(block) - column.right) <= kOcrRightEdgeJitter;
}

// The column of amounts left of the balances that has amounts above
// baseline, and amounts or balances below it (the last row stands above
// the closing balance alone), the one with the most amounts when there
// are several (money in and money out).
const TAmountColumn* amountColumnAround(const std::vector<TAmountColumn>& columns, double baseline)
{
    const auto above = [&](const TPdfTextBlock* a) { return BlockBottom(*a) > baseline + kOcrSameLine; };
    const auto below = [&](const TPdfTextBlock* a) { return BlockBottom(*a) < baseline - kOcrSameLine; };
    const std::vector<const TPdfTextBlock*>& balances = columns.back().amounts;
    const bool balanceBelow = std::any_of(balances.begin(), balances.end(), below);
    const TAmountColumn* best = nullptr;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        const TAmountColumn& column = columns[i];
        if (std::any_of(column.amounts.begin(), column.amounts.end(), above)
            && (balanceBelow || std::any_of(column.amounts.begin(), column.amounts.end(), below))
            && (!best || column.amounts.size() > best->amounts.size()))
            best = &column;
    }
    return best;
}

// The balance printed nearest above line index, if any.
const TPdfTextBlock* balanceAbove(const std::vector<TOcrBlockLine>& lines, std::size_t index, const TAmountColumn& balances)
{
    for (std::size_t i = index; i-- > 0;) {
        for (const TPdfTextBlock* block : lines[i].blocks) {
            if (isAmount(*block) && endsIn(*block, balances))
                return block;
        }
    }
    return nullptr;
}

// An amount in cents, its sign kept ("-", brackets); marks after it and
// currency signs do not count.
qint64 centsOf(const QString& text)
{
    qint64 cents = 0;
    for (const QChar c : text) {
        if (c.isDigit())
            cents = cents * 10 + c.digitValue();
    }
    const bool negative = text.startsWith(u'-') || text.startsWith(u'(') || text.endsWith(u'-');
    return negative ? -cents : cents;
}

// Whether the right-most column holds running balances: on
// kRowsShowingBalances rows or more, the row's one other amount is what
// lies between the balance printed above and the row's own.
bool holdsRunningBalances(const std::vector<TOcrBlockLine>& lines, const std::vector<TAmountColumn>& columns)
{
    const TAmountColumn& balances = columns.back();
    std::optional<qint64> previous;
    int shown = 0;
    for (const TOcrBlockLine& line : lines) {
        std::vector<const TPdfTextBlock*> amounts;
        for (const TPdfTextBlock* block : line.blocks) {
            if (isAmount(*block))
                amounts.push_back(block);
        }
        if (amounts.empty() || !endsIn(*amounts.back(), balances))
            continue;
        const qint64 balance = centsOf(amounts.back()->text);
        if (previous && amounts.size() == 2 && std::llabs(balance - *previous) == std::llabs(centsOf(amounts.front()->text)))
            ++shown;
        previous = balance;
    }
    return shown >= kRowsShowingBalances;
}

// Where the stand-in goes on line, or nothing when the line is no row
// that lost its amount (see the header).
std::optional<TPdfTextBlock> standIn(const std::vector<TOcrBlockLine>& lines, std::size_t index,
                                     const std::vector<TAmountColumn>& columns, QChar decimalMark)
{
    const TOcrBlockLine& line = lines[index];
    const TAmountColumn& balances = columns.back();
    if (line.blocks.size() < 3 || !isDate(line.blocks.front()->text))
        return std::nullopt;
    const auto amounts = std::count_if(line.blocks.begin(), line.blocks.end(),
                                       [](const TPdfTextBlock* block) { return isAmount(*block); });
    const TPdfTextBlock& balance = *line.blocks.back();
    if (amounts != 1 || !isAmount(balance) || !endsIn(balance, balances))
        return std::nullopt;
    const TAmountColumn* column = amountColumnAround(columns, line.baseline);
    if (column == nullptr)
        return std::nullopt;
    const bool described = std::any_of(line.blocks.begin() + 1, line.blocks.end() - 1, [&](const TPdfTextBlock* block) {
        return hasLetters(block->text) && BlockRight(*block) < column->left;
    });
    const bool acrossColumn = std::any_of(line.blocks.begin(), line.blocks.end() - 1, [&](const TPdfTextBlock* block) {
        return BlockRight(*block) > column->left && BlockLeft(*block) < column->right;
    });
    if (!described || acrossColumn)
        return std::nullopt;
    const TPdfTextBlock* before = balanceAbove(lines, index, balances);
    if (before == nullptr || before->text == balance.text)
        return std::nullopt;

    TPdfTextBlock block;
    block.text = QStringLiteral("0") + decimalMark + QStringLiteral("00");
    const double height = BlockHeight(balance);
    const double left = column->right - kStandInLetters * height;
    block.bounds = {left, line.baseline, column->right, line.baseline, left, line.baseline + height, column->right,
                    line.baseline + height};
    block.colour = balance.colour;
    block.ocrConfidence = 0;
    return block;
}

}  // namespace

void MarkMissingAmounts(std::vector<TPdfTextBlock>& blocks, QChar decimalMark)
{
    const std::vector<TAmountColumn> columns = amountColumns(blocks);
    if (columns.size() < 2)
        return;
    const std::vector<TOcrBlockLine> lines = OcrBlockLines(blocks);
    if (!holdsRunningBalances(lines, columns))
        return;
    // Decided on the blocks as read, then added.
    std::vector<TPdfTextBlock> added;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<TPdfTextBlock> block = standIn(lines, i, columns, decimalMark))
            added.push_back(std::move(*block));
    }
    blocks.insert(blocks.end(), added.begin(), added.end());
}
