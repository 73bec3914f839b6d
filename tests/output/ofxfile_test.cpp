/*
 * Checks the bytes EncodeOFXLines produces and the files WriteOFXLines writes. EncodeOFXLines
 * turns lines into bytes in the code page named by the encoding, ending every line with CR LF and
 * putting a byte-order mark first for Unicode. When any character cannot be written, it returns
 * false, empties the buffer and sets an error naming that character. WriteOFXLines saves those
 * bytes to a path, and on failure it leaves an existing file as it was, with no partial file
 * beside it.
 */
#include "output/ofxfile.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One row: encoding name, the text of a first line, and the exact bytes expected for it before the
// <OFX> line.
struct EncodeCase {
    const char* encoding;
    const char16_t* text;
    QByteArray bytes;
};

class EncodeOFXLinesTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeOFXLinesTest, WritesTheCodePageTheHeaderNames)
{
    const auto& c = GetParam();
    QByteArray bytes;
    QString error;
    // The trailing <OFX> line shows that CR LF follows every line, including the last.
    ASSERT_TRUE(EncodeOFXLines({QString::fromUtf16(c.text), QStringLiteral("<OFX>")},
                               QString::fromLatin1(c.encoding), bytes, &error))
        << error.toStdString();
    EXPECT_EQ(bytes, c.bytes + QByteArrayLiteral("<OFX>\r\n"));
}

// The last row shows that an empty line still produces its CR LF.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodeOFXLinesTest, ::testing::Values(
    EncodeCase{"Western", u"Café €", QByteArrayLiteral("Caf\xE9 \x80\r\n")},
    EncodeCase{"Unicode", u"Café", QByteArrayLiteral("\xEF\xBB\xBF" "Caf\xC3\xA9\r\n")},
    EncodeCase{"Hebrew", u"שלום ₪", QByteArrayLiteral("\xF9\xEC\xE5\xED \xA4\r\n")},
    EncodeCase{"Japanese", u"東京 ｶ", QByteArrayLiteral("\x93\x8C\x8B\x9E \xB6\r\n")},
    // Any other name is the Western code page.
    EncodeCase{"", u"é", QByteArrayLiteral("\xE9\r\n")},
    EncodeCase{"Western", u"", QByteArrayLiteral("\r\n")}));

struct RejectCase {
    const char* encoding;
    const char16_t* text;
};

class EncodeRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(EncodeRejectTest, FailsInsteadOfWritingAWrongByte)
{
    const auto& c = GetParam();
    // The buffer starts stale, to show that a failure clears it rather than keeping old content.
    QByteArray bytes = "stale";
    QString error;
    EXPECT_FALSE(EncodeOFXLines({QStringLiteral("<OFX>"), QString::fromUtf16(c.text)}, QString::fromLatin1(c.encoding),
                                bytes, &error));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, EncodeRejectTest, ::testing::Values(
    RejectCase{"Western", u"東京"},
    RejectCase{"Western", u"ש"},
    RejectCase{"Hebrew", u"Café"},
    RejectCase{"Japanese", u"Café"},
    RejectCase{"Japanese", u"שלום"}));

TEST(EncodeRejectTest, UnpairedSurrogateFailsEveryEncoding)
{
    // 0xD800 is a high surrogate with nothing after it, so it is no character at all, and even
    // UTF-8 must refuse it.
    const QString broken = QStringLiteral("a") + QChar(0xD800);
    for (const char* encoding : {"Western", "Unicode", "Hebrew", "Japanese"}) {
        QByteArray bytes;
        EXPECT_FALSE(EncodeOFXLines({broken}, QString::fromLatin1(encoding), bytes)) << encoding;
    }
}

// Text made only of ASCII characters is written without conversion; every
// encoding must still give each of them its own byte.
TEST(EncodeOFXLinesTest, AsciiIsItsOwnBytesInEveryEncoding)
{
    // All 128 codes from 0 to 127, control characters included. The empty second line adds a
    // second CR LF.
    QString ascii;
    QByteArray expected;
    for (int c = 0; c < 0x80; ++c) {
        ascii += QChar(char16_t(c));
        expected += char(c);
    }
    for (const char* encoding : {"Western", "Unicode", "Hebrew", "Japanese", ""}) {
        QByteArray bytes;
        ASSERT_TRUE(EncodeOFXLines({ascii, QString()}, QString::fromLatin1(encoding), bytes)) << encoding;
        const QByteArray bom = qstrcmp(encoding, "Unicode") == 0 ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
        EXPECT_EQ(bytes, bom + expected + "\r\n\r\n") << encoding;
    }
}

// One row: encoding, the last line's text, its expected bytes, and the character the error must
// name.
struct LateCase {
    const char* encoding;
    const char16_t* last;
    QByteArray lastBytes;   // empty: the save fails
    const char* character;  // named in the error
};

class LateCharacterTest : public ::testing::TestWithParam<LateCase> {};

// One character outside ASCII at the very end of a long document decides
// the whole conversion, as it would at the start.
TEST_P(LateCharacterTest, DecidesTheWholeDocument)
{
    const auto& c = GetParam();
    // 2000 plain ASCII lines come first, so only the last line holds anything outside ASCII.
    QStringList lines(2000, QStringLiteral("<NAME>BLUE HERON CAFE"));
    lines << QString::fromUtf16(c.last);
    QByteArray bytes = "stale";
    QString error;
    const bool ok = EncodeOFXLines(lines, QString::fromLatin1(c.encoding), bytes, &error);
    // An empty lastBytes marks a failing row: the buffer must be cleared and the offending
    // character named in the error.
    if (c.lastBytes.isEmpty()) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.character))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    // On success the whole document is compared, with the BOM first for Unicode.
    const QByteArray bom = qstrcmp(c.encoding, "Unicode") == 0 ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    EXPECT_EQ(bytes, bom + QByteArrayLiteral("<NAME>BLUE HERON CAFE\r\n").repeated(2000) + c.lastBytes + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Encodings, LateCharacterTest, ::testing::Values(
    LateCase{"Western", u"Café", QByteArrayLiteral("Caf\xE9"), ""},
    LateCase{"Unicode", u"Café", QByteArrayLiteral("Caf\xC3\xA9"), ""},
    LateCase{"Hebrew", u"₪", QByteArrayLiteral("\xA4"), ""},
    LateCase{"Japanese", u"ｶ", QByteArrayLiteral("\xB6"), ""},
    LateCase{"Western", u"x東", QByteArray(), "東"},
    LateCase{"Hebrew", u"Café", QByteArray(), "é"},
    LateCase{"Japanese", u"ש", QByteArray(), "ש"}));

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of crashing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WriteOFXLinesTest, WritesTheLinesWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ofx"));
    ASSERT_TRUE(WriteOFXLines(path, {QStringLiteral("OFXHEADER:100"), QString(), QStringLiteral("</OFX>")},
                              QStringLiteral("Unicode")));
    EXPECT_EQ(readAll(path), QByteArrayLiteral("\xEF\xBB\xBFOFXHEADER:100\r\n\r\n</OFX>\r\n"));
}

// A large ASCII document reaches the file in pieces: lines of every length,
// one far longer than a piece, must come out whole and in order.
TEST(WriteOFXLinesTest, WritesALargeDocumentWhole)
{
    QStringList lines;
    // Line i holds i % 97 copies of a letter cycling a to z, so lengths run from 0 to 96.
    for (int i = 0; i < 20000; ++i)
        lines << QString(i % 97, QChar(u'a' + i % 26));
    // 200000 x's plus end, 200003 characters, go in at index 7000; the closing end shows the tail
    // was not cut.
    lines.insert(7000, QString(200000, u'x') + QStringLiteral("end"));
    QByteArray expected;
    // toLatin1 gives the expected bytes because every line is ASCII, which is the same in all
    // three encodings.
    for (const QString& line : lines)
        expected += line.toLatin1() + "\r\n";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ofx"));
    for (const char* encoding : {"Western", "Unicode", "Japanese"}) {
        ASSERT_TRUE(WriteOFXLines(path, lines, QString::fromLatin1(encoding))) << encoding;
        const QByteArray bom = qstrcmp(encoding, "Unicode") == 0 ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
        EXPECT_EQ(readAll(path), bom + expected) << encoding;
    }
}

TEST(WriteOFXLinesTest, AFailedSaveLeavesTheExistingFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ofx"));
    // The first save succeeds. The second fails while encoding, because Western cannot hold 東, and
    // the file must still read first.
    ASSERT_TRUE(WriteOFXLines(path, {QStringLiteral("first")}, QStringLiteral("Western")));
    QString error;
    EXPECT_FALSE(WriteOFXLines(path, {QStringLiteral("second"), QStringLiteral("東")}, QStringLiteral("Western"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArrayLiteral("first\r\n"));
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("out.ofx")});
}

TEST(WriteOFXLinesTest, ReportsAFolderThatDoesNotExist)
{
    QTemporaryDir dir;
    // The gone folder is never created, so the save cannot open its file.
    const QString path = dir.filePath(QStringLiteral("gone/out.ofx"));
    QString error;
    EXPECT_FALSE(WriteOFXLines(path, {QStringLiteral("x")}, QStringLiteral("Western"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WriteOFXLinesTest, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ofx"));
    // A shorter second write must not leave the tail of the longer first one behind.
    ASSERT_TRUE(WriteOFXLines(path, {QStringLiteral("a much longer first version")}, QStringLiteral("Western")));
    ASSERT_TRUE(WriteOFXLines(path, {QStringLiteral("new")}, QStringLiteral("Western")));
    EXPECT_EQ(readAll(path), QByteArrayLiteral("new\r\n"));
}

}  // namespace
