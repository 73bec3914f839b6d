/*
 * Joins the parsed rows with the proofs of their statements to give one TAccountStatement per
 * account. ClosingFigure and ClosingDay pick the balance a statement's proof stands behind and its
 * day. BuildAccountStatements groups the rows and matches each proof to a group through the
 * account of the proof's first non-null row. It then merges the printed periods, keeps the latest
 * statement's closing figure and lays the run's overrides over the result. AccountForIdentity
 * looks up or creates an account per identity key, and AccountProofLine names that account in a
 * statement's proof line.
 */
#include "app/accountstatements.h"

#include "app/convertersession.h"
#include "app/proofsummary.h"
#include "app/scanreview.h"
#include "model/accountregistry.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "output/accountgrouping.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Accounts made for statements carry this before their key, so that no
// account of another origin is taken for one.
const QString kStatementAccountPrefix = QStringLiteral("statement:");

bool proofHolds(const TStatementProof& p)
{
    return p.proof.Holds();
}

// Null when the statement has no non-null row; such a proof then matches only a group whose
// account is also null.
const TParsedAccount* accountOf(const TStatementProof& p)
{
    for (const TParsedTransaction* T : p.transactions) {
        if (T)
            return T->Account();
    }
    return nullptr;
}

}  // namespace

std::optional<double> ClosingFigure(const TStatementProof& p)
{
    // The chain is used only when the proof holds and has one check per row. Each row marked
    // NoBalanceAfter is then added to the last proven balance, so a last balance of 100.00 with
    // such rows of -20.10 and 5.05 gives 84.95.
    if (proofHolds(p) && p.proof.rows.size() == std::size_t(p.transactions.size())) {
        double closing = p.proof.last;
        for (qsizetype i = 0; i < p.transactions.size(); ++i) {
            if (p.proof.rows[std::size_t(i)] == TRowCheck::NoBalanceAfter && p.transactions[i])
                closing += p.transactions[i]->Amount();
        }
        // Sums of cents drift in the last binary digits.
        return std::round(closing * 100) / 100;
    }
    const std::optional<double> printed = p.balances.Closing();
    if (!printed)
        return std::nullopt;
    // Balances read with the other sign are given as the proof read them.
    return p.proof.balancesNegated ? -*printed : *printed;
}

TDateTime ClosingDay(const TStatementProof& p)
{
    if (p.identity.periodEnd > 0)
        return p.identity.periodEnd;
    if (p.balances.closingDate > 0)
        return p.balances.closingDate;
    // With no printed day the latest row date counts, and 0 results when there is no non-null row.
    TDateTime last = 0;
    for (const TParsedTransaction* T : p.transactions) {
        if (T)
            last = std::max(last, T->Date());
    }
    return last;
}

TParsedAccount* AccountForIdentity(const TAccountIdentity& identity, const QString& fileName)
{
    const QString key = identity.Key();
    if (key.isEmpty())
        return nullptr;
    const QString name = kStatementAccountPrefix + key;
    // The prefix limits the search to accounts made here, and the first registry account with that
    // name is returned rather than a new one being made.
    for (TParsedAccount* A : TAccountRegistry::Accounts()) {
        if (A->AccountName == name)
            return A;
    }
    TParsedAccount* A = TParsedAccount::Create(fileName);
    A->AccountName = name;
    A->AccountID = identity.OFXAccountId();
    A->Currency = identity.currency;
    A->BankID = identity.BankCode();
    A->FinancialOrganization = identity.bankName;
    A->AccountType = identity.card ? TParsedAccount::kCreditCardAccount : TParsedAccount::kUnknownAccount;
    return A;
}

QString StatementAccountSuffix(const TStatementProof& p)
{
    if (p.identity.Key().isEmpty())
        return {};
    TAccountStatement named;
    named.accountId = p.identity.OFXAccountId();
    named.currency = p.identity.currency;
    return QStringLiteral(" (account %1)").arg(named.Label());
}

QString AccountProofLine(const TStatementProof& p)
{
    QString line = ProofSummaryLine(p.file, p.transactions, p.proof, p.balances, p.ocrPages > 0);
    // The suffix goes before the first ": ", turning "both.pdf: 3 transactions" into "both.pdf
    // (account ...): 3 transactions". A line that starts with ": " or has none is left as it was.
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon > 0)
        line.insert(colon, StatementAccountSuffix(p));
    const QString doubts = ScanDoubtsText(p);
    if (!doubts.isEmpty())
        line += QStringLiteral("; ") + doubts;
    return line;
}

QList<TAccountStatement> BuildAccountStatements(const QList<TParsedTransaction*>& rows,
                                                const QList<TStatementProof>& proofs,
                                                const TAccountOverrides& overrides)
{
    QList<TAccountStatement> accounts = GroupRowsByAccount(rows);
    for (TAccountStatement& S : accounts) {
        const TParsedAccount* A = S.transactions.isEmpty() ? nullptr : S.transactions.first()->Account();
        const TStatementProof* latest = nullptr;
        for (const TStatementProof& p : proofs) {
            if (accountOf(p) != A)
                continue;
            // Across the account's statements the earliest start and the latest end are kept, with
            // 0 meaning none was printed.
            if (p.identity.periodStart > 0 && (S.periodStart == 0 || p.identity.periodStart < S.periodStart))
                S.periodStart = p.identity.periodStart;
            if (p.identity.periodEnd > 0)
                S.periodEnd = std::max(S.periodEnd, p.identity.periodEnd);
            // With >=, a later proof in the list wins a tie of closing days; a statement without a
            // closing figure is never chosen.
            if (ClosingFigure(p) && (latest == nullptr || ClosingDay(p) >= ClosingDay(*latest)))
                latest = &p;
        }
        // A period is only told when every statement of the account printed
        // one that holds its rows; otherwise the rows' own days are told.
        for (const TParsedTransaction* T : S.transactions) {
            // The end is compared as whole days, so a row at 45000.6 still falls inside a period
            // ending 45000. A single row outside clears both ends.
            if (T && T->Date() > 0 && ((S.periodStart > 0 && T->Date() < S.periodStart)
                                       || (S.periodEnd > 0 && int(T->Date()) > int(S.periodEnd)))) {
                S.periodStart = 0;
                S.periodEnd = 0;
                break;
            }
        }
        if (latest) {
            S.ledgerBalance = ClosingFigure(*latest);
            S.ledgerDate = ClosingDay(*latest);
        }
        // Overrides apply to every account in the list.
        if (!overrides.accountId.isEmpty())
            S.accountId = overrides.accountId;
        if (!overrides.currency.isEmpty())
            S.currency = overrides.currency;
        if (!overrides.bankId.isEmpty())
            S.bankId = overrides.bankId;
    }
    if (overrides.balance && accounts.size() == 1) {
        accounts.first().ledgerBalance = overrides.balance;
        // A user balance day of 0 keeps the latest statement's closing day.
        accounts.first().ledgerDate = overrides.balanceDate > 0 ? overrides.balanceDate : accounts.first().ledgerDate;
    }
    return accounts;
}
