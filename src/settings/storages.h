#pragma once
// The two process-wide settings stores.
//
//   AppStorage()      this program's settings, "<appName>.ini"
//   CompanyStorage()  the file shared by the maker's programs, "orvanta.ini";
//                     this program uses only its folder (language files and
//                     mapping profiles live below it)
//
// Each is created without a file on first use and lives until the process
// ends, when it writes what is pending and is destroyed. A store asked for
// after that point is a fresh one without a file, so late callers read
// defaults instead of touching a destroyed object. Main thread only.

#include "settings/storage.h"

#include <QString>

TStorage& AppStorage();
TStorage& CompanyStorage();

// Assigns both files below the per-user configuration folder
// (QStandardPaths::GenericConfigLocation, e.g. ~/.config). Each file stays
// directly in that folder when it already exists there (users of earlier
// versions keep theirs); otherwise it lives in its subfolder "Orvanta",
// created when missing. The two places are decided independently.
// False when a folder could not be created or a file cannot be read; the
// stores are assigned all the same.
bool InitStorages(const QString& appName);
// The same below another base folder (tests).
bool InitStorages(const QString& appName, const QString& baseFolder);
