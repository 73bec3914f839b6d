#include "output/ofxaccountkind.h"

#include "model/parsedaccount.h"
#include "output/ofxaccounttype.h"
#include "output/ofxstate.h"

namespace ofxaccountkind {

namespace {

// The type code of the account-type setting, asked for every record of a
// statement without a type of its own: read from the text once, and again
// whenever the setting holds another text. Main thread only, like the
// setting.
int defaultTypeCode()
{
    struct TCache {
        QString text;
        int code = 0;
        bool known = false;
    };
    static TCache cache;
    const QString& text = OFXWriterState().accountType;
    if (!cache.known || cache.text != text) {
        cache.code = ofxaccounttype::TypeCodeOf(text);
        cache.text = text;
        cache.known = true;
    }
    return cache.code;
}

}  // namespace

int TypeCode(const TParsedAccount* A)
{
    return TypeCode(A ? int(A->AccountType) : 0);
}

int TypeCode(int ownType)
{
    if (ownType != TParsedAccount::kUnknownAccount)
        return ownType;
    return defaultTypeCode();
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
        return QStringLiteral("CHECKING");
    }
}

QString AccountTypeElement(const TParsedAccount* A)
{
    return AccountTypeElement(A ? int(A->AccountType) : 0);
}

QString AccountTypeElement(int ownType)
{
    if (ownType == TParsedAccount::kUnknownAccount) {
        // A setting that is an OFX bank type is written as the user chose it.
        const QString named = ofxaccounttype::NamedBankAccountType(OFXWriterState().accountType);
        if (!named.isEmpty())
            return named;
    }
    return BankAccountType(TypeCode(ownType));
}

}  // namespace ofxaccountkind
