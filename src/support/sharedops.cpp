/*
 * Keeps the message caption, the message-box handler and the shell opener in function-local
 * statics created on first use. The Set functions replace them, and AppMessageBox and ShellOpen
 * consult them on each call, falling back to stderr and xdg-open while none is installed. The
 * folder and path helpers keep no state.
 */
#include "support/sharedops.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

namespace {

QString& messageCaption()
{
    static QString caption;
    return caption;
}

TMessageBoxHandler& messageBoxHandler()
{
    static TMessageBoxHandler handler;
    return handler;
}

TShellOpener& shellOpener()
{
    static TShellOpener opener;
    return opener;
}

int answerOnConsole(const QString& text, unsigned flags, const QString& caption)
{
    QTextStream err(stderr);
    err << caption << ": " << text << Qt::endl;
    // Only the button bits decide the answer: YESNO|ICONQUESTION (0x24) masks to 0x4 and gives
    // IDNO, and plain OK (0) gives IDOK.
    switch (flags & 0xF) {
    case mb::YESNO:
        return mb::IDNO;
    case mb::OKCANCEL:
        return mb::IDCANCEL;
    default:
        return mb::IDOK;
    }
}

}  // namespace

void SetMessageBoxHandler(TMessageBoxHandler handler) { messageBoxHandler() = std::move(handler); }
void SetMessageCaption(const QString& caption) { messageCaption() = caption; }
QString MessageCaption() { return messageCaption(); }

int AppMessageBox(const QString& text, unsigned flags, const QString& caption)
{
    // An empty caption argument falls back to the stored one, which stays empty until
    // SetMessageCaption runs.
    const QString shownCaption = caption.isEmpty() ? messageCaption() : caption;
    if (messageBoxHandler())
        return messageBoxHandler()(text, flags, shownCaption);
    return answerOnConsole(text, flags, shownCaption);
}

void SetShellOpener(TShellOpener opener) { shellOpener() = std::move(opener); }

void ShellOpen(const QString& target)
{
    if (shellOpener()) {
        shellOpener()(target);
        return;
    }
    // xdg-open picks the desktop's program for a file, folder or address.
    QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

QString IncludeTrailingSeparator(const QString& path)
{
    if (path.endsWith(u'/'))
        return path;
    return path + u'/';
}

QString GetSpecialFolderPath(TSpecialFolder folder)
{
    QString path;
    switch (folder) {
    case TSpecialFolder::Documents:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case TSpecialFolder::Profile:
        path = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        break;
    }
    // Drops trailing slashes but never the last character, so the root "/" survives; an unknown
    // location stays empty.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString GetDocumentsFolder()
{
    return IncludeTrailingSeparator(GetSpecialFolderPath(TSpecialFolder::Documents));
}

QString GetDownloadsFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir())
        return IncludeTrailingSeparator(downloads);
    return GetDocumentsFolder();
}

QString GetTempFolder() { return IncludeTrailingSeparator(QDir::tempPath()); }

QString MakeSubFolder(const QString& name, const QString& base)
{
    const QString root = base.isEmpty() ? GetDocumentsFolder() : base;
    // root gets its separator before name is appended, so "/tmp" and "x" give "/tmp/x/".
    const QString folder = IncludeTrailingSeparator(IncludeTrailingSeparator(root) + name);
    // The result of mkpath is not checked, so the path is returned even when the folder could not
    // be made.
    QDir().mkpath(folder);
    return folder;
}

namespace {
qsizetype extensionStart(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    // A dot counts only after the last slash: "dir.v1/file" has its dot at 3 and its slash at 6,
    // so it has no extension, and ChangeFileExt appends rather than cuts.
    return dot > slash ? dot : -1;
}
}  // namespace

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = extensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString SameFileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a missing file, hence the cleaned absolute path as the
    // fallback.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    const qsizetype dot = extensionStart(path);
    return (dot < 0 ? path : path.left(dot)) + extension;
}
