#include "parser/accountsplit.h"

#include "model/parsedtransaction.h"

#include <algorithm>
#include <cmath>

namespace {

// How long before a printed period a row may be dated (the purchase date
// of a card's row posted within the period).
constexpr double kRowsBeforePeriodDays = 31;

bool before(int pageA, int topA, int pageB, int topB)
{
    return pageA != pageB ? pageA < pageB : topA < topB;
}

// The document's identity with what a mark names over it.
TAccountIdentity overlay(const TAccountIdentity& base, const TAccountIdentity& mark)
{
    TAccountIdentity id = base;
    if (mark.HasNumber()) {
        id.accountNumber = mark.accountNumber;
        id.iban = mark.iban;
        id.ibanValid = mark.ibanValid;
    }
    if (!mark.currency.isEmpty())
        id.currency = mark.currency;
    return id;
}

// Whether the mark names another account than current: only what it
// prints is compared.
bool namesOtherAccount(const TAccountIdentity& current, const TAccountIdentity& mark)
{
    if (mark.HasNumber() && (mark.iban != current.iban || mark.accountNumber != current.accountNumber)) {
        // An IBAN that holds the number the account was known by is the same account.
        const bool sameByIban = !mark.iban.isEmpty() && !current.accountNumber.isEmpty()
            && mark.iban.endsWith(current.accountNumber);
        const bool sameByNumber = !current.iban.isEmpty() && !mark.accountNumber.isEmpty()
            && current.iban.endsWith(mark.accountNumber);
        if (!sameByIban && !sameByNumber)
            return true;
    }
    return !mark.currency.isEmpty() && mark.currency != current.currency;
}

}  // namespace

std::vector<TAccountSplit> PlanAccountSplits(const TIdentityReading& reading, const std::vector<TTableSpan>& tables)
{
    std::vector<TAccountSplit> splits;
    // The first row line of the document; a place above it names the
    // statement as a whole.
    std::size_t firstTable = 0;
    while (firstTable < tables.size() && tables[firstTable].lines.empty())
        ++firstTable;
    if (firstTable == tables.size())
        return splits;
    const TTableSpan& first = tables[firstTable];
    TAccountIdentity current = reading.document;
    for (const TIdentityMark& mark : reading.marks) {
        if (before(mark.page, mark.top, first.page, first.lines.front().top))
            continue;
        if (current.IsEmpty()) {
            // A statement that names its account only on a later page
            // names it for every row.
            current = overlay(current, mark.identity);
            continue;
        }
        if (!namesOtherAccount(current, mark.identity))
            continue;
        // The first row line below the place.
        bool found = false;
        for (std::size_t t = firstTable; t < tables.size() && !found; ++t) {
            for (std::size_t l = 0; l < tables[t].lines.size(); ++l) {
                if (before(mark.page, mark.top, tables[t].page, tables[t].lines[l].top)) {
                    current = overlay(reading.document, mark.identity);
                    splits.push_back({t, l, current});
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            break;
    }
    return splits;
}

std::vector<TAccountPart> SplitByAccount(const TAccountIdentity& document,
                                         const std::vector<std::pair<int, TAccountIdentity>>& later, int rowCount,
                                         const TStatementBalances& balances)
{
    std::vector<std::pair<int, TAccountIdentity>> starts {{0, document}};
    for (const auto& start : later) {
        if (start.first <= starts.back().first)
            starts.back().second = start.second;
        else if (start.first < rowCount)
            starts.push_back(start);
    }

    std::vector<TAccountPart> parts;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        TAccountPart part;
        part.identity = starts[i].second;
        part.firstRow = starts[i].first;
        part.rowCount = (i + 1 < starts.size() ? starts[i + 1].first : rowCount) - part.firstRow;
        part.balances.closingDate = balances.closingDate;
        part.balances.card = balances.card;
        parts.push_back(std::move(part));
    }
    if (parts.size() == 1) {
        parts.front().balances = balances;
        return parts;
    }
    for (const TBalanceLine& line : balances.lines) {
        // The part the line belongs to: the last that starts before it, or
        // at it for an opening line.
        std::size_t owner = 0;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const int start = parts[i].firstRow;
            if (line.afterRow > start || (line.afterRow == start && !line.closing))
                owner = i;
        }
        TBalanceLine own = line;
        own.afterRow -= parts[owner].firstRow;
        parts[owner].balances.lines.push_back(own);
    }
    return parts;
}

void DropPeriodsMissingTheirRows(std::vector<TAccountPart>& parts, const QList<TParsedTransaction*>& rows)
{
    for (TAccountPart& part : parts) {
        TAccountIdentity& id = part.identity;
        if (id.periodEnd == 0)
            continue;
        const auto misses = [&id](const TParsedTransaction* T) {
            const double day = T ? std::floor(T->Date()) : 0;
            return day > 0 && (day > id.periodEnd || day < id.periodStart - kRowsBeforePeriodDays);
        };
        const qsizetype count = std::min<qsizetype>(part.rowCount, rows.size() - part.firstRow);
        if (std::any_of(rows.cbegin() + part.firstRow, rows.cbegin() + part.firstRow + std::max<qsizetype>(count, 0), misses)) {
            id.periodStart = 0;
            id.periodEnd = 0;
        }
    }
}
