#pragma once
// The list's transactions as the writers take them (model/accountstatement.h):
// one entry per account, each with what its statements printed (number,
// currency, bank code, period, closing balance) and the user's choices of
// this run over it.
//
// Statements that print no identity share one entry and the settings
// decide its number and currency, as they always did.

#include "model/accountidentity.h"
#include "model/accountstatement.h"

#include <QList>
#include <QString>
#include <optional>

class TParsedAccount;
class TParsedTransaction;
struct TStatementProof;

// What the user chose for this run; empty or nothing: the statement's.
struct TAccountOverrides {
    QString accountId;   // --account-id, or the window's box once the user changed it
    QString currency;    // --currency, or the currency the user picked
    QString bankId;      // --bank-id
    // The user's own End balance and its day (0: the statement's); it wins
    // for a list of one account, the only one a single box can mean.
    std::optional<double> balance;
    TDateTime balanceDate = 0;
};

// The closing balance the proof of a statement stands behind, in account
// sign: for a proven or repaired statement the last balance of its chain
// moved by the rows after it (a closing line, the summary box or the last
// running balance, whichever printed it); otherwise the closing line it
// prints, if any.
std::optional<double> ClosingFigure(const TStatementProof& proof);

// The day of that balance: the printed period's last day, else the
// statement's last transaction's.
TDateTime ClosingDay(const TStatementProof& proof);

// The account the rows of a statement with that identity belong to: one
// per number and currency, shared by every statement of the account,
// created on first use and carrying the number, currency, bank code, bank
// name and kind as TParsedAccount fields. Null for an identity that names
// nothing: such rows stay in the account every statement shares.
TParsedAccount* AccountForIdentity(const TAccountIdentity& identity, const QString& fileName);

// " (account 31926089 GBP)" for a statement that names its account, empty
// for one that does not: what tells two accounts of one file apart.
QString StatementAccountSuffix(const TStatementProof& proof);

// The proof line of one statement (app/proofsummary.h) with the account it
// is about when the statement names one:
//   both.pdf (account 31926089 GBP): 3 transactions, balance proven (...)
QString AccountProofLine(const TStatementProof& proof);

// The rows (checked ones, in display order) grouped by account, with each
// account's period and ledger balance taken from its statements' proofs:
// the latest statement's closing figure, at its closing day.
QList<TAccountStatement> BuildAccountStatements(const QList<TParsedTransaction*>& rows,
                                                const QList<TStatementProof>& proofs,
                                                const TAccountOverrides& overrides);
