#pragma once
// One update attempt: fetch the version file, offer a newer version, and on
// the user's word download the archive, take the program out of it, check
// its signature and start it with "setup" and the installed program's path.
// The started copy finishes with CopyMe and StartMe. Main thread only; the
// transfers block inside local event loops.

#include "update/updateenvironment.h"

#include <QString>
#include <QStringList>

// Results of DoUpdate.
namespace updateresult {
constexpr quint16 UpToDate = 0;
constexpr quint16 Started = 1;
constexpr quint16 Failed = 2;      // failed, or cancelled during the download
constexpr quint16 NotChecked = 3;  // version file not fetched, or "Later"
}  // namespace updateresult

class TSelfUpdater {
public:
    // Version: the running program's. SpecialParams: the arguments for the
    // new program ("setup" and the installed program's full path; the last
    // one names the installed program). SetupName: the archive's local
    // file name. ProductURL: the download page shown in the window.
    quint16 DoUpdate(const QString& Version, const QString& VersionURL, const QString& SetupURL,
                     const QStringList& SpecialParams, const QString& SetupName, const QString& ProductURL);

    // Downloads, extracts, verifies and starts; true once the new program
    // runs and the application was told to end. Every failure is reported
    // through aFailureProc and leaves nothing started.
    bool Proceed(const TUpdateProgressProc& aProgressProc, const TUpdateCancelProc& aCancelProc,
                 const TUpdateFailureProc& aFailureProc);

    // The archive's local path: the temporary folder and the setup name.
    QString ArchivePath() const;

    // Copies source over dest, first keeping dest as dest's name without its
    // extension + "_previous" + the extension. Only when this process may
    // write dest and its folder; up to four attempts a second apart. True
    // when dest was replaced.
    static bool CopyMe(const QString& source, const QString& dest);
    // Waits half a second and starts the program at location; false when it
    // does not exist or does not start.
    static bool StartMe(const QString& location);

    // dest's backup name.
    static QString BackupPath(const QString& dest);
    // Whether this process may replace path and write beside it.
    static bool CanReplace(const QString& path);

    const QString& SetupName() const { return FSetupName; }
    const QString& SetupURL() const { return FSetupURL; }
    const QStringList& Parameters() const { return FParameters; }

private:
    bool verifyAndStart(const QString& archive, const QString& program);

    QString FSetupName;
    QString FSetupURL;
    QStringList FParameters;
};
