/*
 * Reads a one- or two-letter debit or credit mark that follows an amount's last digit, and turns
 * it into a signed bank value: a credit gives the magnitude, a debit its negative.
 */
#include "textvalues/amountmarks.h"

#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

TAmountMark AmountMarkOf(const QString& text)
{
    QStringView s = QStringView(text).trimmed();
    // 'Dr.', 'Cr.': the mark abbreviated with a period.
    if (s.size() > 3 && s.endsWith(u'.') && s[s.size() - 2].isLetter())
        s.chop(1);
    qsizetype letters = 0;
    while (letters < s.size() && s[s.size() - 1 - letters].isLetter())
        ++letters;
    // Three or more trailing letters, as in 'USD' or a word, are no mark.
    if (letters == 0 || letters > 2)
        return TAmountMark::None;
    const QStringView mark = s.last(letters);
    QStringView number = s.chopped(letters);
    if (number.endsWith(u' ') || number.endsWith(QChar(0x00A0)))
        number.chop(1);
    // The mark must follow a digit after at most one blank or no-break space, so '12.00 DR'
    // qualifies but 'DR' alone does not.
    if (number.isEmpty() || !isDigit(number.back()))
        return TAmountMark::None;
    const QString upper = mark.toString().toUpper();
    if (upper == u"DR" || upper == u"D" || upper == u"S")
        return TAmountMark::Debit;
    if (upper == u"CR" || upper == u"C" || upper == u"H")
        return TAmountMark::Credit;
    return TAmountMark::None;
}

std::optional<double> BankMarkedValue(const QString& text, double value)
{
    return BankMarkedValue(AmountMarkOf(text), value);
}

std::optional<double> BankMarkedValue(TAmountMark mark, double value)
{
    if (mark == TAmountMark::None)
        return std::nullopt;
    // The value's own sign is ignored: -45 with a credit mark gives 45.
    return mark == TAmountMark::Credit ? std::fabs(value) : -std::fabs(value);
}
