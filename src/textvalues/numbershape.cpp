#include "textvalues/numbershape.h"

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The value of a short run of digits (the caller has checked them).
int digitsValue(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// Characters that group the digits of a whole part: the two marks, spaces
// (plain, no-break, narrow no-break, thin) and apostrophes (straight and
// typographic).
bool isGroupMark(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u',': case u' ': case 0x00A0: case 0x202F: case 0x2009: case u'\'': case 0x2019:
        return true;
    default:
        return false;
    }
}

bool isCurrencySign(QChar c)
{
    switch (c.unicode()) {
    case u'$': case 0x20AC: case 0x00A3: case 0x00A5: case 0x20B9: case 0x20BD: case 0x20A3:
        return true;
    default:
        return false;
    }
}

// Drops signs, brackets, currency signs and blanks from the front.
QStringView withoutLeadingMarks(QStringView s)
{
    while (!s.isEmpty()) {
        const QChar c = s.front();
        if (c == u'-' || c == u'+' || c == u'(' || c == QChar(0x2212) || c == u' ' || c == QChar(0x00A0) || isCurrencySign(c))
            s = s.mid(1);
        else
            break;
    }
    return s;
}

// Drops signs, brackets, currency signs, blanks and one short word of
// letters (DR, CR, Cr, D, C, S, H, EUR...) from the end.
QStringView withoutTrailingMarks(QStringView s)
{
    constexpr int kLongestMarkWord = 3;
    int letters = 0;
    while (!s.isEmpty()) {
        const QChar c = s.back();
        if (c.isLetter()) {
            if (++letters > kLongestMarkWord)
                return {};
            s.chop(1);
        } else if (c == u'-' || c == u'+' || c == u')' || c == QChar(0x2212) || c == u' ' || c == QChar(0x00A0)
            || isCurrencySign(c)) {
            s.chop(1);
        } else {
            break;
        }
    }
    return s;
}

// The whole part before the decimal mark: digits in groups of three after
// the first (one to three digits), all separated by one same mark other
// than the decimal one; or Indian groups of two before a last group of
// three, separated by commas; or digits alone.
bool isGroupedWholePart(QStringView whole, QChar decimal)
{
    if (whole.isEmpty() || !isDigit(whole.front()) || !isDigit(whole.back()))
        return false;
    QChar group;
    qsizetype run = 0;
    qsizetype firstRun = -1;
    bool twoDigitGroups = false;
    bool lastRunThree = true;
    for (const QChar c : whole) {
        if (isDigit(c)) {
            ++run;
            continue;
        }
        if (!isGroupMark(c) || c == decimal || (!group.isNull() && c != group))
            return false;
        group = c;
        if (firstRun < 0) {
            if (run < 1 || run > 3)
                return false;
            firstRun = run;
        } else if (run == 2 && group == u',') {
            twoDigitGroups = true;
        } else if (run != 3) {
            return false;
        }
        run = 0;
    }
    lastRunThree = run == 3;
    if (firstRun < 0)
        return true;  // digits alone
    if (!lastRunThree)
        return false;
    // Lakh grouping: '1,84,215' - groups of two, then the last three.
    return !twoDigitGroups || firstRun <= 2;
}

bool couldBeDayMonth(QStringView s)
{
    // 'dd.mm' or 'd.m': both parts small enough for a day and a month.
    const qsizetype dot = s.indexOf(u'.');
    if (dot < 1 || dot > 2 || s.size() - dot - 1 != 2)
        return false;
    const int day = digitsValue(s.left(dot));
    const int month = digitsValue(s.mid(dot + 1));
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

}  // namespace

TDecimalMark DecimalMarkOf(QStringView text)
{
    constexpr qsizetype kLongestAmountText = 32;
    if (text.size() > kLongestAmountText)
        return TDecimalMark::None;
    const QStringView core = withoutTrailingMarks(withoutLeadingMarks(text));
    if (core.size() < 4)
        return TDecimalMark::None;
    const qsizetype mark = core.size() - 3;
    const QChar decimal = core[mark];
    if ((decimal != u'.' && decimal != u',') || !isDigit(core[mark + 1]) || !isDigit(core[mark + 2]))
        return TDecimalMark::None;
    if (!isGroupedWholePart(core.left(mark), decimal))
        return TDecimalMark::None;
    if (decimal == u',')
        return TDecimalMark::Comma;
    return couldBeDayMonth(core) ? TDecimalMark::None : TDecimalMark::Dot;
}

bool IsDottedDayMonth(QStringView text)
{
    // d.m. | d.m.yy | d.m.yyyy with day and month of one or two digits.
    const qsizetype first = text.indexOf(u'.');
    if (first < 1 || first > 2)
        return false;
    const qsizetype second = text.indexOf(u'.', first + 1);
    if (second < first + 2 || second > first + 3)
        return false;
    const qsizetype yearDigits = text.size() - second - 1;
    if (yearDigits != 0 && yearDigits != 2 && yearDigits != 4)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i != first && i != second && !isDigit(text[i]))
            return false;
    }
    const int day = digitsValue(text.left(first));
    const int month = digitsValue(text.mid(first + 1, second - first - 1));
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}
