#pragma once
// Which kind of statement an account is written as, and the aggregate names
// of that kind. Not for use outside the output module.

#include <QString>

class TParsedAccount;

namespace ofxaccountkind {

enum class TKind { Bank, CreditCard, Investment };

// The account's own type code, or, when it has none (every account read
// from a PDF), the code ofxaccounttype::TypeCodeOf gives for the default
// account-type setting. A null account has no type of its own.
int TypeCode(const TParsedAccount* A);
// The same for an account's own type code (0: none).
int TypeCode(int ownType);

TKind KindOf(int typeCode);

struct TAggregateNames {
    QString messageSet;
    QString transactionResponse;
    QString statement;
    QString account;
    QString transactionList;
};

TAggregateNames NamesOf(TKind kind);

// ACCTTYPE of a bank kind.
QString BankAccountType(int typeCode);

// ACCTTYPE of a bank statement of A: the OFX bank type the setting names
// when A has no type of its own, else BankAccountType of its type code.
QString AccountTypeElement(const TParsedAccount* A);
QString AccountTypeElement(int ownType);

}  // namespace ofxaccountkind
