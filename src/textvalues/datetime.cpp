/*
 * Converts between day-number dates, calendar fields and Qt date types. Every conversion into Qt
 * goes through dayNumber, which rejects doubles that are not finite or out of range. Calendar days
 * are mapped through Qt's Julian day numbers, offset by the Julian day of day 0. Today and Now
 * read the clock unless a TScopedToday has pinned a day in the single process-wide value that
 * pinnedToday holds.
 */
#include "textvalues/datetime.h"

#include <cmath>

namespace {

// Julian day of 30 December 1899, day 0 of the day numbers.
constexpr qint64 kJulianDayOfZero = 2415019;
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
// 1 January 1 and 31 December 9999 as day numbers.
constexpr double kMinDay = -693593.0;
constexpr double kMaxDay = 2958465.0;

constexpr int kMsecPerDay = 24 * 60 * 60 * 1000;

// The day part of a day number; false for NaN, infinities and values
// outside the calendar range, so no double ever reaches an integer cast
// unchecked.
bool dayNumber(TDateTime date, qint64& day)
{
    if (!std::isfinite(date))
        return false;
    const double whole = std::trunc(date);
    if (whole < kMinDay || whole > kMaxDay)
        return false;
    day = qint64(whole);
    return true;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && day >= 1 && day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    if (!IsValidDate(year, month, day))
        return false;
    // IsValidDate is checked first, so QDate only ever gets a real date; 1 January 1900 is Julian
    // day 2415021 and so becomes day 2.
    date = double(QDate(year, month, day).toJulianDay() - kJulianDayOfZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date = 0;
    return TryEncodeDate(year, month, day, date) ? date : 0;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0
        || msec > 999)
        return false;
    // For 13:00, 46 800 000 ms / 86 400 000 = 0.541666..., the value of kOneOClockPm.
    time = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / kMsecPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime time = 0;
    return TryEncodeTime(hour, minute, second, msec, time) ? time : 0;
}

bool DecodeDate(TDateTime date, int& year, int& month, int& day)
{
    // The fields are cleared before any check, so a failed decode leaves zeros, which YearOf,
    // MonthOf and DayOf then return.
    year = month = day = 0;
    qint64 number = 0;
    if (!dayNumber(date, number))
        return false;
    const QDate d = QDate::fromJulianDay(number + kJulianDayOfZero);
    if (!d.isValid())
        return false;
    year = d.year();
    month = d.month();
    day = d.day();
    return true;
}

int YearOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return y;
}

int MonthOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return m;
}

int DayOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return d;
}

TDateTime DateOf(TDateTime date) { return std::isfinite(date) ? std::trunc(date) : 0; }

// DateOf and TimeOf both truncate toward zero: -1.25 gives the day -1 and the time 0.25.
TDateTime TimeOf(TDateTime date) { return std::isfinite(date) ? std::fabs(date - std::trunc(date)) : 0; }

QDate ToQDate(TDateTime date)
{
    qint64 number = 0;
    if (!dayNumber(date, number))
        return QDate();
    return QDate::fromJulianDay(number + kJulianDayOfZero);
}

TDateTime FromQDate(const QDate& date)
{
    if (!date.isValid() || date.year() < kMinYear || date.year() > kMaxYear)
        return 0;
    return double(date.toJulianDay() - kJulianDayOfZero);
}

QDateTime ToQDateTime(TDateTime date)
{
    const QDate day = ToQDate(date);
    if (!day.isValid())
        return QDateTime();
    // Rounded to the millisecond; a fraction that rounds up to a whole day
    // stays on the last millisecond of its day.
    qint64 msec = qint64(std::llround(TimeOf(date) * kMsecPerDay));
    // A fraction of 0.9999999999 rounds to 86 400 000 ms and is held at 86 399 999.
    if (msec >= kMsecPerDay)
        msec = kMsecPerDay - 1;
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(msec)));
}

TDateTime FromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const TDateTime day = FromQDate(dateTime.date());
    // FromQDate gives 0 both for day 0 and for a rejected date, so a 0 is kept only for 30
    // December 1899.
    if (day == 0 && dateTime.date() != QDate(1899, 12, 30))
        return 0;
    const double time = double(dateTime.time().msecsSinceStartOfDay()) / kMsecPerDay;
    // Before day 0 the time of day still counts forward from midnight.
    return day < 0 ? day - time : day + time;
}

namespace {

// 0: the clock's day.
TDateTime& pinnedToday()
{
    // Zero means nothing is pinned, so pinning day 0 itself cannot be told apart from reading the
    // clock.
    static TDateTime day = 0;
    return day;
}

}  // namespace

TDateTime Today()
{
    const TDateTime pinned = pinnedToday();
    return pinned != 0 ? pinned : FromQDate(QDate::currentDate());
}

TDateTime Now()
{
    const TDateTime pinned = pinnedToday();
    if (pinned == 0)
        return FromQDateTime(QDateTime::currentDateTime());
    // The pinned day keeps the clock's time of day, so times read within a pinned day still move
    // forward.
    return pinned + TimeOf(FromQDateTime(QDateTime::currentDateTime()));
}

TDateTime PinnedToday() { return pinnedToday(); }

TScopedToday::TScopedToday(TDateTime day)
    : m_saved(pinnedToday())
{
    // The previous value is saved in m_saved first, so nested pins unwind in reverse order as each
    // destructor restores what it found.
    pinnedToday() = DateOf(day);
}

TScopedToday::~TScopedToday()
{
    pinnedToday() = m_saved;
}
