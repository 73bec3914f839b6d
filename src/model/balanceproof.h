#pragma once
// The balance proof: the transactions of one statement, in statement order,
// checked against every balance the statement prints. Each printed balance
// (opening, a row's running balance, a day-end or carried-forward line,
// closing) is a checkpoint; between two checkpoints the amounts of the rows
// must move the balance by exactly the difference, to the cent. Printed
// totals of money out and in must equal the sums of the rows.
//
// When only signs disagree, the balances decide them: a stretch between two
// checkpoints whose amounts' sizes reach the printed difference with
// exactly one choice of signs takes those signs. Signs are repaired only
// when every stretch agrees afterwards (and the totals with them); anything
// less repairs nothing. Linear in the rows: a stretch is searched for signs
// only when it holds few rows.
//
// Amounts and balances in account sign (statementbalances.h). Values that
// are not finite or beyond any statement are ignored as unreadable.
//
// A statement read by OCR may hold misread digits. For it, the balances
// also mend amounts: a stretch where exactly one amount, read with one of
// OCR's slips undone (ocrreadings.h), makes the stretch agree, and no other
// amount or slip does, takes that amount (where other amounts could be
// mended alike, the one amount among them OCR was unsure of); a row
// whose amount OCR could not read at all takes the difference of its own
// balance and the one printed right before it; an amount the engine
// doubted, alone between two balances the rows on their other sides
// confirm, takes their difference when two slips undone read it so
// (ocrdoubleslips.h); and a printed balance that
// disagrees with the rows on both its sides by the same sum, while the
// balances around it agree over both stretches, was misread and is left
// out, as is a run of balances misread alike whose end agrees with its
// start across the run. Mended amounts and misread balances make the verdict Repaired.
//
// A balance mark misread (a "Cr" taken for a minus) turns every balance
// round, so the chain is also read with every balance negated. That
// reading wins when its balances look like the account's (not below zero
// for a bank account, not above for a card) and either the plain reading
// fails or its balances do not look so.

#include "model/statementbalances.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class TParsedTransaction;

enum class TProofVerdict {
    NoBalances,    // nothing printed to check against
    Proven,        // every printed balance and total agrees
    Repaired,      // agrees after signs or (OCR) amounts were taken from the balances
    DoesNotAddUp,  // a printed balance or total disagrees
};

// Why a row is or is not confirmed by the chain.
enum class TRowCheck {
    Confirmed,        // between two printed balances that agree with it
    NoBalanceBefore,  // no balance printed before it
    NoBalanceAfter,   // no balance printed after it
    Disagrees,        // the balances around it differ from the rows' amounts
};

struct TProofRow {
    double amount = 0;
    std::optional<double> balance;  // the running balance printed on the row
    // OCR was unsure of the amount's words: of two amounts a slip undone
    // would mend alike, the one the engine doubted is taken.
    bool amountDoubtful = false;
    // OCR read no figures where the amount stands (amount 0): where the
    // row prints its balance and the row before it does too, they give it.
    bool amountUnread = false;
};

struct TBalanceProof {
    TProofVerdict verdict = TProofVerdict::NoBalances;
    // The first and the last balance of the chain (Proven, Repaired).
    double first = 0;
    double last = 0;
    // DoesNotAddUp: what the printed balances moved beyond the rows' amounts
    // at the first disagreement, and how many rows come before it (0: before
    // the first row; -1: the rows agree, a printed total does not).
    double difference = 0;
    int afterRow = 0;
    // Rows (0-based) whose sign the balances gave.
    std::vector<int> flipped;
    // OCR'd statements: rows whose amount the balances mended, the amounts
    // they now have (account sign), and printed balances left out as
    // misread.
    std::vector<int> mended;
    std::vector<double> mendedAmounts;
    int misreadBalances = 0;
    // The balances agree only read with the other sign (first and last
    // are given so read).
    bool balancesNegated = false;
    // One entry per row.
    std::vector<TRowCheck> rows;
    // Sums of the rows after any repair, money out not negative.
    double moneyIn = 0;
    double moneyOut = 0;

    // The balances confirm the rows, as read or once repaired.
    bool Holds() const { return verdict == TProofVerdict::Proven || verdict == TProofVerdict::Repaired; }
};

struct TProofOptions {
    // The statement was read by OCR: its digits may be misread.
    bool readByOcr = false;
};

// The proof of rows against the statement's balances; the rows are left
// as they are (flipped and mended name the repair).
TBalanceProof ProveRows(const std::vector<TProofRow>& rows, const TStatementBalances& balances,
                        const TProofOptions& options = {});

// The proof of the transactions (amounts and printed balances, in list
// order); a repair changes the signs of the flipped transactions and the
// amounts of the mended ones.
TBalanceProof ProveStatement(const QList<TParsedTransaction*>& transactions, const TStatementBalances& balances,
                             const TProofOptions& options = {});
