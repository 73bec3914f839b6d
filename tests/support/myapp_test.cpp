/*
 * Tests for the application identity from InitMyApp and MyApp, and for GetAppVersion. The identity
 * holds the name, the version text and addresses built from it, and the caption combines name and
 * version. For a program file other than the running one, GetAppVersion reads only the first line
 * of an origin.txt beside it and returns "-" and that text, or an empty text when the line is
 * empty.
 */
#include "support/myapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GetAppVersion of another program file reads the origin.txt beside it; it
// has no compiled-in version, so the text is the tag alone ("-" and tag).
QString versionWithOrigin(const QByteArray& origin)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("brisvel"));
    // The temporary QFile creates an empty program file and closes it at the end of the statement.
    QFile(program).open(QIODevice::WriteOnly);
    QFile file(dir.filePath(QStringLiteral("origin.txt")));
    file.open(QIODevice::WriteOnly);
    file.write(origin);
    file.close();
    return GetAppVersion(program);
}

}  // namespace

TEST(MyAppTest, IdentityCarriesNameVersionAndAddresses)
{
    InitMyApp();
    const TMyApp& app = MyApp();
    EXPECT_EQ(app.Name, QStringLiteral("Brisvel"));
    EXPECT_TRUE(app.Version.startsWith(QStringLiteral("3.0.6.7")));
    EXPECT_EQ(app.Version, AppVersionText());
    // The version text is appended as a query to both file addresses.
    EXPECT_TRUE(app.VersionURL.endsWith(QStringLiteral("/brisvel.inf?version=") + app.Version));
    EXPECT_TRUE(app.DownloadURL.endsWith(QStringLiteral("/brisvel.zip?version=") + app.Version));
    EXPECT_TRUE(app.ManualURL.endsWith(QStringLiteral("/brisvel/help")));
    EXPECT_TRUE(app.DownloadWebURL.endsWith(QStringLiteral("/brisvel/download")));
    EXPECT_EQ(app.SetupFileName, QStringLiteral("Brisvel.zip"));
    EXPECT_EQ(AppCaption(), QStringLiteral("Brisvel (") + AppVersionText() + u')');
}

TEST(MyAppTest, AddressesStayOnTheReservedExampleDomainByDefault)
{
    InitMyApp();
    for (const QString& url : {MyApp().ManualURL, MyApp().VersionURL, MyApp().DownloadURL,
                               MyApp().DownloadWebURL, MyApp().InstallNoticeURL})
        EXPECT_TRUE(url.contains(QStringLiteral("example.com/"))) << url.toStdString();
}

TEST(MyAppTest, RunningProgramVersionIsTheCompiledInOne)
{
    // The test binary has no origin.txt beside it.
    EXPECT_EQ(GetAppVersion(), QStringLiteral("3.0.6.7"));
}

TEST(MyAppTest, OriginFirstLineExtendsTheVersion)
{
    // Only the first line counts, trimmed of spaces; an empty file or an empty first line gives no
    // version at all.
    EXPECT_EQ(versionWithOrigin("  beta  \r\nsecond line\r\n"), QStringLiteral("-beta"));
    EXPECT_EQ(versionWithOrigin(""), QString());
    EXPECT_EQ(versionWithOrigin("\nsecond"), QString());
    // Only the first 50 characters count, and they are trimmed afterwards.
    const QByteArray longLine = QByteArray(45, 'a') + QByteArray("     bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    EXPECT_EQ(versionWithOrigin(longLine), QStringLiteral("-") + QString(45, u'a'));
    // A leading UTF-8 byte order mark is not part of the text.
    EXPECT_EQ(versionWithOrigin("\xEF\xBB\xBFrc1"), QStringLiteral("-rc1"));
}
