/*
 * Tests for the update offer window TfmSelfUpdate and for RunUpdateCheck. The window tests call
 * Fill with a version, a description, a proceed callback and two URLs, then call btUpdateNowClick
 * or btLaterClick directly and read ModalResult. The proceed callback gets progress, cancel and
 * failure procedures, and its return value decides between OK and Abort. UpdateCheckEntryTest
 * points the app's version and download URLs at a local TUpdateServer, logs message boxes as
 * "caption: text", and replaces UpdateEnvironment().showUpdate so that no window opens.
 */
#include "support/myapp.h"
#include "support/sharedops.h"
#include "ui/selfupdate.h"
#include "ui/updatecheck.h"
#include "update/selfupdater.h"
#include "update/updatetestsupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Finds a named child and records a non-fatal failure when it is missing; callers use the result
// directly.
template <typename T>
T* child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(SelfUpdateWindowTest, ShowsTheOfferWithProgressHidden)
{
    TfmSelfUpdate window;
    // The link label and the shell opener both use the last URL; in the label's href its '&' is
    // escaped as "&amp;".
    window.Fill(QStringLiteral("3.1.0.0"), QStringLiteral("Faster <b>reading</b>"), {},
                QStringLiteral("https://www.example.com/brisvel/download"),
                QStringLiteral("https://www.example.com/brisvel/download?x=1&y=2"));
    EXPECT_EQ(window.size(), QSize(388, 291));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Auto Update"));
    EXPECT_EQ(child<QLabel>(window, "laVersion")->text(), QStringLiteral("New version 3.1.0.0 is available!"));
    EXPECT_EQ(child<QLabel>(window, "laDetails")->text(), QStringLiteral("Additional details:"));
    // The description is shown as plain text, so markup stays literal.
    EXPECT_EQ(child<QPlainTextEdit>(window, "meDescription")->toPlainText(), QStringLiteral("Faster <b>reading</b>"));
    EXPECT_TRUE(child<QPlainTextEdit>(window, "meDescription")->isReadOnly());
    EXPECT_TRUE(child<QLabel>(window, "laProductURL")->text().contains(
        QStringLiteral("href=\"https://www.example.com/brisvel/download?x=1&amp;y=2\"")));
    EXPECT_TRUE(child<QPushButton>(window, "btUpdateNow")->isDefault());
    EXPECT_EQ(child<QPushButton>(window, "btUpdateNow")->text(), QStringLiteral("Update Now"));
    EXPECT_EQ(child<QPushButton>(window, "btLater")->text(), QStringLiteral("Later"));
    // isVisibleTo is used because the window is never shown; the progress bar stays hidden until
    // Update Now.
    EXPECT_FALSE(child<QProgressBar>(window, "pbProgress")->isVisibleTo(&window));

    QStringList opened;
    SetShellOpener([&opened](const QString& target) { opened.append(target); });
    // The link text passed is ignored: activating the label opens the stored URL.
    Q_EMIT child<QLabel>(window, "laProductURL")->linkActivated(QStringLiteral("ignored"));
    SetShellOpener({});
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.example.com/brisvel/download?x=1&y=2")});
}

TEST(SelfUpdateWindowTest, LanguageFileTextsReplaceTheBuiltInOnes)
{
    TfmSelfUpdate window;
    window.Fill(QStringLiteral("4.0"), QString(), {}, QString(), QString());
    // Ids 31001 to 31005 replace the title, version label, details label and the two buttons. Ids
    // outside that range are ignored, and PostTranslate applies the texts.
    window.Translate(31001, QStringLiteral("Automatische Aktualisierung"));
    window.Translate(31002, QStringLiteral("Die neue Version %s ist verf\u00fcgbar! %s"));
    window.Translate(31003, QStringLiteral("Weitere Details:"));
    window.Translate(31004, QStringLiteral("Jetzt aktualisieren"));
    window.Translate(31005, QStringLiteral("Sp\u00e4ter"));
    window.Translate(0, QStringLiteral("ignored"));
    window.Translate(12001, QStringLiteral("ignored"));
    window.PostTranslate();
    EXPECT_EQ(window.GetTranslateSectionName(), QStringLiteral("TfmSelfUpdate"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Automatische Aktualisierung"));
    // Only the first "%s" takes the version; the rest stays as written.
    EXPECT_EQ(child<QLabel>(window, "laVersion")->text(), QStringLiteral("Die neue Version 4.0 ist verf\u00fcgbar! %s"));
    EXPECT_EQ(child<QLabel>(window, "laDetails")->text(), QStringLiteral("Weitere Details:"));
    EXPECT_EQ(child<QPushButton>(window, "btUpdateNow")->text(), QStringLiteral("Jetzt aktualisieren"));
    EXPECT_EQ(child<QPushButton>(window, "btLater")->text(), QStringLiteral("Sp\u00e4ter"));
    window.Translate(31002, QStringLiteral("No placeholder"));
    window.PostTranslate();
    EXPECT_EQ(child<QLabel>(window, "laVersion")->text(), QStringLiteral("No placeholder"));
}

TEST(SelfUpdateWindowTest, UpdateNowShowsProgressAndClosesWithOK)
{
    TfmSelfUpdate window;
    QList<int> shown;
    window.Fill(QStringLiteral("4.0"), QString(),
                [&](TUpdateProgressProc progress, TUpdateCancelProc cancel, TUpdateFailureProc) {
                    progress(40);
                    shown.append(window.findChild<QProgressBar*>(QStringLiteral("pbProgress"))->value());
                    EXPECT_FALSE(cancel());
                    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("btUpdateNow"))->isEnabled());
                    progress(100);
                    return true;
                },
                QString(), QString());
    window.btUpdateNowClick();
    EXPECT_EQ(shown, QList<int>{40});
    EXPECT_TRUE(child<QProgressBar>(window, "pbProgress")->isVisibleTo(&window));
    EXPECT_EQ(child<QProgressBar>(window, "pbProgress")->value(), 100);
    EXPECT_EQ(window.ModalResult(), TUpdateWindowResult::OK);
}

TEST(SelfUpdateWindowTest, LaterDuringTheDownloadCancelsItAndClosesWithAbort)
{
    TfmSelfUpdate window;
    window.Fill(QStringLiteral("4.0"), QString(),
                [&](TUpdateProgressProc progress, TUpdateCancelProc cancel, TUpdateFailureProc failure) {
                    progress(10);
                    EXPECT_FALSE(cancel());
                    // Later during the download only sets the cancel flag; the callback sees it,
                    // reports failure and returns false, which gives Abort.
                    window.btLaterClick();
                    // The window stays open until the download has ended.
                    EXPECT_TRUE(cancel());
                    failure();
                    return false;
                },
                QString(), QString());
    window.btUpdateNowClick();
    EXPECT_EQ(window.ModalResult(), TUpdateWindowResult::Abort);
}

TEST(SelfUpdateWindowTest, LaterBeforeTheDownloadDeclines)
{
    TfmSelfUpdate window;
    // Later with no download running closes with Cancel.
    window.btLaterClick();
    EXPECT_EQ(window.ModalResult(), TUpdateWindowResult::Cancel);
}

// RunUpdateCheck against a local server, with the update window replaced.
class UpdateCheckEntryTest : public ::testing::Test {
protected:
    // Resets global app and update state before each test, then serves the version file from the
    // local server, with the current version in the query.
    void SetUp() override
    {
        InitMyApp();
        ResetUpdateEnvironment();
        MyApp().Version = QStringLiteral("3.0.6.7");
        MyApp().VersionURL = m_server.url(QStringLiteral("/brisvel.inf?version=3.0.6.7"));
        MyApp().DownloadURL = m_server.url(QStringLiteral("/brisvel.zip?version=3.0.6.7"));
        // Each box is answered IDOK and logged as "caption: text".
        SetMessageBoxHandler([this](const QString& text, unsigned, const QString& caption) {
            m_messages.append(caption + QStringLiteral(": ") + text);
            return mb::IDOK;
        });
    }
    // Restores the global state changed in SetUp.
    void TearDown() override
    {
        SetMessageBoxHandler({});
        ResetUpdateEnvironment();
        InitMyApp();
    }
    // Replaces the update window with a stub that logs the offered version and returns `answer` at
    // once, without running the proceed callback.
    void offer(TUpdateWindowResult answer)
    {
        UpdateEnvironment().showUpdate = [this, answer](const QString& version, const QString&, TUpdateProceedProc,
                                                        const QString&, const QString&) {
            m_offered.append(version);
            return answer;
        };
    }

    TUpdateServer m_server;
    QStringList m_messages;
    QStringList m_offered;
};

TEST_F(UpdateCheckEntryTest, ReportsUpToDateOnlyWhenAsked)
{
    // When the served version equals the running one, "up to date" is shown only if the check was
    // asked for by the user (second argument true). An unreachable version file shows nothing.
    m_server.setRoute(QStringLiteral("/brisvel.inf"), {"version=3.0.6.7\r\n"});
    RunUpdateCheck(nullptr, true);
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Brisvel: The application is up to date")});
    m_messages.clear();
    RunUpdateCheck(nullptr, false);
    EXPECT_TRUE(m_messages.isEmpty());
    // An unreachable service says nothing.
    MyApp().VersionURL = m_server.url(QStringLiteral("/missing"));
    RunUpdateCheck(nullptr, true);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(UpdateCheckEntryTest, AFailedUpdateIsReportedAndLaterIsNot)
{
    // Version 10.0 is newer, so it is offered. Abort reports "not available" even in a silent
    // check, while Cancel, from Later, shows nothing even when the user asked.
    m_server.setRoute(QStringLiteral("/brisvel.inf"), {"version=10.0\r\n"});
    offer(TUpdateWindowResult::Abort);
    RunUpdateCheck(nullptr, false);
    EXPECT_EQ(m_offered, QStringList{QStringLiteral("10.0")});
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Brisvel: Updates are not available at this moment")});
    m_messages.clear();
    offer(TUpdateWindowResult::Cancel);
    RunUpdateCheck(nullptr, true);
    EXPECT_TRUE(m_messages.isEmpty());
}

}  // namespace
