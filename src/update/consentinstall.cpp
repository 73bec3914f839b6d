/*
 * Builds and recognises the command line that runs the root install, and carries it out. The
 * program entry and its signature are read from the archive into memory. The signature is checked
 * with the environment's public key, and only the checked bytes are passed to ReplaceProgram.
 */
#include "update/consentinstall.h"

#include "update/extractsetup.h"
#include "update/programfile.h"
#include "update/signature.h"
#include "update/updateenvironment.h"

#include <QFileInfo>

namespace {

const QString kInstallUpdateOption = QStringLiteral("--install-update");

// Keeps the installed file's mode; for a missing file it uses rwxr-xr-x.
QFileDevice::Permissions installedPermissions(const QString& installed)
{
    const QFileInfo info(installed);
    if (info.exists())
        return info.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
}

}  // namespace

QStringList InstallUpdateArguments(const QString& archive, const QString& installed)
{
    return {kInstallUpdateOption, archive, installed};
}

bool IsInstallUpdateRequest(const QStringList& params)
{
    // Exactly three items: the option and two non-empty paths.
    return params.size() == 3 && params.at(0) == kInstallUpdateOption && !params.at(1).isEmpty()
        && !params.at(2).isEmpty();
}

bool InstallVerifiedUpdate(const QString& archive, const QString& installed)
{
    // Gives up before touching the archive when the installed path cannot be replaced.
    if (!CanReplaceProgram(installed))
        return false;
    const TUpdateEnvironment& environment = UpdateEnvironment();
    const QString entry = QFileInfo(SetupTargetPath(archive)).fileName();
    QByteArray program;
    QByteArray signature;
    // Both reads are capped, the program by maxProgramBytes and the signature by
    // kMaxSignatureBytes; the signature entry is the program entry's name plus ".sig".
    if (entry.isEmpty() || !ReadArchiveEntry(archive, entry, environment.maxProgramBytes, &program)
        || !ReadArchiveEntry(archive, entry + QStringLiteral(".sig"), kMaxSignatureBytes, &signature))
        return false;
    // An empty program is refused even if a signature were to match it.
    if (program.isEmpty() || !VerifyEd25519(program, DecodeSignature(signature), environment.publicKey))
        return false;
    return ReplaceProgram(installed, program, installedPermissions(installed));
}
