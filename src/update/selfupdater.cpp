/*
 * Drives one update attempt. DoUpdate fetches and parses the version file, compares versions and
 * hands the offer window a proceed callback bound to this object. Proceed downloads the archive
 * into the temporary folder, extracts the program beside it, and verifyAndStart checks its
 * signature entry before starting it unelevated or running the installed program through the
 * elevated starter. DoUpdate stores FSetupName, FSetupURL and FParameters, which Proceed and
 * verifyAndStart read, so it must run first. Every outside effect goes through
 * UpdateEnvironment().
 */
#include "update/selfupdater.h"

#include "support/sharedops.h"
#include "update/consentinstall.h"
#include "update/extractsetup.h"
#include "update/httpfetch.h"
#include "update/programfile.h"
#include "update/signature.h"
#include "update/versioncompare.h"
#include "update/versionfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Each of the four attempts waits one second before trying, so CopyMe gives the old program about
// four seconds to end.
constexpr int kCopyAttempts = 4;
constexpr int kCopyWaitMs = 1000;
constexpr int kStartWaitMs = 500;
// The signature travels in the archive beside the program.
const QString kSignatureSuffix = QStringLiteral(".sig");

void reportFailure(const TUpdateFailureProc& failure)
{
    if (failure)
        failure();
}

QString tempFolder()
{
    const QString folder = UpdateEnvironment().tempFolder;
    // An empty setting falls back to GetTempFolder(); a set one gets the trailing separator that
    // ArchivePath needs when it appends the setup name.
    return folder.isEmpty() ? GetTempFolder() : IncludeTrailingSeparator(folder);
}

}  // namespace

quint16 TSelfUpdater::DoUpdate(const QString& Version, const QString& VersionURL, const QString& SetupURL,
                               const QStringList& SpecialParams, const QString& SetupName,
                               const QString& ProductURL)
{
    FSetupName = SetupName;
    FSetupURL = SetupURL;
    FParameters = SpecialParams;

    const TUpdateEnvironment& environment = UpdateEnvironment();
    QByteArray content;
    // A failed fetch counts as not checked rather than failed, since no update was attempted.
    if (!FetchText(VersionURL, environment.versionTimeoutMs, environment.maxVersionFileBytes, &content))
        return updateresult::NotChecked;
    const TVersionFile file = ParseVersionFile(content);
    if (!IsNewerVersion(file.version, Version))
        return updateresult::UpToDate;
    // With no offer window, a newer version is found but not offered.
    if (!environment.showUpdate)
        return updateresult::NotChecked;

    // The callback captures this, so the updater must outlive any window that may call it.
    const TUpdateProceedProc proceed = [this](TUpdateProgressProc progress, TUpdateCancelProc cancel,
                                              TUpdateFailureProc failure) {
        return Proceed(progress, cancel, failure);
    };
    // ProductURL is passed both as the link's label and as the link.
    switch (environment.showUpdate(file.version, file.description, proceed, ProductURL, ProductURL)) {
    case TUpdateWindowResult::OK:
        return updateresult::Started;
    case TUpdateWindowResult::Abort:
        return updateresult::Failed;
    case TUpdateWindowResult::Cancel:
        break;
    }
    return updateresult::NotChecked;
}

QString TSelfUpdater::ArchivePath() const { return tempFolder() + FSetupName; }

bool TSelfUpdater::Proceed(const TUpdateProgressProc& aProgressProc, const TUpdateCancelProc& aCancelProc,
                           const TUpdateFailureProc& aFailureProc)
{
    const TUpdateEnvironment& environment = UpdateEnvironment();
    // A name with a folder in it would write outside the temporary folder.
    if (FSetupName.isEmpty() || FSetupName.contains(u'/') || FSetupName == QStringLiteral("..")) {
        reportFailure(aFailureProc);
        return false;
    }
    const QString archive = ArchivePath();
    // A stale archive is removed first; if it cannot be, no download is attempted.
    if (QFileInfo::exists(archive) && !QFile::remove(archive)) {
        reportFailure(aFailureProc);
        return false;
    }
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportFailure(aFailureProc);
        return false;
    }
    // The braces fill TDownloadCallbacks in order: progress, then cancelled.
    const TDownloadResult downloaded =
        DownloadToFile(FSetupURL, file, {aProgressProc, aCancelProc}, environment.downloadStallTimeoutMs,
                       environment.maxArchiveBytes);
    // Closed before either branch: the failure path deletes it, and ExtractSetup reopens the
    // archive by path.
    file.close();
    if (downloaded != TDownloadResult::Done) {
        file.remove();
        reportFailure(aFailureProc);
        return false;
    }
    const QString program = ExtractSetup(archive, environment.maxProgramBytes);
    if (program.isEmpty() || !QFileInfo::exists(program) || !verifyAndStart(archive, program)) {
        reportFailure(aFailureProc);
        return false;
    }
    // The application is told to end only after the new program was started; the default quit is
    // queued.
    if (environment.terminate)
        environment.terminate();
    return true;
}

bool TSelfUpdater::verifyAndStart(const QString& archive, const QString& program)
{
    const TUpdateEnvironment& environment = UpdateEnvironment();
    QByteArray stored;
    QByteArray message;
    QFile programFile(program);
    // The chain stops at the first false: a missing or oversized signature entry, an unreadable
    // program, a short read (readAll smaller than the file), or a failed check. For the program
    // "brisvel" the entry looked up is "brisvel.sig".
    const bool verified =
        ReadArchiveEntry(archive, QFileInfo(program).fileName() + kSignatureSuffix, kMaxSignatureBytes, &stored)
        && programFile.open(QIODevice::ReadOnly) && (message = programFile.readAll()).size() == programFile.size()
        && VerifyEd25519(message, DecodeSignature(stored), environment.publicKey);
    programFile.close();
    if (!verified) {
        // Nothing unverified stays where it could be started by mistake.
        QFile::remove(program);
        return false;
    }
    // The last parameter names the installed program; an empty list gives an empty path, which
    // CanReplace refuses.
    const QString installed = FParameters.isEmpty() ? QString() : FParameters.last();
    if (!environment.startProgram)
        return false;
    // When this process can write the installed program, the new one is started unelevated with
    // the same parameters.
    if (CanReplace(installed))
        return environment.startProgram(program, FParameters, false);
    // Only root may replace the installed program: it installs the update
    // itself under the user's consent, and is then started as this user.
    QFile::remove(program);
    return environment.startProgram(installed, InstallUpdateArguments(archive, installed), true)
        && StartMe(installed);
}

QString TSelfUpdater::BackupPath(const QString& dest) { return ProgramBackupPath(dest); }

bool TSelfUpdater::CanReplace(const QString& path) { return CanReplaceProgram(path); }

bool TSelfUpdater::CopyMe(const QString& source, const QString& dest)
{
    if (source.isEmpty() || dest.isEmpty() || !QFileInfo(source).isFile() || !CanReplace(dest))
        return false;
    // A dest that does not exist yet has an empty canonical path, which never equals that of the
    // existing source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(dest).canonicalFilePath())
        return false;
    const TUpdateEnvironment& environment = UpdateEnvironment();
    QFile sourceFile(source);
    if (!sourceFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray program = sourceFile.readAll();
    // A short read stops here rather than installing a truncated program.
    if (program.size() != sourceFile.size())
        return false;
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
        // The program that started this copy needs a moment to end.
        if (environment.sleep)
            environment.sleep(kCopyWaitMs);
        // Each attempt redoes backup, staging and rename; a failed one leaves dest as it was for
        // the next.
        if (ReplaceProgram(dest, program, sourceFile.permissions()))
            return true;
    }
    return false;
}

bool TSelfUpdater::StartMe(const QString& location)
{
    const TUpdateEnvironment& environment = UpdateEnvironment();
    // The wait comes before the checks, so it happens even when location turns out not to be a
    // file.
    if (environment.sleep)
        environment.sleep(kStartWaitMs);
    if (location.isEmpty() || !QFileInfo(location).isFile())
        return false;
    return environment.startProgram && environment.startProgram(location, {}, false);
}
