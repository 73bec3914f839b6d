/*
 * Tests for TStorage, the store that keeps settings as keys in a "[main]" section of an INI-style
 * file. Each test gets a fresh temporary folder and fixed US English number and date formats.
 * Tests assign a file path, write and read values, then check the exact bytes on disk. Reading a
 * second TStorage on the same path shows what a later run of the program would see. Further tests
 * cover string lists kept in a "[main_<key>]" section, and damaged, oversized, missing or
 * non-regular files.
 */
#include "settings/storage.h"

#include "settings/inifile.h"
#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

// Fixture whose helpers all default to the same file name, so a test can write raw bytes, open a
// TStorage on them and compare what lands on disk.
class StorageTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("Brisvel.ini")) const { return m_dir.filePath(name); }

    void writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("Brisvel.ini")) const
    {
        QFile file(path(name));
        // ASSERT_* inside a void helper only leaves the helper; the calling test still goes on,
        // but it is marked failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readFile(const QString& name = QStringLiteral("Brisvel.ini")) const
    {
        QFile file(path(name));
        // A missing file reads as the marker text "<missing>" rather than as empty bytes, so a
        // test that expects an empty file can tell it apart from no file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The result of AssignFile is dropped here; tests that care about it call AssignFile
    // themselves.
    std::unique_ptr<TStorage> open(const QString& name = QStringLiteral("Brisvel.ini")) const
    {
        auto storage = std::make_unique<TStorage>();
        storage->AssignFile(path(name));
        return storage;
    }

    // A new folder is made for each test and removed with the fixture, so files never carry over
    // between tests.
    QTemporaryDir m_dir;
    // Settings files are read and written the same way whatever the machine's locale.
    ScopedFormatSettings m_format {TFormatSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates))};
};

// Byte texts that may hold NUL bytes.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N - 1 drops the literal's closing NUL, and passing the length keeps any NUL bytes inside the
    // text, which the plain const char* constructor would stop at.
    return QByteArray(text, qsizetype(N - 1));
}

// Counts whole days from the fixed base day, so the result is a day number with no time part;
// adding 0.5 to it gives noon of that day.
TDateTime dayNumber(int y, int m, int d) { return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

}  // namespace

TEST_F(StorageTest, WithoutAFileReadsDefaultsAndWritesNothing)
{
    // A storage with no file: reads give their defaults, and writes fail without keeping the
    // value, since the read after the failed write still gives "d".
    TStorage storage;
    EXPECT_TRUE(storage.FileName().isEmpty());
    EXPECT_TRUE(storage.StorageFolder().isEmpty());
    EXPECT_EQ(storage.ReadString("k", "d"), "d");
    EXPECT_EQ(storage.ReadInteger("k", 5), 5);
    EXPECT_FALSE(storage.WriteString("k", "v"));
    EXPECT_FALSE(storage.WriteInteger("k", 1));
    EXPECT_FALSE(storage.ValueStored("k"));
    EXPECT_EQ(storage.ReadString("k", "d"), "d");
    QStringList list {"kept"};
    // The list is left as it was, not cleared, when there is no file to read from.
    storage.ReadStringList("k", list);
    EXPECT_EQ(list, QStringList {"kept"});
}

TEST_F(StorageTest, AssigningAMissingFileDoesNotCreateIt)
{
    auto storage = open();
    EXPECT_EQ(storage->FileName(), path());
    EXPECT_EQ(storage->StorageFolder(), m_dir.path() + "/");
    // Flushing with nothing pending and deleting an absent key both count as success, and neither
    // creates the file.
    EXPECT_TRUE(storage->Flush());
    EXPECT_TRUE(storage->DeleteValue("absent"));
    storage.reset();
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(StorageTest, EveryWriteReachesTheDiskInTheFileLayout)
{
    auto storage = open();
    ASSERT_TRUE(storage->WriteString("language", "Français"));
    ASSERT_TRUE(storage->WriteInteger("formwidth", 800));
    ASSERT_TRUE(storage->WriteBoolean("OpenAfterSave", true));
    ASSERT_TRUE(storage->WriteBoolean("Maximized", false));
    ASSERT_TRUE(storage->WriteFloat("rate", 1.25));
    ASSERT_TRUE(storage->WriteDate("when", dayNumber(2024, 3, 5) + 0.5));
    // No flush and no destruction: the text must already be on disk.
    EXPECT_EQ(readFile(), QByteArray("[main]\nlanguage=Fran\xC3\xA7" "ais\nformwidth=800\nOpenAfterSave=1\n"
                                     "Maximized=0\nrate=1.25\nwhen=3/5/2024\n"));

    auto again = open();
    EXPECT_EQ(again->ReadString("language", ""), "Français");
    EXPECT_EQ(again->ReadInteger("formwidth", 0), 800);
    EXPECT_TRUE(again->ReadBoolean("OpenAfterSave", false));
    EXPECT_FALSE(again->ReadBoolean("Maximized", true));
    EXPECT_EQ(again->ReadFloat("rate", 0), 1.25);
    EXPECT_EQ(again->ReadDate("when", 0), dayNumber(2024, 3, 5));
}

TEST_F(StorageTest, NumbersAndDatesFollowTheLocale)
{
    // German decimal comma and a two-digit-year date format; the expected file still shows a
    // four-digit year.
    TFormatSettings german = TFormatSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    german.ShortDateFormat = "dd.MM.yy";
    ScopedFormatSettings scope(german);
    auto storage = open();
    ASSERT_TRUE(storage->WriteFloat("rate", -2.5));
    ASSERT_TRUE(storage->WriteDate("when", dayNumber(2024, 3, 5)));
    EXPECT_EQ(readFile(), QByteArray("[main]\nrate=-2,5\nwhen=05.03.2024\n"));
    EXPECT_EQ(storage->ReadFloat("rate", 0), -2.5);
    EXPECT_EQ(storage->ReadDate("when", 0), dayNumber(2024, 3, 5));
}

// One stored text and a check run on a storage opened over it; name is only used in the failure
// message.
struct StoredValueCase {
    const char* name;
    const char* stored;
    std::function<bool(const TStorage&)> readsAsExpected;
};

class StoredValueTest : public StorageTest, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValueTest, ConvertsOrFallsBackToTheDefault)
{
    const StoredValueCase& c = GetParam();
    // Puts the text under key k as the only entry of the "[main]" section.
    writeFile(QByteArray("[main]\nk=") + c.stored + "\n");
    EXPECT_TRUE(c.readsAsExpected(*open())) << c.name;
}

// Cases: hex is read as an integer (0x320 is 800); 4294967296 does not fit and gives the default;
// "yes" is not a boolean, so each default comes back; any other number such as 2 is true; a
// grouped float, a second dot or an impossible day gives the default; an empty value counts as
// stored and reads as an empty string, but as an integer it gives the default.
INSTANTIATE_TEST_SUITE_P(Values, StoredValueTest, ::testing::Values(
    StoredValueCase{"width abc", "abc", [](const TStorage& s) { return s.ReadInteger("k", 1024) == 1024; }},
    StoredValueCase{"width hex", "0x320", [](const TStorage& s) { return s.ReadInteger("k", 1024) == 800; }},
    StoredValueCase{"width out of range", "4294967296", [](const TStorage& s) { return s.ReadInteger("k", 7) == 7; }},
    StoredValueCase{"bool yes", "yes", [](const TStorage& s) { return s.ReadBoolean("k", true) && !s.ReadBoolean("k", false); }},
    StoredValueCase{"bool 2", "2", [](const TStorage& s) { return s.ReadBoolean("k", false); }},
    StoredValueCase{"bool 0", "0", [](const TStorage& s) { return !s.ReadBoolean("k", true); }},
    StoredValueCase{"float junk", "1.2.3", [](const TStorage& s) { return s.ReadFloat("k", 9.5) == 9.5; }},
    StoredValueCase{"float grouped", "1,234.5", [](const TStorage& s) { return s.ReadFloat("k", 9.5) == 9.5; }},
    StoredValueCase{"date junk", "not a date", [](const TStorage& s) { return s.ReadDate("k", 3.0) == 3.0; }},
    StoredValueCase{"date invalid", "2/30/2024", [](const TStorage& s) { return s.ReadDate("k", 3.0) == 3.0; }},
    StoredValueCase{"empty string is stored", "", [](const TStorage& s) { return s.ValueStored("k") && s.ReadString("k", "d").isEmpty(); }},
    StoredValueCase{"empty integer", "", [](const TStorage& s) { return s.ReadInteger("k", 4) == 4; }}));

TEST_F(StorageTest, StringListLayout)
{
    auto storage = open();
    ASSERT_TRUE(storage->WriteStringList("CurrencyFormatList", {"#,##0.00", "#.##0,00", "0.00"}));
    // The list's count goes under the key in "[main]", and the entries go in their own
    // "[main_<key>]" section numbered from 0.
    EXPECT_EQ(readFile(), QByteArray("[main]\nCurrencyFormatList=3\n"
                                     "[main_CurrencyFormatList]\n0=#,##0.00\n1=#.##0,00\n2=0.00\n"));
    // Writing a shorter list drops the old entries 1 and 2, not just overwrites entry 0.
    ASSERT_TRUE(storage->WriteStringList("CurrencyFormatList", {"only"}));
    EXPECT_EQ(readFile(), QByteArray("[main]\nCurrencyFormatList=1\n[main_CurrencyFormatList]\n0=only\n"));
    QStringList list {"stale"};
    open()->ReadStringList("CurrencyFormatList", list);
    EXPECT_EQ(list, QStringList {"only"});

    // An empty list removes both the count and its section, leaving just the "[main]" header.
    ASSERT_TRUE(storage->WriteStringList("CurrencyFormatList", {}));
    EXPECT_EQ(readFile(), QByteArray("[main]\n"));
    open()->ReadStringList("CurrencyFormatList", list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(StorageTest, StringListKeepsOtherSections)
{
    writeFile("[main]\nL=2\na=1\n[main_L]\n0=x\n1=y\n[other]\nb=2\n");
    ASSERT_TRUE(open()->WriteStringList("L", {"z"}));
    // The old list section is removed where it stood and the new one is added at the end, after
    // the unrelated "[other]" section; key a keeps its place.
    EXPECT_EQ(readFile(), QByteArray("[main]\nL=1\na=1\n[other]\nb=2\n[main_L]\n0=z\n"));
}

struct ListReadCase {
    const char* name;
    const char* file;
    QStringList expected;
};

class StringListReadTest : public StorageTest, public ::testing::WithParamInterface<ListReadCase> {};

TEST_P(StringListReadTest, ReadsCountAndEntries)
{
    writeFile(GetParam().file);
    // Starting from a "stale" entry shows that reading replaces the list rather than appending to
    // it.
    QStringList list {"stale"};
    open()->ReadStringList("L", list);
    EXPECT_EQ(list, GetParam().expected) << GetParam().name;
}

// Cases: a count with no entries gives that many empty strings, and a gap reads as empty; entries
// past the count are ignored; a count that is not a number or is negative gives an empty list; a
// hex count is accepted and entry order in the file does not matter; a huge count gives only the
// entries up to the last one present, and none if the section holds no numbered entries.
INSTANTIATE_TEST_SUITE_P(Files, StringListReadTest, ::testing::Values(
    ListReadCase{"missing", "[main]\n", {}},
    ListReadCase{"count only", "[main]\nL=2\n", {"", ""}},
    ListReadCase{"missing entry reads empty", "[main]\nL=3\n[main_L]\n0=a\n2=c\n", {"a", "", "c"}},
    ListReadCase{"entries beyond the count are ignored", "[main]\nL=1\n[main_L]\n0=a\n1=b\n", {"a"}},
    ListReadCase{"count not a number", "[main]\nL=many\n[main_L]\n0=a\n", {}},
    ListReadCase{"negative count", "[main]\nL=-5\n[main_L]\n0=a\n", {}},
    ListReadCase{"hex count", "[main]\nL=0x2\n[main_L]\n1=b\n0=a\n", {"a", "b"}},
    ListReadCase{"huge count stops at the last entry", "[main]\nL=2000000000\n[main_L]\n0=a\n1=b\n", {"a", "b"}},
    ListReadCase{"huge count without entries", "[main]\nL=2147483647\n[main_L]\nx=1\n", {}}));

TEST_F(StorageTest, DeleteValueAndValueStored)
{
    writeFile("[main]\na=1\nb=2\n[main_a]\n0=x\n");
    auto storage = open();
    // Key lookup ignores case, and only "[main]" keys count: entry "0" of the list section is not
    // a stored value.
    EXPECT_TRUE(storage->ValueStored("A"));
    EXPECT_FALSE(storage->ValueStored("0"));
    ASSERT_TRUE(storage->DeleteValue("a"));
    EXPECT_FALSE(storage->ValueStored("a"));
    // Deleting a key leaves its "[main_a]" list section in place.
    EXPECT_EQ(readFile(), QByteArray("[main]\nb=2\n[main_a]\n0=x\n"));
}

TEST_F(StorageTest, DamagedFileReadsDefaultsAndSurvivesTheNextWrite)
{
    // A header without ']' does not start a section, so formwidth under "[main" is not read;
    // formheight holds bytes that are not valid text, and L holds a count that is not a number.
    QByteArray damaged = bytes("\x00\x01\x02garbage\xff\xfe\n[main\nformwidth=640\n[main]\nformheight=\x80\x81\n");
    damaged += "huge=" + QByteArray(1024 * 1024, '\x7f') + "\n";
    damaged += bytes("[main_L\n0=a\n[main]\nL=abc\n; trailing comment without newline");
    writeFile(damaged);

    auto storage = open();
    EXPECT_EQ(storage->ReadInteger("formwidth", 1024), 1024);
    EXPECT_EQ(storage->ReadInteger("formheight", 768), 768);
    QStringList list {"stale"};
    storage->ReadStringList("L", list);
    EXPECT_TRUE(list.isEmpty());

    ASSERT_TRUE(storage->WriteInteger("formtop", 10));
    const QByteArray written = readFile();
    // Everything that was there is still there; the new key joined "main".
    QByteArray expected = damaged;
    // 5 is the length of "huge=", then the one-megabyte value and its newline, so the new line
    // goes right after the huge line, ahead of the broken "[main_L" line.
    expected.insert(damaged.indexOf("huge=") + 5 + 1024 * 1024 + 1, "formtop=10\n");
    // The only other change is a newline added after the last line, which had none.
    EXPECT_EQ(written, expected + "\n");
    EXPECT_EQ(open()->ReadInteger("formtop", 0), 10);
}

TEST_F(StorageTest, FailedWriteKeepsTheValueAndStoresItLater)
{
    const QString name = QStringLiteral("later/Brisvel.ini");
    auto storage = open(name);
    // The folder "later" does not exist, so the write fails but the value is kept in memory and
    // reads back.
    EXPECT_FALSE(storage->WriteString("loadpath", "/tmp/a.pdf"));
    EXPECT_EQ(storage->ReadString("loadpath", ""), "/tmp/a.pdf");
    EXPECT_FALSE(storage->Flush());

    ASSERT_TRUE(QDir(m_dir.path()).mkdir("later"));
    // Once the folder exists, Flush writes the kept value.
    EXPECT_TRUE(storage->Flush());
    EXPECT_EQ(readFile(name), QByteArray("[main]\nloadpath=/tmp/a.pdf\n"));
}

TEST_F(StorageTest, DestructionWritesPendingChanges)
{
    const QString name = QStringLiteral("later/Brisvel.ini");
    {
        auto storage = open(name);
        // The failed write leaves the value pending; leaving the scope destroys the storage, which
        // writes it once the folder exists.
        EXPECT_FALSE(storage->WriteInteger("formleft", 3));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("later"));
    }
    EXPECT_EQ(readFile(name), QByteArray("[main]\nformleft=3\n"));
}

TEST_F(StorageTest, FileTooLargeToBeSettingsIsNeverOverwritten)
{
    QByteArray big("[main]\nformwidth=640\n");
    // The filler alone is kMaxFileBytes long, so the whole file is over the limit: it is not
    // parsed, so formwidth gives the default.
    big += QByteArray(TIniFile::kMaxFileBytes, ';');
    writeFile(big);
    auto storage = open();
    EXPECT_EQ(storage->ReadInteger("formwidth", 1), 1);
    // The write is refused but kept in memory, and the file keeps its size.
    EXPECT_FALSE(storage->WriteInteger("formwidth", 2));
    EXPECT_EQ(storage->ReadInteger("formwidth", 1), 2);
    EXPECT_EQ(readFile().size(), big.size());
}

TEST_F(StorageTest, WhatIsNoRegularFileIsLeftAloneWithoutWaiting)
{
    // A folder, and a named pipe, which would block the program's start if
    // it were opened for reading.
    const QByteArray fifo = QFile::encodeName(m_dir.filePath("orvanta.ini"));
    // Mode 0600 lets only the owner read and write the pipe.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Brisvel.ini"));
    // Both a folder and a pipe are refused at AssignFile, then read defaults and refuse writes
    // without keeping the value.
    for (const QString& name : {path(), m_dir.filePath("orvanta.ini")}) {
        auto storage = std::make_unique<TStorage>();
        EXPECT_FALSE(storage->AssignFile(name)) << name.toStdString();
        EXPECT_EQ(storage->ReadString("k", "default"), QStringLiteral("default"));
        EXPECT_FALSE(storage->WriteString("k", "v"));
    }
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(StorageTest, WritesLeaveNoTemporaryFiles)
{
    auto storage = open();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(storage->WriteInteger("n", i));
    // Hidden files are listed too, so a dot-named temporary file left beside the settings would
    // show up here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Brisvel.ini"});
}

TEST_F(StorageTest, ChangesByAnotherProgramAreKept)
{
    auto storage = open("orvanta.ini");
    ASSERT_TRUE(storage->WriteString("mine", "1"));
    auto other = open("orvanta.ini");
    ASSERT_TRUE(other->WriteString("theirs", "2"));
    // The third write keeps "theirs", written by the second storage, so a write takes in what is
    // already on disk instead of replacing it with this storage's view.
    ASSERT_TRUE(storage->WriteString("mine", "3"));
    EXPECT_EQ(readFile("orvanta.ini"), QByteArray("[main]\nmine=3\ntheirs=2\n"));
}

TEST_F(StorageTest, ReloadReadsTheFileAgain)
{
    writeFile("[main]\nk=1\n");
    auto storage = open();
    writeFile("[main]\nk=2\n");
    // Reading uses what was loaded when the file was assigned; a change on disk shows up only
    // after Reload.
    EXPECT_EQ(storage->ReadString("k", ""), "1");
    EXPECT_TRUE(storage->Reload());
    EXPECT_EQ(storage->ReadString("k", ""), "2");
}

TEST_F(StorageTest, AssignFileSwitchesFiles)
{
    writeFile("[main]\nk=a\n", "a.ini");
    writeFile("[main]\nk=b\n", "b.ini");
    auto storage = open("a.ini");
    EXPECT_EQ(storage->ReadString("k", ""), "a");
    EXPECT_TRUE(storage->AssignFile(path("b.ini")));
    EXPECT_EQ(storage->ReadString("k", ""), "b");
    ASSERT_TRUE(storage->WriteString("k", "c"));
    // After switching, writes go only to b.ini and a.ini keeps its bytes.
    EXPECT_EQ(readFile("a.ini"), QByteArray("[main]\nk=a\n"));
}

TEST_F(StorageTest, RefusesWhatCannotBeStoredOnOneLine)
{
    writeFile("[main]\nk=old\n");
    auto storage = open();
    EXPECT_FALSE(storage->WriteString("k", "two\nlines"));
    EXPECT_FALSE(storage->WriteString("k", "cr\rhere"));
    // One entry with a line break refuses the whole list.
    EXPECT_FALSE(storage->WriteStringList("L", {"fine", "not\nfine"}));
    EXPECT_FALSE(storage->WriteString("bad=key", "v"));
    EXPECT_FALSE(storage->WriteString("bad]key", "v"));
    // Keys with '=' or ']' and empty keys are refused, as is a date too large to format.
    EXPECT_FALSE(storage->WriteString("", "v"));
    EXPECT_FALSE(storage->WriteDate("d", 1e300));
    // None of the refused writes changes the value in memory or the file.
    EXPECT_EQ(storage->ReadString("k", ""), "old");
    EXPECT_EQ(readFile(), QByteArray("[main]\nk=old\n"));
}

TEST_F(StorageTest, AnyTextIsStoredAndReadBack)
{
    auto storage = open();
    // Backslashes, '=', ';', '#', brackets, characters beyond the basic plane, a NUL and a
    // 70000-character text all have to read back unchanged, so the stored form must escape them.
    const QString texts[] = {"C:\\Users\\me\\Documents\\stmt [1].pdf", "a=b;c#d", "[main]", "Ωμέγα 日本 🙂",
        "nul" + QString(QChar(0)) + "inside", QString(70000, u'x')};
    for (const QString& text : texts) {
        ASSERT_TRUE(storage->WriteString("t", text));
        EXPECT_EQ(open()->ReadString("t", "default"), text);
    }
}
