#pragma once
// Dates printed on statements: '01/05/2020', '5.1.20', '2020-01-05',
// '20200105', 'Jan 5', '05 JAN 2020', 'January 5, 2020', '5 janvier 2020',
// '5. März 2020', in either day-month or month-day order, often without a
// year.
//
// Process-wide state (main thread only, unlocked; two parses must never
// overlap): the statement year, the current year, the preferred and the
// confirmed field order and whether "." separates date fields. Month names
// of the user's language come from FormatSettings().
//
// Field orders ("date formats") are the texts "m/d/y", "d/m/y", "y/m/d".
// Dates are day numbers (textvalues/datetime.h); a converted date carries
// the time 13:00.

#include "textvalues/datetime.h"

#include <QString>
#include <QStringList>

class TDateHelper {
public:
    // The keyword list of the English month abbreviations "JAN" .. "DEC".
    static const QString& MonthAbbreviations();
    // "January" .. "December" and "Jan" .. "Dec"; empty outside 1..12.
    static QString EnglishMonthName(int month);
    static QString EnglishMonthAbbreviation(int month);

    // Reads a date. An empty DateFormat means the preferred format; the
    // order equal to it is tried first, then the others. YearToUse is the
    // year of a date printed without one: 0 means StatementYear(), a
    // negative value means such a text is no date. date is 0 when the
    // result is false. A day that does not exist (31 April, 29 February
    // 2023) is no date, nor is a three-digit year or one before 1902.
    // Two-digit years run up to 29 years after CurrentYear(). A date whose
    // day cannot be read two ways confirms its order (ConfirmedDateFormat).
    static bool ConvertDate(const QString& text, TDateTime& date, const QString& DateFormat, int YearToUse);
    // The same with the current date format.
    static bool ConvertDate(const QString& text, TDateTime& date, int YearToUse = 0);
    // ConvertDate with the statement year; ignorealphas has no effect.
    static bool IsDate(const QString& text, bool ignorealphas = false);

    // The date in a text such as 'Opening balance as of 03/31/2020': leading
    // words that are no number and no month are skipped. A date without a
    // year is not found.
    static bool FindDate(const QString& text, TDateTime& date);
    // A period such as '01/01/2020 to 01/31/2020' (markers TO, THROUGH,
    // THRU, "-"). When only one side is a date, both get it.
    static bool FindDateRange(const QString& text, TDateTime& firstDate, TDateTime& secondDate);

    // 1..12 for a month name or abbreviation (English, the user's language
    // and the languages MonthToEnglish knows; at least three letters of its
    // beginning), 0 otherwise.
    static int LocateMonth(const QString& text);
    static bool HasMonth(const QString& text);
    // The text with the first occurrence of each known foreign month name
    // replaced by its English name.
    static QString MonthToEnglish(const QString& text);

    // "m/d/y", "d/m/y", "y/m/d".
    static QStringList GetDefaultDateFormats();
    // The system date separator, "/", "-", "." (while dots separate dates),
    // "'"; no duplicates.
    static QStringList GetDateSeparators();
    // Index in the default formats of the entry with the same first letter
    // (ignoring case); an empty format stands for the preferred one; -1 when
    // none.
    static int GetDateFormatIndex(const QString& format);
    // Entry i of the default formats (or of list); a negative i counts as
    // 0, past the end gives an empty text.
    static QString GetDateFormatByIndex(int i);
    static QString GetDateFormatByIndex(int i, const QStringList& list);
    // The default format with the preferred format's first letter.
    static QString GetCurrentDateFormat();

    // Preferred := the default format with the text's first letter ("m/d/y"
    // when none, e.g. "M/d/yy" -> "m/d/y"); confirmed := preferred.
    static void SetPreferredDateFormat(const QString& format);
    static void SetConfirmedDateFormat(const QString& format);
    static void SetConfirmedAsPreferredDateFormat();
    static QString PreferredDateFormat();
    static QString ConfirmedDateFormat();
    // True when an unambiguous date contradicted the preferred order.
    static bool RescanNeeded();

    // Upper limit for two-digit years (a year is accepted up to 29 years
    // after it).
    static int CurrentYear();
    static void SetCurrentYear(int year);
    static void InitCurrentYear();

    // The year given to dates printed without one.
    static int StatementYear();
    static void SetStatementYear(int year);

    // Whether "." may separate date fields.
    static void ConsiderDotAsSeparator(bool flag);
    static bool DotIsDateSeparator();

    // Whether the statement being read has its dot convention decided for
    // the whole document (see parser/documentconventions.h): then no text
    // typed later switches dotted dates off, and a plain '14.10' is a date
    // exactly when dots separate date fields. Off at start.
    static void SetDocumentDatesUseDots(bool flag);
    static bool DocumentDatesUseDots();

    // A user's pattern as an output format: double quotes removed, every
    // character other than D, M, Y (either case) enclosed in double quotes:
    // 'DD.MM.YYYY' -> 'DD"."MM"."YYYY'.
    static QString NormalizeDateFormat(const QString& pattern);

    // The state at process start: statement and current year = this
    // calendar year; preferred (and confirmed) from the locale's short date
    // format, or "m/d/y" when that starts with the year; dots separate
    // dates.
    static void ResetToStartState();
};
