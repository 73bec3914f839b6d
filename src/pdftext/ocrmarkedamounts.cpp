#include "pdftext/ocrmarkedamounts.h"

#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

namespace {

// The figures of an amount with OCR's slips in its separators undone: a
// run of marks before the last two digits is the decimal mark ("105,;25"),
// a colon or semicolon before a group of three is the group separator
// ("4:717,70").
QString figuresWithSeparators(QString figures, QChar decimalMark)
{
    static const QRegularExpression decimals(QStringLiteral("[.,:;'`‘’]{1,3}(?=\\d{2}$)"));
    static const QRegularExpression groups(QStringLiteral("(?<=\\d)[:;](?=\\d{3}\\D)"));
    const QChar groupMark = decimalMark == u',' ? QChar(u'.') : QChar(u',');
    figures.replace(groups, QString(groupMark));
    figures.replace(decimals, QString(decimalMark));
    return figures;
}

}  // namespace

QString OcrMarkedAmountText(const QString& text, QChar decimalMark)
{
    // Figures, specks, the mark, specks: the mark stands apart from the
    // figures or right after them.
    // A currency sign before the figures ("$11,663.82 CR") stays theirs.
    static const QString specks = QStringLiteral("[\\s.,:;'`‘’“”\"°*_~-]*");
    static const QRegularExpression marked(QStringLiteral("^([$€£]?)([-(]?[\\d.,:;'`‘’ ]*\\d)") + specks
                                           + QStringLiteral("(CR|DR|Cr|Dr|cr|dr|C|D|H|S)") + specks + u'$');
    const QRegularExpressionMatch match = marked.match(text);
    if (!match.hasMatch())
        return text;
    QString figures = match.captured(2);
    figures.remove(u' ');
    figures = OcrNumberText(figuresWithSeparators(figures, decimalMark), decimalMark);
    if (!OcrIsAmountShape(figures))
        return text;
    return match.captured(1) + figures + u' ' + match.captured(3);
}

bool OcrIsAmountMarkedOrNot(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("\\s?(?:CR|DR|Cr|Dr|C|D)$"));
    QString figures = text;
    figures.remove(mark);
    return OcrIsAmountShape(figures);
}
