/*
 * Groups parsed transaction rows into one statement per account, in the order each account first
 * appears, and keeps each account's rows in their list order. Rows are keyed by the account object
 * they point to, so rows sharing one TParsedAccount share an entry, and rows without an account
 * share one entry with empty values. CountRows counts only the non-null rows across all entries.
 */
#include "output/accountgrouping.h"

#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"

#include <QHash>

QList<TAccountStatement> GroupRowsByAccount(const QList<TParsedTransaction*>& rows)
{
    QList<TAccountStatement> accounts;
    // Maps each account pointer to its index in accounts; the index stays valid because entries
    // are only ever appended.
    QHash<const TParsedAccount*, qsizetype> entryOf;
    for (TParsedTransaction* T : rows) {
        if (!T)
            continue;
        const TParsedAccount* A = T->Account();
        auto found = entryOf.constFind(A);
        if (found == entryOf.cend()) {
            TAccountStatement S;
            if (A) {
                // A non-empty target number wins over the number the statement printed.
                S.accountId = A->TargetAccountID.isEmpty() ? A->AccountID : A->TargetAccountID;
                S.currency = A->Currency;
                S.bankId = A->BankID;
                S.bankName = A->FinancialOrganization;
                S.accountType = A->AccountType;
            }
            found = entryOf.insert(A, accounts.size());
            accounts.append(S);
        }
        accounts[*found].transactions.append(T);
    }
    return accounts;
}

qsizetype CountRows(const QList<TAccountStatement>& accounts)
{
    qsizetype rows = 0;
    for (const TAccountStatement& S : accounts) {
        for (const TParsedTransaction* T : S.transactions)
            rows += T ? 1 : 0;
    }
    return rows;
}
