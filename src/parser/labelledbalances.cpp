/*
 * Splits every page into lines and treats each run that is not an amount or a date as a candidate
 * label, classified by ClassifyBalanceLine. valueOf ties a label to its value.
 * FindLabelledBalances keeps the first opening balance, replaces the closing balance with each
 * later one, and passes the size of each total to KeepPrintedTotal.
 */
#include "parser/labelledbalances.h"

#include "model/statementbalances.h"
#include "parser/balancelines.h"
#include "parser/pagelines.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A value under its label stands on the next line, no further down than
// this many line heights.
constexpr int kMaxLinesBelow = 2;

// Returns the horizontal gap between two runs, or 0 if they overlap. For example, a run from 10 to
// 50 and a run starting at 70 are 20 apart. The 64-bit difference cannot overflow.
std::int64_t gapBetween(const TTextElement& a, const TTextElement& b)
{
    if (a.Right() < b.Left)
        return std::int64_t {b.Left} - a.Right();
    if (b.Right() < a.Left)
        return std::int64_t {a.Left} - b.Right();
    return 0;
}

// The value printed for the label at lines[index].runs[at]: the first
// amount right of it on its line, else the nearest amount on the line
// below that does not stand left of it.
const TTextElement* valueOf(const std::vector<TPageLine>& lines, std::size_t index, std::size_t at)
{
    const TPageLine& line = lines[index];
    const TTextElement& label = *line.runs[at];
    for (std::size_t k = at + 1; k < line.runs.size(); ++k) {
        if (line.runs[k]->isAmount())
            return line.runs[k];
        // Another balance label further along the line stops the search, because any amount after
        // it belongs to that label.
        if (ClassifyBalanceLine(line.runs[k]->Value()) != TBalanceLineKind::None)
            return nullptr;
    }
    if (index + 1 >= lines.size())
        return nullptr;
    const TPageLine& below = lines[index + 1];
    // With a line height of 12, the next line may start at most 24 below this line's bottom.
    // std::max keeps a zero height from rejecting every line.
    if (below.top - line.bottom > kMaxLinesBelow * std::max(1, line.height))
        return nullptr;
    const TTextElement* best = nullptr;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const TTextElement* run : below.runs) {
        // An amount that ends before the label begins is not taken as its value.
        if (!run->isAmount() || run->Right() < label.Left)
            continue;
        const std::int64_t gap = gapBetween(*run, label);
        if (gap < bestGap) {
            best = run;
            bestGap = gap;
        }
    }
    // The value of the next label on the line belongs to that label.
    for (std::size_t k = at + 1; best != nullptr && k < line.runs.size(); ++k) {
        if (gapBetween(*best, *line.runs[k]) < bestGap)
            return nullptr;
    }
    return best;
}

}  // namespace

TLabelledBalances FindLabelledBalances(const TPageList& pages)
{
    TLabelledBalances found;
    bool doubtfulIn = false;
    bool doubtfulOut = false;
    for (const std::unique_ptr<TPage>& page : pages) {
        // Null entries in the page list are skipped.
        if (!page)
            continue;
        const std::vector<TPageLine> lines = PageLines(*page);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t at = 0; at < lines[i].runs.size(); ++at) {
                const TTextElement& label = *lines[i].runs[at];
                if (label.isAmount() || label.isDate())
                    continue;
                const TBalanceLineKind kind = ClassifyBalanceLine(label.Value());
                // Day balances and totals lines are not among the figures collected here.
                if (kind == TBalanceLineKind::None || kind == TBalanceLineKind::DayBalance
                    || kind == TBalanceLineKind::Totals)
                    continue;
                const TTextElement* value = valueOf(lines, i, at);
                if (value == nullptr)
                    continue;
                const double amount = value->AmountValue();
                // An opening balance is kept only once, while every later closing balance
                // overwrites the earlier one. The in and out flags carry over across all pages.
                if (kind == TBalanceLineKind::Opening && !found.balances.opening)
                    found.balances.opening = amount;
                else if (kind == TBalanceLineKind::Closing)
                    found.balances.closing = amount;
                else if (kind == TBalanceLineKind::TotalIn)
                    KeepPrintedTotal(found.totalIn, doubtfulIn, std::fabs(amount));
                else if (kind == TBalanceLineKind::TotalOut)
                    KeepPrintedTotal(found.totalOut, doubtfulOut, std::fabs(amount));
            }
        }
    }
    return found;
}
