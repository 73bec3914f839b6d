#include "output/ofxaccounttype.h"

#include "model/parsedaccount.h"
#include "textvalues/textutils.h"

namespace ofxaccounttype {

namespace {

// Longer than every account-type name and every description a user types
// into the box ("Business Checking Account"); a longer text is junk.
constexpr qsizetype kMaxTextLength = 64;
// How much of a refused text its message repeats.
constexpr qsizetype kShownTextLength = 40;

const QString kRefusalPattern =
    QStringLiteral("Account type \"%1\" is not an OFX account type. Choose one of: %2.");

bool isPrintable(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

// The text as a message may repeat it: unprintable characters as "?", cut
// to a few words.
QString shownText(const QString& text)
{
    QString shown = text.left(kShownTextLength);
    for (QChar& c : shown) {
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            c = u'?';
    }
    if (text.size() > kShownTextLength)
        shown += QStringLiteral("...");
    return shown;
}

}  // namespace

const QStringList& BankAccountTypes()
{
    static const QStringList types {QStringLiteral("CHECKING"), QStringLiteral("SAVINGS"), QStringLiteral("MONEYMRKT"),
                                    QStringLiteral("CREDITLINE")};
    return types;
}

const QStringList& KnownAccountTypes()
{
    static const QStringList types = BankAccountTypes() + QStringList {QStringLiteral("CREDIT CARD"),
                                                                         QStringLiteral("INVESTMENT")};
    return types;
}

QString NamedBankAccountType(const QString& text)
{
    const QString name = textutils::UpperCaseAscii(textutils::Trim(text));
    return BankAccountTypes().contains(name) ? name : QString();
}

int TypeCodeOf(const QString& text)
{
    const int code = TParsedAccount::GetAccountType(text);
    if (code != TParsedAccount::kUnknownAccount)
        return code;
    return NamedBankAccountType(text).isEmpty() ? TParsedAccount::kUnknownAccount : TParsedAccount::kBankAccount;
}

QString AccountTypeRefusal(const QString& text, const QString& pattern)
{
    const QString& format = pattern.isEmpty() ? kRefusalPattern : pattern;
    return format.arg(shownText(text), KnownAccountTypes().join(QStringLiteral(", ")));
}

bool CheckAccountType(const QString& text, QString* refusal)
{
    const QString trimmed = textutils::Trim(text);
    const bool usable = !trimmed.isEmpty() && trimmed.size() <= kMaxTextLength && isPrintable(trimmed)
                        && TypeCodeOf(trimmed) != TParsedAccount::kUnknownAccount;
    if (!usable && refusal)
        *refusal = AccountTypeRefusal(text);
    return usable;
}

}  // namespace ofxaccounttype
