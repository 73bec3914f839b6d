#include "pdftext/ocrlabeldates.h"

#include <QRegularExpression>

QString OcrLabelDateText(const QString& word)
{
    static const QRegularExpression labelDate(QStringLiteral(
        "^(\\p{L}+:?)[.,'`~_\\-‘’]*(\\d{1,4}([./-])\\d{1,2}\\3\\d{1,4})$"));
    const QRegularExpressionMatch match = labelDate.match(word);
    if (!match.hasMatch())
        return word;
    return match.captured(1) + u' ' + match.captured(2);
}
