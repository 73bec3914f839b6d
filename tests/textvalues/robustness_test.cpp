// Every routine of the module takes any text: empty, huge, control
// characters, broken surrogate pairs, and texts built to reach the repeated
// and nested replacements. None may crash, hang or give a non-finite value.

#include "datetestfixture.h"

#include "textvalues/amount.h"
#include "textvalues/datehelper.h"
#include "textvalues/matchhelper.h"

#include <cmath>
#include <random>

namespace {

// Length of every long text below, so that any routine that walks or rewrites its input repeats
// that work many thousands of times.
constexpr qsizetype kHuge = 100000;

// Appends whole copies of piece until the length reaches totalSize, so the result can overshoot by
// up to piece.size() - 1 characters, which the reserve already covers. For example, "MONDAY " (7
// characters) with 100000 gives 14286 copies, which is 100002 characters. An empty piece would
// never grow s and the loop would not end, so every caller passes a non-empty piece.
QString repeated(const QString& piece, qsizetype totalSize)
{
    QString s;
    s.reserve(totalSize + piece.size());
    while (s.size() < totalSize)
        s += piece;
    return s;
}

QStringList hostileTexts()
{
    // Short edge cases: the null string, single separators, NUL, a lone high and a lone low
    // surrogate, a reversed surrogate pair in front of a date, and a date ending in an unpaired
    // high surrogate.
    QStringList texts {QString(), QStringLiteral(" "), QStringLiteral("\""), QStringLiteral(","),
        QString(QChar(0)), QString(QChar(0xD800)), QString(QChar(0xDC00)),
        QString(QChar(0xDC00)) + QChar(0xD800) + QStringLiteral("12/05/2020"),
        QStringLiteral("12/05/2020") + QChar(0xD83D)};
    // All 32 C0 control characters, U+0000 to U+001F, used alone and wrapped around a date.
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    texts << controls << controls + QStringLiteral("1/5/2020") + controls;
    // Each fragment of dates, ranges, quotes, separators and words is repeated to about kHuge
    // characters, so a routine that reacts to it meets the same trigger thousands of times in a
    // row.
    for (const char16_t* piece : {u"a", u" ", u"9", u"/", u":", u"1/", u"JAN ", u" TO ", u"-", u"(", u",",
             u"\"", u"\"\"", u"1,", u".", u"T1:", u"ST", u"' ", u"DE C", u"MONDAY ", u"\u00A0"})
        texts << repeated(QString::fromUtf16(piece), kHuge);
    // Long runs of lone high surrogates, and of low surrogates each followed by a digit.
    texts << repeated(QString(QChar(0xD800)), kHuge) << repeated(QString(QChar(0xDC00)) + u'1', kHuge);
    // Numbers with about 100000 digits, far beyond the range of a double, so every parse must
    // still come out finite. They take four forms: with decimals, negative, as the year of a date,
    // and with a trailing credit mark.
    texts << QString(kHuge, u'9') + QStringLiteral(".99") << QStringLiteral("-") + QString(kHuge, u'1')
          << QStringLiteral("1/1/") + QString(kHuge, u'9') << QString(kHuge, u'1') + QStringLiteral(" CR");
    return texts;
}

// Texts drawn from the characters the rules react to; a fixed seed keeps
// every run the same.
QStringList randomTexts()
{
    // The digits 0 to 5 appear twice, so digits are drawn more often than anything else; the two
    // lone surrogates are appended after the literal.
    static const QString alphabet = QString::fromUtf16(
        u"0123456789012345 ,.-/:'\"()+$€£¥¤\u0080\u0096\u00A0\u00C2#*TtOoJANFEBMRPYULGSCVDHIKWnardsthe"
        u"äéû") + QChar(0xD800) + QChar(0xDC00);
    std::mt19937 generator(20240105);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    QStringList texts;
    // 4000 texts with lengths drawn from 0 to 40; a drawn length of 0 gives an empty text.
    for (int i = 0; i < 4000; ++i) {
        QString s;
        for (int n = length(generator); n > 0; --n)
            s += alphabet[pick(generator)];
        texts << s;
    }
    return texts;
}

// Passes text into every argument position each routine accepts: the value, the pattern, the
// format, a list member and the exclusion list. Results are ignored; only numeric outputs are
// checked, and they must be finite.
void exercise(const QString& text)
{
    // value is reused for both calls, so each check sees whatever the latest call left in it.
    double value = 0;
    ParseAmount(text, value, true);
    EXPECT_TRUE(std::isfinite(value));
    ParseAmount(text, value, false);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_TRUE(std::isfinite(AmountValue(text)));
    IsAmountText(text);

    TMatchHelper::Match(text, QStringLiteral("\"DATE\",\"BALANCE\""), false, true);
    TMatchHelper::Match(QStringLiteral("Date"), text, true, false, text);
    QStringList excluded {text};
    TMatchHelper::MatchList({text, QStringLiteral("Date")}, text, false, false, text, &excluded);
    TMatchHelper::Phrases(text);

    // Tries the null format, two fixed formats and text itself as the format, each with both 0 and
    // -1 as the last argument.
    for (const QString& format : {QString(), QStringLiteral("d/m/y"), QStringLiteral("Y/M/D"), text}) {
        TDateTime date = 0;
        TDateHelper::ConvertDate(text, date, format, 0);
        EXPECT_TRUE(std::isfinite(date));
        TDateHelper::ConvertDate(text, date, format, -1);
    }
    TDateHelper::IsDate(text);
    // Both start at 0, so the check after the two find calls fails only if one of them wrote a
    // non-finite value.
    TDateTime first = 0;
    TDateTime second = 0;
    TDateHelper::FindDate(text, first);
    TDateHelper::FindDateRange(text, first, second);
    EXPECT_TRUE(std::isfinite(first) && std::isfinite(second));
    TDateHelper::LocateMonth(text);
    TDateHelper::MonthToEnglish(text);
    TDateHelper::NormalizeDateFormat(text);
    TDateHelper::GetDateFormatIndex(text);
}

class RobustnessTest : public DateFixture {};

TEST_F(RobustnessTest, HostileTexts)
{
    for (const QString& text : hostileTexts()) {
        // Only the first 20 characters go into the trace, which keeps a failure message for a
        // 100000-character text short.
        SCOPED_TRACE(text.left(20).toStdString());
        exercise(text);
    }
}

TEST_F(RobustnessTest, RandomTexts)
{
    for (const QString& text : randomTexts()) {
        // Random texts are at most 40 characters, so the whole text fits in the trace.
        SCOPED_TRACE(text.toStdString());
        exercise(text);
    }
}

TEST_F(RobustnessTest, HostileSettings)
{
    // Every hostile text goes to both format setters before a conversion, so the conversion has to
    // cope with whatever format state they left behind.
    for (const QString& text : hostileTexts()) {
        TDateHelper::SetPreferredDateFormat(text);
        TDateHelper::SetConfirmedDateFormat(text);
        TDateHelper::RescanNeeded();
        TDateHelper::GetCurrentDateFormat();
        TDateTime date = 0;
        TDateHelper::ConvertDate(QStringLiteral("13/01/2020"), date);
    }
    // Zero, a negative year and both int limits, for any arithmetic on the year; each is used as
    // both the statement and the current year.
    for (int year : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        TDateHelper::SetStatementYear(year);
        TDateHelper::SetCurrentYear(year);
        TDateTime date = 0;
        TDateHelper::ConvertDate(QStringLiteral("1/5"), date, 0);
        TDateHelper::ConvertDate(QStringLiteral("1/5/20"), date, 0);
        TDateHelper::ConvertDate(QStringLiteral("1/5"), date, year);
        EXPECT_TRUE(std::isfinite(date));
    }
}

TEST(AmountRobustnessTest, ExoticDecimalSeparators)
{
    // Separators that clash with a digit, the minus sign or a grouping space, plus NUL, a lone
    // surrogate and a non-ASCII character.
    for (const QChar separator : {QChar(u' '), QChar(u'9'), QChar(u'-'), QChar(0), QChar(0xD800), QChar(0x066B)}) {
        TFormatSettings settings;
        settings.DecimalSeparator = separator;
        // The settings last only for this iteration's inner loop, so each separator starts from a
        // fresh scope.
        const ScopedFormatSettings scope {settings};
        for (const QString& text : {QStringLiteral("1,234.56"), QStringLiteral("12 50"), QString(separator),
                 QStringLiteral("-"), QString()}) {
            double value = 0;
            ParseAmount(text, value, false);
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

}  // namespace
