/*
 * Converts setting values between text and int, bool, double and date. Integers and booleans use a
 * locale-free form with an optional sign and 0x prefix; floats and dates follow FormatSettings,
 * that is, its decimal separator, month names and short date pattern. Dates are TDateTime day
 * counts from 30 December 1899. FormatDate prints the fields of the parts that splitPattern
 * returns. ParseDate uses the same parts to learn the field order and which words it may skip,
 * then assigns the number runs found in the text to that order.
 */
#include "settings/settingsvalues.h"

#include "textvalues/formatsettings.h"
#include "textvalues/localenumber.h"
#include "textvalues/textutils.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <cmath>
#include <limits>

namespace settingsvalues {

namespace {

// No setting is anywhere near this long; longer text is junk and is not
// worth scanning.
constexpr qsizetype kMaxNumberText = 400;
constexpr qsizetype kMaxDateText = 200;
// Two-digit years belong to the century window around the current year.
constexpr int kCenturyWindow = 50;

// Day 0 of TDateTime: 1 January 1900 is day 2, and earlier dates have negative counts.
const QDate kDayZero(1899, 12, 30);

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Gives 0 to 15, or -1 for any other character; decimal parsing reuses it and rejects digits at or
// above the base.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

enum class DateField { Day, Month, Year, Weekday };

struct DatePatternPart {
    bool isField = false;
    DateField field = DateField::Day;
    int width = 0;     // letters in the pattern
    QString literal;
};

// Splits a QLocale date pattern ("d/M/yy", "dd.MM.yyyy", "d MMM yyyy") into
// fields and literal text.
QList<DatePatternPart> splitPattern(const QString& pattern)
{
    QList<DatePatternPart> parts;
    auto addLiteral = [&parts](const QString& text) {
        // Consecutive literals merge into one part, so "d. M" gives Day, the literal ". ", then
        // Month.
        if (parts.isEmpty() || parts.last().isField)
            parts.append(DatePatternPart{});
        parts.last().literal += text;
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // Two quotes in a row make one literal quote. Quoted text is literal up to the closing
        // quote, or to the end when none follows. "d 'de' MMMM" gives the literal " de " between
        // its fields.
        if (c == u'\'') {
            const qsizetype close = pattern.indexOf(u'\'', i + 1);
            if (close == i + 1) {
                addLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            const qsizetype end = close < 0 ? pattern.size() : close;
            addLiteral(pattern.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype run = i;
            while (run < pattern.size() && pattern[run] == c)
                ++run;
            DatePatternPart part;
            part.isField = true;
            part.width = int(run - i);
            // Three or more "d" is a weekday, one or two a day number; "M" and "y" keep their
            // width whatever it is.
            if (c == u'd')
                part.field = part.width >= 3 ? DateField::Weekday : DateField::Day;
            else
                part.field = c == u'M' ? DateField::Month : DateField::Year;
            parts.append(part);
            i = run;
            continue;
        }
        addLiteral(QString(c));
        ++i;
    }
    return parts;
}

QString monthName(int month, int width)
{
    const QStringList& names = width >= 4 ? FormatSettings().LongMonthNames
                                          : FormatSettings().ShortMonthNames;
    // Falls back to the month number when the locale list is too short or holds an empty name.
    if (names.size() >= month && !names[month - 1].isEmpty())
        return names[month - 1];
    return QString::number(month);
}

// 1 to 12 when the word names a month of the locale, otherwise 0.
int monthOfName(const QString& word)
{
    const TFormatSettings& fs = FormatSettings();
    for (int month = 1; month <= 12; ++month) {
        // Long names are tried before short ones for each month, and the lowest matching month
        // wins.
        for (const QStringList* names : {&fs.LongMonthNames, &fs.ShortMonthNames}) {
            if (names->size() < month)
                continue;
            // Some locales end abbreviations with a dot the text may omit.
            QString name = (*names)[month - 1];
            if (name.endsWith(u'.'))
                name.chop(1);
            if (!name.isEmpty() && name.compare(word, Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return 0;
}

}  // namespace

QString FormatInteger(int value) { return QString::number(value); }

std::optional<int> ParseInteger(const QString& text)
{
    // Length is checked before trimming, so padded text over the limit is refused too.
    if (text.size() > kMaxNumberText)
        return std::nullopt;
    const QString t = textutils::Trim(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    int base = 10;
    // The prefix comes after the sign, so "-0x10" is -16. A bare "-" or "0x" fails the empty check
    // below.
    if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        return std::nullopt;
    // The limit is one larger for negatives, so "-2147483648" parses and "2147483648" does not.
    // Checking after each digit keeps value far from long long overflow.
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long value = 0;
    for (; i < t.size(); ++i) {
        const int digit = hexDigit(t[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

QString FormatBoolean(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<bool> ParseBoolean(const QString& text)
{
    const std::optional<int> number = ParseInteger(text);
    if (!number)
        return std::nullopt;
    // Any non-zero integer is true; "0x0" and "-0" are false.
    return *number != 0;
}

QString FormatFloat(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Shortest round-trip text, which may use an exponent such as "1e+20"; then 2.5 becomes "2,5"
    // where the separator is a comma.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    text.replace(u'.', FormatSettings().DecimalSeparator);
    return text;
}

std::optional<double> ParseFloat(const QString& text)
{
    return ReadLocaleNumber(text, TDigitGroups::Refused);
}

QString FormatDate(TDateTime date)
{
    if (!std::isfinite(date))
        return QString();
    // Only whole day counts between year 1 and year 9999 are formatted. trunc drops the time of
    // day, so -0.5 gives day 0, 30 December 1899.
    const double minDays = double(kDayZero.daysTo(QDate(1, 1, 1)));
    const double maxDays = double(kDayZero.daysTo(QDate(9999, 12, 31)));
    const double whole = std::trunc(date);
    if (whole < minDays || whole > maxDays)
        return QString();
    const QDate day = kDayZero.addDays(qint64(whole));
    QString text;
    for (const DatePatternPart& part : splitPattern(FormatSettings().ShortDateFormat)) {
        if (!part.isField) {
            text += part.literal;
            continue;
        }
        switch (part.field) {
        case DateField::Day:
            // Width 1 prints "5" and width 2 prints "05".
            text += QStringLiteral("%1").arg(day.day(), part.width, 10, QChar(u'0'));
            break;
        case DateField::Month:
            if (part.width >= 3)
                text += monthName(day.month(), part.width);
            else
                text += QStringLiteral("%1").arg(day.month(), part.width, 10, QChar(u'0'));
            break;
        case DateField::Year:
            // The year always gets at least four digits, even for "yy", so it reads back without
            // the century window.
            text += QStringLiteral("%1").arg(day.year(), 4, 10, QChar(u'0'));
            break;
        case DateField::Weekday:
            // The locale seam carries no day names; the date is whole without.
            break;
        }
    }
    // Removes blanks left at either end, for instance when a skipped weekday was followed by a
    // space.
    return textutils::Trim(text);
}

std::optional<TDateTime> ParseDate(const QString& text)
{
    return ParseDate(text, QDate::currentDate().year());
}

std::optional<TDateTime> ParseDate(const QString& text, int currentYear)
{
    if (text.size() > kMaxDateText)
        return std::nullopt;
    QList<DateField> order;
    bool hasWeekday = false;
    // Words the pattern prints itself ("5 de março de 2024").
    QStringList literalWords;
    for (const DatePatternPart& part : splitPattern(FormatSettings().ShortDateFormat)) {
        if (!part.isField) {
            // Letter runs in the pattern's literals become words the text may contain, such as
            // "de".
            qsizetype k = 0;
            while (k < part.literal.size()) {
                qsizetype end = k;
                while (end < part.literal.size() && part.literal[end].isLetter())
                    ++end;
                if (end > k)
                    literalWords.append(part.literal.mid(k, end - k));
                k = end + 1;
            }
            continue;
        }
        if (part.field == DateField::Weekday)
            hasWeekday = true;
        else if (!order.contains(part.field))
            order.append(part.field);
    }
    // Fields missing from the pattern are appended as month, day, year, so order then holds each
    // of the three once: "d/M" gives Day, Month, Year.
    for (DateField field : {DateField::Month, DateField::Day, DateField::Year}) {
        if (!order.contains(field))
            order.append(field);
    }

    QList<QString> numbers;
    int namedMonth = 0;
    qsizetype i = 0;
    // Digit runs are collected as numbers. Each letter run must be the first month name, or a
    // pattern word, or else the pattern must have a weekday. Anything else is a separator, so
    // "5/3/24", "5-3-24" and "5 3 24" read alike.
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype run = i;
        if (isDigit(c)) {
            while (run < text.size() && isDigit(text[run]))
                ++run;
            numbers.append(text.mid(i, run - i));
        } else if (c.isLetter()) {
            while (run < text.size() && text[run].isLetter())
                ++run;
            const QString word = text.mid(i, run - i);
            const int month = monthOfName(word);
            if (month > 0 && namedMonth == 0)
                namedMonth = month;
            else if (!hasWeekday && !literalWords.contains(word, Qt::CaseInsensitive))
                return std::nullopt;
        } else {
            run = i + 1;
        }
        i = run;
    }
    // A named month needs no number: with "d/M/yyyy", "5 March 2024" leaves order Day, Year for
    // the numbers 5 and 2024.
    if (namedMonth > 0)
        order.removeAll(DateField::Month);
    // Counts must match exactly, so "5/3" fails under a three-field pattern.
    if (numbers.size() != order.size())
        return std::nullopt;

    int day = 0;
    int month = namedMonth;
    int year = 0;
    for (qsizetype k = 0; k < order.size(); ++k) {
        const QString& digits = numbers[k];
        // Over four digits is refused, which also keeps toInt in range.
        if (digits.size() > 4)
            return std::nullopt;
        const int value = digits.toInt();
        switch (order[k]) {
        case DateField::Day:
            day = value;
            break;
        case DateField::Month:
            month = value;
            break;
        case DateField::Year:
            year = value;
            // Only one- or two-digit years are windowed. With currentYear 2024 the threshold is
            // 1974: "24" gives 2024, "80" gives 2080, which is at or above 2074 and becomes 1980,
            // and "73" stays 2073. A three-digit "024" stays year 24.
            if (digits.size() <= 2) {
                const int threshold = currentYear - kCenturyWindow;
                year += (currentYear / 100) * 100;
                if (year < threshold)
                    year += 100;
                else if (year >= threshold + 100)
                    year -= 100;
            }
            break;
        case DateField::Weekday:
            break;
        }
    }
    const QDate date(year, month, day);
    // Day 0, month 13 or 31 April make the date invalid and return nothing.
    if (!date.isValid() || year < 1)
        return std::nullopt;
    // A whole day count, such as 2 for 1 January 1900.
    return double(kDayZero.daysTo(date));
}

}  // namespace settingsvalues
