/*
 * Replaces a program file in three steps: the current file is copied to its backup name, the new
 * bytes go to dest + ".new" with their permissions, and that file is renamed over dest.
 * CanReplaceProgram checks the folder and file writability this needs before any step is
 * attempted.
 */
#include "update/programfile.h"

#include "support/sharedops.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

bool keepBackup(const QString& dest, const QString& backup)
{
    // No existing file means nothing to keep, which counts as success so a first install goes on.
    if (!QFileInfo::exists(dest))
        return true;
    // QFile::copy does not overwrite an existing file, so the old backup is removed first.
    QFile::remove(backup);
    return QFile::copy(dest, backup);
}

bool writeStaging(const QString& staging, const QByteArray& content, QFileDevice::Permissions permissions)
{
    QFile::remove(staging);
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush makes a short write show up here rather than being lost at close.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    // Permissions go on the staging file, so dest appears with them in the same rename.
    if (!written || !file.setPermissions(permissions)) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

}  // namespace

QString ProgramBackupPath(const QString& dest)
{
    return ChangeFileExt(dest, QString()) + QStringLiteral("_previous") + ExtractFileExt(dest);
}

bool CanReplaceProgram(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    // A file that does not exist yet is replaceable whenever its folder is writable.
    return !info.exists() || info.isWritable();
}

bool ReplaceProgram(const QString& dest, const QByteArray& content, QFileDevice::Permissions permissions)
{
    if (!keepBackup(dest, ProgramBackupPath(dest)))
        return false;
    const QString staging = dest + QStringLiteral(".new");
    if (!writeStaging(staging, content, permissions))
        return false;
    // On POSIX, renaming within one folder replaces dest in a single step; on failure the staging
    // file is removed and dest stays as it was.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(dest).constData()) != 0) {
        QFile::remove(staging);
        return false;
    }
    return true;
}
