#include "textvalues/amount.h"

#include "textvalues/amountdetail.h"
#include "textvalues/formatsettings.h"
#include "textvalues/textutils.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The largest amount a statement can print; longer digit runs are account
// numbers, references or phone numbers.
constexpr double kMaxAmount = 999999999999.99;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool hasAsciiDigit(QStringView s)
{
    for (const QChar c : s) {
        if (isAsciiDigit(c))
            return true;
    }
    return false;
}

// Currency marks and the mojibake that PDF producers leave of them (the
// euro sign read as Windows-1252 bytes, stray "Â"), removed in this order.
const QStringList& currencyMarks()
{
    static const QStringList marks {
        QStringLiteral("US$"), QStringLiteral("USD"), QStringLiteral("GBP"), QStringLiteral("EUR"),
        QString::fromUtf16(u"\u00E2\u201A\u00AC"),
        QStringLiteral("$"), QString::fromUtf16(u"\u20AC"), QString::fromUtf16(u"\u00A3"),
        QString::fromUtf16(u"\u00A5"), QString::fromUtf16(u"\u00C2"), QString::fromUtf16(u"\u00A8"),
        QString::fromUtf16(u"\u00A4"), QStringLiteral("POS")};
    return marks;
}

// German and Swiss statements mark debits S (Soll) and credits H (Haben),
// spaced or right after the last digit.
void applySollHabenMarks(QString& s)
{
    const qsizetype n = s.size();
    if (n < 2 || (s.back() != u'S' && s.back() != u'H'))
        return;
    const QChar before = s[n - 2];
    const bool spaced = before == u' ' && n >= 3 && isAsciiDigit(s[n - 3]);
    if (!spaced && !isAsciiDigit(before))
        return;
    const bool debit = s.back() == u'S';
    s.chop(spaced ? 2 : 1);
    if (debit)
        s.prepend(u'-');
}

// 'DR.', 'CR.': some banks abbreviate the mark with a period.
void dropMarkPeriod(QString& s)
{
    if (s.endsWith(QStringLiteral("DR.")) || s.endsWith(QStringLiteral("CR.")))
        s.chop(1);
}

// Debit marks make the amount negative; a trailing C (credit) only goes.
void applyDebitCreditMarks(QString& s)
{
    dropMarkPeriod(s);
    // '998.00DR': the mark glued to the last digit.
    if (s.size() > 2 && s.endsWith(QStringLiteral("DR")) && isAsciiDigit(s[s.size() - 3])) {
        s.chop(2);
        s += u'-';
    }
    if (s.endsWith(QStringLiteral(" DR")))
        s.replace(QStringLiteral(" DR"), QStringLiteral("-"));
    if (s.endsWith(QStringLiteral("OD")))
        s.replace(QStringLiteral("OD"), QStringLiteral("-"));
    if (s.endsWith(QStringLiteral(" D")))
        s.replace(QStringLiteral(" D"), QStringLiteral("-"));
    if (s.endsWith(u'D')) {
        s.chop(1);
        s.prepend(u'-');
    }
    if (s.endsWith(u'C'))
        s.chop(1);
    s = textutils::ReplaceFirst(s, QStringLiteral(" CR"), QStringLiteral("-"));
    s = textutils::ReplaceFirst(s, QStringLiteral("CR "), QStringLiteral("-"));
    if (s.endsWith(QStringLiteral("CR")))
        s = textutils::ReplaceFirst(s, QStringLiteral("CR"), QStringLiteral("-"));
    applySollHabenMarks(s);
}

// '1.234,56' and '1 234,56': a comma with two digits after it is the
// decimal separator, and the dots before it group thousands.
void applyDecimalComma(QString& s)
{
    const qsizetype n = s.size();
    if (n < 3 || s[n - 3] != u',')
        return;
    QString result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (i == n - 3)
            result += u'.';
        else if (s[i] != u'.')
            result += s[i];
    }
    s = result;
}

void applySeparators(QString& s)
{
    const int d = textutils::Pos(QStringLiteral("."), s);
    const int c = textutils::Pos(QStringLiteral(","), s);
    const int b = textutils::Pos(QStringLiteral(" "), s);
    if (d > 0 && c > 0 && c < d) {
        s.remove(u',');
    } else if (d > 0 && c > 0 && d < c) {
        s.remove(u'.');
        s.replace(u',', u'.');
    } else if (b > 0 && c > 0 && b < c) {
        s.remove(u' ');
        s.replace(u',', u'.');
    } else if (c > 0 && d == 0) {
        const qsizetype after = s.size() - c;
        if (after == 1 || after == 2 || after == 4)
            s.replace(u',', u'.');
    }
}

// Optional leading "-", ASCII digits, at most one decimal separator and at
// least one digit; no exponent, no blanks.
bool readDecimal(const QString& s, QChar decimalSeparator, double& value)
{
    std::string plain;
    plain.reserve(size_t(s.size()));
    bool separatorSeen = false;
    bool digitSeen = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (i == 0 && ch == u'-') {
            plain += '-';
        } else if (isAsciiDigit(ch)) {
            plain += char(ch.unicode());
            digitSeen = true;
        } else if (ch == decimalSeparator && !separatorSeen) {
            plain += '.';
            separatorSeen = true;
        } else {
            return false;
        }
    }
    if (!digitSeen)
        return false;
    // strtod follows the C locale, which the process never changes: "." is
    // its decimal point.
    char* end = nullptr;
    const double v = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// The letters (either case) that some step of the parse removes: those of
// the currency marks (US$, USD, GBP, EUR, POS), of the debit and credit
// marks (DR, OD, D, C, CR, S, H) and of KT. Any other letter stays in the text
// and makes the strict parse fail.
constexpr quint32 letterBit(char c) { return 1u << (c - 'A'); }
constexpr quint32 kRemovableLetters = letterBit('U') | letterBit('S') | letterBit('D') | letterBit('G')
    | letterBit('B') | letterBit('P') | letterBit('E') | letterBit('R') | letterBit('O') | letterBit('C')
    | letterBit('K') | letterBit('T') | letterBit('H');

// '54.75', '184,465.42': digits grouped by commas in threes (or not at all),
// one dot and one or two decimals. With "." as decimal separator every step
// of the parse leaves such a text alone but for dropping the commas, in
// both modes; the value is that of the digits.
bool isPlainAmount(QStringView s)
{
    const qsizetype dot = s.indexOf(u'.');
    if (dot < 1 || s.size() - dot - 1 < 1 || s.size() - dot - 1 > 2)
        return false;
    for (qsizetype i = dot + 1; i < s.size(); ++i) {
        if (!isAsciiDigit(s[i]))
            return false;
    }
    const QStringView whole = s.first(dot);
    if (!whole.contains(u',')) {
        for (const QChar c : whole) {
            if (!isAsciiDigit(c))
                return false;
        }
        return true;
    }
    // First group one to three digits, every further group ",ddd".
    const qsizetype firstComma = whole.indexOf(u',');
    if (firstComma < 1 || firstComma > 3 || (whole.size() - firstComma) % 4 != 0)
        return false;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const bool commaPlace = i >= firstComma && (i - firstComma) % 4 == 0;
        if (commaPlace ? whole[i] != u',' : !isAsciiDigit(whole[i]))
            return false;
    }
    return true;
}

bool readPlainAmount(QStringView s, double& value)
{
    std::string plain;
    plain.reserve(size_t(s.size()));
    for (const QChar c : s) {
        if (c != u',')
            plain += char(c.unicode());
    }
    const double v = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(v) || v > kMaxAmount)
        return false;
    value = v;
    return true;
}

}  // namespace

bool ParseAmount(const QString& text, double& value, bool strict)
{
    value = 0;
    // Nothing below puts a digit into the text, and a number needs one.
    if (!hasAsciiDigit(text))
        return false;
    // Descriptions: a letter no step removes is still there at the end.
    // Dates: no step of the strict parse removes a "/", and the final
    // reading takes one only as the decimal separator.
    const QChar separator = FormatSettings().DecimalSeparator;
    if (strict
        && ((textutils::AsciiLetterMask(text) & ~kRemovableLetters) != 0
            || (separator != u'/' && text.contains(u'/'))))
        return false;
    if (separator == u'.' && isPlainAmount(text))
        return readPlainAmount(text, value);
    return textvalues_detail::ParseAmountWithoutShortcuts(text, value, strict);
}

namespace textvalues_detail {

bool ParseAmountWithoutShortcuts(const QString& text, double& value, bool strict)
{
    value = 0;
    if (!hasAsciiDigit(text))
        return false;
    QString s = textutils::UpperCaseAscii(textutils::Trim(text));
    const bool parenthesised = s.contains(u'(') && s.contains(u')');

    s.replace(QChar(0x0096), u'-');
    textutils::RemoveAll(s, u"--");
    s.remove(u'+');
    s.remove(u'(');
    s.remove(u')');
    for (const QString& mark : currencyMarks())
        textutils::RemoveAll(s, mark);

    applyDebitCreditMarks(s);

    textutils::RemoveAll(s, u"KT");
    // Spaces and apostrophes that group digits: no-break, narrow no-break
    // and thin spaces, straight and typographic apostrophes.
    s.remove(QChar(0x00A0));
    s.remove(QChar(0x202F));
    s.remove(QChar(0x2009));
    s.remove(u'\'');
    s.remove(QChar(0x2019));

    applyDecimalComma(s);

    if (s.endsWith(u'-')) {
        s.chop(1);
        s.prepend(u'-');
    }
    if (!strict) {
        qsizetype first = 0;
        while (first < s.size()) {
            const QChar c = s[first];
            if (c == u'+' || c == u',' || c == u'-' || c == u'.' || isAsciiDigit(c))
                break;
            ++first;
        }
        s = s.mid(first);
    }
    s = textutils::Trim(s);

    applySeparators(s);

    const QChar x = FormatSettings().DecimalSeparator;
    if (x != u' ')
        s.remove(u' ');
    if (x != u',')
        s.remove(u',');
    if (x != u'.') {
        const qsizetype dot = s.indexOf(u'.');
        if (dot >= 0)
            s[dot] = x;
    }
    if (!strict) {
        qsizetype last = s.size();
        while (last > 0) {
            const QChar c = s[last - 1];
            if (isAsciiDigit(c) || c == u'-' || c == u'E' || c == u'e' || c == x)
                break;
            --last;
        }
        s.truncate(last);
    }

    if (s.isEmpty() || s == QString(x) || s.contains(u'E') || s.contains(u'e'))
        return false;
    double v = 0;
    if (!readDecimal(s, x, v) || v > kMaxAmount)
        return false;
    if (parenthesised && v > 0)
        v = -v;
    value = v;
    return true;
}

}  // namespace textvalues_detail

bool IsAmountText(const QString& text)
{
    double value = 0;
    return ParseAmount(text, value, true);
}

double AmountValue(const QString& text)
{
    double value = 0;
    ParseAmount(text, value, false);
    return value;
}
