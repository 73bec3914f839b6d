// Program entry: picks one of the three roads and runs it.

#include "app/commandline.h"
#include "app/commandlineconversion.h"
#include "app/commandoptions.h"
#include "app/dumptext.h"
#include "support/myapp.h"
#include "ui/runinteractive.h"
#include "update/consentinstall.h"
#include "update/selfupdater.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

namespace {

void printVersion()
{
    QTextStream(stdout) << MyApp().Name << ' ' << AppVersionText() << Qt::endl;
}

// Answers the options a Linux program is expected to know. They count only
// as the sole parameter, so a statement file of that name still loads.
bool handleInformationOption(const QStringList& params)
{
    if (params.size() != 1)
        return false;
    if (params.first() == QStringLiteral("--version")) {
        printVersion();
        return true;
    }
    if (params.first() == QStringLiteral("--help")) {
        QTextStream(stdout) << ConversionUsage();
        return true;
    }
    return false;
}

// Only as the first of exactly two parameters, so that a statement file of
// that name still loads.
bool isDumpTextRequest(const QStringList& params)
{
    return params.size() == 2 && params.first() == QStringLiteral("--dump-text");
}

// The root half of an update the user consented to (started through
// pkexec by the running program): no window, no settings, only the checked
// copy. The exit code tells the waiting program whether it worked.
int runInstallUpdate(const QStringList& params)
{
    if (InstallVerifiedUpdate(params.at(1), params.at(2)))
        return 0;
    QTextStream(stderr) << "The update could not be installed: " << params.at(2) << " is unchanged." << Qt::endl;
    return 1;
}

int runDumpText(int argc, char** argv, const QString& fileName)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return DumpText(fileName, out, err);
}

int runCommandLineConversion(int argc, char** argv, const QStringList& params)
{
    // No display is needed, nor opened: a core application is enough.
    QCoreApplication app(argc, argv);
    return RunCommandLineConversion(params);
}

// A display to open a window on: X11 or Wayland, or a platform the user
// chose (QT_QPA_PLATFORM, such as offscreen). Without one Qt would abort.
bool displayAvailable()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return true;
#endif
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

int runInteractive(int argc, char** argv)
{
    if (!displayAvailable()) {
        QTextStream(stderr) << NoDisplayMessage() << Qt::endl;
        return kExitUsage;
    }
    return RunInteractive(argc, argv);
}

}  // namespace

int main(int argc, char** argv)
{
    const QStringList params = ParamsFromArgv(argc, argv);
    InitMyApp();
    if (handleInformationOption(params))
        return 0;
    if (isDumpTextRequest(params))
        return runDumpText(argc, argv, params.at(1));
    if (IsInstallUpdateRequest(params))
        return runInstallUpdate(params);

    TCommandLine::SetParams(params);
    if (TCommandLine::Road() == TStartRoad::SelfCopy) {
        // Finishing an update: this verified copy replaces the installed
        // program and starts it. When either step fails, the window opens
        // with the command line ignored.
        const QString installed = params.at(1);
        if (TSelfUpdater::CopyMe(ExecutablePath(), installed) && TSelfUpdater::StartMe(installed))
            return 0;
        TCommandLine::SetIgnoreCommandLine(true);
    }
    if (TCommandLine::Road() == TStartRoad::CommandLine)
        return runCommandLineConversion(argc, argv, params);
    return runInteractive(argc, argv);
}
