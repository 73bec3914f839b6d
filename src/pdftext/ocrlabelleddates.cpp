#include "pdftext/ocrlabelleddates.h"

#include "textvalues/datehelper.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A written date is a day, a month and a year: at most three words.
constexpr std::size_t kDateWords = 3;

bool isDay(const QString& word)
{
    static const QRegularExpression day(QStringLiteral("^(\\d{1,2})[.,]?$"));
    const QRegularExpressionMatch match = day.match(word);
    if (!match.hasMatch())
        return false;
    const int value = match.captured(1).toInt();
    return value >= 1 && value <= 31;
}

bool isYear(const QString& word)
{
    static const QRegularExpression year(QStringLiteral("^(?:19|20)\\d{2}[.,]?$"));
    return year.match(word).hasMatch();
}

bool isMonthName(const QString& word)
{
    static const QRegularExpression name(QStringLiteral("^(\\p{L}{3,})\\.?,?$"));
    const QRegularExpressionMatch match = name.match(word);
    return match.hasMatch() && TDateHelper::LocateMonth(match.captured(1)) > 0;
}

}  // namespace

bool OcrIsFullDateText(const QString& text)
{
    static const QRegularExpression numeric(
        QStringLiteral("^(?:\\d{1,2}([./-])\\d{1,2}\\1(?:19|20)\\d{2}|(?:19|20)\\d{2}([./-])\\d{1,2}\\2\\d{1,2})$"));
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 1)
        return numeric.match(words.front()).hasMatch();
    if (words.size() != 3 || !isYear(words[2]))
        return false;
    return (isMonthName(words[0]) && isDay(words[1])) || (isDay(words[0]) && isMonthName(words[1]));
}

bool OcrLabelEndsBeforeDate(const std::vector<const TOcrWord*>& words, std::size_t next, double columnGap)
{
    if (next == 0 || next >= words.size() || !words[next - 1]->text.endsWith(u':'))
        return false;
    QStringList value;
    for (std::size_t i = next; i < words.size() && i < next + kDateWords; ++i) {
        if (i > next && words[i]->box.left - words[i - 1]->box.right > columnGap)
            break;
        value << words[i]->text;
        if (!OcrIsFullDateText(value.join(u' ')))
            continue;
        // The date is the label's whole value: a date that a phrase goes
        // on from ("12/15/2023 to 01/14/2024") stays in its line's block,
        // where the rules that read periods look for it.
        return i + 1 == words.size() || words[i + 1]->box.left - words[i]->box.right > columnGap;
    }
    return false;
}
