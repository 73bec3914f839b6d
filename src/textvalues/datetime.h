#pragma once
// Day-number dates as the whole program holds them: days counted from
// 30 December 1899 (day 0) in a double whose fraction is the time of day
// (0.5 = 12:00). Negative day numbers are days before that; as usual for
// this representation the day is the value truncated toward zero and the
// time of day is the absolute fractional part.
//
// Valid calendar dates run from 1 January 1 to 31 December 9999 (proleptic
// Gregorian). Every routine accepts any double (NaN, infinities, huge
// values) and reports such values as no date instead of converting them.

#include <QDate>
#include <QDateTime>

using TDateTime = double;

// Fraction of a day for 13:00, the time every date read from text carries.
constexpr TDateTime kOneOClockPm = 13.0 / 24.0;

bool IsLeapYear(int year);
// 28..31, or 0 when month is not 1..12.
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Day number of a calendar date (time 00:00).
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// 0 (which is also 30 December 1899) when the date is invalid; callers that
// must tell the two apart use TryEncodeDate.
TDateTime EncodeDate(int year, int month, int day);
// Fraction of a day; false when a field is out of range (hour 0..23,
// minute and second 0..59, msec 0..999).
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);

// Calendar date of a day number; false (and all fields 0) when the value is
// not finite or outside 1..9999.
bool DecodeDate(TDateTime date, int& year, int& month, int& day);
// 0 when the value holds no valid date.
int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);

// The day part (time 00:00) and the time-of-day part.
TDateTime DateOf(TDateTime date);
TDateTime TimeOf(TDateTime date);

// Conversions to and from Qt. An invalid QDate / QDateTime gives 0 and an
// unrepresentable day number gives an invalid QDate / QDateTime. Times are
// local, without time zone.
QDate ToQDate(TDateTime date);
TDateTime FromQDate(const QDate& date);
QDateTime ToQDateTime(TDateTime date);
TDateTime FromQDateTime(const QDateTime& dateTime);

// Today at 00:00, and now with the time of day (local time). Both follow
// a day pinned with TScopedToday.
TDateTime Today();
TDateTime Now();

// Pins the day Today() gives (a day number; its time of day is dropped)
// for the object's lifetime and restores the one before: tests read
// statements as if on a day of their choosing. Main thread only.
class TScopedToday {
public:
    explicit TScopedToday(TDateTime day);
    ~TScopedToday();
    TScopedToday(const TScopedToday&) = delete;
    TScopedToday& operator=(const TScopedToday&) = delete;

private:
    TDateTime m_saved;
};

// The day pinned with TScopedToday, 0 when Today() reads the clock.
TDateTime PinnedToday();
