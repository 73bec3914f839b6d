// Saves a picture of the main window with a statement loaded, for the
// documentation:  brisvel_screenshot STATEMENT.pdf OUT.png [LANGUAGE]
// (a language code such as "de"; English without one).
// Settings go to a scratch folder that counts as installed, so nothing is
// sent and no first-run notice shows.

#include "app/commandline.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {

// The open dialog is never wanted here: the statement is already loaded.
class TScreenshotWindow : public TfmMain {
public:
    using TfmMain::TfmMain;

protected:
    QStringList askOpenFiles(const QString&, const QString&) override { return {}; }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        QTextStream(stderr) << "usage: brisvel_screenshot STATEMENT.pdf OUT.png [LANGUAGE]" << Qt::endl;
        return 2;
    }
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    QTemporaryDir settings;
    InitStorages(QStringLiteral("Brisvel"), settings.path());
    AppStorage().WriteString(QStringLiteral("installed"), QStringLiteral("1"));
    AppStorage().WriteString(QStringLiteral("language"), args.size() == 4 ? args.at(3) : QStringLiteral("en"));
    AppStorage().Flush();

    TCommandLine::SetParams({args.at(1)});
    TScreenshotWindow window(TMainWindowOptions {settings.path(), 0});
    // At the size a first start has.
    window.show();
    // The box shows the statement's name, not the folder of this checkout.
    window.edFileName->setText(QFileInfo(args.at(1)).fileName());
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
    if (!window.grab().save(args.at(2))) {
        QTextStream(stderr) << "cannot write " << args.at(2) << Qt::endl;
        return 1;
    }
    window.close();
    return 0;
}
