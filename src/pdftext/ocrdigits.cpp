#include "pdftext/ocrdigits.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// At most this many letters are read as digits in one word: a word with
// more is text that happens to hold digits.
constexpr int kMaxConfusions = 2;

QChar digitFor(QChar c)
{
    switch (c.unicode()) {
    case u'O':
    case u'o':
    case u'D': return u'0';
    case u'l':
    case u'I':
    case u'|':
    case u'!':
    case u']': return u'1';
    case u'S':
    case u's': return u'5';
    case u'B': return u'8';
    default: return QChar();
    }
}

bool isAmountShape(const QString& text)
{
    // Groups of three after a leading group, two decimals, a sign before or
    // after or brackets, an optional currency mark.
    static const QRegularExpression amount(QStringLiteral(
        "^[-+(]?[$€£]?\\d{1,3}(?:[.,' ]?\\d{3})*[.,]\\d{2}[-+)]?$"));
    return amount.match(text).hasMatch();
}

bool isDateShape(const QString& text)
{
    // Day and month in either order, a year or not; or a year first.
    static const QRegularExpression date(QStringLiteral(
        "^(\\d{1,2})([./-])(\\d{1,2})(?:\\2(?:\\d{2}|\\d{4})?)?$|^\\d{4}-\\d{2}-\\d{2}$"));
    const QRegularExpressionMatch match = date.match(text);
    if (!match.hasMatch())
        return false;
    if (match.captured(1).isEmpty())
        return true;
    const int first = match.captured(1).toInt();
    const int second = match.captured(3).toInt();
    return first >= 1 && second >= 1 && first <= 31 && second <= 31 && std::min(first, second) <= 12;
}

// "05.02." is a dotted date, "45.77." an amount with a speck after it.
bool isDottedDate(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(?:\\d{2}|\\d{4})?$"));
    const QRegularExpressionMatch match = dotted.match(text);
    return match.hasMatch() && match.captured(1).toInt() <= 31 && match.captured(2).toInt() <= 12;
}

bool hasShape(const QString& text)
{
    return isAmountShape(text) || isDateShape(text);
}

}  // namespace

bool OcrIsAmountShape(const QString& text)
{
    return isAmountShape(text);
}

bool OcrIsDateShape(const QString& text)
{
    return isDateShape(text);
}

QString OcrWithoutLeadingSpecks(const QString& word)
{
    static const QRegularExpression leading(QStringLiteral("^[°'‘’“”„`\",.:;~_*]+(?=[$€£¥₹]?\\d)"));
    return QString(word).remove(leading);
}

QString OcrNumberText(const QString& word, QChar decimalMark)
{
    if (word.isEmpty() || hasShape(word))
        return word;
    QString text = word;
    // Dust after a number or its sign: stray dots, commas, quotes and colons;
    // and before it or its currency sign ("‘$3,169.04").
    static const QRegularExpression trailing(QStringLiteral("(?<=\\d|\\d[-+)])[.,:;'‘’`\"°~_^*]+$"));
    text.remove(trailing);
    text = OcrWithoutLeadingSpecks(text);
    // A lone bracket against a date is a speck too: brackets mark negative
    // amounts, never dates ("(04/02/2024"). A date with a slash or a year
    // only: "(12.05" may be half of "(12.05)".
    static const QRegularExpression bracketedDate(QStringLiteral("^[([{]?([\\d./-]+)[)\\]}]?$"));
    const QRegularExpressionMatch bracketed = bracketedDate.match(text);
    const QString inside = bracketed.captured(1);
    const bool unmistakable = inside.contains(u'/') || inside.count(u'.') + inside.count(u'-') == 2;
    if (bracketed.hasMatch() && inside != text && unmistakable && isDateShape(inside))
        return inside;
    // The brackets round a negative amount read as braces or square
    // brackets ("{92.57)", "(92.57]"); a "]" that closes no bracket is a 1.
    static const QRegularExpression bracketedAmount(QStringLiteral("^[({\\[](\\d[\\d.,' ]*)[)}\\]]$"));
    const QRegularExpressionMatch amountInBrackets = bracketedAmount.match(text);
    if (amountInBrackets.hasMatch() && isAmountShape(u'(' + amountInBrackets.captured(1) + u')'))
        return u'(' + amountInBrackets.captured(1) + u')';
    // A closing brace after the decimals, with nothing opened before, is
    // a stroke drawn against the column, such as the edge of the table's
    // frame ("8,558.13}"): the same as ")", which other rows read it as.
    static const QRegularExpression closedAmount(QStringLiteral("^(\\d[\\d.,' ]*)[}\\]]$"));
    const QRegularExpressionMatch closed = closedAmount.match(text);
    if (closed.hasMatch() && isAmountShape(closed.captured(1) + u')'))
        return closed.captured(1) + u')';
    // A dotted date keeps its last dot: "05.02." lost to the rule above.
    if (word.endsWith(u'.') && isDottedDate(text + u'.'))
        return text + u'.';
    if (hasShape(text))
        return text;

    int confusions = 0;
    int digits = 0;
    for (QChar& c : text) {
        if (c.isDigit()) {
            ++digits;
            continue;
        }
        const QChar digit = digitFor(c);
        if (!digit.isNull()) {
            c = digit;
            ++confusions;
        }
    }
    if (confusions > kMaxConfusions || digits < 2)
        return word;
    text.replace(QStringLiteral(",,"), QStringLiteral(","));
    text.replace(QStringLiteral(".."), QStringLiteral("."));
    static const QRegularExpression colonMark(QStringLiteral("[:;](?=\\d{2}[-+)]?$)"));
    text.replace(colonMark, QString(decimalMark));
    if (word.endsWith(u'.') && isDottedDate(text + u'.'))
        return text + u'.';
    if (hasShape(text))
        return text;
    return word;
}
