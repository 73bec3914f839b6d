/*
 * Tries several sign and order rules on the tables read by geometry, keeps the first reading the
 * printed balances prove, and turns it into parsed transactions. readWith applies one TSignRule to
 * every table: balance and total lines feed the reading's TStatementBalances, and the other dated
 * rows that print money become signed transactions, which ProveRows then checks. ReadByGeometry
 * builds the list of rules, doubles it when any row holds a second amount, and reads with each in
 * turn. It then makes one TParsedTransaction per row of the chosen reading and negates the amounts
 * the proof lists as flipped.
 */
#include "parser/readingchooser.h"

#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "parser/ocrrowconfidence.h"
#include "parser/descriptionpieces.h"
#include "parser/parsercommons.h"
#include "parser/tablereading.h"
#include "parser/titlebands.h"
#include "textvalues/amountmarks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One way to read the money columns; ReadByGeometry tries combinations of these flags in a fixed
// order.
struct TSignRule {
    bool swapDebitCredit = false;  // the money columns' titles say the opposite
    bool turnAmounts = false;      // a signed amount column printed the other way
    bool reversed = false;         // rows listed newest first
    bool otherAmount = false;      // of two amount columns, the other is the account's
};

// One row of a reading: a transaction, or a balance line.
struct TReadingRow {
    // Points into the rows of the tables passed to readWith, so it is valid only while those
    // tables live.
    const TReadRow* row = nullptr;
    // Account-signed amount from signedAmount; balance from balanceOf, none when the row prints no
    // balance cell.
    double amount = 0;
    std::optional<double> balance;
};

// One complete reading: the rule it used, its transactions, the balances its lines gave and the
// proof of those rows against them.
struct TReading {
    TSignRule rule;
    std::vector<TReadingRow> transactions;
    TStatementBalances balances;
    TBalanceProof proof;
};

// For a card the parsed value is used as is; for a bank BankMarkedValue reads it from the printed
// text, falling back to the parsed value when it gives none.
double markedValue(const TMoneyCell& cell, bool card)
{
    if (card)
        return cell.value;
    return BankMarkedValue(cell.text, cell.value).value_or(cell.value);
}

// The row's amount in account sign under the rule; none when it prints none.
std::optional<double> signedAmount(const TReadRow& row, int section, const TSignRule& rule, bool card)
{
    // Money out is subtracted and money in added, each by absolute value, so a debit cell of 25.00
    // alone gives -25.00.
    double value = 0;
    bool printed = false;
    const std::optional<TMoneyCell>& out = rule.swapDebitCredit ? row.credit : row.debit;
    const std::optional<TMoneyCell>& in = rule.swapDebitCredit ? row.debit : row.credit;
    if (out) {
        value -= std::fabs(out->value);
        printed = true;
    }
    if (in) {
        value += std::fabs(in->value);
        printed = true;
    }
    // The other amount is taken only when the rule asks for it and this row has one; otherwise the
    // usual amount cell.
    const std::optional<TMoneyCell>& amount = rule.otherAmount && row.otherAmount ? row.otherAmount : row.amount;
    if (amount) {
        double v = markedValue(*amount, card);
        // Unsigned amounts under a heading that says which way they go.
        if (!card && v >= 0 && AmountMarkOf(amount->text) == TAmountMark::None
            && (section == kSectionMoneyIn || section == kSectionMoneyOut))
            v = section == kSectionMoneyIn ? v : -v;
        // A card prints purchases as positive amounts: money out.
        if (card)
            v = -v;
        // turnAmounts flips only the amount cell's part, never the debit or credit cells.
        value += rule.turnAmounts ? -v : v;
        printed = true;
    }
    // Rows printing no debit, credit or amount give none, and readWith skips them.
    if (!printed)
        return std::nullopt;
    // For a card, a debit or credit cell replaces the sum: debit 10 beside amount 10 gives -10,
    // not -20.
    if (card && (out || in))
        value = out ? -std::fabs(out->value) : std::fabs(in->value);
    return value;
}

// A card's printed balance is owed, so it is negated: 300 printed becomes -300.
std::optional<double> balanceOf(const TReadRow& row, bool card)
{
    if (!row.balance)
        return std::nullopt;
    const double v = markedValue(*row.balance, card);
    return card ? -v : v;
}

// The value a balance or total line prints: its balance cell, else its
// money cell.
std::optional<double> lineValue(const TReadRow& row, bool card)
{
    // Prefers the balance cell, then the first present of amount, debit and credit; the sign is
    // left as printed, and the totals callers take the absolute value.
    if (const std::optional<double> balance = balanceOf(row, card))
        return balance;
    for (const std::optional<TMoneyCell>* cell : {&row.amount, &row.debit, &row.credit}) {
        if (*cell) {
            const double v = markedValue(**cell, card);
            return card ? -v : v;
        }
    }
    return std::nullopt;
}

// afterRow is the count of transactions already taken, placing the balance line between rows.
// Lines that print no value, and kinds other than the five handled, are ignored.
void noteBalanceLine(const TReadRow& row, int afterRow, bool card, TStatementBalances& balances)
{
    const std::optional<double> value = lineValue(row, card);
    if (!value)
        return;
    switch (row.balanceKind) {
    case TBalanceLineKind::Opening:
    case TBalanceLineKind::Closing:
    case TBalanceLineKind::DayBalance:
        balances.lines.push_back({afterRow, *value, row.balanceKind == TBalanceLineKind::Closing});
        return;
    case TBalanceLineKind::TotalOut:
        KeepPrintedTotal(balances.totalOut, balances.doubtfulOut, std::fabs(*value));
        return;
    case TBalanceLineKind::TotalIn:
        KeepPrintedTotal(balances.totalIn, balances.doubtfulIn, std::fabs(*value));
        return;
    default:
        return;
    }
}

// Any second amount column in any table doubles the rules ReadByGeometry tries.
bool holdsOtherAmounts(const std::vector<TReadTable>& tables)
{
    for (const TReadTable& table : tables) {
        for (const TReadRow& row : table.rows) {
            if (row.otherAmount)
                return true;
        }
    }
    return false;
}

// Compares the first and last dated transaction rows, skipping balance lines and carried dates;
// first the 15th and last the 2nd gives true, and a single dated row or equal dates give false.
bool listsNewestFirst(const TReadTable& table)
{
    TDateTime first = 0;
    TDateTime last = 0;
    for (const TReadRow& row : table.rows) {
        if (!row.dated || row.balanceKind != TBalanceLineKind::None)
            continue;
        if (first == 0)
            first = row.date;
        last = row.date;
    }
    return first > 0 && last > 0 && last < first;
}

// Reads every table with one rule and proves the result against the balances gathered along the
// way.
TReading readWith(const std::vector<TReadTable>& tables, const TSignRule& rule, bool card,
    const TSummaryBalances& summary, const TStatementBalances& printed)
{
    TReading reading;
    reading.rule = rule;
    for (const TReadTable& table : tables) {
        std::vector<const TReadRow*> rows;
        for (const TReadRow& row : table.rows)
            rows.push_back(&row);
        // Only tables that actually list newest first are turned, so the reversed rule on a
        // chronological table reads it as printed.
        if (rule.reversed && listsNewestFirst(table))
            std::reverse(rows.begin(), rows.end());
        for (const TReadRow* row : rows) {
            if (row->balanceKind != TBalanceLineKind::None) {
                noteBalanceLine(*row, static_cast<int>(reading.transactions.size()), card, reading.balances);
                continue;
            }
            const std::optional<double> amount = signedAmount(*row, table.section, rule, card);
            // A date of 0 means not even a carried date was found, as for rows before the first
            // dated row.
            if (!amount || row->date == 0)
                continue;
            reading.transactions.push_back({row, *amount, balanceOf(*row, card)});
        }
    }
    reading.balances.card = card;
    // Totals found outside the tables fill in only when the tables gave neither a total nor a
    // doubtful one of that direction.
    if (!reading.balances.totalIn && !reading.balances.doubtfulIn)
        reading.balances.totalIn = printed.totalIn;
    if (!reading.balances.totalOut && !reading.balances.doubtfulOut)
        reading.balances.totalOut = printed.totalOut;
    AddSummaryBalances(summary, static_cast<int>(reading.transactions.size()), card, reading.balances);
    std::vector<TProofRow> proofRows;
    proofRows.reserve(reading.transactions.size());
    for (const TReadingRow& row : reading.transactions)
        proofRows.push_back({row.amount, row.balance});
    reading.proof = ProveRows(proofRows, reading.balances);
    return reading;
}

}  // namespace

// The balance is set only where the transaction printed one.
std::vector<TProofRow> ProofRowsOf(const TTransactionList& transactions)
{
    std::vector<TProofRow> rows;
    rows.reserve(static_cast<std::size_t>(transactions.size()));
    for (const TParsedTransaction* x : transactions) {
        TProofRow row {x->Amount(), std::nullopt};
        if (x->BalancePrinted())
            row.balance = x->Balance();
        rows.push_back(row);
    }
    return rows;
}

TGeometricReading ReadByGeometry(const TPageList& pages, bool card, const TSummaryBalances& summary,
    const TStatementBalances& printed, TTransactionList& transactions, const TDatePeriod& period)
{
    TGeometricReading result;
    const std::vector<TReadTable> tables = ReadTables(pages, period);
    // No table: nothing is appended and the result keeps its zero rows and empty proof.
    if (tables.empty())
        return result;

    // The readings in the order they are preferred; the first the balances
    // prove is kept.
    std::vector<TSignRule> rules = {
        {false, false, false}, {false, false, true}, {true, false, false}, {true, false, true},
        {false, true, false}, {false, true, true}};
    // Two amount columns whose titles did not tell which is the account's:
    // the balances tell.
    if (holdsOtherAmounts(tables)) {
        // n is fixed before the loop, so the pushes do not extend it; six rules become twelve, the
        // other-amount variants tried after all six plain ones.
        for (std::size_t k = 0, n = rules.size(); k < n; ++k) {
            TSignRule other = rules[k];
            other.otherAmount = true;
            rules.push_back(other);
        }
    }
    // chosen holds the first reading, the one as titled, until a proven one replaces it; tables
    // are non-empty here, so it is always set below.
    std::optional<TReading> chosen;
    for (const TSignRule& rule : rules) {
        TReading reading = readWith(tables, rule, card, summary, printed);
        if (!chosen)
            chosen = reading;
        if (reading.proof.Holds()) {
            chosen = std::move(reading);
            break;
        }
    }

    for (std::size_t i = 0; i < chosen->transactions.size(); ++i) {
        const TReadingRow& row = chosen->transactions[i];
        auto x = std::make_unique<TParsedTransaction>(
            TParsedAccount::GetAccountLabel(QString(), QString(), QString()), QString());
        x->SetDate(row.row->date);
        x->SetUserDateDays(row.row->userDateDays);
        NoteOcrDate(*x, row.row->dateOcrConfidence);
        // A row that is not dated itself carried its date from an earlier row.
        NoteCarriedDate(*x, !row.row->dated);
        // Notes OCR confidence for the amount cell the rule used, plus the debit and credit cells.
        for (const std::optional<TMoneyCell>* cell :
            {chosen->rule.otherAmount && row.row->otherAmount ? &row.row->otherAmount : &row.row->amount,
                &row.row->debit, &row.row->credit}) {
            if (*cell)
                NoteOcrAmount(*x, (*cell)->ocrConfidence);
        }
        double amount = row.amount;
        // proof.flipped lists indexes of transactions whose sign the proof turned; each listing
        // negates the amount.
        for (const int flipped : chosen->proof.flipped) {
            if (static_cast<std::size_t>(flipped) == i)
                amount = -amount;
        }
        x->SetAmount(amount);
        // The amount not taken for the account's (one in the currency paid)
        // stays with the description.
        QString description = row.row->description;
        // The amount cell the rule did not take, such as one in the currency paid, goes into the
        // description.
        const std::optional<TMoneyCell>& unused = chosen->rule.otherAmount && row.row->otherAmount
            ? row.row->amount
            : row.row->otherAmount;
        if (unused)
            AppendDescriptionPiece(description, unused->text);
        const QString memo = CleanMemo(description);
        x->SetMemo(memo);
        // The cleaned memo is passed on so the payee does not clean the text a second time.
        x->SetPayee(PayeeOfCleanMemo(memo));
        if (row.balance)
            x->SetPrintedBalance(*row.balance);
        // Ownership passes to the caller's list.
        transactions.append(x.release());
    }
    result.rows = static_cast<int>(chosen->transactions.size());
    // True when any table's description blocks are placed other than below their amount lines.
    result.blocksPlacedByRows = std::any_of(tables.begin(), tables.end(),
        [](const TReadTable& table) { return table.blocks != TBlockPlacement::Below; });
    result.balances = chosen->balances;
    result.proof = chosen->proof;
    return result;
}
