/*
 * Sets up the process-wide TMyApp record in InitMyApp: the program's name, version and web
 * addresses built from the BRISVEL_* build constants. The version is the built-in BRISVEL_VERSION,
 * plus "-" and a tag when an "origin.txt" next to the executable has a non-empty first line.
 * InitMyApp has to run first; until then AppVersionText is empty and AppCaption shows no name or
 * version. The executable is found through /proc/self/exe, so ExecutablePath is empty where that
 * link does not exist.
 */
#include "support/myapp.h"

#include "buildconfig.h"
#include "support/sharedops.h"
#include "textvalues/textutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Stored once by InitMyApp, so AppVersionText can return a reference that stays valid.
QString& versionText()
{
    static QString text;
    return text;
}

// Only the first line matters; a huge file is not read whole.
constexpr qint64 kOriginReadLimit = 64 * 1024;
constexpr int kOriginTagLength = 50;

// Reads at most kOriginReadLimit bytes and keeps the text up to the first CR or LF. A leading byte
// order mark is dropped, and the text is cut to kOriginTagLength characters before blanks are
// trimmed. A missing or unreadable file gives an empty tag.
QString originTag(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("origin.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(kOriginReadLimit);
    qsizetype end = head.size();
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] == '\n' || head[i] == '\r') {
            end = i;
            break;
        }
    }
    QString line = QString::fromUtf8(head.left(end));
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    return textutils::Trim(line.left(kOriginTagLength));
}

}  // namespace

TMyApp& MyApp()
{
    static TMyApp app;
    return app;
}

QString ExecutablePath()
{
    // Resolves the Linux procfs link to the running executable; the result is empty when that link
    // does not exist.
    const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return path;
}

QString GetAppVersion(const QString& fileName)
{
    const QString program = fileName.isEmpty() ? ExecutablePath() : fileName;
    // Only the running program, asked for with an empty fileName, gets the built-in version.
    QString version = fileName.isEmpty() ? QStringLiteral(BRISVEL_VERSION) : QString();
    if (program.isEmpty())
        return version;
    const QString tag = originTag(QFileInfo(program).absolutePath());
    if (!tag.isEmpty())
        version += u'-' + tag;
    return version;
}

void InitMyApp()
{
    // This runs before the fields are filled, because VersionURL and DownloadURL embed the version
    // as a query value.
    versionText() = GetAppVersion();
    TMyApp& app = MyApp();
    const QString web = QStringLiteral(BRISVEL_WEB_HOST);
    const QString download = QStringLiteral(BRISVEL_DOWNLOAD_HOST);
    app.Name = QStringLiteral("Brisvel");
    app.Version = versionText();
    app.ManualURL = web + QStringLiteral("/brisvel/help");
    app.ProductURL = web + QStringLiteral("/brisvel/");
    app.VersionURL = download + QStringLiteral("/brisvel.inf?version=") + app.Version;
    app.DownloadURL = download + QStringLiteral("/brisvel.zip?version=") + app.Version;
    app.DownloadWebURL = web + QStringLiteral("/brisvel/download");
    app.SetupFileName = QStringLiteral("Brisvel.zip");
    app.InstallNoticeURL = web + QStringLiteral("/brisvel/installed");
    SetMessageCaption(app.Name);
}

const QString& AppVersionText() { return versionText(); }

// Assembled as "Name (Version)" from the record InitMyApp fills.
QString AppCaption()
{
    return MyApp().Name + QStringLiteral(" (") + AppVersionText() + u')';
}
