// The built-in language files: every one parses cleanly and carries every key
// the windows read; the English one holds the windows' own texts.

#include "i18n/languagefile.h"
#include "i18n/translationkeys.h"
#include "i18n/translator.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Returns the .lng names of the built-in resource folder in name order, so each test walks the
// languages in the same sequence.
QStringList builtInFiles()
{
    // The resources register when the first translator is made.
    TVeldornTranslator translator("Brisvel");
    return QDir(":/i18n/languages").entryList({"*.lng"}, QDir::Files, QDir::Name);
}

// Reads one built-in file with the program's own reader; a failed read is recorded as a non-fatal
// failure naming the file, and the caller goes on with whatever bytes came back.
QByteArray builtInBytes(const QString& fileName)
{
    QByteArray bytes;
    EXPECT_TRUE(ReadLanguageBytes(":/i18n/languages/" + fileName, bytes)) << fileName.toStdString();
    return bytes;
}

// The English file must be among the resources, and the translator must report the code as
// resource-backed whether it is written in lower or upper case.
TEST(BuiltInLanguages, EnglishIsBuiltIn)
{
    EXPECT_TRUE(builtInFiles().contains("en.lng"));
    TVeldornTranslator translator("Brisvel");
    EXPECT_EQ(translator.GetTranslationType("en"), TTranlationLanguageFileType::tlftResource);
    EXPECT_EQ(translator.GetTranslationType("EN"), TTranlationLanguageFileType::tlftResource);
}

TEST(BuiltInLanguages, EveryFileIsCleanAndComplete)
{
    for (const QString& fileName : builtInFiles()) {
        SCOPED_TRACE(fileName.toStdString());
        const QByteArray bytes = builtInBytes(fileName);
        // Each file must start with a UTF-8 byte order mark and decode without replacement
        // characters. Every \n must follow a \r, since the count of \r\n pairs must equal the
        // count of \n bytes, so one lone \n fails the check.
        EXPECT_TRUE(bytes.startsWith("\xef\xbb\xbf"));
        EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));

        TLanguageFileContent content;
        content.Parse(bytes);
        // No line may precede the first header, so no default section exists, and no name may
        // repeat exactly: the set of names must be as long as the list.
        EXPECT_EQ(content.Section("---default---"), nullptr);
        const QStringList names = content.SectionNames();
        EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());

        // Each section the windows read must be present; a missing one stops the whole test,
        // because ASSERT returns from it, so later files go unchecked.
        for (const TTranslationSection& section : TranslationKeyList()) {
            SCOPED_TRACE(section.name.toStdString());
            const QStringList* lines = content.Section(section.name);
            ASSERT_NE(lines, nullptr);
            QMap<quint16, QString> entries;
            for (const QString& line : *lines) {
                // Lines must read "key = value" with a space on each side, or end in " =" for an
                // empty value; the parser itself also takes "key=value", so this check is stricter
                // than parsing.
                EXPECT_TRUE(line.contains(" = ") || line.endsWith(" =")) << line.toStdString();
                const TLanguageEntry entry = ParseLanguageEntry(line);
                // A nonzero key rules out lines the parser could not read, and the map catches a
                // key written twice within one section.
                EXPECT_NE(entry.key, 0) << line.toStdString();
                EXPECT_FALSE(entries.contains(entry.key)) << "twice: " << entry.key;
                entries.insert(entry.key, entry.value);
            }
            // Every listed key must be present; only the credits section may leave a value empty.
            for (quint16 key : section.keys) {
                EXPECT_TRUE(entries.contains(key)) << "missing key " << key;
                if (section.name != "credits")
                    EXPECT_FALSE(entries.value(key).isEmpty()) << "empty key " << key;
            }
        }
    }
}

// One expected English text: the section and key it sits under, and its UTF-8 text.
struct EnglishText {
    const char* section;
    quint16 key;
    const char* text;
};

// The windows' built-in texts, as the windows show them without a file.
const EnglishText kEnglishTexts[] = {
    {"TfmMain", 10003, "Browse"},
    {"TfmMain", 10011, "Select &All"},
    {"TfmMain", 10015, "Transactions"},
    {"TfmMain", 10017, "Row #"},
    {"TfmMain", 10019, "Date"},
    {"TfmMain", 10022, "Amount"},
    {"TfmMain", 10029, "File"},
    {"TfmMain", 10030, "Load..."},
    {"TfmMain", 10031, "Save..."},
    {"TfmMain", 10032, "Exit"},
    {"TfmMain", 10033, "Edit"},
    {"TfmMain", 10036, "Language"},
    {"TfmMain", 10037, "Add/Edit translation..."},
    {"TfmMain", 10038, "Help"},
    {"TfmMain", 10039, "About"},
    {"TfmMain", 10040, "Online Help"},
    {"TfmMain", 10043, "Select a transaction file(s)"},
    {"TfmMain", 10044, "Save data to..."},
    {"TfmMain", 10046, "Check For Updates..."},
    {"TfmMain", 10048, "Submit selected translation"},
    {"TfmMain", 10062, "Check #"},
    {"TfmMain", 10063, "Cannot save to this file"},
    {"TfmMain", 10066, "All Files"},
    {"TfmMain", 10068, "Balance"},
    {"TfmMain", 10072, "Payee"},
    {"TfmMain", 10084, "Open After Save"},
    {"TfmMain", 10205, "Change + / -"},
    {"TfmMain", 10209, "Bank ID:"},
    {"TfmMain", 10210, "Account #:"},
    {"TfmMain", 10211, "Type a file name here or browse and load..."},
    {"TfmSelfUpdate", 31001, "Auto Update"},
    {"TfmSelfUpdate", 31002, "New version %s is available!"},
    {"TfmSelfUpdate", 31003, "Additional details:"},
    {"TfmSelfUpdate", 31004, "Update Now"},
    {"TfmSelfUpdate", 31005, "Later"},
    {"TfmSelfTranslate", 32001, "Translate yourself! (Thank you in advance!)"},
    {"TfmSelfTranslate", 32002, "Create New Translation"},
    {"TfmSelfTranslate", 32003, "Edit Existing Translation"},
    {"TfmSelfTranslate", 32005, "Translation:"},
    {"TfmSelfTranslate", 32007, "Load"},
    {"TfmSelfTranslate", 32008, "Original"},
    {"TfmSelfTranslate", 32009, "Translation"},
    {"TfmSelfTranslate", 32010, "Save"},
    {"TfmSelfTranslate", 32011, "Could not save the language file. Please select another location"},
    {"TfmSelfTranslate", 32012, "Received response:"},
    {"TfmSelfTranslate", 32014, "Would you like to send the language file to us to be included on the official release?"},
};

// Each listed text must sit in en.lng under its section and key; if a key repeats, the last line
// wins in this loop, and a missing key leaves found empty so the comparison fails.
TEST(BuiltInLanguages, EnglishCarriesTheWindowsOwnTexts)
{
    TLanguageFileContent content;
    content.Parse(builtInBytes("en.lng"));
    for (const EnglishText& expected : kEnglishTexts) {
        const QStringList* lines = content.Section(expected.section);
        ASSERT_NE(lines, nullptr) << expected.section;
        QString found;
        for (const QString& line : *lines) {
            const TLanguageEntry entry = ParseLanguageEntry(line);
            if (entry.key == expected.key)
                found = entry.value;
        }
        EXPECT_EQ(found, QString::fromUtf8(expected.text)) << expected.key;
    }
    // The send failure message starts with its fixed first line.
    const QStringList* editor = content.Section("TfmSelfTranslate");
    ASSERT_NE(editor, nullptr);
    // Only the first sentence of key 32013 is fixed; the flag makes a missing key a failure too.
    bool sendFailureFound = false;
    for (const QString& line : *editor) {
        const TLanguageEntry entry = ParseLanguageEntry(line);
        if (entry.key == 32013) {
            sendFailureFound = true;
            EXPECT_TRUE(entry.value.startsWith("Unable to send the file.")) << entry.value.toStdString();
        }
    }
    EXPECT_TRUE(sendFailureFound);
}

// Flattens one built-in file into a map keyed by section name, a space and the key number; only
// sections in the key list are read, sections the file lacks are skipped, and a later duplicate
// key overwrites an earlier one.
QMap<QString, QString> entriesOf(const QString& fileName)
{
    TLanguageFileContent content;
    content.Parse(builtInBytes(fileName));
    QMap<QString, QString> entries;   // "section key" -> text
    for (const TTranslationSection& section : TranslationKeyList()) {
        const QStringList* lines = content.Section(section.name);
        if (!lines)
            continue;
        for (const QString& line : *lines) {
            const TLanguageEntry entry = ParseLanguageEntry(line);
            entries.insert(section.name + ' ' + QString::number(entry.key), entry.value);
        }
    }
    return entries;
}

// Words a language writes as English does.
const QMap<QString, QStringList> kSameAsEnglish = {
    {"de", {"OFX", "OK", "Original", "Version %s"}},
    {"es", {"OFX", "Original", "No"}},
    {"fr", {"OFX", "OK", "Original", "Version %s", "Source", "Date", "Commission"}},
    {"it", {"OFX", "OK", "No", "File", "Ticker"}},
    {"pl", {"OFX", "OK"}},
    {"pt", {"OFX", "OK", "Original", "Ticker"}},
    {"ru", {"OFX"}},
    {"uk", {"OFX"}},
};

TEST(BuiltInLanguages, EveryOtherLanguageTranslatesEveryText)
{
    // English is read once as the reference for every language below.
    const QMap<QString, QString> english = entriesOf("en.lng");
    // Canadian English differs only where its spelling does ("cheque").
    EXPECT_EQ(entriesOf("en-ca.lng").keys(), english.keys());
    for (auto language = kSameAsEnglish.begin(); language != kSameAsEnglish.end(); ++language) {
        SCOPED_TRACE(language.key().toStdString());
        const QMap<QString, QString> entries = entriesOf(language.key() + ".lng");
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // Credits and the words listed for the language may equal English; every other value
            // must differ from the English one under the same key.
            if (entry.key().startsWith("credits ") || language.value().contains(entry.value()))
                continue;
            EXPECT_NE(entry.value(), english.value(entry.key())) << entry.key().toStdString();
        }
        // A value the window fills keeps its place holders.
        for (auto entry = english.begin(); entry != english.end(); ++entry) {
            // %s, %1 and %2 must occur as often as in English; a key the translation lacks counts
            // zero, so it fails wherever English has a mark.
            for (const QString& mark : {QStringLiteral("%s"), QStringLiteral("%1"), QStringLiteral("%2")}) {
                EXPECT_EQ(entries.value(entry.key()).count(mark), entry.value().count(mark))
                    << entry.key().toStdString() << " " << mark.toStdString();
            }
        }
    }
}

TEST(BuiltInLanguages, KeyListIsUniqueAndSorted)
{
    // Keys of each section must rise strictly, which rules out duplicates as well as disorder.
    for (const TTranslationSection& section : TranslationKeyList()) {
        for (qsizetype i = 1; i < section.keys.size(); ++i)
            EXPECT_LT(section.keys.at(i - 1), section.keys.at(i)) << section.name.toStdString();
    }
    // 70 keys of the first texts (30 shown or used, 40 accepted), 3 of
    // account types, 14 of statements that gave nothing, 12 of the line
    // under the list, 26 of labels, columns, dialogs and messages, 13
    // hints, 5 of scanned statements (reasons, progress, the languages
    // setting) and 7 of the line under the list and its rows for them.
    EXPECT_EQ(TranslationKeys("tfmmain").size(), 153);
    // The lookup above used a lower-case name and still found 153 keys; a name that matches no
    // section yields an empty list.
    EXPECT_TRUE(TranslationKeys("TfmUnknown").isEmpty());
}

}  // namespace
