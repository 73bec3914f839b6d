#pragma once
// The transactions of one account with what the writers say about the
// account: the shape every output format takes (OFX writes one statement
// response per entry, QIF one account block, CSV an Account column).
//
// The values are final: the caller has already put the user's choices
// over what the statement printed. Transactions are not owned.

#include "model/accountidentity.h"
#include "textvalues/datetime.h"

#include <QList>
#include <QString>
#include <optional>

class TParsedTransaction;

struct TAccountStatement {
    // Empty values leave the writer's settings in charge (ACCTID, CURDEF,
    // BANKID, the account-type box).
    QString accountId;
    QString currency;
    QString bankId;
    QString bankName;
    // TParsedAccount's type codes; 0: the account-type box decides.
    int accountType = 0;
    // The printed period; 0: the transactions' first and last day.
    TDateTime periodStart = 0;
    TDateTime periodEnd = 0;
    // The closing balance and its day; nothing: the writer's setting.
    std::optional<double> ledgerBalance;
    TDateTime ledgerDate = 0;
    // In the order they are written.
    QList<TParsedTransaction*> transactions;

    // What the window and the CSV show for the account: the number, with
    // the currency when known ("DE0020031100000441279 EUR").
    QString Label() const;
};
