/*
 * Tests the language menu built from the translator's folders, switching languages and storing the
 * choice, applying a stored choice at start, and forming locale codes and captions. The fixture's
 * translator searches a per-user folder before a program folder and also offers the built-in
 * languages from resources. InitStorages must point the settings at a scratch folder before
 * AppStorage is read, so each fixture test starts with its own empty settings.
 */
#include "i18n/languagechoices.h"
#include "i18n/localeinfo.h"
#include "i18n/translatoraccess.h"
#include "settings/storages.h"

#include "faketranslatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A translator with the built-in English, a German file in the per-user
// folder and a Canadian English one in the program folder; the settings
// files live in a scratch folder.
class LanguageMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(InitStorages("Brisvel", m_root.path()));
        m_user = m_root.filePath("user");
        m_program = m_root.filePath("program");
        QDir().mkpath(m_user);
        QDir().mkpath(m_program);
        write(m_user + "/de.lng", "[TfmMain]\n10003 = Durchsuchen\n");
        write(m_program + "/en-ca.lng", "[TfmMain]\n10003 = Browse, eh\n");
        // Assigning replaces the whole list, so only these two folders are searched on disk, user
        // first.
        translator.PathList() = {m_user, m_program};
    }
    // ASSERT in a void helper returns only from the helper, so the calling test carries on after a
    // failed open.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QStringList codes(const TLanguageMenu& menu)
    {
        QStringList result;
        for (const TLanguageChoice& choice : menu.choices)
            result.append(choice.code);
        return result;
    }
    // Returns a pointer into menu.choices, valid only while that menu lives, or null when no
    // choice has the code.
    static const TLanguageChoice* find(const TLanguageMenu& menu, const QString& code)
    {
        for (const TLanguageChoice& choice : menu.choices) {
            if (choice.code == code)
                return &choice;
        }
        return nullptr;
    }

    TVeldornTranslator translator{"Brisvel", QLocale(QLocale::English, QLocale::UnitedStates)};
    QString m_user;
    QString m_program;

private:
    // Deleted with its contents when the fixture is destroyed, taking both folders and the
    // settings with it.
    QTemporaryDir m_root;
};

TEST_F(LanguageMenu, OneItemPerAvailableFileSortedByCaption)
{
    const QList<QLocale> locales = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::English, QLocale::Canada), QLocale(QLocale::German, QLocale::Austria),
        QLocale(QLocale::English, QLocale::Australia)};
    // German is set as "DE", so the match on the de file must ignore case.
    translator.SetLanguage("DE");
    const TLanguageMenu menu = AvailableLanguages(translator, locales);
    // Seven locales give three items, one per code that has a file, in caption order; the Japanese
    // locale adds nothing.
    EXPECT_EQ(codes(menu), (QStringList{"de", "en", "en-ca"}));

    const TLanguageChoice* canadian = find(menu, "en-ca");
    ASSERT_NE(canadian, nullptr);
    EXPECT_TRUE(canadian->caption.startsWith("en-ca - "));
    EXPECT_TRUE(canadian->caption.endsWith(" ( Canada )")) << canadian->caption.toStdString();
    EXPECT_TRUE(canadian->onDisk);
    // A file on disk carries its path and a built-in one its resource path; the on-disk de file is
    // what lets the current language be submitted.
    EXPECT_EQ(canadian->source, m_program + "/en-ca.lng");

    const TLanguageChoice* english = find(menu, "en");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->caption, "en - English");
    EXPECT_FALSE(english->onDisk);
    EXPECT_EQ(english->source, ":/i18n/languages/en.lng");

    const TLanguageChoice* german = find(menu, "de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->caption, "de - Deutsch");
    EXPECT_TRUE(german->current);   // ignoring case
    EXPECT_FALSE(english->current);
    EXPECT_TRUE(menu.canSubmitCurrent);
}

// At first en has only its built-in file, so it cannot be submitted. The menu is rebuilt on each
// call and sees the new user en.lng, while "default" names no file at all.
TEST_F(LanguageMenu, SubmitOnlyForAFileOnDisk)
{
    translator.SetLanguage("en");
    EXPECT_FALSE(AvailableLanguages(translator, {}).canSubmitCurrent);
    write(m_user + "/en.lng", "[TfmMain]\n10003 = Mine\n");
    EXPECT_TRUE(AvailableLanguages(translator, {}).canSubmitCurrent);
    translator.SetLanguage("default");
    EXPECT_FALSE(AvailableLanguages(translator, {}).canSubmitCurrent);
}

TEST_F(LanguageMenu, EveryLocaleQtKnowsGivesEachFileOnce)
{
    // With no locale list every locale Qt knows is tried, yet each code still appears once and the
    // captions are all distinct.
    const TLanguageMenu menu = AvailableLanguages(translator);
    // The built-in languages, two of them overridden by files on disk.
    EXPECT_EQ(codes(menu), (QStringList{"de", "en", "en-ca", "es", "fr", "it", "pl", "pt", "ru", "uk"}));
    QSet<QString> captions;
    for (const TLanguageChoice& choice : menu.choices)
        captions.insert(choice.caption);
    EXPECT_EQ(captions.size(), menu.choices.size());
    // Nothing is checked until a language is picked.
    for (const TLanguageChoice& choice : menu.choices)
        EXPECT_FALSE(choice.current) << choice.code.toStdString();
}

TEST_F(LanguageMenu, ChoosingALanguageSwitchesAndRemembersIt)
{
    TFakeTranslatable window("TfmMain");
    // Registering the window first lets the switch reach it. The count of 2 below is one
    // PostTranslate at registration and one for the switch to de, so choosing "DE" again sends
    // nothing.
    translator.Translate(&window);
    EXPECT_TRUE(ChooseLanguage(translator, "de"));
    EXPECT_EQ(window.texts.value(10003), "Durchsuchen");
    EXPECT_EQ(AppStorage().ReadString("language", QString()), "de");

    // The same language again changes nothing and writes nothing.
    AppStorage().WriteString("language", "marker");
    // False signals no change, and the unchanged marker shows nothing was written.
    EXPECT_FALSE(ChooseLanguage(translator, "DE"));
    EXPECT_EQ(AppStorage().ReadString("language", QString()), "marker");
    EXPECT_EQ(window.postTranslateCount, 2);
}

TEST_F(LanguageMenu, StoredLanguageAppliesAtStart)
{
    // No file matches the Japanese locale, so the fresh translator starts at "default".
    TVeldornTranslator fresh("Brisvel", QLocale(QLocale::Japanese, QLocale::Japan));
    fresh.PathList() = {m_user, m_program};
    ApplyStoredLanguage(fresh);   // nothing stored: stays as it is
    EXPECT_EQ(fresh.Language(), "default");
    AppStorage().WriteString("language", "en-ca");
    ApplyStoredLanguage(fresh);
    EXPECT_EQ(fresh.Language(), "en-ca");
    // A stored code that names no file leaves windows as they are.
    AppStorage().WriteString("language", "../../etc");
    TFakeTranslatable window("TfmMain");
    fresh.Translate(&window);
    window.calls.clear();
    ApplyStoredLanguage(fresh);
    EXPECT_EQ(fresh.Language(), "../../etc");
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST(LocaleInfo, CodesAndCaptions)
{
    const QLocale canada(QLocale::English, QLocale::Canada);
    // With the country flag the code is language and country in lower case; without it, the
    // language alone; the C locale gives an empty code.
    EXPECT_EQ(GetLanguageForLocale(canada, true), "en-ca");
    EXPECT_EQ(GetLanguageForLocale(canada, false), "en");
    EXPECT_EQ(GetLanguageForLocale(QLocale::c(), true), "");
    const TMyLocaleInfo german = GetMyLocaleInfo(QLocale(QLocale::German, QLocale::Germany), true);
    EXPECT_EQ(german.Language, "de");
    EXPECT_EQ(german.Country, "de");
    EXPECT_EQ(german.CountryLanguage, "de-de");
    EXPECT_EQ(german.Caption, "de-de - Deutsch ( Deutschland )");
    EXPECT_EQ(GetMyLocaleInfo(QLocale(QLocale::German, QLocale::Germany), false).Caption, "de - Deutsch");
    for (const QLocale& locale : InstalledLocales())
        EXPECT_TRUE(IsValidLanguageCode(GetLanguageForLocale(locale, true))) << locale.name().toStdString();
}

// The process's translator: the only test that creates it.
TEST(ProcessTranslator, StartsFromTheLocaleAndTakesTheUserFolderInFront)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Name and locale are set before the first Translator() call, which starts it at en with the
    // program's folder as its only path.
    SetTranslatorAppName("Brisvel");
    SetTranslatorLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    TVeldornTranslator& translator = Translator();
    EXPECT_EQ(translator.Language(), "en");
    EXPECT_EQ(translator.AppName(), "Brisvel");
    EXPECT_EQ(translator.PathList(), QStringList{QCoreApplication::applicationDirPath()});

    // Settings must be in place before UserLanguageFolder, which yields an existing folder here.
    ASSERT_TRUE(InitStorages("Brisvel", root.path()));
    const QString userFolder = UserLanguageFolder();
    ASSERT_FALSE(userFolder.isEmpty());
    EXPECT_TRUE(QDir(userFolder).exists());
    EXPECT_EQ(&AddTranslatorPath(userFolder), &translator);
    // A second add of the same folder keeps one entry, and the added folder becomes the one
    // written to, ending in a slash.
    AddTranslatorPath(userFolder);
    EXPECT_EQ(translator.PathList().size(), 2);
    EXPECT_EQ(translator.GetPathToWrite(), userFolder.endsWith('/') ? userFolder : userFolder + "/");
}

}  // namespace
