#include "pdftext/ocrseparatorslips.h"

#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

QString OcrWithGroupSlipsUndone(const QString& word, QChar decimalMark)
{
    static const QRegularExpression slip(QStringLiteral("(?<=\\d)[:;](?=\\d{3}(?:\\D\\d{3})*[.,]\\d{2}\\D?$)"));
    if (!word.contains(slip))
        return word;
    const QChar groupMark = decimalMark == u',' ? QChar(u'.') : QChar(u',');
    QString text = word;
    text.replace(slip, QString(groupMark));
    return OcrIsAmountShape(text) ? text : word;
}

void RestoreMisreadDecimalMarks(std::vector<TPdfTextBlock>& blocks, QChar decimalMark)
{
    // Figures, then the mark misread, then the two decimals.
    static const QRegularExpression misread(QStringLiteral("^([-+(]?\\d{3,})[-:;~](\\d{2}[-+)]?)$"));
    for (TPdfTextBlock& candidate : blocks) {
        const QRegularExpressionMatch match = misread.match(candidate.text);
        if (!match.hasMatch() || !OcrStandsInAmountColumn(blocks, candidate))
            continue;
        const QString text = match.captured(1) + decimalMark + match.captured(2);
        if (OcrIsAmountShape(text))
            candidate.text = text;
    }
}
