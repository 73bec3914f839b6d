#include "pdftext/ocrmonthdates.h"

#include "textvalues/monthnames.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// At most this many characters are mended in one date: a block with more
// is text that only looks like a date.
constexpr int kMaxMends = 2;

// The digit a letter or mark in a digit's place was read for.
QChar digitFor(QChar c)
{
    switch (c.unicode()) {
    case u'O':
    case u'o':
    case u'Q':
    case u'D': return u'0';
    case u'l':
    case u'I':
    case u'i':
    case u'|':
    case u'!': return u'1';
    case u'Z':
    case u'z': return u'2';
    case u'S':
    case u's': return u'5';
    case u'G':
    case u'b': return u'6';
    case u'B': return u'8';
    case u'g':
    case u'q': return u'9';
    default: return c.isDigit() ? c : QChar();
    }
}

// The field with every look-alike read as its digit; empty when a
// character has no digit. mends counts the characters changed.
QString digitsOf(const QString& field, int& mends)
{
    QString digits;
    for (const QChar c : field) {
        const QChar digit = digitFor(c);
        if (digit.isNull())
            return {};
        if (digit != c)
            ++mends;
        digits += digit;
    }
    return digits;
}

// The word with one letter changed so that it names a month, when exactly
// one month can be reached so; the word itself when it names one already;
// empty otherwise. mends counts the letter changed.
QString monthWordOf(const QString& word, int& mends)
{
    if (MonthOfWord(word) > 0)
        return word;
    QString found;
    int foundMonth = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool upper = word[i].isUpper();
        for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
            QString changed = word;
            changed[i] = upper ? QChar(letter).toUpper() : QChar(letter);
            const int month = MonthOfWord(changed);
            if (month == 0 || month == foundMonth)
                continue;
            if (foundMonth != 0)
                return {};
            foundMonth = month;
            found = changed;
        }
    }
    if (foundMonth != 0)
        ++mends;
    return found;
}

// What stands between two fields once specks are gone: the printed
// separator (a dot, a dash, a slash) if one is left, a space for a gap of
// specks, nothing for nothing.
QString separatorOf(const QString& between)
{
    static const QRegularExpression specks(QStringLiteral("[:;,'‘’“”`_~°*\"]"));
    QString kept = QString(between).remove(specks);
    if (kept.isEmpty())
        return between.isEmpty() ? QString() : QStringLiteral(" ");
    return kept;
}

// The English ordinal suffix of a day: 1st, 2nd, 3rd, 4th, 11th, 22nd.
QString ordinalSuffix(int day)
{
    if (day / 10 != 1) {
        switch (day % 10) {
        case 1: return QStringLiteral("st");
        case 2: return QStringLiteral("nd");
        case 3: return QStringLiteral("rd");
        default: break;
        }
    }
    return QStringLiteral("th");
}

// A double mark touching the day is its ordinal suffix printed raised
// ("11" Mar" for a superscript "11th Mar").
bool raisedOrdinal(const QString& afterDay)
{
    return afterDay.startsWith(u'"') || afterDay.startsWith(u'\u201D') || afterDay.startsWith(u'\u201C');
}

}  // namespace

QString OcrNamedMonthDateText(const QString& text)
{
    // Dust, a day of one or two characters, a separator, three or more
    // letters, then perhaps a year of two or four characters, and dust.
    static const QRegularExpression shape(QStringLiteral(
        "^([_.,:;'‘’“”„`~°*\"-]*)([0-9OoQDlIi|!ZzSsGbBgq]{1,2})([ .:;,'‘’“”`_~°*\"/-]*)(\\p{L}{3,9})"
        "(?:([ .:;,'‘’`_~°*\"/-]*)([0-9OoQDlIi|!ZzSsGbBgq]{4}|[0-9OoQDlIi|!ZzSsGbBgq]{2}))?([.,:;'‘’`~°*\"_-]*)$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return text;
    // A day with no digit of its own ("Sept", "Oct") is a word.
    const QString dayRead = match.captured(2);
    if (std::none_of(dayRead.begin(), dayRead.end(), [](QChar c) { return c.isDigit(); }))
        return text;
    int mends = 0;
    const QString day = digitsOf(match.captured(2), mends);
    const QString month = monthWordOf(match.captured(4), mends);
    const QString year = digitsOf(match.captured(6), mends);
    if (day.isEmpty() || month.isEmpty() || (year.isEmpty() && match.hasCaptured(6) && !match.captured(6).isEmpty()))
        return text;
    const int dayNumber = day.toInt();
    if (dayNumber < 1 || dayNumber > 31 || mends > kMaxMends)
        return text;
    // Letters of the day and month mended, or dust dropped: what was printed.
    const QString dayMonth = separatorOf(match.captured(3));
    QString monthYear = separatorOf(match.captured(5));
    // "13 Jan24" and "13Jan 24": one space lost, as OCR loses narrow ones.
    if (dayMonth == u' ' && monthYear.isEmpty())
        monthYear = dayMonth;
    if (raisedOrdinal(match.captured(3)))
        return day + ordinalSuffix(dayNumber) + u' ' + month + (year.isEmpty() ? QString() : u' ' + year);
    QString mended = day + (monthYear == u' ' && dayMonth.isEmpty() ? QStringLiteral(" ") : dayMonth) + month;
    if (!year.isEmpty())
        mended += monthYear + year;
    // A dot after the month or the year is printed by some statements
    // ("05 Jan.", "05. Jan. 2024"); other dust after the date is not.
    const QString after = match.captured(7);
    if (after == QStringLiteral("."))
        mended += after;
    return mended;
}
