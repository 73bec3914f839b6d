/*
 * Checks how TMainSettings values travel through TStorage into an ini file in a temporary folder
 * and back. The cases cover the values read when no file exists, a full write followed by a read,
 * stored texts that match no choice or number, and the first-run mark. Each fixture test starts
 * with its own empty folder, whose file SetUp assigns to the storage before any read or write. The
 * SelectEntry and SelectIndex helpers are tested on their own, without the fixture.
 */
#include "app/mainsettings.h"

#include "settings/storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MainSettingsTest : public ::testing::Test {
protected:
    // ASSERT inside SetUp stops the test when the storage cannot take the file, so no test body
    // runs against an unassigned storage.
    void SetUp() override { ASSERT_TRUE(m_storage.AssignFile(m_dir.filePath(QStringLiteral("Brisvel.ini")))); }

    // Reads the whole ini file as UTF-8 text, for checks on the raw file rather than through the
    // storage.
    QString fileText() const
    {
        QFile file(m_dir.filePath(QStringLiteral("Brisvel.ini")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Declared before m_storage, so the folder exists when the storage is built and is removed
    // only after the storage is destroyed.
    QTemporaryDir m_dir;
    TStorage m_storage;
};

TEST_F(MainSettingsTest, MissingFileReadsTheDefaults)
{
    // Nothing is stored yet, so every field comes from the defaults; the second argument supplies
    // the language, as the first check shows.
    const TMainSettings s = ReadMainSettings(m_storage, QStringLiteral("en"));
    EXPECT_EQ(s.language, QStringLiteral("en"));
    EXPECT_EQ(s.encoding, QStringLiteral("Western"));
    EXPECT_EQ(s.inputDateFormat, QStringLiteral("M/D/Y"));
    EXPECT_EQ(s.defaultAccountType, QStringLiteral("CHECKING"));
    EXPECT_EQ(s.defaultAccountNumber, QStringLiteral("10000001"));
    EXPECT_EQ(s.defaultCurrency, QStringLiteral("USD"));
    EXPECT_TRUE(s.payeeMemoDuplicate);
    EXPECT_TRUE(s.creditCardDetection);
    EXPECT_FALSE(s.deterministicReference);
    EXPECT_FALSE(s.openAfterSave);
    EXPECT_FALSE(s.formWidth.has_value());
    // Nothing has marked the install, so a fresh file counts as a first run.
    EXPECT_TRUE(IsFirstRun(m_storage));
}

TEST_F(MainSettingsTest, WrittenSettingsReadBackTheSame)
{
    TMainSettings s;
    s.inputDateFormat = QStringLiteral("D/M/Y");
    s.loadPath = QStringLiteral("/home/u/stmt.pdf");
    s.encoding = QStringLiteral("Unicode");
    s.defaultAccountType = QStringLiteral("MONEYMRKT");
    s.defaultBankID = QStringLiteral("000123456");
    s.defaultAccountNumber = QStringLiteral("99-1");
    s.branchNumber = QStringLiteral("7");
    s.payeeMemoDuplicate = false;
    s.defaultCurrency = QStringLiteral("EUR");
    s.deterministicReference = true;
    s.ofxVersion = QStringLiteral("YNAB");
    s.openAfterSave = true;
    s.formTop = 10;
    s.formLeft = 20;
    s.formWidth = 800;
    s.formHeight = 600;
    // Zero entries are kept as zero through the round trip.
    s.columnWidths = {0, 90, 0, 0, 0, 240};
    ASSERT_TRUE(WriteMainSettings(m_storage, s));

    // Read this time without a language argument.
    const TMainSettings r = ReadMainSettings(m_storage);
    EXPECT_EQ(r.inputDateFormat, s.inputDateFormat);
    EXPECT_EQ(r.loadPath, s.loadPath);
    EXPECT_EQ(r.encoding, s.encoding);
    EXPECT_EQ(r.defaultAccountType, s.defaultAccountType);  // any typed text is kept
    EXPECT_EQ(r.defaultBankID, s.defaultBankID);
    EXPECT_EQ(r.defaultAccountNumber, s.defaultAccountNumber);
    EXPECT_EQ(r.branchNumber, s.branchNumber);
    EXPECT_EQ(r.payeeMemoDuplicate, s.payeeMemoDuplicate);
    EXPECT_EQ(r.defaultCurrency, s.defaultCurrency);
    EXPECT_EQ(r.deterministicReference, s.deterministicReference);
    EXPECT_EQ(r.ofxVersion, s.ofxVersion);
    EXPECT_EQ(r.openAfterSave, s.openAfterSave);
    EXPECT_EQ(r.formWidth, s.formWidth);
    EXPECT_EQ(r.formTop, s.formTop);
    EXPECT_EQ(r.columnWidths, s.columnWidths);
    // No bank-ID or account-number entries: both list keys are removed.
    EXPECT_FALSE(m_storage.ValueStored(QStringLiteral("BankIDList")));
    // Maximized is stored by the write although this test never set it, while CurrentProfile is
    // not stored.
    EXPECT_TRUE(m_storage.ValueStored(QStringLiteral("Maximized")));
    EXPECT_FALSE(m_storage.ValueStored(QStringLiteral("CurrentProfile")));
}

TEST_F(MainSettingsTest, UnknownBoxTextsSelectTheFirstEntry)
{
    m_storage.WriteString(QStringLiteral("encoding"), QStringLiteral("EBCDIC"));
    m_storage.WriteString(QStringLiteral("inputdateformat"), QStringLiteral("D-M-Y"));
    m_storage.WriteString(QStringLiteral("formwidth"), QStringLiteral("abc"));
    m_storage.WriteString(QStringLiteral("formheight"), QStringLiteral("0x320"));
    m_storage.WriteString(QStringLiteral("payeememoduplicate"), QStringLiteral("yes"));
    // The nine comma-separated fields are 80, -5, x, 999999, empty, 120, 0, empty, empty. 80 and
    // 120 survive, while -5, x, 999999 and the empty field become 0, and the result ends after six
    // entries.
    m_storage.WriteString(QStringLiteral("ColumnWidths"), QStringLiteral("80, -5,x,999999,,120,0,,"));
    const TMainSettings s = ReadMainSettings(m_storage);
    // Widths that are no width fit their column to its texts.
    EXPECT_EQ(s.columnWidths, (QList<int> {80, 0, 0, 0, 0, 120}));
    EXPECT_EQ(s.encoding, QStringLiteral("Western"));
    EXPECT_EQ(s.inputDateFormat, QStringLiteral("M/D/Y"));
    EXPECT_FALSE(s.formWidth.has_value());
    // The 0x prefix is read as hexadecimal: 3*256 + 2*16 = 800. The text "abc" above yields no
    // width at all.
    EXPECT_EQ(s.formHeight, 800);
    // The text "yes" leaves the flag true, which is also its default.
    EXPECT_TRUE(s.payeeMemoDuplicate);
}

TEST_F(MainSettingsTest, FirstRunIsMarkedOnceWithTodaysDayNumber)
{
    ASSERT_TRUE(IsFirstRun(m_storage));
    ASSERT_TRUE(MarkInstalled(m_storage));
    EXPECT_FALSE(IsFirstRun(m_storage));
    bool ok = false;
    // MarkInstalled stores the day as a plain integer string under the key installed.
    const int day = m_storage.ReadString(QStringLiteral("installed"), QString()).toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(day, 45000);  // after 2023
}

TEST(SelectEntryTest, PicksTheEqualEntryOrTheFirst)
{
    EXPECT_EQ(SelectEntry(OFXEncodings(), QStringLiteral("Hebrew")), QStringLiteral("Hebrew"));
    // Matching is case-sensitive: "hebrew" equals no entry, so the first entry, Western, is
    // returned.
    EXPECT_EQ(SelectEntry(OFXEncodings(), QStringLiteral("hebrew")), QStringLiteral("Western"));
    // SelectIndex gives the zero-based position of the equal entry, and 0 for empty text.
    EXPECT_EQ(SelectIndex(InputDateFormats(), QStringLiteral("Y/M/D")), 2);
    EXPECT_EQ(SelectIndex(InputDateFormats(), QString()), 0);
}

}  // namespace
