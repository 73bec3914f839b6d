#include "parser/statementend.h"

#include "model/parsedtransaction.h"
#include "parser/readingchooser.h"

#include <cmath>

namespace {

// A posting date may lie a few days outside the period its statement
// covers (a purchase of the last day booked after it, a value date).
constexpr TDateTime kPostingSlackDays = 7;

bool sameMoney(double a, double b)
{
    return std::fabs(a - b) < 0.005;
}

// A statement covers a year at most: where only its end is known, rows
// more than a year before it lie outside it too.
constexpr TDateTime kLongestPeriodDays = 366;

// Each candidate end costs one proof of the rows before it; a statement
// has one end, so a few tries from the last row back are enough, and a
// hostile table of thousands of candidates costs no more.
constexpr int kMaxEndsTried = 8;

bool outsidePeriod(TDateTime date, const TStatementPeriod& period)
{
    if (date <= 0 || period.end <= 0)
        return false;
    const TDateTime start = period.start > 0 ? period.start : period.end - kLongestPeriodDays;
    return date < start - kPostingSlackDays || date > period.end + kPostingSlackDays;
}

// The rows from `from` on do not go on from the balance of the row before:
// the first of them that prints a balance prints another, or none prints
// one at all.
bool chainBreaksAt(const std::vector<TProofRow>& rows, std::size_t from, double balance)
{
    double running = balance;
    for (std::size_t i = from; i < rows.size(); ++i) {
        running += rows[i].amount;
        if (rows[i].balance)
            return !sameMoney(*rows[i].balance, running);
    }
    return true;
}

// A balance line printed after the cut that is not the closing balance
// opens a chain of its own: another account or section of the statement,
// whose rows are no box after the table.
bool anotherChainOpensAfter(const TStatementBalances& balances, std::size_t keep, double closing)
{
    for (const TBalanceLine& line : balances.lines) {
        if (line.afterRow > 0 && static_cast<std::size_t>(line.afterRow) >= keep && !line.closing
            && !sameMoney(line.value, closing))
            return true;
    }
    return false;
}

bool provenWithFirstRows(const std::vector<TProofRow>& rows, std::size_t keep, const TStatementBalances& balances)
{
    const std::vector<TProofRow> kept(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(keep));
    return ProveRows(kept, BalancesOfFirstRows(balances, keep)).Holds();
}

}  // namespace

TStatementBalances BalancesOfFirstRows(const TStatementBalances& balances, std::size_t rows)
{
    TStatementBalances kept = balances;
    kept.lines.clear();
    const int last = static_cast<int>(rows);
    const std::optional<double> closing = balances.Closing();
    for (const TBalanceLine& line : balances.lines) {
        if (line.afterRow <= last)
            kept.lines.push_back(line);
    }
    if (closing && !kept.Closing())
        kept.lines.push_back({last, *closing, true});
    return kept;
}

std::size_t TransactionsEnd(const std::vector<TProofRow>& rows, const std::vector<TDateTime>& dates,
    const TStatementBalances& balances, const TStatementPeriod& period)
{
    const std::size_t count = rows.size();
    if (count < 2 || ProveRows(rows, balances).Holds())
        return count;
    const std::optional<double> closing = balances.Closing();
    // The latest end the balances prove: the fewest rows are dropped.
    // Failing that, the last place where the chain reached the closing
    // balance and broke off: the rows before it may hold a misprinted
    // balance of their own, which says nothing of the rows after.
    std::size_t closingReachedAt = count;
    bool outsideFromHere = dates.size() == count;
    int tried = 0;
    for (std::size_t keep = count - 1; keep > 0 && tried < kMaxEndsTried; --keep) {
        outsideFromHere = outsideFromHere && outsidePeriod(dates[keep], period);
        const TProofRow& last = rows[keep - 1];
        const bool closingReached = closing && last.balance && sameMoney(*last.balance, *closing)
            && chainBreaksAt(rows, keep, *last.balance);
        if ((!closingReached && !outsideFromHere) || (closing && anotherChainOpensAfter(balances, keep, *closing)))
            continue;
        ++tried;
        if (provenWithFirstRows(rows, keep, balances))
            return keep;
        if (closingReached && closingReachedAt == count)
            closingReachedAt = keep;
    }
    return closingReachedAt;
}

int DropRowsAfterStatementEnd(QList<TParsedTransaction*>& transactions, TStatementBalances& balances,
    const TStatementPeriod& period)
{
    std::vector<TDateTime> dates;
    dates.reserve(static_cast<std::size_t>(transactions.size()));
    for (const TParsedTransaction* x : transactions)
        dates.push_back(x->Date());
    const std::size_t keep = TransactionsEnd(ProofRowsOf(transactions), dates, balances, period);
    const int dropped = static_cast<int>(transactions.size()) - static_cast<int>(keep);
    if (dropped <= 0)
        return 0;
    for (qsizetype i = static_cast<qsizetype>(keep); i < transactions.size(); ++i)
        delete transactions[i];
    transactions.resize(static_cast<qsizetype>(keep));
    balances = BalancesOfFirstRows(balances, keep);
    return dropped;
}
