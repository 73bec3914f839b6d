/*
 * Returns the run's own date when it is a date run; otherwise reads a leading day number with an
 * ordinal suffix, drops the suffix and converts the text with the run's year. Any failure gives 0.
 */
#include "parser/rundates.h"

#include "pdftext/textelement.h"
#include "textvalues/datehelper.h"

#include <QRegularExpression>

TDateTime DateOfRun(const TTextElement& run)
{
    if (run.isDate())
        return run.DateValue();
    static const QRegularExpression ordinal(QStringLiteral("^(\\d{1,2})(?:st|nd|rd|th)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = run.Value().trimmed();
    // Texts over 20 characters, empty ones and those not opening with a digit are never tried.
    if (text.size() > 20 || text.isEmpty() || !text.front().isDigit())
        return 0;
    const QRegularExpressionMatch match = ordinal.match(text);
    if (!match.hasMatch())
        return 0;
    QString plain = text;
    plain.replace(match.capturedStart(), match.capturedLength(), match.captured(1));
    TDateTime date = 0;
    if (!TDateHelper::ConvertDate(plain, date, run.Year()))
        return 0;
    return date;
}
