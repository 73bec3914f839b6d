#include "textvalues/dayfirstdates.h"

#include "textvalues/datehelper.h"
#include "textvalues/monthnames.h"

#include <QRegularExpression>

namespace {

// Longer texts are descriptions, not dates.
constexpr qsizetype kLongestDate = 32;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// 'dd.mm.' and 'd.m.': a trailing dot after a dotted day and month.
QString withoutTrailingDot(const QString& text)
{
    if (text.size() < 4 || text.size() > 6 || !text.endsWith(u'.'))
        return {};
    const QStringView body = QStringView(text).chopped(1);
    const qsizetype dot = body.indexOf(u'.');
    if (dot < 1 || dot > 2 || body.size() - dot - 1 < 1 || body.size() - dot - 1 > 2)
        return {};
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (i != dot && !isAsciiDigit(body[i]))
            return {};
    }
    return body.toString();
}

}  // namespace

QString DayFirstDateInEnglish(const QString& text)
{
    if (text.isEmpty() || text.size() > kLongestDate || !isAsciiDigit(text.front()))
        return {};
    const QString dotted = withoutTrailingDot(text);
    if (!dotted.isNull())
        return dotted;

    bool hasLetter = false;
    for (const QChar c : text)
        hasLetter = hasLetter || c.isLetter();
    if (!hasLetter)
        return {};

    // day, separators (and the Spanish and Portuguese 'de'), month word,
    // then an optional year after the same kind of separators.
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{1,2})\\.?[\\s/.\\-]*(?:de\\s+)?(\\p{L}{3,}\\.?)(?:[\\s/.\\-,]*(?:de\\s+)?(\\d{4}|\\d{2}))?\\.?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    const int month = MonthOfWord(match.capturedView(2));
    if (month == 0)
        return {};
    QString english = match.captured(1) + u' ' + TDateHelper::EnglishMonthAbbreviation(month);
    if (match.hasCaptured(3))
        english += u' ' + match.captured(3);
    return english;
}
