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
    // amount but its decimal mark. A quote mark before it is a speck.
    static const QRegularExpression number(QStringLiteral("^[‘’“”'\"`]?([-+(]?)(\\d{3,})([-+)]?)$"));
    return number;
}

bool hasTwoDecimals(const QString& text)
{
    return OcrIsAmountShape(text);
}

// Amounts of a column that tell how wide its characters are printed.
constexpr std::size_t kAmountsForAWidth = 3;

// How many characters wide a bare number's ink may read against its
// length, in the column's characters: within this of its own length it
// holds as many characters as were read.
constexpr double kSameLengthBelow = 0.5;
constexpr double kSameLengthAbove = 0.3;

// The width of one character of the amounts ending where candidate ends
// (the median of their widths over their lengths), or 0 when too few
// amounts end there.
double characterWidth(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double right = BlockRight(candidate);
    std::vector<double> widths;
    for (const TPdfTextBlock& other : blocks) {
        if (&other != &candidate && std::fabs(BlockRight(other) - right) <= kOcrRightEdgeJitter
            && hasTwoDecimals(other.text))
            widths.push_back(BlockWidth(other) / static_cast<double>(other.text.size()));
    }
    if (widths.size() < kAmountsForAWidth)
        return 0;
    std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
    return widths[widths.size() / 2];
}

// Whether the number's ink is as wide as the characters read and not one
// more: its decimal mark was then read as a digit, not lost.
bool markReadAsDigit(const std::vector<TPdfTextBlock>& blocks, const TPdfTextBlock& candidate)
{
    const double width = characterWidth(blocks, candidate);
    if (!(width > 0))
        return false;
    const double printed = BlockWidth(candidate) / width;
    const auto read = static_cast<double>(candidate.text.size());
    return printed >= read - kSameLengthBelow && printed <= read + kSameLengthAbove;
}

}  // namespace

QString WithDecimalMarkForDigit(const QString& text, QChar decimalMark)
{
    const QRegularExpressionMatch match = bareNumber().match(text);
    if (!match.hasMatch() || match.captured(2).size() < 4)
        return text;
    QString digits = match.captured(2);
    digits[digits.size() - 3] = decimalMark;
    return match.captured(1) + digits + match.captured(3);
}

QString WithDecimalMarkRestored(const QString& text, QChar decimalMark)
{
    const QRegularExpressionMatch match = bareNumber().match(text);
    if (!match.hasMatch())
        return text;
    const QString digits = match.captured(2);
    // A leading zero before the mark's place is no amount's ("0123" is a
    // reference number), but for an amount below one ("041" for "0.41").
    if (digits.front() == u'0' && digits.size() > 3)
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
        if (!bareNumber().match(candidate.text).hasMatch() || !OcrStandsInAmountColumn(blocks, candidate))
            continue;
        const QString forDigit = WithDecimalMarkForDigit(candidate.text, decimalMark);
        if (forDigit != candidate.text && markReadAsDigit(blocks, candidate)) {
            candidate.text = forDigit;
            // The mark was inferred, not read: the row is shown for review.
            candidate.ocrConfidence = 0;
        } else {
            candidate.text = WithDecimalMarkRestored(candidate.text, decimalMark);
        }
    }
}
