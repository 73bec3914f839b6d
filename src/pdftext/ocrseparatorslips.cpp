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
    // Figures, then the mark misread, then the two decimals. A dash, colon
    // or tilde after two figures may be printed ("12-34"); a slash or a
    // degree sign between figures that make no date is a mark ("33/63").
    static const QRegularExpression misread(QStringLiteral("^([-+(]?\\d{3,})[-:;~/°](\\d{2}[-+)]?)$"));
    static const QRegularExpression slashed(QStringLiteral("^([-+(]?\\d{1,2})[/°](\\d{2}[-+)]?)$"));
    for (TPdfTextBlock& candidate : blocks) {
        QRegularExpressionMatch match = misread.match(candidate.text);
        if (!match.hasMatch() && !OcrIsDateShape(candidate.text))
            match = slashed.match(candidate.text);
        if (!match.hasMatch() || !OcrStandsInAmountColumn(blocks, candidate))
            continue;
        const QString text = match.captured(1) + decimalMark + match.captured(2);
        if (OcrIsAmountShape(text))
            candidate.text = text;
    }
}
