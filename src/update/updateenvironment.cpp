/*
 * Builds the default environment once and keeps it in a function-local static that callers change
 * through the returned reference; ResetUpdateEnvironment rebuilds it from the same defaults.
 * StartProgramDetached is the default starter: detached for normal starts, through pkexec and
 * waited for when elevated.
 */
#include "update/updateenvironment.h"

#include "update/signature.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QProcess>
#include <QThread>

namespace {

TUpdateEnvironment defaults()
{
    TUpdateEnvironment environment;
    // showUpdate stays empty, so by default no offer is shown.
    environment.startProgram = &StartProgramDetached;
    environment.terminate = [] {
        // Queued, so that the window that asked can close first.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    environment.sleep = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
    environment.publicKey = BuiltInUpdatePublicKey();
    return environment;
}

}  // namespace

TUpdateEnvironment& UpdateEnvironment()
{
    // Initialised on the first call only; later calls return the same object.
    static TUpdateEnvironment environment = defaults();
    return environment;
}

void ResetUpdateEnvironment() { UpdateEnvironment() = defaults(); }

bool StartProgramDetached(const QString& program, const QStringList& arguments, bool elevated)
{
    if (elevated) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        // pkexec receives the program as its first argument, followed by the program's own
        // arguments.
        process.start(QStringLiteral("pkexec"), QStringList{program} + arguments);
        // Blocks the calling thread with no time limit; a declined prompt, a crash or a non-zero
        // exit code all give false.
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }
    // Returns once the process has started; the child is never waited for.
    return QProcess::startDetached(program, arguments);
}
