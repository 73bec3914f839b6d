#include "pdftext/ocrdecimalmarks.h"

#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Two amounts make a column; one may stand there by chance.
constexpr int kAmountsOfAColumn = 2;

const QRegularExpression& bareNumber()
{
    // Digits with a sign or brackets, nothing else: the whole of a printed
    // amount but its decimal mark.
    static const QRegularExpression number(QStringLiteral("^([-+(]?)(\\d{3,})([-+)]?)$"));
    return number;
}

bool hasTwoDecimals(const QString& text)
{
    return OcrIsAmountShape(text);
}

}  // namespace

QString WithDecimalMarkRestored(const QString& text, QChar decimalMark)
{
    const QRegularExpressionMatch match = bareNumber().match(text);
    if (!match.hasMatch())
        return text;
    const QString digits = match.captured(2);
    // A leading zero before the mark's place is no amount's: "0123" is a
    // reference number.
    if (digits.front() == u'0')
        return text;
    return match.captured(1) + digits.left(digits.size() - 2) + decimalMark + digits.right(2) + match.captured(3);
}

bool OcrStandsInAmountColumn(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double right = BlockRight(candidate);
    int amounts = 0;
    int numbers = 0;
    for (const TPdfTextBlock& other : blocks) {
        if (&other == &candidate || std::fabs(BlockRight(other) - right) > kOcrRightEdgeJitter)
            continue;
        if (hasTwoDecimals(other.text))
            ++amounts;
        else if (bareNumber().match(other.text).hasMatch())
            ++numbers;
    }
    return amounts >= kAmountsOfAColumn && amounts > numbers;
}

void RestoreLostDecimalMarks(std::vector<TPdfTextBlock>& blocks, QChar decimalMark)
{
    for (TPdfTextBlock& candidate : blocks) {
        if (bareNumber().match(candidate.text).hasMatch() && OcrStandsInAmountColumn(blocks, candidate))
            candidate.text = WithDecimalMarkRestored(candidate.text, decimalMark);
    }
}
