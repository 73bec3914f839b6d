#include "pdftext/ocrdateseparators.h"

#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool printedSeparator(QChar c)
{
    return c == u'.' || c == u'/' || c == u'-';
}

bool doubtfulSeparator(QChar c)
{
    return c == u':' || c == u';' || c == u',';
}

}  // namespace

QString OcrDateText(const QString& word)
{
    // A date carries no sign: a dash or plus before a date of three
    // fields is a speck ("+28.03.2024" in a booking text).
    static const QRegularExpression signedDate(
        QStringLiteral("^[-+](\\d{1,2}([./-])\\d{1,2}\\2(?:\\d{2}|\\d{4}))$"));
    const QRegularExpressionMatch signedMatch = signedDate.match(word);
    if (signedMatch.hasMatch())
        return signedMatch.captured(1);
    // Day, separator, month, separator, then a year of two or four digits
    // or nothing ("13.02." of a dotted date).
    static const QRegularExpression date(
        QStringLiteral("^(\\d{1,2})([./\\-:;,])(\\d{1,2})([./\\-:;,])(\\d{2}|\\d{4})?$"));
    // A speck before the day ("\"05:05-2025") stays on a word whose
    // separators made it neither a date nor an amount.
    const QRegularExpressionMatch match = date.match(OcrWithoutLeadingSpecks(word));
    if (!match.hasMatch())
        return word;
    const QChar first = match.captured(2).front();
    const QChar second = match.captured(4).front();
    QChar printed;
    if (printedSeparator(first) && doubtfulSeparator(second))
        printed = first;
    else if (doubtfulSeparator(first) && printedSeparator(second))
        printed = second;
    else
        return word;
    const int a = match.captured(1).toInt();
    const int b = match.captured(3).toInt();
    if (a < 1 || b < 1 || a > 31 || b > 31 || std::min(a, b) > 12)
        return word;
    // A year-less date ends in its separator only where dots separate.
    if (match.captured(5).isEmpty() && printed != u'.')
        return word;
    return match.captured(1) + printed + match.captured(3) + printed + match.captured(5);
}
