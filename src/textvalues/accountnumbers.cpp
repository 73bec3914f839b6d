/*
 * Finds and checks the numbers and currency marks a statement prints, using only the characters
 * given. FindIban looks for word starts of two capitals and two digits and passes each one to
 * readIbanAt. readIbanAt accepts only a country in kIbanCountries and reads exactly that country's
 * length. IbanChecksumValid and CurrencyOfIbanCountry take that compact result. FirstCurrencyMark
 * splits text with tokensOf and asks CurrencyOfToken about each token, which looks in the
 * once-built isoCodes and symbolCurrencies.
 */
#include "textvalues/accountnumbers.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

namespace {

struct TIbanCountry {
    const char* code;
    // Total characters of the compact IBAN, country letters and check digits included; readIbanAt
    // accepts exactly this many, such as 22 for DE.
    int length;
    const char* currency;  // empty: the country has more than one in use
};

// Lengths of the IBANs of the countries statements come from most.
constexpr TIbanCountry kIbanCountries[] = {
    {"AD", 24, "EUR"}, {"AT", 20, "EUR"}, {"BE", 16, "EUR"}, {"BG", 22, "BGN"}, {"BR", 29, "BRL"},
    {"CH", 21, "CHF"}, {"CY", 28, "EUR"}, {"CZ", 24, "CZK"}, {"DE", 22, "EUR"}, {"DK", 18, "DKK"},
    {"EE", 20, "EUR"}, {"ES", 24, "EUR"}, {"FI", 18, "EUR"}, {"FR", 27, "EUR"}, {"GB", 22, "GBP"},
    {"GR", 27, "EUR"}, {"HR", 21, "EUR"}, {"HU", 28, "HUF"}, {"IE", 22, "EUR"}, {"IS", 26, "ISK"},
    {"IT", 27, "EUR"}, {"LI", 21, "CHF"}, {"LT", 20, "EUR"}, {"LU", 20, "EUR"}, {"LV", 21, "EUR"},
    {"MC", 27, "EUR"}, {"MT", 31, "EUR"}, {"NL", 18, "EUR"}, {"NO", 15, "NOK"}, {"PL", 28, "PLN"},
    {"PT", 25, "EUR"}, {"RO", 24, "RON"}, {"SE", 24, "SEK"}, {"SI", 19, "EUR"}, {"SK", 24, "EUR"},
    {"SM", 27, "EUR"}, {"TR", 26, "TRY"}, {"UA", 29, "UAH"},
};

// A linear search in which only the first two characters decide, so "DE00…" and a bare "DE" both
// find Germany; an unlisted prefix gives nullptr.
const TIbanCountry* countryOf(QStringView iban)
{
    for (const TIbanCountry& country : kIbanCountries) {
        if (iban.startsWith(QLatin1String(country.code)))
            return &country;
    }
    return nullptr;
}

// The table's shortest length (NO, 15) equals this minimum; IbanChecksumValid rejects anything
// outside 15 to 34.
constexpr int kMinIbanLength = 15;
constexpr int kMaxIbanLength = 34;

bool isIbanChar(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Starting at from (the country's first letter): the compact IBAN, taking
// single blanks between groups; empty when the characters there are none.
QString readIbanAt(const QString& text, qsizetype from)
{
    // Only the countries whose length is known: two capitals and two
    // digits start many references ("ZV01...", "TW10...").
    const TIbanCountry* country = countryOf(text.mid(from, 2));
    if (!country)
        return {};
    const int wanted = country->length;
    QString compact;
    qsizetype i = from;
    // The loop ends at the wanted length, on a non-IBAN character, or on a blank not followed by
    // one, so a double blank leaves the number short.
    while (i < text.size() && compact.size() < wanted) {
        const QChar c = text.at(i);
        if (isIbanChar(c)) {
            compact += c.toUpper();
            ++i;
        } else if (c == u' ' && i + 1 < text.size() && isIbanChar(text.at(i + 1))) {
            ++i;
        } else {
            break;
        }
    }
    // Reaching the length with another IBAN character glued on ("…4127 90X") means a longer code,
    // which is rejected; a blank after the last group, as in "…4127 90 EUR", passes.
    if (compact.size() != wanted)
        return {};
    // The next character must not go on with the number.
    if (i < text.size() && isIbanChar(text.at(i)) && i > 0 && text.at(i - 1) != u' ')
        return {};
    if (compact.size() < kMinIbanLength)
        return {};
    for (int k = 2; k < 4; ++k) {
        if (!compact.at(k).isDigit())
            return {};
    }
    return compact;
}

// Keys are capitals because CurrencyOfToken looks up the upper-cased token, so a printed "zł" or
// "Rs." finds "ZŁ" or "RS."; every symbol here is strong evidence.
const QHash<QString, QString>& symbolCurrencies()
{
    static const QHash<QString, QString> symbols {
        {QStringLiteral("€"), QStringLiteral("EUR")},   {QStringLiteral("£"), QStringLiteral("GBP")},
        {QStringLiteral("₹"), QStringLiteral("INR")},   {QStringLiteral("₽"), QStringLiteral("RUB")},
        {QStringLiteral("R$"), QStringLiteral("BRL")},  {QStringLiteral("ZŁ"), QStringLiteral("PLN")},
        {QStringLiteral("₴"), QStringLiteral("UAH")},   {QStringLiteral("US$"), QStringLiteral("USD")},
        {QStringLiteral("C$"), QStringLiteral("CAD")},  {QStringLiteral("CA$"), QStringLiteral("CAD")},
        {QStringLiteral("A$"), QStringLiteral("AUD")},  {QStringLiteral("AU$"), QStringLiteral("AUD")},
        {QStringLiteral("NZ$"), QStringLiteral("NZD")}, {QStringLiteral("₦"), QStringLiteral("NGN")},
        {QStringLiteral("¥"), QStringLiteral("JPY")},   {QStringLiteral("₺"), QStringLiteral("TRY")},
        {QStringLiteral("RUB."), QStringLiteral("RUB")}, {QStringLiteral("РУБ"), QStringLiteral("RUB")},
        {QStringLiteral("РУБ."), QStringLiteral("RUB")}, {QStringLiteral("ГРН"), QStringLiteral("UAH")},
        {QStringLiteral("ГРН."), QStringLiteral("UAH")}, {QStringLiteral("FR."), QStringLiteral("CHF")},
        {QStringLiteral("RS."), QStringLiteral("INR")},
    };
    return symbols;
}

// ISO codes of the currencies statements are printed in. Only these count:
// any three capitals ("THE", "PPD") would otherwise be a currency.
const QSet<QString>& isoCodes()
{
    static const QSet<QString> codes {
        QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP"), QStringLiteral("CHF"),
        QStringLiteral("CAD"), QStringLiteral("AUD"), QStringLiteral("NZD"), QStringLiteral("JPY"),
        QStringLiteral("INR"), QStringLiteral("RUB"), QStringLiteral("UAH"), QStringLiteral("PLN"),
        QStringLiteral("CZK"), QStringLiteral("HUF"), QStringLiteral("SEK"), QStringLiteral("NOK"),
        QStringLiteral("DKK"), QStringLiteral("ISK"), QStringLiteral("BRL"), QStringLiteral("MXN"),
        QStringLiteral("ARS"), QStringLiteral("CLP"), QStringLiteral("COP"), QStringLiteral("ZAR"),
        QStringLiteral("NGN"), QStringLiteral("KES"), QStringLiteral("GHS"), QStringLiteral("TRY"),
        QStringLiteral("RON"), QStringLiteral("BGN"), QStringLiteral("HKD"), QStringLiteral("SGD"),
        QStringLiteral("CNY"), QStringLiteral("AED"), QStringLiteral("SAR"), QStringLiteral("ILS"),
        QStringLiteral("KZT"), QStringLiteral("BYN"), QStringLiteral("MAD"), QStringLiteral("EGP"),
    };
    return codes;
}

// Tokens of a text: blanks, brackets and punctuation split, and so does the
// edge between a digit and anything else ("€1.234,56", "1.234,56EUR").
QStringList tokensOf(const QString& text)
{
    // Trace of "-€1.234,56": '-' and '€' join as "-€", the digit '1' flushes it, '.' continues the
    // number, and ',' splits, giving "-€", "1.234" and "56".
    QStringList tokens;
    QString current;
    auto flush = [&]() {
        if (!current.isEmpty())
            tokens.append(current);
        current.clear();
    };
    bool inNumber = false;
    for (const QChar c : text) {
        if (c.isSpace() || c == u'(' || c == u')' || c == u':' || c == u',' || c == u'/' || c == u'·'
            || c == u'[' || c == u']' || c == u';' || c == u'=') {
            flush();
            inNumber = false;
            continue;
        }
        const bool digit = c.isDigit() || ((c == u'.' || c == u'-' || c == u'+') && inNumber);
        if (!current.isEmpty() && digit != inNumber)
            flush();
        inNumber = digit;
        current += c;
    }
    flush();
    return tokens;
}

int digitCount(QStringView text)
{
    int n = 0;
    for (const QChar c : text)
        n += c.isDigit() ? 1 : 0;
    return n;
}

}  // namespace

// The loop bound keeps text.at(i + 3) in range and skips starts too near the end to hold the
// shortest IBAN; the first candidate readIbanAt accepts wins, and no checksum is tested here.
QString FindIban(const QString& text)
{
    // A country's two capitals at a word start, then two check digits.
    for (qsizetype i = 0; i + kMinIbanLength <= text.size(); ++i) {
        const QChar a = text.at(i);
        if (!(a >= u'A' && a <= u'Z'))
            continue;
        if (i > 0 && isIbanChar(text.at(i - 1)))
            continue;
        if (!(text.at(i + 1) >= u'A' && text.at(i + 1) <= u'Z') || !text.at(i + 2).isDigit()
            || !text.at(i + 3).isDigit())
            continue;
        const QString iban = readIbanAt(text, i);
        if (!iban.isEmpty())
            return iban;
    }
    return {};
}

// Moves the first four characters to the end, reads A=10 … Z=35, and reduces mod 97 as it goes,
// multiplying by 100 for a letter's two digits; the remainder stays below 97, so int never
// overflows. Lowercase letters or blanks give false.
bool IbanChecksumValid(const QString& iban)
{
    if (iban.size() < kMinIbanLength || iban.size() > kMaxIbanLength)
        return false;
    const QString moved = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : moved) {
        int value = 0;
        if (c >= u'0' && c <= u'9')
            value = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'Z')
            value = c.unicode() - u'A' + 10;
        else
            return false;
        remainder = (value >= 10 ? remainder * 100 + value : remainder * 10 + value) % 97;
    }
    return remainder == 1;
}

// Groups of two or more mask characters, each optionally followed by one blank or dash, then 2 to
// 8 closing digits: "XXXX XXXX 4417" gives "4417", and "**** 12 34" gives empty.
QString VisiblePartOfMasked(const QString& text)
{
    static const QRegularExpression masked(
        QStringLiteral(R"(^\s*(?:[*xX•·#]{2,}[\s-]?)+(\d{2,8})\s*$)"));
    const QRegularExpressionMatch m = masked.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool LooksLikePhoneNumber(const QString& text)
{
    static const QRegularExpression phone(QStringLiteral(
        R"(^\s*(?:\+\d{1,3}[\s.-]?)?(?:\(\d{2,4}\)\s?|1-)?\d{2,4}(?:[\s.-]\d{2,4}){1,4}\s*$)"));
    const QString trimmed = text.trimmed();
    // Only these openings get the general pattern; any other text must be exactly 3-3-4 digits, so
    // "4417 8812 0034" is no phone number.
    if (trimmed.startsWith(u'+') || trimmed.startsWith(u'(') || trimmed.startsWith(QLatin1String("1-800"))
        || trimmed.startsWith(QLatin1String("0800")))
        return phone.match(trimmed).hasMatch();
    // Three groups of 3, 3 and 4 digits: the North American shape.
    static const QRegularExpression northAmerican(QStringLiteral(R"(^\d{3}[\s.-]\d{3}[\s.-]\d{4}$)"));
    return northAmerican.match(trimmed).hasMatch();
}

bool LooksLikeSortCode(const QString& text)
{
    static const QRegularExpression sortCode(QStringLiteral(R"(^\s*\d{2}-\d{2}-\d{2}\s*$)"));
    return sortCode.match(text).hasMatch();
}

QString AccountNumberOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    // These go first because "40-12-76" and "555-010-2211" would pass the shape and digit tests
    // below.
    if (trimmed.isEmpty() || LooksLikePhoneNumber(trimmed) || LooksLikeSortCode(trimmed))
        return {};
    static const QRegularExpression shape(QStringLiteral(R"(^[0-9A-Za-z]+(?:[ ./-][0-9A-Za-z]+)*$)"));
    if (!shape.match(trimmed).hasMatch())
        return {};
    constexpr int kMinDigits = 5;
    if (digitCount(trimmed) < kMinDigits)
        return {};
    // Trace: "INVOICE12345" passes the shape and has five digits, but its compact form has 12
    // characters and 5×2 < 12, so it is dropped; "AB-12345" gives "AB12345" (10 ≥ 7).
    QString compact;
    for (const QChar c : trimmed) {
        if (c.isLetterOrNumber())
            compact += c.toUpper();
    }
    // Mostly letters is a word with a number in it, not an account number.
    return digitCount(compact) * 2 >= compact.size() ? compact : QString();
}

TCurrencyMark CurrencyOfToken(const QString& token)
{
    // The order is: a three-capital ISO code as printed, then a symbol looked up in capitals, then
    // the weak "$" and "kr", and finally a leading sign is stripped and the rest is tried again,
    // so "-€" gives EUR, strong.
    const QString upper = token.toUpper();
    // A code counts only in capitals: "try", "all" and "cup" are words.
    if (token.size() == 3 && token == upper && isoCodes().contains(upper))
        return {upper, TCurrencyEvidence::Strong};
    const auto symbol = symbolCurrencies().constFind(upper);
    if (symbol != symbolCurrencies().cend())
        return {*symbol, TCurrencyEvidence::Strong};
    if (upper == QLatin1String("$"))
        return {QStringLiteral("USD"), TCurrencyEvidence::Weak};
    if (upper == QLatin1String("KR") || upper == QLatin1String("KR."))
        return {QStringLiteral("SEK"), TCurrencyEvidence::Weak};
    // A symbol glued to a sign: "-€", "+£".
    if (upper.size() > 1 && (upper.front() == u'-' || upper.front() == u'+'))
        return CurrencyOfToken(upper.mid(1));
    return {};
}

// Holds the first weak mark while it looks for a strong one: in "$ 1,234.56 USD" the "$" is held
// and "USD" is returned.
TCurrencyMark FirstCurrencyMark(const QString& text)
{
    TCurrencyMark weak;
    for (const QString& token : tokensOf(text)) {
        const TCurrencyMark mark = CurrencyOfToken(token);
        if (mark.evidence == TCurrencyEvidence::Strong)
            return mark;
        if (mark.evidence == TCurrencyEvidence::Weak && weak.evidence == TCurrencyEvidence::None)
            weak = mark;
    }
    return weak;
}

QString CurrencyOfIbanCountry(const QString& iban)
{
    const TIbanCountry* country = countryOf(iban);
    // An empty currency entry or an unlisted country gives an empty string.
    return country ? QString::fromLatin1(country->currency) : QString();
}
