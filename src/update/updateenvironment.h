#pragma once
// What the updater needs from the world around it, in one place so that
// tests can replace it: the offer window, starting programs, ending the
// application, waiting, the publisher's key and the time-outs. Main thread
// only; the values are process-wide.

#include "update/extractsetup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

using TUpdateProgressProc = std::function<void(int position)>;  // percent, 0..100
using TUpdateCancelProc = std::function<bool()>;                // true: the user cancelled
using TUpdateFailureProc = std::function<void()>;
// Downloads, verifies and starts the new program; true when it was started.
using TUpdateProceedProc =
    std::function<bool(TUpdateProgressProc aProgressProc, TUpdateCancelProc aCancelProc, TUpdateFailureProc aFailureProc)>;

// How the update window was closed.
enum class TUpdateWindowResult { OK, Abort, Cancel };

using TUpdateOfferProc = std::function<TUpdateWindowResult(
    const QString& aVersion, const QString& Description, TUpdateProceedProc aProceedProc,
    const QString& ProductURLLabel, const QString& ProductURL)>;
// Not elevated: starts the program detached; true once it runs.
// Elevated: runs it as root through the system's consent prompt (pkexec) and
// waits for it to end; true when it ended successfully.
using TProgramStarter = std::function<bool(const QString& program, const QStringList& arguments, bool elevated)>;

struct TUpdateEnvironment {
    // Shows the update window; without one (no widgets linked) the offer
    // counts as declined.
    TUpdateOfferProc showUpdate;
    TProgramStarter startProgram;     // default: StartProgramDetached
    std::function<void()> terminate;  // default: ends the application's event loop
    std::function<void(int milliseconds)> sleep;
    QByteArray publicKey;       // 32 raw bytes; default: the key built in
    QString tempFolder;         // with a trailing "/"; empty: GetTempFolder()
    int versionTimeoutMs = 15000;
    int downloadStallTimeoutMs = 120000;
    qint64 maxVersionFileBytes = 64 * 1024;
    qint64 maxArchiveBytes = 1024LL * 1024 * 1024;
    qint64 maxProgramBytes = kMaxProgramBytes;
};

// The process's environment, filled with the defaults on first use.
TUpdateEnvironment& UpdateEnvironment();
// Puts the defaults back (tests).
void ResetUpdateEnvironment();

// The default starter: the program detached, or, when elevated, "pkexec" with
// the program and its arguments, waited for (the consent prompt has no time
// limit: the user may take as long as they like to answer it).
bool StartProgramDetached(const QString& program, const QStringList& arguments, bool elevated);
