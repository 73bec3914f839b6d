#pragma once
// Small operations several parts of the program share: message boxes,
// opening documents with their program, and the standard folders.

#include <QString>
#include <functional>

// Message-box styles and answers (the values of the classic message-box API,
// which callers combine as flags).
namespace mb {
constexpr unsigned OK = 0x0;
constexpr unsigned OKCANCEL = 0x1;
constexpr unsigned YESNO = 0x4;
constexpr unsigned ICONERROR = 0x10;
constexpr unsigned ICONQUESTION = 0x20;
constexpr unsigned ICONWARNING = 0x30;
constexpr unsigned ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
}  // namespace mb

// Shows a message box; the window installs the widget version. Without one
// (the command line, tests) the text goes to stderr and a question is
// answered with its safe choice: No, or Cancel.
using TMessageBoxHandler = std::function<int(const QString& text, unsigned flags, const QString& caption)>;
void SetMessageBoxHandler(TMessageBoxHandler handler);

void SetMessageCaption(const QString& caption);
QString MessageCaption();

// caption empty: the default caption set by SetMessageCaption.
int AppMessageBox(const QString& text, unsigned flags = mb::OK, const QString& caption = QString());

// Hands a file, folder or web address to the desktop's program for it.
// Failures are not reported. Tests replace the opener.
using TShellOpener = std::function<void(const QString& target)>;
void SetShellOpener(TShellOpener opener);
void ShellOpen(const QString& target);

enum class TSpecialFolder { Documents, Profile };
// Without a trailing separator.
QString GetSpecialFolderPath(TSpecialFolder folder);
// The folders below end in a separator.
QString GetDocumentsFolder();
// The user's Downloads folder when it exists, otherwise GetDocumentsFolder.
QString GetDownloadsFolder();
QString GetTempFolder();

// base (GetDocumentsFolder when empty) + separator if missing + name +
// separator; creates the folder with all missing parents.
QString MakeSubFolder(const QString& name, const QString& base = QString());

// path with exactly one trailing "/".
QString IncludeTrailingSeparator(const QString& path);

// The extension of a path with its dot ("" when the file name has no dot),
// and the path with its extension replaced (or added when there is none).
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& extension);
// One name for a file however the path was written (relative, with "." or
// "..", through links): the canonical path of an existing file, the cleaned
// absolute path of a missing one. Two equal keys name the same file.
QString SameFileKey(const QString& path);
