/*
 * Checks the document-level parts of TOFXParser: the list of output targets, the settings with
 * their trimming and defaults, the header and sign-on, single element lines, date text and ASCII
 * folding. Dates depend on two inputs: the clock swapped in with ScopedOFXClock, whose UTC offset
 * gives the bracketed zone, and the target chosen with SetOFXVersion. The fixture's own clock is
 * expected to give a -5 offset and 20240305140709 as now. Parameter tables cover the encodings and
 * the date cases.
 */
#include "ofxfixture.h"

#include "output/ofxoptions.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

using OfxDocumentTest = OfxWriterFixture;

// The stale entry shows that FillOFXVersions replaces the contents rather than appending, and the
// ofxoptions constants are positions in this list.
TEST_F(OfxDocumentTest, FillsTheElevenTargetsInOrder)
{
    QStringList list {QStringLiteral("stale")};
    TOFXParser::FillOFXVersions(list);
    ASSERT_EQ(list.size(), 11);
    EXPECT_EQ(list.first(), QStringLiteral("Regular OFX"));
    EXPECT_EQ(list[ofxoptions::kAriett], QStringLiteral("Ariett"));
    EXPECT_EQ(list[ofxoptions::kDominioContabil], QStringLiteral("Domínio Contábil"));
    EXPECT_EQ(list.last(), QStringLiteral("Simply Accounting"));
}

// The first checks give the defaults. Setters trim surrounding whitespace, and a blank or null
// value restores the default instead of storing an empty one.
TEST_F(OfxDocumentTest, SettersTrimAndFallBackToTheDefaults)
{
    EXPECT_EQ(TOFXParser::GetDefaultAccountID(), QStringLiteral("10000001"));
    EXPECT_EQ(TOFXParser::GetDefaultBankID(), QStringLiteral("122000661"));
    EXPECT_EQ(TOFXParser::GetDefaultCurrency(), QStringLiteral("USD"));
    EXPECT_EQ(TOFXParser::GetDefaultAccountType(), QStringLiteral("CHECKING"));
    EXPECT_EQ(TOFXParser::GetEncoding(), QStringLiteral("Western"));
    EXPECT_FALSE(TOFXParser::IsBalanceSupplied());

    TOFXParser::SetDefaultAccountID(QStringLiteral("  1234-5 "));
    TOFXParser::SetDefaultBankID(QStringLiteral("\t026009593 "));
    TOFXParser::SetBranchID(QStringLiteral(" 77 "));
    EXPECT_EQ(TOFXParser::GetDefaultAccountID(), QStringLiteral("1234-5"));
    EXPECT_EQ(TOFXParser::GetDefaultBankID(), QStringLiteral("026009593"));
    EXPECT_EQ(TOFXParser::GetBranchID(), QStringLiteral("77"));

    TOFXParser::SetDefaultAccountID(QStringLiteral("   "));
    TOFXParser::SetDefaultBankID(QString());
    EXPECT_EQ(TOFXParser::GetDefaultAccountID(), QStringLiteral("10000001"));
    EXPECT_EQ(TOFXParser::GetDefaultBankID(), QStringLiteral("122000661"));

    // A zero balance still counts as supplied, so the flag is kept apart from the amount.
    TOFXParser::SetBalance(0);
    EXPECT_TRUE(TOFXParser::IsBalanceSupplied());

    // With the flag true, a request of 100000 is capped at 255; with it false, the given 80 is
    // what the getter reports.
    TOFXParser::SetLimitMemo(true, 100000);
    EXPECT_EQ(TOFXParser::GetMemoLimit(), 255);
    TOFXParser::SetLimitMemo(false, 80);
    EXPECT_EQ(TOFXParser::GetMemoLimit(), 80);

    // ResetSettings clears the balance flag and the memo limit, and it empties the branch ID,
    // which has no default.
    TOFXParser::ResetSettings();
    EXPECT_FALSE(TOFXParser::IsBalanceSupplied());
    EXPECT_EQ(TOFXParser::GetMemoLimit(), 255);
    EXPECT_EQ(TOFXParser::GetBranchID(), QString());
}

// An empty line separates the header from <OFX>. DTSERVER is the fixture's now with milliseconds
// and offset, and nothing is written between header and footer.
TEST_F(OfxDocumentTest, WritesTheHeaderAndSignOn)
{
    QStringList lines;
    TOFXParser::AddOFXHeader(lines);
    TOFXParser::AddOFXFooter(lines);
    const QStringList expected {
        "OFXHEADER:100", "DATA:OFXSGML", "VERSION:102", "SECURITY:NONE", "ENCODING:USASCII", "CHARSET:1252",
        "COMPRESSION:NONE", "OLDFILEUID:NONE", "NEWFILEUID:NONE", "",
        "<OFX>", "<SIGNONMSGSRSV1>", "<SONRS>", "<STATUS>", "<CODE>0", "<SEVERITY>INFO", "<MESSAGE>OK", "</STATUS>",
        "<DTSERVER>20240305140709.000[-5]", "<LANGUAGE>ENG", "</SONRS>", "</SIGNONMSGSRSV1>", "</OFX>",
    };
    EXPECT_EQ(lines, expected);
}

// For this target the server time drops the milliseconds but keeps the offset, and the language
// becomes POR.
TEST_F(OfxDocumentTest, DominioContabilSignsOnInPortugueseWithoutMessage)
{
    TOFXParser::SetOFXVersion(ofxoptions::kDominioContabil);
    QStringList lines;
    TOFXParser::AddOFXHeader(lines);
    EXPECT_FALSE(lines.contains(QStringLiteral("<MESSAGE>OK")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<CODE>0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<LANGUAGE>POR")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<DTSERVER>20240305140709[-5]")));
}

// One row: the name given to SetEncoding and the ENCODING and CHARSET lines expected at header
// positions 4 and 5.
struct HeaderCase {
    const char* encoding;
    const char* encodingLine;
    const char* charsetLine;
};

class HeaderEncodingTest : public OfxWriterFixture, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderEncodingTest, NamesTheCharacterSetOfTheFile)
{
    const auto& c = GetParam();
    TOFXParser::SetEncoding(QString::fromLatin1(c.encoding));
    QStringList lines;
    TOFXParser::AddOFXHeader(lines);
    EXPECT_EQ(lines[4], QString::fromLatin1(c.encodingLine));
    EXPECT_EQ(lines[5], QString::fromLatin1(c.charsetLine));
}

INSTANTIATE_TEST_SUITE_P(Encodings, HeaderEncodingTest, ::testing::Values(
    HeaderCase{"Western", "ENCODING:USASCII", "CHARSET:1252"},
    HeaderCase{"Unicode", "ENCODING:UTF-8", "CHARSET:CSUNICODE"},
    HeaderCase{"Hebrew", "ENCODING:USASCII", "CHARSET:1255"},
    HeaderCase{"Japanese", "ENCODING:USASCII", "CHARSET:932"},
    // Names compare exactly; anything else is written as Western.
    HeaderCase{"unicode", "ENCODING:USASCII", "CHARSET:1252"},
    HeaderCase{"", "ENCODING:USASCII", "CHARSET:1252"}));

// The value is trimmed of blanks, tabs and line breaks, and no line is written when nothing is
// left. TransactionItemToOFX also escapes the ampersand, so R&D becomes R&amp;D.
TEST_F(OfxDocumentTest, ElementLinesAreTrimmedAndLeftOutWhenEmpty)
{
    QStringList lines;
    TOFXParser::AddOFXTag(lines, QStringLiteral("<TRNUID>"), QStringLiteral("  7 \t"));
    TOFXParser::AddOFXTag(lines, QStringLiteral("<MEMO>"), QStringLiteral(" \t\r\n "));
    TOFXParser::AddOFXTag(lines, QStringLiteral("<MEMO>"), QString());
    TOFXParser::TransactionItemToOFX(lines, QStringLiteral("<NAME>"), QStringLiteral(" R&D "));
    EXPECT_EQ(lines, (QStringList {QStringLiteral("<TRNUID>7"), QStringLiteral("<NAME>R&amp;D")}));
}

// One row: target position, the TDateTime to format, the clock's UTC offset in seconds (nullopt
// when it has none) and the expected text.
struct DateCase {
    int target;
    TDateTime date;
    std::optional<int> offsetSeconds;
    const char* expected;
};

class DateTextTest : public OfxWriterFixture, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateTextTest, FormatsForTheTargetWithTheLocalOffset)
{
    const auto& c = GetParam();
    // The clock keeps fixedNow but takes this row's offset; the previous clock returns when the
    // scope ends.
    const ScopedOFXClock clock(FixedOFXClock(fixedNow(), c.offsetSeconds));
    TOFXParser::SetOFXVersion(c.target);
    EXPECT_EQ(TOFXParser::OFXDateToStr(c.date), QString::fromLatin1(c.expected));
}

// Rows from statementDate are expected to carry 13:00 as their time, unlike those from EncodeDate.
const TDateTime kMarch1 = statementDate(2024, 3, 1);
constexpr int kHour = 3600;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Offsets are in seconds, so 5 * kHour + 1800 is +5.5 hours, written [5], and -(9 * kHour + 1800)
// is -9.5, written [-9]. For PeachTree and MS Money 99 a TDateTime of 0 is the day 18991230, while
// NaN, 1e20 and -1e9 become now. Position 42 lies past the eleven targets. 0.9999999 of a day
// gives 235959.000: the fraction of a second is dropped, not rounded into the next day. Year 999
// is padded to 0999.
INSTANTIATE_TEST_SUITE_P(Targets, DateTextTest, ::testing::Values(
    DateCase{ofxoptions::kRegularOFX, kMarch1, -5 * kHour, "20240301130000.000[-5]"},
    // Whole hours, truncated toward zero; more than twelve east is twelve.
    DateCase{ofxoptions::kRegularOFX, kMarch1, 5 * kHour + 1800, "20240301130000.000[5]"},
    DateCase{ofxoptions::kRegularOFX, kMarch1, -(9 * kHour + 1800), "20240301130000.000[-9]"},
    DateCase{ofxoptions::kRegularOFX, kMarch1, 13 * kHour, "20240301130000.000[12]"},
    DateCase{ofxoptions::kRegularOFX, kMarch1, 0, "20240301130000.000[0]"},
    DateCase{ofxoptions::kRegularOFX, kMarch1, std::nullopt, "20240301130000.000[0]"},
    DateCase{ofxoptions::kYNAB, kMarch1, -5 * kHour, "20240301130000.000[-5]"},
    DateCase{ofxoptions::kMSMoney99, kMarch1, -5 * kHour, "20240301130000"},
    DateCase{ofxoptions::kPeachTree, kMarch1, -5 * kHour, "20240301"},
    DateCase{ofxoptions::kDominioContabil, kMarch1, -5 * kHour, "20240301130000[-5]"},
    // A date rebuilt from its parts carries no time of day.
    DateCase{ofxoptions::kRegularOFX, EncodeDate(2024, 2, 29), -5 * kHour, "20240229000000.000[-5]"},
    // The empty date is now, except where dates carry no offset.
    DateCase{ofxoptions::kRegularOFX, 0, -5 * kHour, "20240305140709.000[-5]"},
    DateCase{ofxoptions::kXero, 0, -5 * kHour, "20240305140709.000[-5]"},
    DateCase{ofxoptions::kPeachTree, 0, -5 * kHour, "18991230"},
    DateCase{ofxoptions::kMSMoney99, 0, -5 * kHour, "18991230000000"},
    // A value that holds no date is written as now.
    DateCase{ofxoptions::kRegularOFX, kNaN, -5 * kHour, "20240305140709.000[-5]"},
    DateCase{ofxoptions::kRegularOFX, 1e20, -5 * kHour, "20240305140709.000[-5]"},
    DateCase{ofxoptions::kPeachTree, -1e9, -5 * kHour, "20240305"},
    // Positions outside the list behave like Regular OFX.
    DateCase{42, kMarch1, -5 * kHour, "20240301130000.000[-5]"},
    // The first and last days a date can hold keep every field's width.
    DateCase{ofxoptions::kRegularOFX, EncodeDate(1, 1, 1), -12 * kHour, "00010101000000.000[-12]"},
    DateCase{ofxoptions::kRegularOFX, EncodeDate(9999, 12, 31) + 0.9999999, -5 * kHour, "99991231235959.000[-5]"},
    DateCase{ofxoptions::kPeachTree, EncodeDate(999, 9, 9), -5 * kHour, "09990909"}));

// Dates repeat from row to row; a repeated date must still follow the
// offset of the clock and the pattern of the target at the time.
TEST_F(OfxDocumentTest, ARepeatedDateFollowsTheClockAndTheTarget)
{
    // The same date is formatted first under the fixture clock, then under a +3 clock and three
    // targets, and then again under the fixture clock, so nothing from an earlier call may be
    // reused.
    EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1), QStringLiteral("20240301130000.000[-5]"));
    {
        const ScopedOFXClock east(FixedOFXClock(fixedNow(), 3 * kHour));
        EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1), QStringLiteral("20240301130000.000[3]"));
        TOFXParser::SetOFXVersion(ofxoptions::kPeachTree);
        EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1), QStringLiteral("20240301"));
        TOFXParser::SetOFXVersion(ofxoptions::kDominioContabil);
        EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1), QStringLiteral("20240301130000[3]"));
        TOFXParser::SetOFXVersion(ofxoptions::kRegularOFX);
        // A caller's own pattern, here yyyy, still gets the offset appended for Regular OFX.
        EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1, QStringLiteral("yyyy")), QStringLiteral("2024[3]"));
    }
    EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1), QStringLiteral("20240301130000.000[-5]"));
    // Adding 1 to a TDateTime moves it one whole day.
    EXPECT_EQ(TOFXParser::OFXDateToStr(kMarch1 + 1), QStringLiteral("20240302130000.000[-5]"));
}

// The real system clock is used, so the expected offset is worked out from the system zone.
// Integer division truncates it toward zero, and it is capped at 12 as in the table.
TEST_F(OfxDocumentTest, SystemClockGivesTheSystemZoneOffset)
{
    const ScopedOFXClock clock(SystemOFXClock());
    const int offsetHours = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 3600;
    const QString text = TOFXParser::OFXDateToStr(kMarch1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("[%1]").arg(std::min(offsetHours, 12)))) << text.toStdString();
}

// Under the default Western encoding, accents are folded and the tab becomes a space; the other
// encodings return the text unchanged, tab included.
TEST_F(OfxDocumentTest, NormalizeAsciiFoldsOnlyForWestern)
{
    const QString text = QStringLiteral("Café\tCrème");
    EXPECT_EQ(TOFXParser::NormalizeASCII(text), QStringLiteral("Cafe Creme"));
    for (const QString& encoding : {ofxoptions::kUnicode, ofxoptions::kHebrew, ofxoptions::kJapanese}) {
        TOFXParser::SetEncoding(encoding);
        EXPECT_EQ(TOFXParser::NormalizeASCII(text), text) << encoding.toStdString();
    }
}

}  // namespace
