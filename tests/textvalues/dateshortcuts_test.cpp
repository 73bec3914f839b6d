// ConvertDate remembers its answers and refuses dotted numbers early; both
// must give exactly what the plain conversion gives, under every setting it
// reads, including the order a date proves.

#include "datetestfixture.h"

#include "textvalues/dateconversiondetail.h"
#include "textvalues/datehelper.h"

#include <QStringList>

namespace {

// Dates, amounts, descriptions and hostile texts, with and without dots.
const char16_t* const kTexts[] = {
    u"01/05/2020", u"1/5", u"13/01/2020", u"05.01.2020", u"5.1.20", u"12.50", u"1,234.56", u"-45.00",
    u"(45.00)", u"45.00-", u"184,520.17", u"0.5", u"1.2.3", u"29.02", u"31.04.2024", u"12.2024", u"2024.01.05",
    u"1:30.5", u"01/05 10:30.5", u"10:30", u"Jan. 5", u"JAN.5", u"jan. 05 2020", u"Dec. 31", u"déc. 5",
    u"5 janv. 2020", u"01JAN20", u"JAN05/JAN06", u"2020-01-05T10:30:00", u"01/05/2020 (UTC+1)", u"20200105",
    u"010520", u"03-15-2020", u"5'1'20", u"#01/05/2020*", u"QUICKFUEL STATION 0412", u"ATM WITHDRAWAL 1200 MAIN ST",
    u"BALANCE 01/05", u"Statement Period: 03/01/2024 - 03/31/2024", u"1.5.", u".5", u"5.", u"1 234,56",
    u"\u0131an. 5", u"\u017Fep. 5", u"5.\u00A01.20", u"", u"0.00", u"02/29",
    u"February 29, 2023", u"5. M\u00E4rz 2020", u"1.1.1", u"99.99.99", u"12.05.2049", u"12.05.2099",
};

// The texts above and a few with broken surrogates.
QStringList texts()
{
    QStringList list;
    for (const char16_t* raw : kTexts)
        list << QString::fromUtf16(raw);
    list << QString(QChar(0xD800)) + QStringLiteral(".5") << QStringLiteral("1.") + QChar(0xDC00)
         << QStringLiteral("01/05") + QChar(0xD800);
    return list;
}

struct TSetting {
    const char* name;
    bool dots;
    int statementYear;
    int currentYear;
    const char* preferred;
};

const TSetting kSettings[] = {
    {"dots, 2024, m/d/y", true, 2024, 2024, "m/d/y"},
    {"no dots, 2024, m/d/y", false, 2024, 2024, "m/d/y"},
    {"no dots, 2023, d/m/y", false, 2023, 2023, "d/m/y"},
    {"dots, 2020, y/m/d", true, 2020, 2070, "y/m/d"},
    {"no dots, 2024, y/m/d", false, 2024, 1990, "y/m/d"},
};

void apply(const TSetting& setting)
{
    TDateHelper::SetPreferredDateFormat(QString::fromLatin1(setting.preferred));
    TDateHelper::SetStatementYear(setting.statementYear);
    TDateHelper::SetCurrentYear(setting.currentYear);
    TDateHelper::ConsiderDotAsSeparator(setting.dots);
}

struct TOutcome {
    bool ok;
    TDateTime date;
    QString confirmed;
};

// One conversion from a known confirmed order, by either road.
TOutcome convert(bool plain, const QString& text, const QString& format, int year)
{
    TDateHelper::SetConfirmedDateFormat(QStringLiteral("none"));
    TDateTime date = -1;
    const bool ok = plain ? textvalues_detail::ConvertDateUncached(text, date, format, year)
                          : TDateHelper::ConvertDate(text, date, format, year);
    return {ok, date, TDateHelper::ConfirmedDateFormat()};
}

class DateShortcutsTest : public DateFixture {};

TEST_F(DateShortcutsTest, AnswersAsThePlainConversionUnderEverySetting)
{
    const QString formats[] = {QString(), QStringLiteral("d/m/y"), QStringLiteral("Y/M/D")};
    const int years[] = {0, -1, 2019};
    for (const TSetting& setting : kSettings) {
        for (const QString& text : texts()) {
            for (const QString& format : formats) {
                for (const int year : years) {
                    apply(setting);
                    const TOutcome plain = convert(true, text, format, year);
                    // Twice: the second answer comes from the memo.
                    for (int round = 0; round < 2; ++round) {
                        apply(setting);
                        const TOutcome fast = convert(false, text, format, year);
                        SCOPED_TRACE(testing::Message() << setting.name << ", '" << text.toStdString() << "', format '"
                                                        << format.toStdString() << "', year " << year << ", round "
                                                        << round);
                        EXPECT_EQ(fast.ok, plain.ok);
                        EXPECT_EQ(fast.date, plain.date) << show(fast.date) << " vs " << show(plain.date);
                        EXPECT_EQ(fast.confirmed, plain.confirmed);
                    }
                }
            }
        }
    }
}

// The same text read before and after a change of any setting the memo does
// not key by text: the answer follows the setting.
TEST_F(DateShortcutsTest, ForgetsAnswersWhenSettingsChange)
{
    TDateTime date = 0;
    TDateHelper::ConsiderDotAsSeparator(true);
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("5.1.20"), date, 0));
    TDateHelper::ConsiderDotAsSeparator(false);
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("5.1.20"), date, 0));

    TDateHelper::SetStatementYear(2023);
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("02/29"), date, 0));
    TDateHelper::SetStatementYear(2024);
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("02/29"), date, 0));

    TDateHelper::SetCurrentYear(2024);
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("01/05/60"), date, 0));
    TDateHelper::SetCurrentYear(2040);
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("01/05/60"), date, 0));

    // A month name of the user's language, added in place to the settings.
    const QString text = QStringLiteral("5 Zork 2020");
    EXPECT_FALSE(TDateHelper::ConvertDate(text, date, 0));
    FormatSettings().LongMonthNames[0] = QStringLiteral("Zork");
    EXPECT_TRUE(TDateHelper::ConvertDate(text, date, 0));
    EXPECT_EQ(date, convertedDate({2020, 1, 5})) << show(date);

}

// A text over storage the caller frees right after the call must not be read
// from the memo later.
TEST_F(DateShortcutsTest, RemembersNoBorrowedStorage)
{
    TDateTime date = 0;
    {
        std::u16string buffer = u"01/05/2020";
        const QString borrowed = QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()),
            qsizetype(buffer.size()));
        EXPECT_TRUE(TDateHelper::ConvertDate(borrowed, date, 0));
        buffer.assign(buffer.size(), u'x');
    }
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("01/05/2020"), date, 0));
    EXPECT_EQ(date, convertedDate({2020, 1, 5})) << show(date);
}

}  // namespace
