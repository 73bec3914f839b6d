/*
 * Checks the statement-transaction records that TOFXParser::AddTransaction writes, one record per
 * record() call, using the fixture's fixed clock, locale and account. Parameterised tables cover
 * type, amount, check number, filling of an empty payee or memo, and text cleaning per encoding
 * and target. Single tests pin the whole record, the user date and the two ways of making a
 * reference. The reference tests depend on state the writer keeps between calls. With counting
 * references, a counter carries on across documents until ResetSettings. With deterministic
 * references, values are kept unique within one document begun by AddOFXHeader.
 */
#include "ofxfixture.h"

#include "output/ofxoptions.h"
#include "output/ofxtext.h"

#include <limits>

namespace {

using OfxTransactionTest = OfxWriterFixture;

// Every record below is posted on this date. The writer prints it as 20240301130000.000 followed
// by the fixture clock's offset, [-5].
const TDateTime kMarch1 = statementDate(2024, 3, 1);

struct TypeCase {
    double amount;
    const char* checkNum;
    int target;
    const char* trnType;
    const char* trnAmt;
    const char* checkNumber;   // nullptr: no CHECKNUM
};

class TransactionTypeTest : public OfxWriterFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TransactionTypeTest, TypeAmountAndCheckNumber)
{
    const auto& c = GetParam();
    TOFXParser::SetOFXVersion(c.target);
    const QStringList lines = record(transaction(kMarch1, c.amount, QStringLiteral("Payee"), QString(),
                                                 QString::fromLatin1(c.checkNum)));
    EXPECT_EQ(valueOf(lines, "<TRNTYPE>"), QString::fromLatin1(c.trnType));
    EXPECT_EQ(valueOf(lines, "<TRNAMT>"), QString::fromLatin1(c.trnAmt));
    EXPECT_EQ(valueOf(lines, "<CHECKNUM>"),
              c.checkNumber ? std::optional<QString>(QString::fromLatin1(c.checkNumber)) : std::nullopt);
}

// Zero and negative amounts without a check number are DEBIT, and positive ones are CREDIT. A
// check number makes a negative amount CHECK, except under the second target listed, which writes
// DEBIT but still writes the number. Amounts round to two places, so 1234567.891 gives 1234567.89.
// A check number keeps its first 12 characters, so the 16-digit one becomes 123456789012. NaN is
// written as 0.00.
INSTANTIATE_TEST_SUITE_P(Cases, TransactionTypeTest, ::testing::Values(
    TypeCase{0, "", ofxoptions::kRegularOFX, "DEBIT", "0.00", nullptr},
    TypeCase{-12.5, "", ofxoptions::kRegularOFX, "DEBIT", "-12.50", nullptr},
    TypeCase{1234567.891, "", ofxoptions::kRegularOFX, "CREDIT", "1234567.89", nullptr},
    // Rounds to zero: written without a sign.
    TypeCase{-0.001, "", ofxoptions::kRegularOFX, "DEBIT", "0.00", nullptr},
    TypeCase{-40, "101", ofxoptions::kRegularOFX, "CHECK", "-40.00", "101"},
    TypeCase{-40, "101", ofxoptions::kXero, "DEBIT", "-40.00", "101"},
    TypeCase{25, "101", ofxoptions::kRegularOFX, "CREDIT", "25.00", "101"},
    TypeCase{-40, "1234567890123456", ofxoptions::kRegularOFX, "CHECK", "-40.00", "123456789012"},
    // A blank check number is none.
    TypeCase{-40, "  ", ofxoptions::kRegularOFX, "DEBIT", "-40.00", nullptr},
    TypeCase{std::numeric_limits<double>::quiet_NaN(), "", ofxoptions::kRegularOFX, "DEBIT", "0.00", nullptr}));

TEST_F(OfxTransactionTest, WritesTheWholeRecord)
{
    // The element order is fixed: type, posting date, amount, reference, check number, name, memo.
    // The reference is R, then the clock's local reading 20240305140709123, then the counter,
    // which is 1 for the test's first record.
    const QStringList expected {
        "<STMTTRN>", "<TRNTYPE>CHECK", "<DTPOSTED>20240301130000.000[-5]", "<TRNAMT>-40.00",
        "<FITID>R202403051407091231", "<CHECKNUM>512", "<NAME>Landlord", "<MEMO>March rent", "</STMTTRN>",
    };
    EXPECT_EQ(record(transaction(kMarch1, -40, "Landlord", "March rent", "512")), expected);
}

TEST_F(OfxTransactionTest, ADayOfPurchaseApartFromPostingIsWrittenAsTheUserDate)
{
    // Bought on 28 February, posted on 1 March: DTUSER, right after
    // DTPOSTED as the record's order wants it, at the posting's time of day.
    TParsedTransaction* bought = transaction(kMarch1, -40, "Bookshop", "", "");
    // 2024 is a leap year, so two days before 1 March is 28 February, not 27.
    bought->SetUserDateDays(-2);
    const QStringList lines = record(bought);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], "<DTPOSTED>20240301130000.000[-5]");
    EXPECT_EQ(lines[3], "<DTUSER>20240228130000.000[-5]");

    // The same day, or none printed: no user date.
    EXPECT_FALSE(record(transaction(kMarch1, -40, "Bookshop", "", "")).join(u' ').contains("DTUSER"));
}

TEST_F(OfxTransactionTest, AmountUsesTheDecimalSeparatorInEffect)
{
    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    const ScopedFormatSettings format(comma);
    // -12.5 comes out as -12,50: the separator in effect replaces the point, and both decimals are
    // kept.
    EXPECT_EQ(valueOf(record(transaction(kMarch1, -12.5, "A")), "<TRNAMT>"), QStringLiteral("-12,50"));
}

struct FillCase {
    bool duplicate;
    const char16_t* payee;
    const char16_t* memo;
    const char16_t* checkNum;
    const char16_t* name;      // nullptr: no NAME
    const char16_t* writtenMemo;  // nullptr: no MEMO
};

std::optional<QString> optionalText(const char16_t* text)
{
    return text ? std::optional<QString>(QString::fromUtf16(text)) : std::nullopt;
}

class PayeeMemoFillTest : public OfxWriterFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PayeeMemoFillTest, FillsAnEmptyPayeeOrMemoOnlyWhenAsked)
{
    const auto& c = GetParam();
    // With the option on, an empty payee is taken from the memo, the check number or the words No
    // Payee, and an empty memo is taken from the payee. With the option off, nothing is filled.
    TOFXParser::SetPayeeMemoDuplicate(c.duplicate);
    const QStringList lines = record(transaction(kMarch1, -10, QString::fromUtf16(c.payee),
                                                 QString::fromUtf16(c.memo), QString::fromUtf16(c.checkNum)));
    EXPECT_EQ(valueOf(lines, "<NAME>"), optionalText(c.name));
    EXPECT_EQ(valueOf(lines, "<MEMO>"), optionalText(c.writtenMemo));
}

// In the fourth row the payee made from the memo loses the text before the name, and '#' becomes a
// blank, which leaves two blanks before 12. When a check number is present, an empty side stays
// unwritten.
INSTANTIATE_TEST_SUITE_P(Cases, PayeeMemoFillTest, ::testing::Values(
    FillCase{true, u"Store", u"", u"", u"Store", u"Store"},
    FillCase{true, u"", u"", u"512", u"CHECK 512", nullptr},
    FillCase{true, u"", u"", u"", u"No Payee", nullptr},
    // A payee made from the memo is the cleaned memo.
    FillCase{true, u"", u"Debit Card Purchase at WALMART #12", u"", u"WALMART  12",
             u"Debit Card Purchase at WALMART #12"},
    // A check with only one of the two keeps the other empty.
    FillCase{true, u"Store", u"", u"77", u"Store", nullptr},
    FillCase{true, u"", u"Rent", u"77", nullptr, u"Rent"},
    // Blanks are no text.
    FillCase{true, u"  ", u"\t", u"", u"No Payee", nullptr},
    FillCase{false, u"", u"", u"", nullptr, nullptr},
    FillCase{false, u"Store", u"", u"", u"Store", nullptr}));

struct TextCase {
    const char* encoding;
    int target;
    const char16_t* payee;
    const char16_t* memo;
    const char16_t* name;
    const char16_t* writtenMemo;
};

class PayeeMemoTextTest : public OfxWriterFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PayeeMemoTextTest, PreparesTheTextsForTheFile)
{
    const auto& c = GetParam();
    TOFXParser::SetEncoding(QString::fromLatin1(c.encoding));
    TOFXParser::SetOFXVersion(c.target);
    const QStringList lines = record(transaction(kMarch1, -10, QString::fromUtf16(c.payee), QString::fromUtf16(c.memo)));
    EXPECT_EQ(valueOf(lines, "<NAME>"), optionalText(c.name));
    EXPECT_EQ(valueOf(lines, "<MEMO>"), optionalText(c.writtenMemo));
}

// Western folds accents to ASCII and turns a tab into a blank; Unicode keeps both. Each CR and
// each LF becomes one blank. In the third cut row the 31-character payee escapes to 35 characters:
// 29 letters, &amp; at positions 30 to 34, then B. A cut at 32 would fall inside the entity, so
// the whole entity goes and 29 characters remain.
INSTANTIATE_TEST_SUITE_P(Cases, PayeeMemoTextTest, ::testing::Values(
    TextCase{"Western", ofxoptions::kRegularOFX, u"Café", u"a\tb", u"Cafe", u"a b"},
    TextCase{"Unicode", ofxoptions::kRegularOFX, u"Café", u"a\tb", u"Café", u"a\tb"},
    TextCase{"Hebrew", ofxoptions::kRegularOFX, u"שלום", u"x", u"שלום", u"x"},
    // Line breaks never split an element line.
    TextCase{"Unicode", ofxoptions::kRegularOFX, u"A\r\nB", u"C\nD", u"A  B", u"C D"},
    TextCase{"Western", ofxoptions::kRegularOFX, u"Rent<br>May", u"<b>bold</b>", u"RentMay", u"bbold/b"},
    TextCase{"Western", ofxoptions::kRegularOFX, u"AT&T", u"Tom & Jerry &amp;", u"AT&amp;T",
             u"Tom &amp; Jerry &amp;amp;"},
    // Cut to 32 characters (YNAB: 255), never inside an entity.
    TextCase{"Western", ofxoptions::kRegularOFX, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", u"m",
             u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", u"m"},
    TextCase{"Western", ofxoptions::kYNAB, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", u"m",
             u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", u"m"},
    TextCase{"Western", ofxoptions::kRegularOFX, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012&B", u"m",
             u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012", u"m"},
    TextCase{"Unicode", ofxoptions::kRegularOFX, u"  Store  ", u"  Memo  ", u"Store", u"Memo"},
    // The name is left out when the memo begins with it.
    TextCase{"Western", ofxoptions::kDominioContabil, u"ABC", u"ABC LTDA", nullptr, u"ABC LTDA"},
    TextCase{"Western", ofxoptions::kDominioContabil, u"ABC", u"XABC", u"ABC", u"XABC"},
    TextCase{"Western", ofxoptions::kRegularOFX, u"ABC", u"ABC LTDA", u"ABC", u"ABC LTDA"}));

TEST_F(OfxTransactionTest, MemoIsCutToTheMemoLimit)
{
    // Escaping makes this 254 m, &amp;, x. A cut at 255 would end on the ampersand, so the entity
    // is dropped and 254 m remain.
    const QString memo = QString(254, u'm') + QStringLiteral("&x");
    const QStringList lines = record(transaction(kMarch1, -1, QStringLiteral("P"), QString(300, u'm')));
    EXPECT_EQ(valueOf(lines, "<MEMO>"), QString(255, u'm'));
    // An ampersand at the limit goes whole.
    EXPECT_EQ(valueOf(record(transaction(kMarch1, -1, QStringLiteral("P"), memo)), "<MEMO>"), QString(254, u'm'));
}

TEST_F(OfxTransactionTest, DominioContabilNumbersEveryRecordByDateAndRow)
{
    // Under this target the check number is made from the posting date as yyyyMMdd followed by the
    // row, here 20240301 and 7. The posting date is written without milliseconds.
    TOFXParser::SetOFXVersion(ofxoptions::kDominioContabil);
    TParsedTransaction* t = transaction(kMarch1, -10, QStringLiteral("A"));
    // Replaces the row that transaction() numbered from the account's size, so the generated check
    // number ends in 7.
    t->SetRow(7);
    const QStringList lines = record(t);
    EXPECT_EQ(valueOf(lines, "<CHECKNUM>"), QStringLiteral("202403017"));
    EXPECT_EQ(valueOf(lines, "<DTPOSTED>"), QStringLiteral("20240301130000[-5]"));
}

// The references of one document, as the window writes them.
QStringList documentFitids(const QList<TParsedTransaction*>& transactions)
{
    QStringList lines;
    // Only the header's effect on the writer matters here, not its lines. Each call is one
    // document, and the deterministic-reference tests below rely on that.
    TOFXParser::AddOFXHeader(lines);
    QStringList fitids;
    for (const TParsedTransaction* t : transactions)
        fitids << *OfxWriterFixture::valueOf(OfxWriterFixture::record(t), "<FITID>");
    return fitids;
}

TEST_F(OfxTransactionTest, UniqueReferencesCountOnAcrossDocuments)
{
    const QList<TParsedTransaction*> list {transaction(kMarch1, -1, "A"), transaction(kMarch1, -1, "A")};
    // The counter goes on from the first document: 1 and 2, then 3 and 4 in the next, instead of
    // restarting.
    EXPECT_EQ(documentFitids(list), (QStringList {"R202403051407091231", "R202403051407091232"}));
    EXPECT_EQ(documentFitids(list), (QStringList {"R202403051407091233", "R202403051407091234"}));
    TOFXParser::ResetSettings();
    EXPECT_EQ(documentFitids(list).first(), QStringLiteral("R202403051407091231"));
}

// References in a row mostly read the same millisecond; each must still
// carry the moment and the local offset of its own reading.
TEST_F(OfxTransactionTest, UniqueReferencesFollowEveryClockReading)
{
    const TParsedTransaction* t = transaction(kMarch1, -1, "A");
    const auto fitid = [t](const QDateTime& now) {
        // Each reading installs its own fixed clock for one record, so the reference shows that
        // reading rather than the fixture's.
        const ScopedOFXClock clock(FixedOFXClock(now, kFiveHoursWest));
        return *valueOf(record(t), "<FITID>");
    };
    const QDateTime utc(QDate(2024, 3, 5), QTime(19, 7, 9, 123), Qt::UTC);
    EXPECT_EQ(fitid(utc.toOffsetFromUtc(-5 * 3600)), QStringLiteral("R202403051407091231"));
    EXPECT_EQ(fitid(utc.toOffsetFromUtc(-5 * 3600)), QStringLiteral("R202403051407091232"));
    // The same instant one hour further east, then one millisecond later.
    EXPECT_EQ(fitid(utc.toOffsetFromUtc(-4 * 3600)), QStringLiteral("R202403051507091233"));
    // One millisecond later reads 124 and the counter is at 4, so the two run together as 1244.
    EXPECT_EQ(fitid(utc.addMSecs(1).toOffsetFromUtc(-4 * 3600)), QStringLiteral("R202403051507091244"));
    // An invalid reading is written as the zero date and time shown, and still takes counter 5.
    EXPECT_EQ(fitid(QDateTime()), QStringLiteral("R189912300000000005"));
    // Going back to the first reading does not restart the counter; it moves on to 6.
    EXPECT_EQ(fitid(utc.toOffsetFromUtc(-5 * 3600)), QStringLiteral("R202403051407091236"));
}

TEST_F(OfxTransactionTest, DeterministicReferenceHashesDateAmountAndPayeeAsWritten)
{
    // With deterministic references the FITID is R followed by the decimal Fnv1a32 hash of the
    // written posting date, the amount and the payee, in place of clock and counter.
    TOFXParser::SetDeterministicReference(true);
    const QString payee = QStringLiteral("Tom & Jerry's Coffee Roasters of Springfield");
    const QStringList fitids = documentFitids({transaction(kMarch1, -4.5, payee)});
    // The payee as written: escaped, cut to 32, then its first 30 in capitals.
    const QByteArray key = "20240301130000.000[-5]-4.50TOM &AMP; JERRY'S COFFEE ROAST";
    // The escaped payee, cut at 32, ends at Roaster. Its first 30 characters end at Roast, and in
    // capitals they follow 20240301130000.000[-5] and -4.50 in the key.
    EXPECT_EQ(fitids, QStringList {QStringLiteral("R%1").arg(ofxtext::Fnv1a32(key))});
}

TEST_F(OfxTransactionTest, DeterministicReferencesRepeatAndNeverCollideInOneDocument)
{
    TOFXParser::SetDeterministicReference(true);
    TParsedTransaction* coffee = transaction(kMarch1, -4.5, QStringLiteral("Coffee"));
    TParsedTransaction* secondCoffee = transaction(kMarch1, -4.5, QStringLiteral("Coffee"));
    TParsedTransaction* bagel = transaction(kMarch1, -3, QStringLiteral("Bagel"));
    const QList<TParsedTransaction*> list {coffee, bagel, secondCoffee};

    const QStringList first = documentFitids(list);
    // The two identical coffee records in one document still get two different references, so
    // there are three in all.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 3);
    // The same statement converted again gives the same references.
    EXPECT_EQ(documentFitids(list), first);
    // A lone coffee keeps the plain hash of date, amount and payee.
    EXPECT_EQ(documentFitids({coffee}), QStringList {first[0]});
    // Alone in its own document, the second coffee also gets the plain hash. What set it apart
    // applies only when it shares a document with an identical record.
    EXPECT_EQ(documentFitids({secondCoffee}), QStringList {first[0]});
}

TEST_F(OfxTransactionTest, TheInstitutionsOwnReferenceIsWrittenAsIs)
{
    TParsedTransaction* t = transaction(kMarch1, -1, QStringLiteral("A"));
    // The institution's reference is trimmed and its ampersand escaped, and is written in place of
    // a generated one.
    t->SetReference(QStringLiteral(" 0xA1&B "));
    EXPECT_EQ(valueOf(record(t), "<FITID>"), QStringLiteral("0xA1&amp;B"));
}

// Plain payees, memos and check numbers take a shorter way than the full
// text rule. "<>" added at the end forces the full rule and is removed by
// it, so each text must give the same record with and without it.
class PlainTextShortcutTest : public OfxWriterFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlainTextShortcutTest, GivesWhatTheFullRuleGives)
{
    const auto texts = [](const QStringList& lines) {
        return QStringList {valueOf(lines, "<NAME>").value_or(QString()), valueOf(lines, "<MEMO>").value_or(QString()),
                            valueOf(lines, "<CHECKNUM>").value_or(QString())};
    };
    // The cases include blanks to trim, a payee with a blank just past 32, texts over 255,
    // punctuation without & < >, DEL, an accent, digits, an ampersand and a tab.
    const QStringList cases {QStringLiteral("BLUE HERON CAFE"), QStringLiteral("  padded \t"),
                             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 789"), QString(300, u'x') + u' ',
                             QStringLiteral(" ") + QString(254, u'y') + QStringLiteral("  z"), QString(),
                             QStringLiteral("   "), QStringLiteral("~!@#$%^*()_+{}|:\"?`-=[]\\;',./"),
                             QStringLiteral("a\x7F" "b"), QStringLiteral("Caf\u00E9"), QStringLiteral("1234"),
                             QStringLiteral("R&D"), QStringLiteral("x\ty")};
    TOFXParser::SetEncoding(QString::fromLatin1(GetParam()));
    // Both targets are run because the name limit differs between them.
    for (const int target : {ofxoptions::kRegularOFX, ofxoptions::kYNAB}) {
        TOFXParser::SetOFXVersion(target);
        for (const QString& text : cases) {
            const QString forced = text + QStringLiteral("<>");
            EXPECT_EQ(texts(record(transaction(kMarch1, -1, text, text, text))),
                      texts(record(transaction(kMarch1, -1, forced, forced, forced))))
                << text.toStdString();
            // A second pair leaves the memo empty, so records with only a payee are also compared
            // both ways.
            EXPECT_EQ(texts(record(transaction(kMarch1, -1, text, QString()))),
                      texts(record(transaction(kMarch1, -1, forced, QString()))))
                << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, PlainTextShortcutTest, ::testing::Values("Western", "Unicode", "Hebrew"));

// Texts from broken PDFs still give one well-formed record: every line one
// tag, no line break inside a value.
TEST_F(OfxTransactionTest, AnyTextGivesAWellFormedRecord)
{
    // 100000 ampersands escape to 500000 characters. They are followed by an unpaired high
    // surrogate, a CRLF, a start tag and a control character.
    const QString hostile = QString(100000, u'&') + QChar(0xD800) + QStringLiteral("\r\n<STMTTRN>\x01");
    for (const QString& encoding : ofxoptions::EncodingNames()) {
        TOFXParser::SetEncoding(encoding);
        // The same text goes into payee, memo and check number, with an infinite date and a 1e300
        // amount, once for each encoding listed.
        TParsedTransaction* t = transaction(std::numeric_limits<double>::infinity(), 1e300, hostile, hostile, hostile);
        const QStringList lines = record(t);
        EXPECT_EQ(lines.count(QStringLiteral("<STMTTRN>")), 1);
        for (const QString& line : lines) {
            EXPECT_TRUE(line.startsWith(u'<')) << line.left(40).toStdString();
            EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
            // No < after the first character means that neither a tag nor a bracket from the text
            // survives inside a value.
            EXPECT_FALSE(line.mid(1).contains(u'<'));
        }
        // The dereferences expect NAME and MEMO to be written even for this text.
        EXPECT_LE(valueOf(lines, "<NAME>")->size(), 32);
        EXPECT_LE(valueOf(lines, "<MEMO>")->size(), 255);
    }
}

}  // namespace
