#include "textvalues/periodtext.h"

#include "textvalues/datehelper.h"

#include <QStringList>

namespace {

// A date is written in at most this many words ('29 de febrero de 2024').
constexpr int kLongestDateWords = 5;
// Texts longer than this are paragraphs, not period lines.
constexpr qsizetype kLongestPeriodText = 160;

bool isRangeWord(const QString& word)
{
    static const QStringList words = {
        QStringLiteral("to"), QStringLiteral("through"), QStringLiteral("thru"), QStringLiteral("till"),
        QStringLiteral("until"), QStringLiteral("bis"), QStringLiteral("au"), QStringLiteral("al"),
        QStringLiteral("a"), QStringLiteral("à"), QStringLiteral("hasta"), QStringLiteral("até"),
        QStringLiteral("ate"), QStringLiteral("t/m"), QStringLiteral("tot"), QStringLiteral("do"),
        QStringLiteral("по"), QStringLiteral("-"), QStringLiteral("–"), QStringLiteral("—")};
    return words.contains(word.toLower());
}

QString joined(const QStringList& words, qsizetype from, qsizetype count)
{
    return words.mid(from, count).join(u' ');
}

// The date that the first words from index start (year required).
bool dateAfter(const QStringList& words, qsizetype start, TDateTime& date)
{
    for (qsizetype count = 1; count <= kLongestDateWords && start + count <= words.size(); ++count) {
        if (TDateHelper::ConvertDate(joined(words, start, count), date, -1) && date > 0)
            return true;
    }
    return false;
}

// The date that ends just before index end, its missing year taken from
// yearToUse.
bool dateBefore(const QStringList& words, qsizetype end, int yearToUse, TDateTime& date)
{
    for (qsizetype count = 1; count <= kLongestDateWords && end - count >= 0; ++count) {
        if (TDateHelper::ConvertDate(joined(words, end - count, count), date, yearToUse) && date > 0)
            return true;
    }
    return false;
}

// 'del 1 al 29 de febrero': a day alone before the range word.
bool dayBefore(const QStringList& words, qsizetype end, TDateTime second, TDateTime& date)
{
    if (end < 1)
        return false;
    bool ok = false;
    const int day = words[end - 1].toInt(&ok);
    int y = 0;
    int m = 0;
    int d = 0;
    if (!ok || !DecodeDate(second, y, m, d))
        return false;
    if (day < 1 || day > d || !TryEncodeDate(y, m, day, date))
        return false;
    date += TimeOf(second);
    return true;
}

}  // namespace

bool FindPeriodInText(const QString& text, TDateTime& first, TDateTime& second)
{
    first = 0;
    second = 0;
    if (text.size() > kLongestPeriodText)
        return false;
    QString spaced = text;
    spaced.replace(u',', u' ');
    const QStringList words = spaced.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i + 1 < words.size(); ++i) {
        if (!isRangeWord(words[i]))
            continue;
        TDateTime to = 0;
        if (!dateAfter(words, i + 1, to))
            continue;
        TDateTime from = 0;
        if (!dateBefore(words, i, YearOf(to), from) && !dayBefore(words, i, to, from))
            continue;
        if (from > to) {
            // '15 Dec to 14 Jan 2024': the first date lies in the year before.
            TDateTime earlier = 0;
            int y = 0;
            int m = 0;
            int d = 0;
            if (!DecodeDate(from, y, m, d) || !TryEncodeDate(y - 1, m, d, earlier) || earlier > to)
                continue;
            from = earlier;
        }
        first = from;
        second = to;
        return true;
    }
    return false;
}
