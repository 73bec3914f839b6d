/*
 * Decides from the digits of a printed numeric date whether the day or the month must come first.
 * readField reads one run of digits. readNumericDate checks the whole text against the shape day,
 * separator, month and optional year, and keeps the two leading fields. DateOrderVoteOf and
 * IsPlainDottedDayMonth judge those two fields, and nothing is kept between calls.
 */
#include "textvalues/dateordervote.h"

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The value of one or two digits at pos, and where they end; -1 when none.
int readField(QStringView text, qsizetype& pos)
{
    int value = 0;
    qsizetype digits = 0;
    while (pos < text.size() && isDigit(text[pos]) && digits < 5) {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits >= 1 && digits <= 2 ? value : (digits == 4 ? value : -1);
}

struct TNumericDate {
    int first = -1;
    int second = -1;
    bool valid = false;
};

TNumericDate readNumericDate(QStringView text)
{
    TNumericDate date;
    qsizetype pos = 0;
    const qsizetype firstStart = pos;
    date.first = readField(text, pos);
    if (date.first < 0 || pos - firstStart > 2 || pos >= text.size())
        return date;
    const QChar separator = text[pos];
    if (separator != u'/' && separator != u'-' && separator != u'.')
        return date;
    ++pos;
    const qsizetype secondStart = pos;
    date.second = readField(text, pos);
    if (date.second < 0 || pos - secondStart > 2)
        return date;
    if (pos < text.size()) {
        if (text[pos] != separator)
            return date;
        ++pos;
        // 'dd.mm.': a trailing dot and no year.
        if (pos < text.size()) {
            const qsizetype yearStart = pos;
            readField(text, pos);
            const qsizetype yearDigits = pos - yearStart;
            if (pos != text.size() || (yearDigits != 2 && yearDigits != 4))
                return date;
        } else if (separator != u'.') {
            return date;
        }
    }
    // This checks only that both fields are within 1..31; which of them is the month is left to
    // the caller.
    date.valid = date.first >= 1 && date.first <= 31 && date.second >= 1 && date.second <= 31;
    return date;
}

}  // namespace

TDateOrderVote DateOrderVoteOf(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // 'dd.mm' alone may as well be an amount ('31.12'): it tells nothing.
    if (trimmed.count(u'.') == 1 && !trimmed.endsWith(u'.'))
        return TDateOrderVote::None;
    const TNumericDate date = readNumericDate(trimmed);
    if (!date.valid)
        return TDateOrderVote::None;
    // '25/12/2024' reads 25 and 12, and only 25 cannot be a month, so the day comes first;
    // '05/07/2024' passes neither test and gives None.
    if (date.first > 12 && date.second <= 12)
        return TDateOrderVote::DayFirst;
    if (date.second > 12 && date.first <= 12)
        return TDateOrderVote::MonthFirst;
    return TDateOrderVote::None;
}

bool IsPlainDottedDayMonth(QStringView text)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 1 || dot > 2 || text.size() - dot - 1 < 1 || text.size() - dot - 1 > 2)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i != dot && !isDigit(text[i]))
            return false;
    }
    const TNumericDate date = readNumericDate(text);
    // The second field must be a month: '14.10' passes and '14.13' does not.
    return date.valid && date.second <= 12;
}
