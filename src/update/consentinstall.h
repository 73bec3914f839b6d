#pragma once
// The update road for an installed program only root may replace.
//
// The downloaded copy never runs as root: it sits in the user's temporary
// folder, where any of the user's processes could swap it after it was
// checked. Instead the installed program, which only root can change, is
// started through the consent prompt (pkexec) with the install-update
// option, the archive and its own path. It reads the program and its
// signature out of the archive into memory, checks the signature with the
// key built into it, and writes exactly the bytes it checked.

#include <QString>
#include <QStringList>

// The arguments for the installed program: option, archive, installed path.
QStringList InstallUpdateArguments(const QString& archive, const QString& installed);

// Whether params (without the program name) are exactly such arguments.
bool IsInstallUpdateRequest(const QStringList& params);

// Takes the program out of archive (the entry SetupTargetPath names), checks
// its signature against the environment's public key and, only when it
// holds, replaces installed with it, keeping the old one as backup. True
// when installed was replaced; on any failure installed is untouched.
bool InstallVerifiedUpdate(const QString& archive, const QString& installed);
