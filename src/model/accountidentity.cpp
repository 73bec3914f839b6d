#include "model/accountidentity.h"

#include "model/accountstatement.h"

namespace {

struct TIbanLayout {
    const char* country;
    int bankStart;   // position of the bank code after the four leading characters
    int bankLength;
    int accountStart;  // where the domestic account number starts
};

// Countries whose IBAN is longer than OFX allows, or whose bank code an
// importer asks for; positions count from the fifth character.
constexpr TIbanLayout kIbanLayouts[] = {
    {"DE", 0, 8, 8},  {"AT", 0, 5, 5},  {"CH", 0, 5, 5},   {"NL", 0, 4, 4},  {"BE", 0, 3, 0},
    {"FR", 0, 5, 10}, {"ES", 0, 4, 10}, {"IT", 1, 5, 11},  {"PT", 0, 4, 8},  {"LU", 0, 3, 3},
    {"GB", 0, 4, 10}, {"IE", 0, 4, 10}, {"PL", 0, 8, 8},   {"MC", 0, 5, 10}, {"GR", 0, 3, 7},
    {"CY", 0, 3, 8},  {"MT", 0, 4, 9},  {"HU", 0, 3, 7},   {"SE", 0, 3, 3},  {"NO", 0, 4, 4},
    {"DK", 0, 4, 4},  {"FI", 0, 3, 0},  {"CZ", 0, 4, 4},   {"SK", 0, 4, 4},
};

const TIbanLayout* layoutOf(const QString& iban)
{
    for (const TIbanLayout& layout : kIbanLayouts) {
        if (iban.startsWith(QLatin1String(layout.country)))
            return &layout;
    }
    return nullptr;
}

}  // namespace

QString TAccountIdentity::OFXAccountId() const
{
    if (!iban.isEmpty()) {
        if (iban.size() <= kMaxOFXAccountIdLength)
            return iban;
        if (!accountNumber.isEmpty() && accountNumber.size() <= kMaxOFXAccountIdLength)
            return accountNumber;
        const TIbanLayout* layout = layoutOf(iban);
        const QString part = iban.mid(4 + (layout ? layout->accountStart : 0));
        return part.right(kMaxOFXAccountIdLength);
    }
    return accountNumber.left(kMaxOFXAccountIdLength);
}

QString TAccountIdentity::BankCode() const
{
    const TIbanLayout* layout = iban.isEmpty() ? nullptr : layoutOf(iban);
    if (!layout)
        return {};
    return iban.mid(4 + layout->bankStart, layout->bankLength);
}

QString TAccountIdentity::Key() const
{
    if (IsEmpty())
        return {};
    return OFXAccountId() + u'|' + currency;
}

QString TAccountStatement::Label() const
{
    if (accountId.isEmpty())
        return currency;
    return currency.isEmpty() ? accountId : accountId + u' ' + currency;
}
