/*
 * Reads a number typed in the user's locale by copying its sign, digits, decimal part and exponent
 * into a plain ASCII string with '.' as the point, then converting that string with the C locale.
 * The separators are read from FormatSettings() on each call, so a ScopedFormatSettings or a
 * switched decimal separator takes effect at once.
 */
#include "textvalues/localenumber.h"

#include "textvalues/formatsettings.h"
#include "textvalues/textutils.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>

namespace {

// Longer texts are no number anyone typed; not worth scanning.
constexpr qsizetype kMaxNumberText = 400;

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Exactly three digits start at position from.
bool isGroupOfThree(const QString& t, qsizetype from)
{
    if (from + 3 > t.size())
        return false;
    for (qsizetype k = from; k < from + 3; ++k) {
        if (!isDigit(t[k]))
            return false;
    }
    return from + 3 == t.size() || !isDigit(t[from + 3]);
}

}  // namespace

std::optional<double> ReadLocaleNumber(const QString& text, TDigitGroups groups)
{
    if (text.size() > kMaxNumberText)
        return std::nullopt;
    const QString t = textutils::Trim(text);
    const QChar decimal = FormatSettings().DecimalSeparator;
    const QChar group = FormatSettings().ThousandSeparator;
    QByteArray ascii;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ascii += char(t[i++].unicode());
    int digits = 0;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ascii += char(t[i].unicode());
            ++digits;
        } else if (groups == TDigitGroups::Accepted && t[i] == group && t[i] != decimal && digits > 0
            && isGroupOfThree(t, i + 1)) {
            // A group separator is dropped only after a digit and before exactly three digits, so
            // '1,234.5' becomes 1234.5. '1,23' and '1,2345' stop here and then fail the leftover
            // check. When both separators are the same character, it counts as the decimal one.
            continue;
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == decimal) {
        ascii += '.';
        for (++i; i < t.size() && isDigit(t[i]); ++i) {
            ascii += char(t[i].unicode());
            ++digits;
        }
    }
    // '.5' passes on its fraction digits, while a lone sign or separator has none.
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
            ascii += char(t[i++].unicode());
        int exponentDigits = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++exponentDigits)
            ascii += char(t[i].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a currency sign or a second decimal separator, makes the whole
    // text no number.
    if (i != t.size())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(QLatin1StringView(ascii), &ok);
    // An exponent that overflows, such as '1e999', is refused rather than returned as infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
