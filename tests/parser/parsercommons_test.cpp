#include "parser/parsercommons.h"

#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <ostream>

// Readable failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct TextCase {
    const char16_t* text;
    const char16_t* expected;
};

std::string show(const char16_t* text) { return QString::fromUtf16(text).toStdString(); }

// The date tests read the process-wide date settings: pin them to a
// month-first reader in 2024 with US month names.
class DateSettingsFixture {
protected:
    DateSettingsFixture() : m_format(QLocale(QLocale::English, QLocale::UnitedStates))
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
        TDateHelper::SetCurrentYear(2024);
        TDateHelper::SetStatementYear(2024);
    }
    ~DateSettingsFixture() { TDateHelper::ResetToStartState(); }

private:
    ScopedFormatSettings m_format;
};

class CleanMemoTest : public ::testing::TestWithParam<TextCase>, private DateSettingsFixture {};

TEST_P(CleanMemoTest, RemovesLeadingPhrasesAndDates)
{
    const auto& c = GetParam();
    EXPECT_EQ(CleanMemo(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected)) << show(c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanMemoTest, ::testing::Values(
    // "#" becomes a space; the inner double space stays.
    TextCase{u"Debit Card Purchase at WALMART #1234", u"WALMART  1234"},
    TextCase{u"DEBIT CARD PURCHASE AT WALMART", u"WALMART"},
    TextCase{u"On-line Banking bill payment to HYDRO ONE", u"HYDRO ONE"},
    TextCase{u"Online Bill Payment, Rent^", u"Rent"},
    TextCase{u"01/15/2017 AMAZON", u"AMAZON"},
    TextCase{u"AMAZON MKTPLACE 01/15/2017", u"AMAZON MKTPLACE"},
    TextCase{u"01/15/2017 AMAZON 02/01/2017", u"AMAZON"},
    // The first blank stands at position 4: too short for a leading date.
    TextCase{u"1/5 AMAZON", u"1/5 AMAZON"},
    TextCase{u"123456789012 SHOP", u"123456789012 SHOP"},
    // The shortest input with a trailing date, and the one too short.
    TextCase{u"X 01/15/2017", u"X"},
    TextCase{u"#01/15/2017", u"01/15/2017"},
    TextCase{u"01/15/2017", u"01/15/2017"},
    TextCase{u"PAYMENT REF 13/45/2017", u"PAYMENT REF 13/45/2017"},
    TextCase{u"  \t ", u""},
    TextCase{u"", u""}));

class ExtractPayeeTest : public ::testing::TestWithParam<TextCase>, private DateSettingsFixture {};

TEST_P(ExtractPayeeTest, KeepsTheNameWithoutBoilerplate)
{
    const auto& c = GetParam();
    EXPECT_EQ(ExtractPayee(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected)) << show(c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractPayeeTest, ::testing::Values(
    // A marker, its numbers and the "AT " after them go.
    TextCase{u"POS PURCHASE 1234 AT WALMART TORONTO", u"WALMART TORONTO"},
    // The number standing at the end stays; the one before a word goes.
    TextCase{u"CHECKCARD 0115 STARBUCKS 12345", u"STARBUCKS 12345"},
    // Only boilerplate and numbers: the cleaned memo comes back.
    TextCase{u"POS PURCHASE 1234", u"POS PURCHASE 1234"},
    // The P of a time belongs to the numbers after the marker.
    TextCase{u"PURCHASE AUT 10:30P STORE", u"STORE"},
    // A letter-prefixed terminal number.
    TextCase{u"CARD NO X1234 SHOP", u"SHOP"},
    // A marker followed by a word, not a number, changes nothing.
    TextCase{u"DBT CRD 1030 01/15/24 AMAZON.COM", u"AMAZON.COM"},
    TextCase{u"ACH DEBIT COMCAST", u"COMCAST"},
    TextCase{u"ach electronic credit PAYROLL", u"PAYROLL"},
    TextCase{u"7ELEVEN STORE", u"ELEVEN STORE"},
    TextCase{u"SHOP 3/4 DEPOT", u"SHOP DEPOT"},
    TextCase{u"1234", u"1234"},
    TextCase{u"-- SHOP  NAME", u"SHOP NAME"},
    TextCase{u", SHOP", u"SHOP"},
    TextCase{u"", u""}));

class CheckNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CheckNumberTest, FindsTheNumberAfterACheckWord)
{
    const auto& c = GetParam();
    EXPECT_EQ(ExtractCheckNumber(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected)) << show(c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckNumberTest, ::testing::Values(
    TextCase{u"CHECK # 1234", u"1234"},
    TextCase{u"Check #1234", u"1234"},
    TextCase{u"CHEQUE NO. 567 RENT", u"567"},
    TextCase{u"DEPOSIT FOR CHECK 12", u""},
    TextCase{u"CHECK CARD PURCHASE", u""},
    // A zero after the first word: the search goes on in the rest.
    TextCase{u"CHECK 0 CHQ 55", u"55"},
    TextCase{u"CHK: 88", u"88"},
    // Beyond 32 bits no number is read.
    TextCase{u"CHECK 99999999999", u""},
    TextCase{u"", u""}));

TEST(CleanCheckNumberTest, RemovesMarksAndBlanks)
{
    EXPECT_EQ(CleanCheckNumber(QStringLiteral("*1234^")), QStringLiteral("1234"));
    EXPECT_EQ(CleanCheckNumber(QStringLiteral(" 12|34 ")), QStringLiteral("1234"));
    EXPECT_EQ(CleanCheckNumber(QString()), QString());
}

class ParserCommonsRobustnessTest : public ::testing::Test, private DateSettingsFixture {};

// Texts from broken PDFs: every function returns, and a payee exists
// whenever the memo does.
TEST_F(ParserCommonsRobustnessTest, TakesAnyText)
{
    QString huge;
    for (int i = 0; i < 20000; ++i)
        huge += QStringLiteral("1a 12/ AT X9 ");
    const QString samples[] = {
        huge,
        QString(50000, u'7'),
        QString(50000, u' '),
        QStringLiteral("\x01\x02\t\r\n"),
        QString(QChar(0xD800)) + QStringLiteral("SHOP") + QChar(0xDC00),
        QStringLiteral("POS PURCHASE"),
        QStringLiteral("AT "),
        QStringLiteral("?MCC="),
        QStringLiteral("CHECK"),
    };
    for (const QString& text : samples) {
        const QString memo = CleanMemo(text);
        const QString payee = ExtractPayee(text);
        EXPECT_EQ(memo.isEmpty(), payee.isEmpty()) << text.left(40).toStdString();
        ExtractCheckNumber(text);
        CleanCheckNumber(text);
    }
}

}  // namespace
