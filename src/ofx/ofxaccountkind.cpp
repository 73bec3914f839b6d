/*
 * Maps a parsed account to one of three OFX statement kinds and to the aggregate tag names each
 * kind uses. The account's own type wins. A null account or an unknown type falls back to the
 * parser's default type setting. Any type code other than credit card or investment is treated as
 * a bank account.
 */
#include "ofx/ofxaccountkind.h"

#include "model/parsedaccount.h"
#include "ofx/ofxparser.h"

namespace ofxaccountkind {

int TypeCode(const TParsedAccount* A)
{
    if (A && A->AccountType != TParsedAccount::kUnknownAccount)
        return A->AccountType;
    return TParsedAccount::GetAccountType(TOFXParser::GetDefaultAccountType());
}

TKind KindOf(int typeCode)
{
    switch (typeCode) {
    case TParsedAccount::kCreditCardAccount:
        return TKind::CreditCard;
    case TParsedAccount::kInvestmentAccount:
        return TKind::Investment;
    default:
        return TKind::Bank;
    }
}

TAggregateNames NamesOf(TKind kind)
{
    switch (kind) {
    case TKind::CreditCard:
        return {QStringLiteral("CREDITCARDMSGSRSV1"), QStringLiteral("CCSTMTTRNRS"), QStringLiteral("CCSTMTRS"),
                QStringLiteral("CCACCTFROM"), QStringLiteral("BANKTRANLIST")};
    case TKind::Investment:
        return {QStringLiteral("INVSTMTMSGSRSV1"), QStringLiteral("INVSTMTTRNRS"), QStringLiteral("INVSTMTRS"),
                QStringLiteral("INVACCTFROM"), QStringLiteral("INVTRANLIST")};
    case TKind::Bank:
        break;
    }
    // Bank, and any value of the enum not listed above, share these names.
    return {QStringLiteral("BANKMSGSRSV1"), QStringLiteral("STMTTRNRS"), QStringLiteral("STMTRS"),
            QStringLiteral("BANKACCTFROM"), QStringLiteral("BANKTRANLIST")};
}

QString BankAccountType(int typeCode)
{
    switch (typeCode) {
    case TParsedAccount::kCreditLineAccount:
        return QStringLiteral("CREDITLINE");
    case TParsedAccount::kSavingsAccount:
        return QStringLiteral("SAVINGS");
    default:
        // Every bank type other than credit line and savings, including an unknown code, is
        // written as CHECKING.
        return QStringLiteral("CHECKING");
    }
}

}  // namespace ofxaccountkind
