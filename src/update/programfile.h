#pragma once
// Replacing an installed program file in a way that never leaves it
// half-written: the new bytes go beside it and are renamed over it, after
// the old one was kept as a backup.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// dest's backup name: dest without its extension + "_previous" + the
// extension ("/opt/x/brisvel" -> "/opt/x/brisvel_previous").
QString ProgramBackupPath(const QString& dest);

// Whether this process may replace path and write beside it.
bool CanReplaceProgram(const QString& path);

// Keeps dest (when it exists) as its backup, then writes content beside
// dest and renames it over dest with the given permissions. The old file
// may still be running; the rename leaves it intact for its process.
// False, with dest untouched, when any step fails.
bool ReplaceProgram(const QString& dest, const QByteArray& content, QFileDevice::Permissions permissions);
