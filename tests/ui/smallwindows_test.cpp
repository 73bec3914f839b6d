/*
 * Tests the first-run notice, the About box and the main window's language handling. The notice
 * sizes itself from its parent and opens the manual through a replaceable shell opener. The About
 * box formats its version link and year span. A stored or chosen language retranslates the main
 * window's captions, and the language menu fills only once however often it is shown. Each test
 * that switches language sets the translator back to default before it returns.
 */
#include "uitestwindow.h"

#include "app/commandline.h"
#include "i18n/languagechoices.h"
#include "i18n/translatoraccess.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "ui/aboutbox.h"
#include "ui/firstnotice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

TEST(FirstNoticeTest, SizedFromTheMainWindowAndOpensTheGuide)
{
    InitMyApp();
    QWidget main;
    main.resize(700, 500);
    TConverterFirstNotice notice(&main);
    // With a 700x500 parent the expected 490x400 is 70% of the parent's width and 80% of its
    // height.
    EXPECT_EQ(notice.size(), QSize(490, 400));
    EXPECT_EQ(notice.windowTitle(), AppCaption());
    const auto* text = notice.findChild<QTextBrowser*>(QStringLiteral("noticeText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("IMPORTANT! Please read below.")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("- Backup your accounting software data file")));

    TConverterFirstNotice alone;
    // Without a parent the notice falls back to a fixed 300x200.
    EXPECT_EQ(alone.size(), QSize(300, 200));

    QStringList opened;
    // The replaced opener records the target instead of launching anything. It is reset right
    // after the click because the lambda holds a reference to this local list, which must not
    // outlive the test.
    SetShellOpener([&opened](const QString& target) { opened.append(target); });
    notice.findChild<QPushButton*>(QStringLiteral("btOpenGuide"))->click();
    SetShellOpener({});
    EXPECT_EQ(opened, QStringList {MyApp().ManualURL});
}

TEST(AboutBoxTest, ShowsNameVersionAndYears)
{
    TfmAbout box(QStringLiteral("Brisvel"), QStringLiteral("3.0.6.7"), QStringLiteral("https://example.com/brisvel/"), 2008);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.size(), QSize(334, 190));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("laProductName"))->text(), QStringLiteral("Brisvel"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("laVersion"))->text(), QStringLiteral("Version 3.0.6.7"));
    // The version is appended to the given URL as a query parameter.
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("laProductURL"))->text().contains(
        QStringLiteral("href=\"https://example.com/brisvel/?version=3.0.6.7\"")));
    // One year stands alone between spaces, while two different years form a hyphenated range such
    // as 2008-2026.
    EXPECT_TRUE(TfmAbout::PublicationText(2008, 2008).contains(QStringLiteral(" 2008 ")));
    EXPECT_TRUE(TfmAbout::PublicationText(2008, 2026).contains(QStringLiteral("2008-2026")));
}

TEST(MainWindowTranslationTest, StoredLanguageTranslatesTheWindow)
{
    InitMyApp();
    // No install notice address and no command-line files, so building the window neither sends a
    // notice nor loads anything.
    MyApp().InstallNoticeURL.clear();
    TCommandLine::SetParams({});
    QTemporaryDir settings;
    // Settings go to a temporary folder, so the stored language below applies to this test's
    // window only.
    InitStorages(QStringLiteral("Brisvel"), settings.path());
    AppStorage().WriteString(QStringLiteral("installed"), QStringLiteral("1"));
    AppStorage().WriteString(QStringLiteral("language"), QStringLiteral("xx"));
    // Flushed before the window is built, so the window reads these values at construction.
    AppStorage().Flush();
    QFile file(QDir(UserLanguageFolder()).filePath(QStringLiteral("xx.lng")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The string is split after the \xb6 escape because a hex escape swallows every following hex
    // digit, and the f of ffnen would join it. Key 9 and the non-numeric key foo are expected to
    // change nothing.
    file.write("[TfmMain]\r\n10003 = Laden\r\n10211 = Name eingeben\r\n10063 = Geht nicht\r\n"
               "10084 = Danach \xc3\xb6" "ffnen\r\n9 = ignored\r\nfoo = bar\r\n");
    file.close();

    {
        TTestWindow w(settings.path());
        EXPECT_EQ(w.btReadFile->text(), QStringLiteral("Laden"));
        EXPECT_EQ(w.ckOpenAfterSave->text(), QString::fromUtf8("Danach öffnen"));
        // Key 10211 is expected both as the placeholder and as the file name box's text.
        EXPECT_EQ(w.placeholderText(), QStringLiteral("Name eingeben"));
        EXPECT_EQ(w.edFileName->text(), QStringLiteral("Name eingeben"));
    }
    // Later windows of this process start in English again.
    Translator().SetLanguage(QStringLiteral("default"));
}

TEST(MainWindowMenuTest, LanguageMenuListsLanguagesOnceAndMenusReachTheirTargets)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    TCommandLine::SetParams({});
    QTemporaryDir settings;
    TTestWindow w(settings.path());
    // The fixed actions are counted before the menu is first shown, so the languages added on show
    // can be told apart from them.
    const int fixed = int(w.mnLanguage->actions().size());
    Q_EMIT w.mnLanguage->aboutToShow();
    const int afterFirst = int(w.mnLanguage->actions().size());
    EXPECT_GT(afterFirst, fixed);  // the built-in languages
    // A second show must not add the languages again.
    Q_EMIT w.mnLanguage->aboutToShow();
    // Pending events are processed so that any deferred menu rebuild has happened before the count
    // is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.mnLanguage->actions().size(), afterFirst);
    EXPECT_EQ(w.mnLanguage->actions().first(), w.mnAddEditTranslation);
    EXPECT_TRUE(w.mnAddEditTranslation->isEnabled());
    // A built-in language cannot be submitted; only a file of the user's own.
    EXPECT_FALSE(w.mnSubmitTranslation->isEnabled());
    QStringList captions;
    for (QAction* action : w.mnLanguage->actions().mid(fixed))
        captions.append(action->text());
    // Captions are expected as code, space, dash, space, name. On failure the message prints every
    // caption joined by bars.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const QString& c) { return c.startsWith(QStringLiteral("de - ")); }))
        << captions.join(u'|').toStdString();

    QStringList opened;
    SetShellOpener([&opened](const QString& target) { opened.append(target); });
    // Online help goes through the shell opener, while About goes to the overridden showAbout and
    // is only counted, so just the manual URL is recorded.
    w.mnOnlineHelp->trigger();
    w.mnAbout->trigger();
    SetShellOpener({});
    EXPECT_EQ(opened, QStringList {MyApp().ManualURL});
    EXPECT_EQ(w.aboutBoxes, 1);
}

TEST(MainWindowTranslationTest, SwitchingLanguageRetranslatesTheOpenWindowButNotTheColumns)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    TCommandLine::SetParams({});
    QTemporaryDir settings;
    TTestWindow w(settings.path());
    // The header caption is saved before the switch, to show later that list columns are not
    // retranslated.
    const QString rowCaption = w.lvImport->headerItem()->text(0);

    // The switch happens with the window open, and its captions are expected to change at once.
    ASSERT_TRUE(ChooseLanguage(Translator(), QStringLiteral("de")));
    EXPECT_EQ(w.btReadFile->text(), QStringLiteral("Durchsuchen"));
    EXPECT_EQ(w.placeholderText(), QStringLiteral("Dateinamen hier eingeben oder durchsuchen und laden..."));
    EXPECT_EQ(AppStorage().ReadString(QStringLiteral("language"), QString()), QStringLiteral("de"));
    // The list keeps the captions of the language it started with.
    EXPECT_EQ(w.lvImport->headerItem()->text(0), rowCaption);

    ASSERT_TRUE(ChooseLanguage(Translator(), QStringLiteral("en")));
    EXPECT_EQ(w.btReadFile->text(), QStringLiteral("Browse"));
    Translator().SetLanguage(QStringLiteral("default"));
}
