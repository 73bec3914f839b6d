// Reading dates from statement text: ConvertDate brings the many printed
// forms into three parts separated by "/" and tries the field orders.

#include "textvalues/datehelper.h"

#include "textvalues/answermemo.h"
#include "textvalues/dateconversiondetail.h"
#include "textvalues/dayfirstdates.h"
#include "textvalues/formatsettings.h"
#include "textvalues/matchhelper.h"
#include "textvalues/textutils.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <array>
#include <ctime>

using textutils::Pos;
using textutils::StrToIntDef;
using textutils::Trim;

namespace {

// A two-digit year is read as at most this many years after the current
// year setting; later ones are too far ahead to be on a statement.
constexpr qint64 kYearsAhead = 30;

const std::array<const char16_t*, 7> kWeekdayNames = {
    u"MONDAY", u"TUESDAY", u"WEDNESDAY", u"THURSDAY", u"FRIDAY", u"SATURDAY", u"SUNDAY"};
const std::array<const char16_t*, 7> kWeekdayAbbreviations = {
    u"MON", u"TUE", u"WED", u"THU", u"FRI", u"SAT", u"SUN"};

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isAllAsciiDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool isMonthAbbreviation(const QString& text)
{
    return TMatchHelper::Match(TDateHelper::MonthToEnglish(text), TDateHelper::MonthAbbreviations(), true, true);
}

// Drops a time of day such as ' 10:30' or 'T10:30:00' and everything after.
void dropTimeOfDay(QString& s)
{
    const qsizetype colon = s.indexOf(u':');
    if (colon < 0)
        return;
    qsizetype before = colon - 1;
    while (before >= 0 && s[before] != u' ' && s[before] != u'T')
        --before;
    // 1-based: c = colon + 1, b = before + 1 (0 when there is none).
    if (colon - before <= 3)
        s.truncate(before < 0 ? 0 : before);
}

void dropUtcSuffix(QString& s)
{
    const qsizetype space = s.indexOf(u' ');
    if (space < 0)
        return;
    const qsizetype paren = s.indexOf(u'(', space + 1);
    if (paren >= 0 && s.indexOf(QStringLiteral("UTC"), paren + 1) >= 0)
        s.truncate(space);
}

// Removes the first occurrence of piece (exact).
void dropFirst(QString& s, QStringView piece)
{
    const qsizetype at = textutils::IndexOf(s, piece);
    if (at >= 0)
        s.remove(at, piece.size());
}

void dropWeekdays(QString& s)
{
    // In a plain-ASCII text a name can only be found when the text holds
    // each of its letters; a bit mask of the letters tells that at once.
    const bool ascii = textutils::IsAscii(s);
    quint32 present = ascii ? textutils::AsciiLetterMask(s) : 0;
    const auto drop = [&](const char16_t* name) {
        const QStringView piece(name);
        if (ascii && (textutils::AsciiLetterMask(piece) & ~present) != 0)
            return;
        const qsizetype at = textutils::IndexOfIgnoreCase(s, piece);
        if (at < 0)
            return;
        s.remove(at, piece.size());
        if (ascii)
            present = textutils::AsciiLetterMask(s);
    };
    for (size_t i = 0; i < kWeekdayNames.size(); ++i) {
        drop(kWeekdayNames[i]);
        drop(kWeekdayAbbreviations[i]);
    }
}

// Replaces the first occurrence of from (exact) in place.
void replaceFirst(QString& s, QStringView from, QStringView to)
{
    const qsizetype at = textutils::IndexOf(s, from);
    if (at >= 0)
        s.replace(at, from.size(), to.data(), to.size());
}

// Ordinal suffixes, the Spanish and Portuguese "de", dashes and apostrophes
// as field separators, and marks that PDF producers leave around dates.
void dropNoise(QString& s)
{
    s = Trim(s);
    s.remove(u'#');
    replaceFirst(s, u" - ", u"/");
    replaceFirst(s, u"-", u"/");
    replaceFirst(s, u"/ ", u"/");
    dropFirst(s, u"ST");
    if (textutils::IndexOf(s, u"DE C") >= 0)
        s.replace(QStringLiteral("DE C"), QStringLiteral("DEC"));
    for (const char16_t* piece : {u"DE ", u"ND", u"RD", u"THURSDAY", u"THUR", u"THU", u"TH"})
        dropFirst(s, QStringView(piece));
    for (int round = 0; round < 2; ++round) {
        replaceFirst(s, u"' ", u"/");
        replaceFirst(s, u"'", u"/");
    }
    s.remove(QChar(0x00C2));
    s.remove(QChar(0x00A0));
    s.remove(u'*');
}

bool hasNoSlashOrComma(const QString& s) { return !s.contains(u'/') && !s.contains(u','); }

// 'Jan. 5' -> 'Jan/ 5'.
void splitMonthDot(QString& s)
{
    const int p = Pos(QStringLiteral("."), s);
    if (p <= 1 || !hasNoSlashOrComma(s) || !isMonthAbbreviation(s.left(p - 1)))
        return;
    if (StrToIntDef(Trim(s.mid(p + 1)), 0) < 32)
        s.replace(u'.', u'/');
}

// '05 JAN' -> '05/JAN'.
void splitDayBeforeMonth(QString& s)
{
    const int p = Pos(QStringLiteral(" "), s);
    if (p <= 1 || !hasNoSlashOrComma(s))
        return;
    const QString rest = s.mid(p);
    if (!isMonthAbbreviation(rest))
        return;
    if (Pos(QStringLiteral(" "), rest) > 1 || StrToIntDef(s.left(p - 1), 0) < 32)
        s.replace(u' ', u'/');
}

// 'JAN 05 2020' -> 'JAN/05/2020'.
void splitMonthDayYear(QString& s)
{
    const int p = Pos(QStringLiteral(" "), s);
    if (p <= 1 || !isMonthAbbreviation(s.left(p - 1)))
        return;
    const QString rest = s.mid(p);
    const qsizetype further = rest.indexOf(u' ');
    if (further >= 0 && StrToIntDef(rest.mid(further + 1), 0) > 0)
        s.replace(u' ', u'/');
}

// 'JAN05/JAN06' (a column printing the month twice) -> 'JAN05'.
void dropRepeatedMonth(QString& s)
{
    const int slash = Pos(QStringLiteral("/"), s);
    if (slash < 5 || slash > 7)
        return;
    const QString first = s.left(3);
    if (s.mid(slash, 3) == first && isMonthAbbreviation(first))
        s.truncate(slash - 1);
}

bool hasNonZeroDigit(QStringView s)
{
    for (const QChar c : s) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// Money signs before the first significant digit mean an amount; a text
// without a digit 1 to 9 holds no day.
bool looksLikeDate(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'$' || u == u'+' || u == 0x0080 || u == 0x00A3 || u == 0x00A4 || u == 0x00A5)
            return false;
        if (u >= u'1' && u <= u'9')
            return true;
    }
    return false;
}

// '05JAN2020' -> '05/JAN/2020': a "/" between a digit and another
// non-separator character.
QString splitRuns(const QString& s)
{
    const auto kind = [](QChar c) {
        if (isAsciiDigit(c))
            return 0;
        if (c == u' ' || c == u',' || c == u'-' || c == u'.' || c == u'/')
            return 1;
        return 2;
    };
    QString result;
    result.reserve(s.size() + s.size() / 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i > 0) {
            const int a = kind(s[i - 1]);
            const int b = kind(s[i]);
            if (a != 1 && b != 1 && a != b)
                result += u'/';
        }
        result += s[i];
    }
    return result;
}

struct TFieldPositions {
    int day = -1;
    int month = -1;
    int year = -1;
};

// The first letter of each of the first three "/"-separated fields names
// the field there; read in place, as this runs for every date tried.
TFieldPositions fieldPositions(const QString& format)
{
    TFieldPositions p;
    int field = 0;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < format.size() && field < 3; ++i) {
        const QChar c = format[i];
        if (c == u'/') {
            ++field;
            atFieldStart = true;
            continue;
        }
        if (!atFieldStart)
            continue;
        atFieldStart = false;
        const QChar letter = c.toLower();
        if (letter == u'd')
            p.day = field;
        else if (letter == u'm')
            p.month = field;
        else if (letter == u'y')
            p.year = field;
    }
    return p;
}

// The year as printed, and whether it is plausible: years after 1901, and
// two-digit years up to 29 years after the current year setting.
bool acceptYear(int written, int& year)
{
    const qint64 limit = qint64(TDateHelper::CurrentYear()) + kYearsAhead;
    // Three-digit years and years before 1902 are never printed on a
    // statement: such a field is a reference or a misprint, and reading it
    // as a year of antiquity would put a nonsense date into the list.
    if (written >= 100 && written <= 1901)
        return false;
    const bool accepted = written > 1901 || (written < 70 && written + 2000 < limit)
        || (written >= 70 && qint64(written) + 1900 < limit);
    if (!accepted)
        return false;
    year = written < 100 ? written + (written >= 50 ? 1900 : 2000) : written;
    return true;
}

// The calendar year of the local clock. Reading the clock goes through the
// time zone, which costs more than the rest of a conversion: the year is
// read again only when the second has changed.
int thisCalendarYear()
{
    if (const TDateTime pinned = PinnedToday(); pinned != 0)
        return YearOf(pinned);
    thread_local std::time_t readAt = 0;
    thread_local int year = 0;
    const std::time_t now = std::time(nullptr);
    if (year == 0 || now != readAt) {
        year = QDate::currentDate().year();
        readAt = now;
    }
    return year;
}

// A day above 12 tells the order apart; a date proves it only when it was
// written with separators (or a full year) and its year cannot be another
// number in disguise.
bool provesOrder(int day, int writtenYear, const QString& s, const QString& text)
{
    if (day < 13 || day > 31 || StrToIntDef(s, 0) != 0)
        return false;
    const int thisYear = thisCalendarYear();
    const bool separated = text.contains(u'/') || text.contains(u'.') || text.contains(u'-')
        || (writtenYear >= 2001 && qint64(writtenYear) <= qint64(thisYear) + 99);
    return separated
        && (writtenYear < 0 || writtenYear > 100 || writtenYear == thisYear % 100);
}

// proved is set to the order a date proves (see provesOrder), else left.
bool readParts(const QStringList& parts, const QString& s, const QString& text, const QString& dateFormat,
    TDateTime& date, QString& proved)
{
    const QStringList formats = TDateHelper::GetDefaultDateFormats();
    qsizetype start = 0;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (formats[i].compare(dateFormat, Qt::CaseInsensitive) == 0) {
            start = i;
            break;
        }
    }
    for (qsizetype k = 0; k < formats.size(); ++k) {
        const QString& format = formats[(start + k) % formats.size()];
        const TFieldPositions at = fieldPositions(format);
        if (at.day < 0 || at.month < 0 || at.year < 0)
            continue;

        const QString d = Trim(parts[at.day]);
        const int day = d.size() < 3 ? StrToIntDef(d, 0) : -1;
        if (day < 1)
            continue;

        // A year is digits: in 'PAYMENT 06/07' the word before the day
        // and month is the description the date ends, not a year 2000.
        const QString y = Trim(parts[at.year]);
        const int writtenYear = y.isEmpty() || !isAllAsciiDigits(y) ? -1 : StrToIntDef(y, 0);
        int year = 0;
        if (writtenYear < 0 || !acceptYear(writtenYear, year))
            continue;

        const QString m = Trim(parts[at.month]);
        int month = m.isEmpty() ? -1 : StrToIntDef(m, 0);
        if (month == 0)
            month = TDateHelper::LocateMonth(m);
        if (month < 1)
            continue;

        // A day the calendar does not have (31 April, 29 February of a
        // common year) is no date in this order: the text is misread or
        // misprinted, and moving it to another day would hide that.
        TDateTime value = 0;
        if (!TryEncodeDate(year, month, day, value))
            continue;
        if (provesOrder(day, writtenYear, s, text))
            proved = format;
        date = value;
        return true;
    }
    return false;
}

}  // namespace

namespace {

// The conversion proper. dateFormat and yearToUse are resolved (no empty
// format, no year 0); proved receives the order the date proves, if any.
bool readDate(const QString& printed, TDateTime& date, const QString& dateFormat, int yearToUse, QString& proved)
{
    date = 0;
    const QString dayFirst = DayFirstDateInEnglish(printed);
    const QString& text = dayFirst.isNull() ? printed : dayFirst;
    // Nothing below puts a digit into the text, and a text without a digit
    // 1 to 9 holds no day (looksLikeDate): most runs of a page end here.
    if (!hasNonZeroDigit(text))
        return false;
    if (textutils::IsAscii(text) ? textutils::IndexOfIgnoreCase(text, u"BALANCE") >= 0
                                 : textutils::UpperCase(text).contains(QStringLiteral("BALANCE")))
        return false;

    QString s = text;
    // '01/02 TO': a period's first date with its range word; the word goes.
    if (s.size() > 3 && s.endsWith(QStringLiteral(" TO"), Qt::CaseInsensitive))
        s.chop(3);
    dropTimeOfDay(s);
    dropUtcSuffix(s);
    dropWeekdays(s);
    dropNoise(s);
    splitMonthDot(s);
    splitDayBeforeMonth(s);
    splitMonthDayYear(s);
    s.remove(u' ');
    dropRepeatedMonth(s);
    if (!looksLikeDate(s) || s.startsWith(QStringLiteral("BALANCE")))
        return false;
    s = splitRuns(TDateHelper::MonthToEnglish(s));
    if (s.contains(u'.') && !TDateHelper::DotIsDateSeparator())
        return false;
    s.replace(QStringLiteral(", "), QStringLiteral("/"));
    // 'Jan 15, 2021' has become 'Jan/15,/2021' above: the comma and the
    // slash are one separator, not two around an empty field.
    s.replace(QStringLiteral(",/"), QStringLiteral("/"));
    s.replace(u',', u'/');
    for (const QString& separator : TDateHelper::GetDateSeparators()) {
        if (separator != QStringLiteral("/"))
            s.replace(separator, QStringLiteral("/"));
    }
    // yyyymmdd
    if (!s.contains(u'/') && s.size() == 8 && StrToIntDef(s.left(4), -1) > 1900)
        s = s.left(4) + u'/' + s.mid(4, 2) + u'/' + s.mid(6);

    QStringList parts = s.split(u'/');
    if (parts.size() == 2) {
        if (yearToUse <= 0)
            return false;
        parts << QString::number(yearToUse);
    }
    if (parts.size() != 3) {
        // Run-together digits: yymmdd-like six, or eight with a four-digit
        // year first or last.
        if (s.size() == 6)
            parts = QStringList {s.mid(0, 2), s.mid(2, 2), s.mid(4, 2)};
        else if (s.size() == 8 && dateFormat.startsWith(u'Y'))
            parts = QStringList {s.mid(0, 4), s.mid(4, 2), s.mid(6, 2)};
        else if (s.size() == 8)
            parts = QStringList {s.mid(0, 2), s.mid(2, 2), s.mid(4, 4)};
        else
            return false;
    }

    TDateTime value = 0;
    if (!readParts(parts, s, text, dateFormat, value, proved))
        return false;
    date = value > 0 ? DateOf(value) + kOneOClockPm : value;
    return true;
}


// Dotted numbers ('1,234.56', '-45.00') once dots no longer separate date
// fields: readDate refuses them only at the end. In a plain-ASCII text
// without letters and without ":" no step before that check removes a dot:
// dots go only with a time of day (after ":"), a UTC suffix, a month
// abbreviation before the dot or a repeated month, all of which need
// letters or ":". So the answer is the same refusal, without the work.
bool isDottedNumber(const QString& text)
{
    return !TDateHelper::DotIsDateSeparator() && text.contains(u'.') && !text.contains(u':')
        && textutils::IsAscii(text) && textutils::AsciiLetterMask(text) == 0;
}

// Conversions remembered by text, format and year. A statement prints the
// same dates and descriptions on every page, each typed several times, and
// a conversion builds a dozen strings. Everything else a conversion reads
// is compared before every use, and the memo is emptied when any of it
// changed: the current year, the dot flag, the system date separator and
// month names, and the calendar year that proves an order.
struct TConversionKey {
    QString text;
    QString format;
    int year = 0;
    bool operator==(const TConversionKey& other) const
    {
        return year == other.year && text == other.text && format == other.format;
    }
};

size_t qHash(const TConversionKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.format, key.year);
}

// The memo keeps its own copy of texts over storage they do not own.
TConversionKey owned(const TConversionKey& key)
{
    return {answermemo_detail::owned(key.text), answermemo_detail::owned(key.format), key.year};
}

struct TRememberedDate {
    bool ok = false;
    TDateTime date = 0;
    QString proved;
};

// Enough for the distinct texts of a long statement; a memo that fills up
// starts afresh, so memory stays bounded whatever the input.
constexpr qsizetype kMaxRememberedDates = 16384;

struct TConversionMemo {
    int currentYear = 0;
    int calendarYear = 0;
    bool dots = false;
    QChar dateSeparator;
    // Copies share the settings' storage; a change to the settings' lists
    // makes them differ (the shared storage is copied on write).
    QStringList shortMonths;
    QStringList longMonths;
    TAnswerMemo<TConversionKey, TRememberedDate, kMaxRememberedDates> results;

    void prepare()
    {
        const TFormatSettings& fs = FormatSettings();
        const int current = TDateHelper::CurrentYear();
        const int calendar = thisCalendarYear();
        const bool dotFlag = TDateHelper::DotIsDateSeparator();
        if (current == currentYear && calendar == calendarYear && dotFlag == dots
            && fs.DateSeparator == dateSeparator && fs.ShortMonthNames == shortMonths
            && fs.LongMonthNames == longMonths)
            return;
        results.clear();
        currentYear = current;
        calendarYear = calendar;
        dots = dotFlag;
        dateSeparator = fs.DateSeparator;
        shortMonths = fs.ShortMonthNames;
        longMonths = fs.LongMonthNames;
    }
};

TConversionMemo& conversionMemo()
{
    thread_local TConversionMemo memo;
    return memo;
}

}  // namespace

bool TDateHelper::ConvertDate(const QString& text, TDateTime& date, const QString& DateFormat, int YearToUse)
{
    date = 0;
    // The cheap refusals first, as in readDate; they change nothing.
    if (!hasNonZeroDigit(text) || isDottedNumber(text))
        return false;
    const int yearToUse = YearToUse == 0 ? StatementYear() : YearToUse;
    const QString dateFormat = DateFormat.isEmpty() ? PreferredDateFormat() : DateFormat;

    TConversionMemo& memo = conversionMemo();
    memo.prepare();
    const TRememberedDate& result = memo.results.get(TConversionKey {text, dateFormat, yearToUse}, [&] {
        TRememberedDate read;
        read.ok = readDate(text, read.date, dateFormat, yearToUse, read.proved);
        return read;
    });
    // A remembered date proves its order again, as reading it would.
    if (!result.proved.isEmpty())
        SetConfirmedDateFormat(result.proved);
    date = result.date;
    return result.ok;
}

namespace textvalues_detail {

bool ConvertDateUncached(const QString& text, TDateTime& date, const QString& DateFormat, int YearToUse)
{
    const int yearToUse = YearToUse == 0 ? TDateHelper::StatementYear() : YearToUse;
    const QString dateFormat = DateFormat.isEmpty() ? TDateHelper::PreferredDateFormat() : DateFormat;
    QString proved;
    const bool ok = readDate(text, date, dateFormat, yearToUse, proved);
    if (!proved.isEmpty())
        TDateHelper::SetConfirmedDateFormat(proved);
    return ok;
}

}  // namespace textvalues_detail

bool TDateHelper::ConvertDate(const QString& text, TDateTime& date, int YearToUse)
{
    return ConvertDate(text, date, GetCurrentDateFormat(), YearToUse);
}

bool TDateHelper::IsDate(const QString& text, bool ignorealphas)
{
    Q_UNUSED(ignorealphas);
    TDateTime date = 0;
    return ConvertDate(text, date, 0);
}

bool TDateHelper::FindDate(const QString& text, TDateTime& date)
{
    static const QString kMonthStarts = MonthAbbreviations() + QStringLiteral(",\"DIC\"");
    // Words are skipped by moving an index, not by copying the rest of the
    // text, so a long text with many words stays linear.
    qsizetype start = 0;
    for (;;) {
        const qsizetype space = text.indexOf(u' ', start);
        if (space < 0)
            break;
        const QString word = text.mid(start, space - start);
        if ((!word.isEmpty() && isAsciiDigit(word.front())) || TMatchHelper::Match(word, kMonthStarts, false, true))
            break;
        start = space + 1;
    }
    return ConvertDate(text.mid(start), date, GetCurrentDateFormat(), -1);
}

bool TDateHelper::FindDateRange(const QString& text, TDateTime& firstDate, TDateTime& secondDate)
{
    const QString s = textutils::UpperCase(text);
    firstDate = 0;
    secondDate = 0;
    for (const char16_t* m : {u"TO", u"THROUGH", u"THRU", u"-"}) {
        const QString marker = QString::fromUtf16(m);
        const int p = Pos(marker, s);
        if (p <= 1)
            continue;
        // A word marker is followed by its blank; the dash may touch the date.
        const qsizetype skip = marker == QStringLiteral("-") ? 1 : marker.size() + 1;
        TDateTime first = 0;
        TDateTime second = 0;
        FindDate(s.left(p - 1), first);
        FindDate(s.mid(p - 1 + skip), second);
        if (first > 0 || second > 0) {
            firstDate = first == 0 ? second : first;
            secondDate = second == 0 ? first : second;
            return true;
        }
    }
    return false;
}
