/*
 * Tests TVeldornTranslator across several concerns: which folder or built-in resource supplies a
 * language, how file names and the write path are formed, and which language codes are refused.
 * They also cover the starting language for a locale, how a language file is split into sections
 * and entries handed to a window, and how registered windows are translated again on a language
 * switch. Windows are TFakeTranslatable objects whose calls, texts and postTranslateCount the
 * tests read after each pass. TranslatorFolders gives each test an empty user folder and program
 * folder inside one temporary directory.
 */
#include "i18n/translator.h"

#include "faketranslatable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An ASSERT inside a void helper only returns from the helper, but the test is still marked as
// failed, with the path in the message.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A per-user folder and a program folder, in that order, as the program
// arranges them once started.
class TranslatorFolders : public ::testing::Test {
protected:
    // Stops the test at once if the temporary directory could not be created. Both folders live
    // inside m_root and are removed with it when the fixture is destroyed.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        userFolder = m_root.filePath("user");
        programFolder = m_root.filePath("program");
        QDir().mkpath(userFolder);
        QDir().mkpath(programFolder);
    }
    QString user(const QString& name) const { return userFolder + "/" + name; }
    QString program(const QString& name) const { return programFolder + "/" + name; }

    QString userFolder;
    QString programFolder;

private:
    QTemporaryDir m_root;
};

// Walks one language through all three sources. With no file, the built-in resource answers. A
// file in the program folder then takes over, and a file in the user folder then takes over from
// that. The window is registered once, and each later Translate reads the current source again.
TEST_F(TranslatorFolders, UserFolderWinsOverProgramFolderWhichWinsOverResource)
{
    TVeldornTranslator translator("Brisvel", QLocale(QLocale::Japanese, QLocale::Japan));
    // PathList returns a reference, so assigning to it sets the search order directly, with the
    // user folder first.
    translator.PathList() = {userFolder, programFolder};
    TFakeTranslatable window("TfmMain");
    translator.Translate(&window);
    // The window was registered by Translate above, so switching the language translates it at
    // once; "Browse" comes from the built-in en resource.
    translator.SetLanguage("en");
    EXPECT_EQ(translator.GetTranslationType("en"), TTranlationLanguageFileType::tlftResource);
    EXPECT_EQ(window.texts.value(10003), "Browse");

    // The GetTranslationType and GetFileName checks right after each write show that the folders
    // are looked up on every call, not at construction.
    writeFile(program("en.lng"), "[TfmMain]\r\n10003 = From program folder\r\n");
    EXPECT_EQ(translator.GetTranslationType("en"), TTranlationLanguageFileType::tlftFile);
    EXPECT_EQ(translator.GetFileName("en"), program("en.lng"));
    translator.Translate(&window);
    EXPECT_EQ(window.texts.value(10003), "From program folder");

    writeFile(user("en.lng"), "[TfmMain]\r\n10003 = From user folder\r\n");
    EXPECT_EQ(translator.GetFileName("en"), user("en.lng"));
    window.calls.clear();
    translator.Translate(&window);
    EXPECT_EQ(window.texts.value(10003), "From user folder");
    // The file on disk replaces the built-in one whole: no key of it leaks in.
    EXPECT_EQ(window.calls.size(), 1);
}

TEST_F(TranslatorFolders, FileNamesAndWritePath)
{
    TVeldornTranslator translator("Brisvel");
    // Without any folder in the list, no file name can be formed.
    EXPECT_EQ(translator.GetFileName("de"), QString());   // no folder at all
    translator.PathList() = {userFolder, programFolder};
    // Without a file anywhere, the candidate in the last folder.
    EXPECT_EQ(translator.GetFileName("de"), program("de.lng"));
    // A folder passed explicitly is used instead of the list and joined to the file name with a
    // slash.
    EXPECT_EQ(translator.GetFileName("de", "/some/where"), "/some/where/de.lng");
    // Codes are lower-cased for file names, so EN-CA looks for en-ca.lng.
    EXPECT_EQ(translator.GetFileName("EN-CA"), program("en-ca.lng"));
    // The write path is the first folder in the list, with a trailing slash added.
    EXPECT_EQ(translator.GetPathToWrite(), userFolder + "/");
    // Resource names are the code in upper case with the hyphen turned into an underscore;
    // GetResourceLanguageFileName prefixes them with LNG_.
    EXPECT_EQ(TVeldornTranslator::GetResourceLanguageName("en-ca"), "EN_CA");
    EXPECT_EQ(translator.GetResourceLanguageFileName("de"), "LNG_DE");
    // This folder is already in the list apart from the trailing slash, so it is not added again
    // and the size stays 2.
    translator.AddPathInFront(programFolder + "/");
    EXPECT_EQ(translator.PathList().size(), 2);
    const QString extra = userFolder + "/extra";
    // A folder not yet in the list goes to the front, ahead of the user folder.
    translator.AddPathInFront(extra);
    EXPECT_EQ(translator.PathList(), (QStringList{extra, userFolder, programFolder}));
}

TEST_F(TranslatorFolders, CodesThatCouldNameOtherFilesFindNothing)
{
    // A file one folder above the language folder.
    writeFile(userFolder + "/../secret.lng", "[TfmMain]\n10003 = escaped\n");
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    for (const char* code : {"../secret", "..", "en/../../secret", "", "default", "de-", "a b", "de\nx", ":/i18n/languages/en"}) {
        EXPECT_FALSE(translator.IsTranslationAvailable(code)) << code;
        EXPECT_TRUE(translator.GetLanguageSource(code).isEmpty()) << code;
    }
    TFakeTranslatable window("TfmMain");
    translator.Translate(&window);
    // A refused code still runs PostTranslate on the registered window but hands it no line.
    // postTranslateCount is 2: one from Translate and one from this switch.
    translator.SetLanguage("../secret");
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(window.postTranslateCount, 2);
}

struct StartCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* expected;
};

// Combines the folder fixture with one locale case per instance.
class StartingLanguage : public TranslatorFolders, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingLanguage, FollowsTheUsersLocale)
{
    // Translations of the program folder stand in for the built-in German
    // and Canadian English files.
    writeFile(program("de.lng"), "[TfmMain]\n10003 = Durchsuchen\n");
    writeFile(program("en-ca.lng"), "[TfmMain]\n10003 = Browse\n");
    const StartCase& c = GetParam();
    TVeldornTranslator translator("Brisvel", QLocale(c.language, c.territory));
    translator.PathList() = {programFolder};
    EXPECT_EQ(translator.GetDefaultAvailableLanguage(), c.expected);
}

// Language with territory is tried before the language alone, which is why Canada gives en-ca
// rather than en. Austria has no de-at file and falls back to de, and the United States falls back
// to the built-in en. Japanese, with nothing available, ends at default.
INSTANTIATE_TEST_SUITE_P(Locales, StartingLanguage, ::testing::Values(
    StartCase{QLocale::German, QLocale::Germany, "de"},
    StartCase{QLocale::German, QLocale::Austria, "de"},
    StartCase{QLocale::English, QLocale::Canada, "en-ca"},
    StartCase{QLocale::English, QLocale::UnitedStates, "en"},    // no en-us: the built-in en
    StartCase{QLocale::Japanese, QLocale::Japan, "default"}));

// The file starts with a byte-order mark and uses CRLF line ends; neither may spoil the header.
// Spaces around key and value are trimmed. A line without "=" is passed as key 0 with empty text.
// A repeated key is passed again, so the later text wins. Lines of the other section are not
// passed. The window name tfmmain still matches [TfmMain], so section names are compared without
// regard to case.
TEST_F(TranslatorFolders, TranslatePassHandsOverEveryLineThenPostTranslate)
{
    writeFile(user("xx.lng"),
              "\xef\xbb\xbf[TfmMain]\r\n"
              "  10003   =   Browse it  \r\n"
              "junk line\r\n"
              "75539 = wrapped\r\n"
              "10003 = later wins\r\n"
              "[Other]\r\n"
              "10003 = not mine\r\n");
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    translator.SetLanguage("xx");
    TFakeTranslatable window("tfmmain");
    EXPECT_TRUE(translator.Translate(&window));
    const QList<QPair<quint16, QString>> expected = {
        {10003, "Browse it"}, {0, ""}, {quint16(75539 % 65536), "wrapped"}, {10003, "later wins"}};
    EXPECT_EQ(window.calls, expected);
    EXPECT_EQ(window.texts.value(10003), "later wins");
    EXPECT_EQ(window.postTranslateCount, 1);
    EXPECT_TRUE(translator.IsRegistered(&window));
}

// When no section carries the window's name, the lines before the first header stand in for it.
// With neither, the window gets no entry but still gets its PostTranslate.
TEST_F(TranslatorFolders, MissingSectionFallsBackToEntriesBeforeTheFirstHeader)
{
    writeFile(user("xx.lng"), "10003 = loose\n[TfmOther]\n10003 = other\n");
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    translator.SetLanguage("xx");
    TFakeTranslatable window("TfmMain");
    translator.Translate(&window);
    EXPECT_EQ(window.texts.value(10003), "loose");

    writeFile(user("yy.lng"), "[TfmOther]\n10003 = other\n");
    window.calls.clear();
    translator.SetLanguage("yy");
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(window.postTranslateCount, 2);
}

// Calling Translate twice registers a window only once, and RemoveForm takes a window out, so the
// switch to bb reaches main and update only.
TEST_F(TranslatorFolders, SwitchingLanguageTranslatesEveryRegisteredWindowAgain)
{
    writeFile(user("aa.lng"), "[TfmMain]\n10003 = A main\n10011 = A only\n[TfmSelfUpdate]\n31001 = A update\n");
    writeFile(user("bb.lng"), "[TfmMain]\n10003 = B main\n[TfmSelfUpdate]\n31001 = B update\n");
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    translator.SetLanguage("aa");
    TFakeTranslatable main("TfmMain");
    TFakeTranslatable update("TfmSelfUpdate");
    TFakeTranslatable gone("TfmSelfTranslate");
    translator.Translate(&main);
    translator.Translate(&main);   // no duplicate registration
    translator.Translate(&update);
    translator.Translate(&gone);
    translator.RemoveForm(&gone);

    translator.SetLanguage("bb");
    EXPECT_EQ(translator.Language(), "bb");
    EXPECT_EQ(main.texts.value(10003), "B main");
    EXPECT_EQ(update.texts.value(31001), "B update");
    // A key the new file lacks keeps the earlier language's text.
    EXPECT_EQ(main.texts.value(10011), "A only");
    // main had two Translate calls plus the switch, giving 3; update had one plus the switch,
    // giving 2; gone, removed before the switch, keeps the 1 from its own Translate.
    EXPECT_EQ(main.postTranslateCount, 3);
    EXPECT_EQ(update.postTranslateCount, 2);
    EXPECT_EQ(gone.postTranslateCount, 1);
}

// A window that leaves the translator while it is being translated, as a
// window closing itself on a language switch would.
class TSelfRemoving : public TFakeTranslatable {
public:
    TSelfRemoving(TVeldornTranslator& translator, TFakeTranslatable* other)
        : TFakeTranslatable("TfmMain"), m_translator(translator), m_other(other) {}
    // The first PostTranslate comes from Translate at registration. Only the second, during a
    // language switch, removes the other window, so the removal happens while the switch is
    // running.
    void PostTranslate() override
    {
        TFakeTranslatable::PostTranslate();
        if (postTranslateCount > 1)
            m_translator.RemoveForm(m_other);
    }

private:
    TVeldornTranslator& m_translator;
    TFakeTranslatable* m_other;
};

// For other to stay at 1, the switch must reach first before other and then skip other once first
// has removed it.
TEST_F(TranslatorFolders, WindowRemovedDuringASwitchIsNotTouched)
{
    TVeldornTranslator translator("Brisvel");
    TFakeTranslatable other("TfmSelfUpdate");
    TSelfRemoving first(translator, &other);
    translator.Translate(&first);
    translator.Translate(&other);
    translator.SetLanguage("en");
    EXPECT_EQ(other.postTranslateCount, 1);
    EXPECT_FALSE(translator.IsRegistered(&other));
}

// No xx file exists at the first pass, so nothing is handed over. Writing the file afterwards
// shows that the next Translate reads the folder again. GetLanguageFile leaves the list as it was
// for a language without a file; otherwise it replaces the list with the file's lines, line ends
// stripped and with no empty last line.
TEST_F(TranslatorFolders, LanguageFileOfAFolderIsReadAgainAtEveryPass)
{
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    translator.SetLanguage("xx");
    TFakeTranslatable window("TfmMain");
    translator.Translate(&window);
    EXPECT_TRUE(window.texts.isEmpty());
    writeFile(user("xx.lng"), "[TfmMain]\n10003 = now here\n");
    translator.Translate(&window);
    EXPECT_EQ(window.texts.value(10003), "now here");
    QStringList raw{"untouched"};
    translator.GetLanguageFile("zz", raw);
    EXPECT_EQ(raw, QStringList{"untouched"});
    translator.GetLanguageFile("xx", raw);
    EXPECT_EQ(raw, (QStringList{"[TfmMain]", "10003 = now here"}));
}

}  // namespace

namespace {

struct BadFileCase {
    const char* name;
    QByteArray bytes;
    QString expected10003;   // empty: the window must get nothing for it
};

class BadLanguageFiles : public TranslatorFolders, public ::testing::WithParamInterface<BadFileCase> {};

// Whatever the file holds, Translate must succeed and run PostTranslate once. Switching to en
// afterwards must still give the built-in text, so a bad file leaves no broken state behind.
TEST_P(BadLanguageFiles, TranslatorYieldsWhatItCan)
{
    const BadFileCase& c = GetParam();
    writeFile(user("xx.lng"), c.bytes);
    TVeldornTranslator translator("Brisvel");
    translator.PathList() = {userFolder};
    translator.SetLanguage("xx");
    TFakeTranslatable window("TfmMain");
    EXPECT_TRUE(translator.Translate(&window));
    EXPECT_EQ(window.postTranslateCount, 1);
    EXPECT_EQ(window.texts.value(10003), c.expected10003);
    // And it goes on working with a good language afterwards.
    translator.SetLanguage("en");
    EXPECT_EQ(window.texts.value(10003), "Browse");
}

// 64 KiB of bytes from a fixed-seed linear congruential generator, keeping the top byte of each
// state, so every run tests the same bytes.
QByteArray binaryJunk()
{
    QByteArray bytes;
    quint32 state = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
}

// A line without "=" gives nothing, and "0x2713" is not read as a number. The nul case passes
// length 22 so the buffer does not end at the embedded NUL: 10 bytes of header, 9 up to A, then
// NUL, B and the line feed. Undecodable bytes come out as replacement characters instead of
// dropping the line.
INSTANTIATE_TEST_SUITE_P(Files, BadLanguageFiles, ::testing::Values(
    BadFileCase{"junk lines", "%%%\n[TfmMain]\n!!!\n10003 = Kept\n@@@ no equals\n", "Kept"},
    BadFileCase{"no sections", "10003 = Loose\nrandom words\n", "Loose"},
    BadFileCase{"missing equals", "[TfmMain]\n10003 Browse\n", ""},
    BadFileCase{"non-numeric keys", "[TfmMain]\nBrowse = Browse\n0x2713 = hex\n", ""},
    BadFileCase{"only a bom", "\xef\xbb\xbf", ""},
    BadFileCase{"empty", "", ""},
    BadFileCase{"binary", binaryJunk(), ""},
    BadFileCase{"nul bytes", QByteArray("[TfmMain]\n10003 = A\0B\n", 22), QString("A") + QChar(0) + "B"},
    BadFileCase{"invalid utf8", "[TfmMain]\n10003 = \xc3\x28\xff\n", QString("\uFFFD(\uFFFD")}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so spaces and hyphens
        // become underscores.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(' ', '_').replace('-', '_');
        return name.toStdString();
    });

// Runs 2000 inputs of round % 97 bytes, so 0 to 96 bytes each, from a fixed-seed generator. Every
// line kept in a section must be non-empty and free of "[", and ParseLanguageEntry must get
// through each one.
TEST(LanguageFileFuzz, RandomLinesNeverBreakTheParser)
{
    // Short lines from a small alphabet hit headers, equals signs and line
    // ends far more often than uniform bytes do.
    const char alphabet[] = "[]=\r\n 0123456789-+aZ\xef\xbb\xbf\xc3\x00";
    quint32 state = 7;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int length = round % 97;
        for (int i = 0; i < length; ++i) {
            state = state * 1664525u + 1013904223u;
            // Shifting by 16 uses the upper bits of the state, which vary more than the low bits
            // in a generator of this kind.
            bytes.append(alphabet[(state >> 16) % (sizeof alphabet - 1)]);
        }
        TLanguageFileContent content;
        content.Parse(bytes);
        for (const QString& name : content.SectionNames()) {
            const QStringList* lines = content.Section(name);
            ASSERT_NE(lines, nullptr);
            for (const QString& line : *lines) {
                EXPECT_FALSE(line.isEmpty());
                EXPECT_FALSE(line.contains('['));
                ParseLanguageEntry(line);
            }
        }
    }
}

}  // namespace
