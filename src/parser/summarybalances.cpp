/*
 * Reads the opening and closing balance from a statement's first and last page and adds them to
 * its balance lines. readPage classifies short text runs as opening or closing labels and takes
 * the amount nearest to the right on the same line, keeping the first value found for each.
 * FindSummaryBalances falls back to FindBalancesUnderTitles for whatever is still missing.
 * AddSummaryBalances converts to account sign and adds only what the rows did not already give.
 */
#include "parser/summarybalances.h"

#include "model/statementbalances.h"
#include "parser/balancelines.h"
#include "parser/titledbalances.h"
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A label longer than this is a sentence, not a summary line's label.
constexpr int kMaxLabelLength = 40;
// Runs whose tops differ by this much stand on one line.
constexpr int kSameLineTolerance = 2;

// The amount printed nearest after the label on its line.
const TTextElement* amountAfter(const TPage& page, const TTextElement& label)
{
    const TTextElement* best = nullptr;
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        // Example: a label ending at x 120 with top 300 accepts an amount at left 400 and top 302,
        // but not one at top 303 or one starting at or before x 120.
        if (!run->isAmount() || run->Left <= label.Right() || std::abs(std::int64_t {run->Top} - label.Top) > kSameLineTolerance)
            continue;
        if (best == nullptr || run->Left < best->Left)
            best = run.get();
    }
    return best;
}

void readPage(const TPage& page, TSummaryBalances& summary)
{
    for (const std::unique_ptr<TTextElement>& run : page.Texts) {
        if (!run->isText() || run->Value().size() > kMaxLabelLength)
            continue;
        const TBalanceLineKind kind = ClassifyBalanceLine(run->Value());
        const bool opening = kind == TBalanceLineKind::Opening;
        std::optional<double>& slot = opening ? summary.opening : summary.closing;
        // A later opening or closing label, on this page or on the last page after the first,
        // leaves the value already found.
        if ((!opening && kind != TBalanceLineKind::Closing) || slot)
            continue;
        if (const TTextElement* amount = amountAfter(page, *run)) {
            slot = amount->AmountValue();
            (opening ? summary.openingMark : summary.closingMark) = AmountMarkOf(amount->Value());
        }
    }
}

bool hasLineAt(const TStatementBalances& balances, int afterRow)
{
    return std::any_of(balances.lines.begin(), balances.lines.end(),
        [afterRow](const TBalanceLine& line) { return line.afterRow == afterRow; });
}

}  // namespace

TSummaryBalances FindSummaryBalances(const TPageList& pages)
{
    TSummaryBalances summary;
    if (pages.empty())
        return summary;
    if (pages.front())
        readPage(*pages.front(), summary);
    // A single page is read only once here; the fallback loop below visits it twice but skips once
    // both values are known.
    if (pages.size() > 1 && pages.back())
        readPage(*pages.back(), summary);
    // Failing a label with its value beside it, a value under its title.
    for (const TPage* page : {pages.front().get(), pages.back().get()}) {
        if (page == nullptr || (summary.opening && summary.closing))
            continue;
        const TTitledBalances titled = FindBalancesUnderTitles(*page);
        if (!summary.opening)
            summary.opening = titled.opening;
        if (!summary.closing)
            summary.closing = titled.closing;
    }
    return summary;
}

void AddSummaryBalances(const TSummaryBalances& summary, int rows, bool card, TStatementBalances& balances)
{
    const auto accountSign = [card](double value, TAmountMark mark) {
        // Example: a card printing 1,204.55 owed gives -1204.55; on a bank account BankMarkedValue
        // decides from the mark, and an empty answer keeps the printed value.
        return card ? -value : BankMarkedValue(mark, value).value_or(value);
    };
    // The opening goes first at row 0 only when no line sits at row 0 already; the closing is
    // appended at row rows only when balances.Closing() reports none.
    if (summary.opening && !hasLineAt(balances, 0))
        balances.lines.insert(balances.lines.begin(), {0, accountSign(*summary.opening, summary.openingMark), false});
    if (summary.closing && !balances.Closing())
        balances.lines.push_back({rows, accountSign(*summary.closing, summary.closingMark), true});
}
