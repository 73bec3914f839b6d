/*
 * Tests the language file reader layer by layer: single "key = value" lines, raw byte splitting
 * and escapes, grouping of lines under [section] headers, and loading a file under a size cap.
 * Lines before the first header form a section named "---default---". Section lookups ignore case,
 * and sections keep their raw lines in file order.
 */
#include "i18n/languagefile.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// One input line with the key and value it must parse to.
struct EntryCase {
    const char* line;
    int key;
    const char* value;
};

class LanguageEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LanguageEntryTest, SplitsKeyAndValue)
{
    const EntryCase& c = GetParam();
    const TLanguageEntry entry = ParseLanguageEntry(QString::fromUtf8(c.line));
    EXPECT_EQ(entry.key, c.key) << c.line;
    EXPECT_EQ(entry.value, QString::fromUtf8(c.value)) << c.line;
}

// Keys wrap modulo 65536, so 75537 gives 10001 and -1 gives 65535. A key that is not a whole
// number or overflows 64 bits gives 0. Spaces and tabs around key and value are trimmed, while
// no-break spaces are kept, and without "=" the value is empty too.
INSTANTIATE_TEST_SUITE_P(Lines, LanguageEntryTest, ::testing::Values(
    EntryCase{"10003 = Browse", 10003, "Browse"},
    EntryCase{"   10003   =   Browse files  \t", 10003, "Browse files"},
    EntryCase{"10003=Browse", 10003, "Browse"},
    EntryCase{"10003 = a = b", 10003, "a = b"},            // only the first "=" splits
    EntryCase{"10003 =", 10003, ""},
    EntryCase{"10003 Browse", 0, ""},                      // no "=": key 0, empty value
    EntryCase{"abc = text", 0, "text"},                    // not a number
    EntryCase{"12x = text", 0, "text"},
    EntryCase{" = text", 0, "text"},
    EntryCase{"75537 = wraps", 75537 % 65536, "wraps"},    // modulo 65536
    EntryCase{"65536 = zero", 0, "zero"},
    EntryCase{"-1 = minus", 65535, "minus"},
    EntryCase{"99999999999999999999999 = big", 0, "big"},  // beyond 64 bits
    EntryCase{"1 = \xc2\xa0kept\xc2\xa0", 1, "\xc2\xa0kept\xc2\xa0"},  // no-break spaces are text
    EntryCase{"", 0, ""}));

QStringList lines(const char* text)
{
    return SplitLanguageLines(QByteArray(text));
}

TEST(LanguageFileLines, AcceptsEveryLineEndAndDropsEmptyLines)
{
    // A \r\n pair, a lone \r and a lone \n each end a line, and the empty lines among them vanish,
    // leaving five.
    EXPECT_EQ(lines("a\r\nb\rc\nd\r\n\r\n\n\re"), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(lines("no end"), QStringList{"no end"});
    EXPECT_TRUE(lines("").isEmpty());
    EXPECT_TRUE(lines("\r\n\r\n").isEmpty());
}

TEST(LanguageFileLines, EscapedLineBreaksExpand)
{
    EXPECT_EQ(ExpandLineBreaks("Unable to send the file.\\nPlease write to %s"),
              "Unable to send the file.\nPlease write to %s");
    EXPECT_EQ(ExpandLineBreaks("no break"), "no break");
    // A trailing backslash with nothing after it stays as it is.
    EXPECT_EQ(ExpandLineBreaks("ends in \\"), "ends in \\");
}

TEST(LanguageFileLines, ByteOrderMarkOnlyAtTheStartIsDropped)
{
    EXPECT_EQ(lines("\xef\xbb\xbf[TfmMain]\r\n1 = a"), (QStringList{"[TfmMain]", "1 = a"}));
    // A file of nothing but the mark gives no lines at all.
    EXPECT_EQ(lines("\xef\xbb\xbf"), QStringList{});
}

TEST(LanguageFileContent, SectionsAndDefaultSection)
{
    TLanguageFileContent content;
    // The line before any header forms the default section, and the blank line inside TfmMain is
    // dropped.
    content.Parse(QByteArray("1 = before\r\n"
                             "[TfmMain]\r\n"
                             "10003 = Browse\r\n"
                             "\r\n"
                             "10011 = Select &All\r\n"
                             "[ Spaced ]\r\n"
                             "1 = x\r\n"));
    ASSERT_NE(content.Section("---default---"), nullptr);
    EXPECT_EQ(*content.Section("---default---"), QStringList{"1 = before"});
    ASSERT_NE(content.Section("tfmmain"), nullptr);   // names ignore case
    EXPECT_EQ(*content.Section("TfmMain"), (QStringList{"10003 = Browse", "10011 = Select &All"}));
    // Header names are not trimmed.
    EXPECT_EQ(content.Section("Spaced"), nullptr);
    EXPECT_NE(content.Section(" Spaced "), nullptr);
}

TEST(LanguageFileContent, HeaderRules)
{
    TLanguageFileContent content;
    // The name runs from the first "[" to the next "]", with text around it ignored. An unclosed
    // "[" runs to the line end, "[]" gives an empty name, and in "x]y[Late]" the "]" before "[" is
    // skipped.
    content.Parse(QByteArray("junk [Name] junk\n1 = a\n"
                             "[Open to the end\n2 = b\n"
                             "[Empty]\n"
                             "[]\n3 = c\n"
                             "x]y[Late]\n4 = d\n"));
    EXPECT_EQ(content.SectionNames(), (QStringList{"Name", "Open to the end", "", "Late"}));
    // A header with no entry line makes no section.
    EXPECT_EQ(content.Section("Empty"), nullptr);
    // Without lines before the first header there is no default section.
    EXPECT_EQ(content.Section("---default---"), nullptr);
}

TEST(LanguageFileContent, FirstOccurrenceOfASectionWins)
{
    TLanguageFileContent content;
    // TFMMAIN matches TfmMain ignoring case, so its lines, key 3 among them, are dropped rather
    // than merged.
    content.Parse(QByteArray("[TfmMain]\n1 = first\n[Other]\n2 = x\n[TFMMAIN]\n1 = second\n3 = extra\n"));
    ASSERT_NE(content.Section("TfmMain"), nullptr);
    EXPECT_EQ(*content.Section("TfmMain"), QStringList{"1 = first"});
}

TEST(LanguageFileContent, DuplicateKeysAreKeptInFileOrder)
{
    TLanguageFileContent content;
    // Sectioning keeps raw lines; choosing which duplicate counts is left to whoever reads them.
    content.Parse(QByteArray("[A]\n1 = one\n1 = uno\n"));
    EXPECT_EQ(*content.Section("A"), (QStringList{"1 = one", "1 = uno"}));
}

TEST(LanguageFileContent, JunkYieldsWhatItCan)
{
    // The text holds NUL bytes, so its length comes from the array, not strlen.
    static const char kJunk[] = "\x00\x01\xff\xfe garbage without equals\n"
                                "\x80\x81[TfmMain\xc3]\n"
                                "10003 = \xff ok\n"
                                "no equals here\n"
                                "== = ==\n";
    const QByteArray junk(kJunk, sizeof(kJunk) - 1);
    TLanguageFileContent content;
    content.Parse(junk);
    // Only the first junk line reaches the default section, since the next line already holds a
    // header.
    const QStringList* section = content.Section("---default---");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->size(), 1);
    // Invalid UTF-8 inside the header name becomes a replacement character,
    // so the header still opens a section of its own.
    const QStringList names = content.SectionNames();
    // SectionNames lists the default section first when it exists, hence two names.
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.at(1).startsWith("TfmMain"));
}

TEST(LanguageFileContent, NoSectionsAtAll)
{
    TLanguageFileContent content;
    content.Parse(QByteArray("10003 = Browse\nnot a line\n"));
    ASSERT_NE(content.Section("---default---"), nullptr);
    EXPECT_EQ(content.Section("---default---")->size(), 2);
    EXPECT_EQ(content.Section("TfmMain"), nullptr);
    // Parsing again replaces the earlier content, and empty bytes leave none.
    content.Parse(QByteArray());
    EXPECT_TRUE(content.IsEmpty());
}

TEST(LanguageFileContent, HugeInputIsReadUpToTheCap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("huge.lng");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray head("[TfmMain]\n10003 = Browse\n");
    file.write(head);
    // One very long line with no end, beyond the cap.
    const QByteArray chunk(1024 * 1024, 'x');
    // Writes 1 MiB chunks while no more than kMaxLanguageFileBytes have gone out, so the body
    // alone exceeds the cap.
    for (qint64 written = 0; written <= kMaxLanguageFileBytes; written += chunk.size())
        file.write(chunk);
    file.close();

    QByteArray bytes;
    ASSERT_TRUE(ReadLanguageBytes(path, bytes));
    // The read stops at exactly the cap, yet the section is intact because the cut falls inside
    // the endless line of x.
    EXPECT_EQ(bytes.size(), kMaxLanguageFileBytes);
    TLanguageFileContent content;
    content.Parse(bytes);
    ASSERT_NE(content.Section("TfmMain"), nullptr);
    EXPECT_EQ(content.Section("TfmMain")->first(), "10003 = Browse");
}

TEST(LanguageFileRead, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Pre-filled so the test can see that a failed read empties the array.
    QByteArray bytes("left over");
    EXPECT_FALSE(ReadLanguageBytes(dir.path(), bytes));          // a folder
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(ReadLanguageBytes(dir.filePath("missing.lng"), bytes));
    EXPECT_FALSE(ReadLanguageBytes(QString(), bytes));
    EXPECT_FALSE(ReadLanguageBytes("/dev/zero", bytes));          // a device would never end
}

}  // namespace
