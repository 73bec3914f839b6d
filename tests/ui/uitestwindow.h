#pragma once
// The main window with its dialogs answered by the test, and a scratch
// settings folder per test.

#include "app/commandline.h"
#include "support/myapp.h"
#include "ui/mainwindow.h"

#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class TTestWindow : public TfmMain {
public:
    explicit TTestWindow(const QString& settingsBase, int noticeTimeoutMs = 2000)
        : TfmMain(TMainWindowOptions {settingsBase, noticeTimeoutMs})
    {
    }

    // Answers, consumed in order; an empty answer stands for Cancel.
    QList<QStringList> openAnswers;
    QStringList saveAnswers;
    std::optional<QString> passwordAnswer;

    // What the window asked.
    struct TAsk {
        QString folder;
        QString proposed;
    };
    QList<TAsk> openAsks;
    QList<TAsk> saveAsks;
    QStringList messages;
    int passwordAsks = 0;
    int firstNotices = 0;
    int aboutBoxes = 0;

protected:
    QStringList askOpenFiles(const QString& startFolder, const QString& proposedName) override
    {
        openAsks.append({startFolder, proposedName});
        return openAnswers.isEmpty() ? QStringList() : openAnswers.takeFirst();
    }
    QString askSaveFile(const QString& startFolder, const QString& proposedName) override
    {
        saveAsks.append({startFolder, proposedName});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    int showMessage(const QString& text, unsigned, const QString&) override
    {
        messages.append(text);
        return 1;
    }
    std::optional<QString> askPassword(const QString&) override
    {
        ++passwordAsks;
        return passwordAnswer;
    }
    void showFirstNotice() override { ++firstNotices; }
    void showAbout() override { ++aboutBoxes; }
};

// The application state a window test starts from: no install notice leaves
// the machine (an address that is no URL ends the wait at once) and no
// command line is loaded.
inline void StartWindowTestState()
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    TCommandLine::SetParams({});
    TCommandLine::SetIgnoreCommandLine(false);
}
