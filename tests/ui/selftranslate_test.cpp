/*
 * Tests for the self-translation dialog TfmSelfTranslate and for SubmitSelectedTranslation. Each
 * test builds the dialog through TEditor, picks base and target languages in its combo boxes, then
 * reads or edits the grid, where column 0 holds the base text and column 1 the translation. It
 * presses buttons and checks the grid, the file written to the per-user language folder, the
 * recorded message boxes and save dialogs, and what a local HTTP server received. Message-box and
 * save-dialog answers come from queues on the fixture, so a test fills `answers` and `saveAnswers`
 * before clicking a button that will ask.
 */
#include "ui/selftranslate.h"

#include "../i18n/localhttpserver.h"
#include "i18n/languagefile.h"
#include "i18n/translatoraccess.h"
#include "settings/storages.h"
#include "support/sharedops.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the whole file's bytes. The open result is not checked, so a missing or unreadable path
// gives an empty array, and a later startsWith or contains check on it then fails.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Finds an entry's grid row by section and key. A row whose column 1 is not editable and whose
// column 0 text contains '[' counts as a section header, and it turns inSection on only if its
// text equals sectionHeader exactly. Inside the section, entries match on the key stored under
// Qt::UserRole in column 0, not on the shown text, which is the base translation. Returns -1 when
// the section or the key is absent. Every row must have items in both columns.
int rowOfKey(const QTableWidget* grid, const QString& sectionHeader, const QString& key)
{
    bool inSection = false;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString text = grid->item(row, 0)->text();
        // Both conditions are needed: an entry whose base text happens to contain '[' still has an
        // editable column 1, so it is not taken for a header.
        if (!grid->item(row, 1)->flags().testFlag(Qt::ItemIsEditable) && text.contains(u'['))
            inSection = text == sectionHeader;
        else if (inSection && grid->item(row, 0)->data(Qt::UserRole).toString() == key)
            return row;
    }
    return -1;
}

// Selects by the language code stored as item data; for an unknown code findData gives -1, which
// leaves the box with no selection.
void selectCode(QComboBox* box, const QString& code)
{
    box->setCurrentIndex(box->findData(code));
}

// Each test gets its own settings and per-user language folder, answers the
// message boxes from a queue and records what they said.
class SelfTranslateTest : public ::testing::Test {
protected:
    // Points the storages at a fresh temporary folder, so each test starts with empty settings and
    // an empty per-user language folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        InitStorages(QStringLiteral("Brisvel"), m_settings.path());
        m_userFolder = UserLanguageFolder();
        // An empty folder path would make userFile resolve against the working directory, so the
        // test stops here.
        ASSERT_FALSE(m_userFolder.isEmpty());
        // The user folder must be on the translator's path list so that files saved there are read
        // back as languages.
        AddTranslatorPath(m_userFolder);
        Translator().SetLanguage(QStringLiteral("en"));
        // Records each box's text and flags in call order and answers from the front of `answers`;
        // once the queue is empty every box gets IDNO.
        SetMessageBoxHandler([this](const QString& text, unsigned flags, const QString&) {
            messages.append(text);
            messageFlags.append(flags);
            return answers.isEmpty() ? mb::IDNO : answers.takeFirst();
        });
    }
    // Undoes SetUp's global changes, removing this test's user folder from the shared path list so
    // the next test's folder is not mixed with a stale one.
    void TearDown() override
    {
        SetMessageBoxHandler({});
        Translator().PathList().removeAll(m_userFolder);
        Translator().SetLanguage(QStringLiteral("default"));
    }

    // Owns one dialog and replaces its save-file chooser: each call logs "title|start path" into
    // saveDialogs and returns the next queued path, or an empty string once saveAnswers is empty,
    // which the dialog takes as Cancel.
    struct TEditor {
        explicit TEditor(SelfTranslateTest* test)
        {
            window.SetSaveFileChooser([test](QWidget*, const QString& title, const QString& start) {
                test->saveDialogs.append(title + QStringLiteral("|") + start);
                return test->saveAnswers.isEmpty() ? QString() : test->saveAnswers.takeFirst();
            });
        }
        TfmSelfTranslate window;
        // The accessors look children up by object name on each call, so a renamed widget gives
        // nullptr.
        QRadioButton* rbNew() { return window.findChild<QRadioButton*>(QStringLiteral("rbNewTranslation")); }
        QRadioButton* rbEdit() { return window.findChild<QRadioButton*>(QStringLiteral("rbEditTranslation")); }
        QComboBox* cbNew() { return window.findChild<QComboBox*>(QStringLiteral("cbNewLanguage")); }
        QComboBox* cbBase() { return window.findChild<QComboBox*>(QStringLiteral("cbBaseLanguage")); }
        QTableWidget* grid() { return window.findChild<QTableWidget*>(QStringLiteral("sgTranslation")); }
        QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
    };

    // The path where a save with a known target language writes without opening the chooser.
    QString userFile(const QString& code) const { return QDir(m_userFolder).filePath(code + QStringLiteral(".lng")); }

    // messages and messageFlags run in parallel, one element per box shown.
    QStringList messages;
    QList<unsigned> messageFlags;
    QList<int> answers;
    QStringList saveDialogs;
    QStringList saveAnswers;
    QTemporaryDir m_settings;
    QString m_userFolder;
};

// Covers a new translation: it is filled from the base language, edited, saved to the user folder
// and then read back by the translator.
TEST_F(SelfTranslateTest, NewTranslationStartsFromBaseAndSavesAReadableFile)
{
    TEditor editor(this);
    EXPECT_EQ(editor.window.size(), QSize(591, 421));
    EXPECT_TRUE(editor.rbNew()->isChecked());
    selectCode(editor.cbBase(), QStringLiteral("de"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    EXPECT_EQ(editor.window.TargetLanguage(), QStringLiteral("af"));
    EXPECT_EQ(editor.window.BaseLanguage(), QStringLiteral("de"));

    // No file for af: a copy of the base's lines, base text in both columns.
    QTableWidget* grid = editor.grid();
    QStringList german;
    Translator().GetLanguageFile(QStringLiteral("de"), german);
    // The grid has one row per line of the base's language file, headers included, so row i
    // matches line i.
    ASSERT_EQ(grid->rowCount(), german.size());
    const int save = rowOfKey(grid, QStringLiteral("[TfmSelfTranslate]"), QStringLiteral("32010"));
    ASSERT_GE(save, 0);
    EXPECT_EQ(grid->item(save, 0)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(grid->item(save, 1)->text(), QStringLiteral("Speichern"));
    // Filling the grid from the base is not an edit; Dirty turns true only after the user change
    // below.
    EXPECT_FALSE(editor.window.Dirty());

    grid->item(save, 1)->setText(QStringLiteral("Stoor"));
    EXPECT_TRUE(editor.window.Dirty());
    // IDNO answers the send question, so nothing is posted.
    answers = {mb::IDNO};
    editor.button("btSave")->click();

    EXPECT_EQ(editor.window.result(), QDialog::Accepted);
    // A target language is set, so the file goes straight to userFile("af") and the chooser never
    // opens.
    EXPECT_TRUE(saveDialogs.isEmpty());
    ASSERT_EQ(messages.size(), 1);   // only the send question
    EXPECT_TRUE(messageFlags.first() & mb::YESNO);
    EXPECT_EQ(editor.window.SavedFileName(), userFile(QStringLiteral("af")));
    const QByteArray bytes = readAll(userFile(QStringLiteral("af")));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Saving neither adds nor drops lines: the file splits into as many lines as the base had.
    EXPECT_EQ(SplitLanguageLines(bytes).size(), german.size());

    // The translator reads it back as the language af.
    Translator().SetLanguage(QStringLiteral("af"));
    EXPECT_EQ(Translator().GetTranslationType(QStringLiteral("af")), TTranlationLanguageFileType::tlftFile);
    EXPECT_TRUE(Translator().GetTranslateStrings(QStringLiteral("TfmSelfTranslate")).contains(QStringLiteral("32010 = Stoor")));
    // An entry left untouched keeps the German base text. The grid row of TfmMain 10003 is used as
    // an index into the German lines, which relies on the row-to-line match noted above.
    EXPECT_TRUE(Translator().GetTranslateStrings(QStringLiteral("TfmMain"))
                    .contains(german.at(rowOfKey(grid, QStringLiteral("[TfmMain]"), QStringLiteral("10003")))));

    // Editing it again: the file's text in both columns; against another
    // base the Original column shows the base.
    TEditor again(this);
    // In edit mode the base combo picks the language being edited, so the file's own text appears
    // in both columns.
    again.rbEdit()->setChecked(true);
    selectCode(again.cbBase(), QStringLiteral("af"));
    const int row = rowOfKey(again.grid(), QStringLiteral("[TfmSelfTranslate]"), QStringLiteral("32010"));
    EXPECT_EQ(again.grid()->item(row, 0)->text(), QStringLiteral("Stoor"));
    EXPECT_EQ(again.grid()->item(row, 1)->text(), QStringLiteral("Stoor"));
    // In new mode with target af and base en, column 0 shows the English base while column 1 keeps
    // af's translation. `row` is reused on the assumption that both files list the entries in the
    // same order.
    again.rbNew()->setChecked(true);
    selectCode(again.cbNew(), QStringLiteral("af"));
    selectCode(again.cbBase(), QStringLiteral("en"));
    EXPECT_EQ(again.grid()->item(row, 0)->text(), QStringLiteral("Save"));
    EXPECT_EQ(again.grid()->item(row, 1)->text(), QStringLiteral("Stoor"));
}

// Column 0 is never editable. Column 1 is editable exactly on entry rows, and section headers are
// the rows whose text starts with '['.
TEST_F(SelfTranslateTest, SectionRowsAreReadOnlyAndEntriesEditable)
{
    TEditor editor(this);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    QTableWidget* grid = editor.grid();
    int headers = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const bool header = !grid->item(row, 0)->text().isEmpty() && grid->item(row, 0)->text().startsWith(u'[');
        EXPECT_FALSE(grid->item(row, 0)->flags().testFlag(Qt::ItemIsEditable)) << row;
        EXPECT_EQ(grid->item(row, 1)->flags().testFlag(Qt::ItemIsEditable), !header) << row;
        headers += header ? 1 : 0;
    }
    EXPECT_GE(headers, 4);
    // The translator's name and contact are entries like any other.
    EXPECT_GE(rowOfKey(grid, QStringLiteral("[credits]"), QStringLiteral("1")), 0);
    EXPECT_TRUE(grid->item(rowOfKey(grid, QStringLiteral("[credits]"), QStringLiteral("1")), 1)->flags()
                    .testFlag(Qt::ItemIsEditable));
}

TEST_F(SelfTranslateTest, EditsSurviveABaseSwitchUntilLoadIsPressed)
{
    TEditor editor(this);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    QTableWidget* grid = editor.grid();
    const int row = rowOfKey(grid, QStringLiteral("[TfmSelfTranslate]"), QStringLiteral("32007"));
    grid->item(row, 1)->setText(QStringLiteral("Laai"));

    // Switching the base while the grid is dirty keeps the typed translation. Only Load replaces
    // column 1 with the new base's text, and even after that the grid still counts as dirty.
    selectCode(editor.cbBase(), QStringLiteral("fr"));
    EXPECT_EQ(grid->item(row, 1)->text(), QStringLiteral("Laai"));
    editor.button("btLoad")->click();
    EXPECT_NE(grid->item(row, 1)->text(), QStringLiteral("Laai"));
    // Still dirty: a later base switch does not reload either.
    EXPECT_TRUE(editor.window.Dirty());
}

TEST_F(SelfTranslateTest, PastedLineBreaksStayOnTheEntryLine)
{
    TEditor editor(this);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    QTableWidget* grid = editor.grid();
    const int row = rowOfKey(grid, QStringLiteral("[TfmSelfTranslate]"), QStringLiteral("32014"));
    // Both CRLF and bare LF become the two characters backslash-n, so "first\r\nsecond\nthird" is
    // written as one line, "32014 = first\nsecond\nthird".
    grid->item(row, 1)->setText(QStringLiteral("first\r\nsecond\nthird"));
    EXPECT_TRUE(editor.window.GridLines().contains(QStringLiteral("32014 = first\\nsecond\\nthird")));
}

// A failed write shows an error box, then opens the chooser at the path that just failed; this
// repeats until a write succeeds or the chooser is cancelled.
TEST_F(SelfTranslateTest, UnwritableTargetShowsErrorThenSaveDialogUntilSavedOrCancelled)
{
    // A folder where the file should be: no user can write it.
    ASSERT_TRUE(QDir(m_userFolder).mkdir(QStringLiteral("af.lng")));
    QTemporaryDir elsewhere;
    const QString missingFolderFile = elsewhere.filePath(QStringLiteral("no/such/af.lng"));
    const QString chosen = elsewhere.filePath(QStringLiteral("mine.lng"));
    {
        TEditor editor(this);
        selectCode(editor.cbBase(), QStringLiteral("en"));
        selectCode(editor.cbNew(), QStringLiteral("af"));
        // First chosen path fails because its parent folders don't exist; the second succeeds. The
        // three boxes are the two errors and the send question, answered IDNO.
        saveAnswers = {missingFolderFile, chosen};
        answers = {mb::OK, mb::OK, mb::IDNO};
        editor.button("btSave")->click();

        const QString error = QStringLiteral("Could not save the language file. Please select another location");
        ASSERT_EQ(messages.size(), 3);
        EXPECT_EQ(messages.at(0), error);
        EXPECT_TRUE(messageFlags.at(0) & mb::ICONERROR);
        EXPECT_EQ(messages.at(1), error);
        ASSERT_EQ(saveDialogs.size(), 2);
        EXPECT_EQ(saveDialogs.at(0), QStringLiteral("Save the language file|") + userFile(QStringLiteral("af")));
        EXPECT_EQ(saveDialogs.at(1), QStringLiteral("Save the language file|") + missingFolderFile);
        EXPECT_TRUE(readAll(chosen).startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(editor.window.result(), QDialog::Accepted);
    }
    // The fixture's logs are shared by both editors, so they are cleared between them.
    messages.clear();
    saveDialogs.clear();
    {
        TEditor editor(this);
        selectCode(editor.cbNew(), QStringLiteral("af"));
        // The result is preset to Rejected, to show that a cancelled save leaves it unchanged.
        editor.window.setResult(QDialog::Rejected);
        // One error box, then the chooser gets an empty answer and the save ends with no file
        // named.
        editor.button("btSave")->click();   // the dialog answers Cancel
        EXPECT_EQ(saveDialogs.size(), 1);
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(editor.window.result(), QDialog::Rejected);
        EXPECT_TRUE(editor.window.SavedFileName().isEmpty());
    }
}

TEST_F(SelfTranslateTest, SavedFileIsSentOnYesAndTheAnswerShown)
{
    // server.answer is the body the local server sends back; Setup passes the UI language,
    // application name, version and the base URL to post to.
    TLocalHttpServer server;
    server.answer = "Merci!";
    TEditor editor(this);
    editor.window.Setup(QStringLiteral("en"), QStringLiteral("Brisvel"), QStringLiteral("3.1.0"), server.baseUrl());
    selectCode(editor.cbBase(), QStringLiteral("en"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    answers = {mb::IDYES, mb::OK};
    editor.button("btSave")->click();

    ASSERT_EQ(server.requests.size(), 1);
    const TReceivedRequest& request = server.requests.first();
    // The file goes out as a multipart POST, with the target language and version as form fields
    // and the saved file's bytes in the body.
    EXPECT_TRUE(request.head.startsWith("POST /brisvel/lib/translate.php "));
    EXPECT_TRUE(request.body.contains("name=\"language\"\r\n\r\naf\r\n"));
    EXPECT_TRUE(request.body.contains("name=\"version\"\r\n\r\n3.1.0\r\n"));
    EXPECT_TRUE(request.body.contains(readAll(userFile(QStringLiteral("af")))));
    ASSERT_EQ(messages.size(), 2);
    // The boxes are the send question, answered IDYES, and then the server's reply shown after
    // "Received response:".
    EXPECT_EQ(messages.at(1), QStringLiteral("Received response:\nMerci!"));
    EXPECT_EQ(editor.window.result(), QDialog::Accepted);
}

TEST_F(SelfTranslateTest, FailedSendTellsWhereToMailTheFile)
{
    QString closedUrl;
    {
        // The server is destroyed at the end of this scope, so closedUrl names a server that no
        // longer answers.
        TLocalHttpServer gone;
        closedUrl = gone.baseUrl();
    }
    // The support address stored here appears in the failure text, telling the user where to mail
    // the file instead.
    AppStorage().WriteString(QStringLiteral("SupportEmail"), QStringLiteral("help@example.org"));
    TEditor editor(this);
    editor.window.Setup(QStringLiteral("en"), QStringLiteral("Brisvel"), QStringLiteral("3.1.0"), closedUrl);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    answers = {mb::IDYES, mb::OK};
    editor.button("btSave")->click();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(1),
              QStringLiteral("Unable to send the file.\nPlease send the file by e-mail to help@example.org"));
    EXPECT_TRUE(messageFlags.at(1) & mb::ICONINFORMATION);
    // Saved all the same: the editor closes with OK.
    EXPECT_EQ(editor.window.result(), QDialog::Accepted);
}

// SubmitSelectedTranslation posts only a language that exists as a file on the path list; a
// built-in one returns false and nothing is sent.
TEST_F(SelfTranslateTest, SubmitSelectedSendsOnlyAFileOnDisk)
{
    TLocalHttpServer server;
    Translator().SetLanguage(QStringLiteral("de"));   // built in only
    EXPECT_FALSE(SubmitSelectedTranslation(nullptr, QStringLiteral("Brisvel"), QStringLiteral("3"), server.baseUrl()));
    EXPECT_TRUE(server.requests.isEmpty());

    QFile file(userFile(QStringLiteral("de")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // After this file exists, de is read from disk: the reply box's caption comes from its entry
    // 32012, and "thanks" is the server's reply.
    file.write("[TfmSelfTranslate]\r\n32012 = Antwort:\r\n");
    file.close();
    // Only one box is answered: the file is sent without a question first.
    answers = {mb::OK};
    EXPECT_TRUE(SubmitSelectedTranslation(nullptr, QStringLiteral("Brisvel"), QStringLiteral("3"), server.baseUrl()));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests.first().body.contains("name=\"language\"\r\n\r\nde\r\n"));
    // The answer's caption comes from the current language.
    EXPECT_EQ(messages, QStringList {QStringLiteral("Antwort:\nthanks")});
}

TEST_F(SelfTranslateTest, WindowShowsTheCurrentLanguage)
{
    // The dialog is built in German, with the base combo on the current language and the target
    // combo matching TargetLanguage; switching to en retranslates the open dialog.
    Translator().SetLanguage(QStringLiteral("de"));
    TEditor editor(this);
    EXPECT_EQ(editor.button("btSave")->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(editor.window.TargetLanguage(), TfmSelfTranslate::GetSelectedLanguage(editor.cbNew()));
    EXPECT_EQ(TfmSelfTranslate::GetSelectedLanguage(editor.cbBase()), QStringLiteral("de"));
    // GetSelectedLanguage accepts nullptr and then returns an empty code.
    EXPECT_TRUE(TfmSelfTranslate::GetSelectedLanguage(nullptr).isEmpty());
    Translator().SetLanguage(QStringLiteral("en"));
    EXPECT_EQ(editor.button("btSave")->text(), QStringLiteral("Save"));
    EXPECT_EQ(editor.window.windowTitle(), QStringLiteral("Translate yourself! (Thank you in advance!)"));
}


TEST_F(SelfTranslateTest, EditingTheOwnLanguageStartsOnEditExisting)
{
    TEditor editor(this);
    QLabel* basedOn = editor.window.findChild<QLabel*>(QStringLiteral("laBasedOn"));
    // Setup with the current language starts in edit mode, where the target is the base, and hides
    // the label and target combo until New is chosen. A code that is not the current language
    // starts in new mode.
    editor.window.Setup(Translator().GetDefaultLanguage(), QStringLiteral("Brisvel"), QStringLiteral("3"), QString());
    EXPECT_TRUE(editor.rbEdit()->isChecked());
    EXPECT_TRUE(basedOn->isHidden());
    EXPECT_TRUE(editor.cbNew()->isHidden());
    EXPECT_EQ(editor.window.TargetLanguage(), editor.window.BaseLanguage());
    editor.rbNew()->setChecked(true);
    EXPECT_FALSE(basedOn->isHidden());
    EXPECT_FALSE(editor.cbNew()->isHidden());

    TEditor other(this);
    other.window.Setup(QStringLiteral("zz-not-mine"), QStringLiteral("Brisvel"), QStringLiteral("3"), QString());
    EXPECT_TRUE(other.rbNew()->isChecked());
}

// Lines the parser does not expect are kept in order and saved back unchanged, except that an
// entry's key and value are trimmed and rejoined as "key = value".
TEST_F(SelfTranslateTest, OddLinesOfAFileSurviveTheRoundTrip)
{
    QFile file(userFile(QStringLiteral("af")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TfmMain\r\njunk line\r\n  10003  =  Laai  \r\n=nokey\r\n\x01\x02\r\n32010 = a=b\r\n"
               "[TfmSelfTranslate]\r\n32007 = \xC3\xA9\xF0\x9F\x98\x80\r\n\xFF\xFE\r\n");
    file.close();
    TEditor editor(this);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    selectCode(editor.cbNew(), QStringLiteral("af"));
    // For example "  10003  =  Laai  " becomes "10003 = Laai", "=nokey" gets an empty key, and
    // only the first '=' splits, so "a=b" stays the value.
    const QStringList expected {
        QStringLiteral("[TfmMain"), QStringLiteral("junk line"), QStringLiteral("10003 = Laai"),
        QStringLiteral(" = nokey"), QStringLiteral("\x01\x02"), QStringLiteral("32010 = a=b"),
        QStringLiteral("[TfmSelfTranslate]"), QString::fromUtf8("32007 = \xC3\xA9\xF0\x9F\x98\x80"),
        QString(2, QChar(0xFFFD))};
    EXPECT_EQ(editor.window.GridLines(), expected);
    // Base texts come from the same section of the base.
    const int load = rowOfKey(editor.grid(), QStringLiteral("[TfmSelfTranslate]"), QStringLiteral("32007"));
    EXPECT_EQ(editor.grid()->item(load, 0)->text(), QStringLiteral("Load"));

    answers = {mb::IDNO};
    editor.button("btSave")->click();
    // The saved file splits into exactly the lines the grid showed.
    EXPECT_EQ(SplitLanguageLines(readAll(userFile(QStringLiteral("af")))), expected);
}

// With no target language the chooser opens at the bare name "language.lng". The file is written
// only to the chosen path, starting with the [credits] section, and the user folder stays empty.
TEST_F(SelfTranslateTest, WithoutATargetLanguageTheUserNamesTheFile)
{
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("mine.lng"));
    TEditor editor(this);
    selectCode(editor.cbBase(), QStringLiteral("en"));
    editor.cbNew()->setCurrentIndex(-1);
    ASSERT_TRUE(editor.window.TargetLanguage().isEmpty());
    ASSERT_GT(editor.grid()->rowCount(), 0);
    saveAnswers = {chosen};
    answers = {mb::OK, mb::IDNO};
    editor.button("btSave")->click();
    ASSERT_EQ(saveDialogs.size(), 1);
    EXPECT_EQ(saveDialogs.first(), QStringLiteral("Save the language file|language.lng"));
    EXPECT_TRUE(readAll(chosen).startsWith("\xEF\xBB\xBF[credits]"));
    EXPECT_TRUE(QDir(m_userFolder).entryList(QDir::Files).isEmpty());
}

}  // namespace
