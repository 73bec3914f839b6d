// Whole documents, written as the window writes them and read back by the
// reference reader: every target, account kind and encoding must give a
// file it reads without error and with every record.

#include "ofxfixture.h"

#include "common/ofxcheck.h"
#include "output/ofxfile.h"
#include "output/ofxoptions.h"

#include <QTemporaryDir>

#include <tuple>

namespace {

// Texts each encoding can hold; Western folds what its code page lacks.
QString sampleText(const QString& encoding)
{
    // The last return serves Western and any other name. It mixes in characters that no Western
    // code page holds, and EncodeOFXLines rejects those, so the save only passes if the writer has
    // already changed them.
    if (encoding == ofxoptions::kUnicode)
        return QStringLiteral("Café 東京 שלום \U0001F600");
    if (encoding == ofxoptions::kHebrew)
        return QStringLiteral("שלום ₪");
    if (encoding == ofxoptions::kJapanese)
        return QStringLiteral("東京 ｶﾌｪ");
    return QStringLiteral("Café Crème ﬁ 東京 שלום");
}

using DocumentParam = std::tuple<int, const char*, QString>;  // target, account type, encoding

// Each instance writes one whole document for a single target, account kind and encoding, filling
// the fixture's account in the test itself.
class OfxDumpTest : public OfxWriterFixture, public ::testing::WithParamInterface<DocumentParam> {
protected:
    void fillStatement(const QString& encoding)
    {
        const TDateTime march1 = statementDate(2024, 3, 1);
        // The ampersands and the <br> must reach the file escaped, or the reader rejects it.
        transaction(march1, -45.1, QStringLiteral("AT&T WIRELESS"), QStringLiteral("Tom & Jerry<br>bill"));
        // Two identical rows still need distinct FITIDs, which the test counts.
        transaction(march1, -4.5, QStringLiteral("Coffee"), QStringLiteral("latte"));
        transaction(march1, -4.5, QStringLiteral("Coffee"), QStringLiteral("latte"));
        transaction(statementDate(2024, 3, 2), -40, QString(), QString(), QStringLiteral("1001"));
        // The memo is 300 letters plus an ampersand, longer than the 255 default limit, with the
        // ampersand past that limit.
        transaction(statementDate(2024, 3, 3), 1250, QStringLiteral("PAYROLL ACME & SONS INCORPORATED&CO"),
                    QString(300, u'm') + QStringLiteral("&"));
        transaction(statementDate(2024, 3, 4), 0, QString(), QStringLiteral("Debit Card Purchase at SHOP #12\tX"));
        // EncodeDate gives midnight, unlike statementDate. Both name and memo carry the encoding's
        // own sample text.
        transaction(EncodeDate(2024, 3, 5), -12.34, sampleText(encoding), sampleText(encoding));
        transaction(statementDate(2024, 3, 6), -1, QString(), QString());
        // A card purchase posted two days after it was made: DTUSER.
        transaction(statementDate(2024, 3, 7), -19.99, QStringLiteral("Bookshop"), QString())->SetUserDateDays(-2);
    }

    // The calls the window makes for one pass over one account.
    QStringList document(int target)
    {
        // Order: file header, message-set opening, account block or blocks, message-set closing,
        // the security list for investment kinds only, then the OFX footer.
        QStringList lines;
        TOFXParser::AddOFXHeader(lines);
        TParsedAccount* A = account();
        TOFXParser::AddAccountTypeHeader(lines, A);
        // Ariett gets an account header and footer around each row, so each transaction sits in
        // its own statement.
        if (target == ofxoptions::kAriett) {
            for (const TParsedTransaction* t : A->Transactions()) {
                TOFXParser::AddAccountHeader(lines, A);
                TOFXParser::AddTransaction(lines, t);
                TOFXParser::AddAccountFooter(lines, A);
            }
        } else {
            TOFXParser::AddAccountHeader(lines, A);
            for (const TParsedTransaction* t : A->Transactions())
                TOFXParser::AddTransaction(lines, t);
            TOFXParser::AddAccountFooter(lines, A);
        }
        TOFXParser::AddAccountTypeFooter(lines, A);
        // The kind is read from the default type setting, which is where these tests set it.
        if (TParsedAccount::GetAccountType(TOFXParser::GetDefaultAccountType()) == TParsedAccount::kInvestmentAccount)
            TOFXParser::OFXSecurities(lines, {});
        TOFXParser::AddOFXFooter(lines);
        return lines;
    }
};

TEST_P(OfxDumpTest, TheReferenceReaderReadsEveryRecord)
{
    const auto& [target, accountType, encoding] = GetParam();
    TOFXParser::SetOFXVersion(target);
    TOFXParser::SetDefaultAccountType(QString::fromLatin1(accountType));
    TOFXParser::SetEncoding(encoding);
    TOFXParser::SetBalance(1234.5);
    TOFXParser::SetBranchID(QStringLiteral("0042"));
    TOFXParser::SetDeterministicReference(true);
    fillStatement(encoding);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.ofx"));
    QString error;
    // The encoding passed here is the one already given to SetEncoding, which chose the header's
    // CHARSET line.
    ASSERT_TRUE(WriteOFXLines(path, document(target), encoding, &error)) << error.toStdString();

    // runOfxDump reads the file with the reference reader. ok() is false when reading failed, and
    // describe() is printed to explain it.
    const OfxDumpResult dump = runOfxDump(path);
    ASSERT_TRUE(dump.ok()) << dump.describe().toStdString();
    const int count = int(account()->Transactions().size());
    EXPECT_EQ(dump.transactions, count);
    // Counting unique FITIDs catches the two identical coffee rows sharing one reference.
    EXPECT_EQ(QSet<QString>(dump.fitids.begin(), dump.fitids.end()).size(), count) << dump.fitids.join(u' ').toStdString();
    // The escaped ampersand reads back as one.
    if (target != ofxoptions::kDominioContabil)
        EXPECT_TRUE(dump.names.contains(QStringLiteral("AT&T WIRELESS"))) << dump.names.join(u'|').toStdString();
}

// Target 3 with CREDIT CARD gives target3_CREDIT_CARD_ followed by the encoding name. Spaces
// become underscores because gtest names allow only letters, digits and underscores.
std::string documentName(const ::testing::TestParamInfo<DocumentParam>& info)
{
    const auto& [target, accountType, encoding] = info.param;
    QString name = QStringLiteral("target%1_%2_%3").arg(target).arg(QLatin1String(accountType), encoding);
    name.replace(u' ', u'_');
    return name.toStdString();
}

// Range(0, 11) covers positions 0 to 10, crossed with three kinds and every encoding name.
INSTANTIATE_TEST_SUITE_P(Documents, OfxDumpTest,
    ::testing::Combine(::testing::Range(0, 11),
                       ::testing::Values("CHECKING", "CREDIT CARD", "INVESTMENT"),
                       ::testing::ValuesIn(ofxoptions::EncodingNames())),
    documentName);

using OfxDumpUniqueReferenceTest = OfxWriterFixture;

// Five identical rows are written without SetDeterministicReference, and the reader must still see
// five different FITIDs.
TEST_F(OfxDumpUniqueReferenceTest, GeneratedReferencesAreReadAsDistinct)
{
    for (int i = 0; i < 5; ++i)
        transaction(statementDate(2024, 3, 1), -4.5, QStringLiteral("Coffee"));
    QStringList lines;
    TOFXParser::AddOFXHeader(lines);
    TOFXParser::AddAccountTypeHeader(lines, account());
    TOFXParser::AddAccountHeader(lines, account());
    for (const TParsedTransaction* t : account()->Transactions())
        TOFXParser::AddTransaction(lines, t);
    TOFXParser::AddAccountFooter(lines, account());
    TOFXParser::AddAccountTypeFooter(lines, account());
    TOFXParser::AddOFXFooter(lines);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statement.ofx"));
    ASSERT_TRUE(WriteOFXLines(path, lines, TOFXParser::GetEncoding()));
    const OfxDumpResult dump = runOfxDump(path);
    ASSERT_TRUE(dump.ok()) << dump.describe().toStdString();
    EXPECT_EQ(QSet<QString>(dump.fitids.begin(), dump.fitids.end()).size(), 5);
}

// The checker itself must see what breaks importers.
TEST(OfxDumpCheckTest, ReportsABareAmpersandAndAMissingEndTag)
{
    // A hand-written minimal bank document that the reader accepts. Two copies then each break one
    // thing, and the checker must fail on each.
    QTemporaryDir dir;
    const QStringList good {
        "OFXHEADER:100", "DATA:OFXSGML", "VERSION:102", "SECURITY:NONE", "ENCODING:USASCII", "CHARSET:1252",
        "COMPRESSION:NONE", "OLDFILEUID:NONE", "NEWFILEUID:NONE", "", "<OFX>", "<SIGNONMSGSRSV1>", "<SONRS>",
        "<STATUS>", "<CODE>0", "<SEVERITY>INFO", "</STATUS>", "<DTSERVER>20240101", "<LANGUAGE>ENG", "</SONRS>",
        "</SIGNONMSGSRSV1>", "<BANKMSGSRSV1>", "<STMTTRNRS>", "<TRNUID>0", "<STATUS>", "<CODE>0",
        "<SEVERITY>INFO", "</STATUS>", "<STMTRS>", "<CURDEF>USD", "<BANKACCTFROM>", "<BANKID>1", "<ACCTID>2",
        "<ACCTTYPE>CHECKING", "</BANKACCTFROM>", "<BANKTRANLIST>", "<DTSTART>20240101", "<DTEND>20240101",
        "<STMTTRN>", "<TRNTYPE>DEBIT", "<DTPOSTED>20240101", "<TRNAMT>-1.00", "<FITID>1", "<NAME>A &amp; B",
        "</STMTTRN>", "</BANKTRANLIST>", "<LEDGERBAL>", "<BALAMT>0.00", "<DTASOF>20240101", "</LEDGERBAL>",
        "</STMTRS>", "</STMTTRNRS>", "</BANKMSGSRSV1>", "</OFX>",
    };
    const QString path = dir.filePath(QStringLiteral("check.ofx"));
    ASSERT_TRUE(WriteOFXLines(path, good, QStringLiteral("Western")));
    const OfxDumpResult read = runOfxDump(path);
    ASSERT_TRUE(read.ok()) << read.describe().toStdString();
    EXPECT_EQ(read.names, QStringList {QStringLiteral("A & B")});

    QStringList bareAmpersand = good;
    // Only the NAME line changes, to a bare ampersand; everything else stays valid.
    bareAmpersand.replace(good.indexOf(QStringLiteral("<NAME>A &amp; B")), QStringLiteral("<NAME>A &B"));
    ASSERT_TRUE(WriteOFXLines(path, bareAmpersand, QStringLiteral("Western")));
    EXPECT_FALSE(runOfxDump(path).ok());

    QStringList missingEndTag = good;
    // Dropping the single </STMTTRN> leaves the transaction open when BANKTRANLIST closes.
    missingEndTag.removeAll(QStringLiteral("</STMTTRN>"));
    ASSERT_TRUE(WriteOFXLines(path, missingEndTag, QStringLiteral("Western")));
    EXPECT_FALSE(runOfxDump(path).ok());
}

}  // namespace
