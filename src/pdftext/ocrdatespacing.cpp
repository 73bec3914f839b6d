/*
 * Puts back blanks OCR dropped from dates or read into them. OcrMonthDaySpaced splits a whole
 * block of a month's name and a day, and OcrYearBrokenOff tells whether a cut year and the next
 * digit are one date; neither keeps state.
 */
#include "pdftext/ocrdatespacing.h"

#include "textvalues/datehelper.h"

#include <QRegularExpression>

namespace {

bool isDay(const QString& digits)
{
    const int day = digits.toInt();
    return day >= 1 && day <= 31;
}

}  // namespace

QString OcrMonthDaySpaced(const QString& blockText)
{
    // The dot after a month first stays with the name: "AUG.7" becomes "AUG. 7".
    static const QRegularExpression monthFirst(QStringLiteral("^(\\p{L}{3,})(\\.?)(\\d{1,2})$"));
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})(\\p{L}{3,}\\.?)$"));
    if (const QRegularExpressionMatch match = monthFirst.match(blockText); match.hasMatch()) {
        if (TDateHelper::LocateMonth(match.captured(1)) > 0 && isDay(match.captured(3)))
            return match.captured(1) + match.captured(2) + u' ' + match.captured(3);
        return blockText;
    }
    if (const QRegularExpressionMatch match = dayFirst.match(blockText); match.hasMatch()) {
        QString month = match.captured(2);
        // The dot is dropped only for the month lookup; the result keeps it: "7AUG." becomes "7
        // AUG.".
        if (month.endsWith(u'.'))
            month.chop(1);
        if (TDateHelper::LocateMonth(month) > 0 && isDay(match.captured(1)))
            return match.captured(1) + u' ' + match.captured(2);
    }
    return blockText;
}

bool OcrYearBrokenOff(const QString& date, const QString& next)
{
    // The backreference demands the same separator twice, so "10-JUL.1" does not match.
    static const QRegularExpression cutYear(
        QStringLiteral("^\\d{1,2}([-./])(?:\\p{L}{3,}|\\d{1,2})\\1(?:\\d|\\d{3})$"));
    static const QRegularExpression digit(QStringLiteral("^\\d$"));
    return digit.match(next).hasMatch() && cutYear.match(date).hasMatch();
}
