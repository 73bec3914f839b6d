/*
 * Tests TSelfUpdater against a local test server. DoUpdate fetches the version file, compares
 * versions and offers an update through the replaceable showUpdate window. Proceed downloads the
 * archive, verifies the signed program and starts it. Every outside effect goes through the shared
 * update environment. SetUp replaces its starter, terminate, sleep and window so that starts are
 * recorded instead of run, and the environment is reset before and after each test. Further tests
 * cover consent for a program this user cannot replace, cancel and stall handling, bad archives,
 * the CopyMe and StartMe helpers, and DownloadPercent rounding.
 */
#include "update/consentinstall.h"
#include "update/httpfetch.h"
#include "update/selfupdater.h"
#include "update/updatetestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One recorded call of the replaced starter.
struct TStart {
    QString program;
    QStringList arguments;
    bool elevated = false;
    // Read at call time, so a file replaced or deleted later still shows what was started.
    QByteArray content;  // what the started file held at that moment
};

struct TOffer {
    QString version;
    QString description;
    QString productURL;
};

// Every test gets its own temporary folder, key pair and server; the
// updater's starter, window and clock are replaced so that nothing runs.
class SelfUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetUpdateEnvironment();
        TUpdateEnvironment& environment = UpdateEnvironment();
        environment.tempFolder = m_temp.path();
        environment.publicKey = m_publisher.publicKey();
        // Any sleep the updater asks for returns at once.
        environment.sleep = [](int) {};
        // Terminate only counts, so the test process keeps running after a successful start.
        environment.terminate = [this] { ++m_terminated; };
        // Starts are recorded and reported as successful, and nothing is executed.
        environment.startProgram = [this](const QString& program, const QStringList& arguments, bool elevated) {
            m_starts.append({program, arguments, elevated, ReadFile(program)});
            return true;
        };
        m_installed = m_install.filePath(QStringLiteral("brisvel"));
        WriteFile(m_installed, "OLD PROGRAM");
    }
    void TearDown() override { ResetUpdateEnvironment(); }

    QString archivePath() const { return QDir(m_temp.path()).filePath(QStringLiteral("Brisvel.zip")); }
    QString programPath() const { return QDir(m_temp.path()).filePath(QStringLiteral("Brisvel")); }

    // Builds an archive with the program and a signature from this fixture's publisher key, the
    // form the updater accepts.
    QByteArray signedArchive(const QByteArray& program)
    {
        return MakeZip({{QStringLiteral("brisvel"), program},
                        {QStringLiteral("brisvel.sig"), m_publisher.sign(program)}});
    }

    // Runs Proceed against the archive served at /brisvel.zip.
    bool proceed(TSelfUpdater& updater, const std::function<bool()>& cancel = [] { return false; })
    {
        // DoUpdate is called first to hand the updater its archive URL, start arguments and
        // archive name. Its version URL /none has no route on the server.
        updater.DoUpdate(QStringLiteral("3.0.6.7"), m_server.url(QStringLiteral("/none")),
                         m_server.url(QStringLiteral("/brisvel.zip?version=3.0.6.7")),
                         {QStringLiteral("setup"), m_installed}, QStringLiteral("Brisvel.zip"), QString());
        // Each progress value is collected for the ordering checks, and each failure callback is
        // counted.
        return updater.Proceed([this](int percent) { m_progress.append(percent); }, cancel,
                               [this] { ++m_failures; });
    }

    // Serves the given version file, answers the offer window with answer, records every offer and
    // returns DoUpdate's result.
    quint16 check(const QByteArray& versionFile, TUpdateWindowResult answer = TUpdateWindowResult::Cancel)
    {
        m_server.setRoute(QStringLiteral("/brisvel.inf"), {versionFile});
        UpdateEnvironment().showUpdate = [this, answer](const QString& version, const QString& description,
                                                        TUpdateProceedProc, const QString&, const QString& url) {
            m_offers.append({version, description, url});
            return answer;
        };
        TSelfUpdater updater;
        // The installed version carries a -beta suffix. Its query string is later expected to
        // reach the server unchanged.
        return updater.DoUpdate(QStringLiteral("3.0.6.7-beta"), m_server.url(QStringLiteral("/brisvel.inf?version=3.0.6.7-beta")),
                                m_server.url(QStringLiteral("/brisvel.zip")), {QStringLiteral("setup"), m_installed},
                                QStringLiteral("Brisvel.zip"), QStringLiteral("https://www.example.com/brisvel/download"));
    }

    QTemporaryDir m_temp;
    QTemporaryDir m_install;
    QString m_installed;
    TTestKeyPair m_publisher;
    TUpdateServer m_server;
    QList<TStart> m_starts;
    QList<TOffer> m_offers;
    QList<int> m_progress;
    int m_failures = 0;
    int m_terminated = 0;
};

struct TCheckCase {
    const char* name;
    QByteArray versionFile;
    quint16 result;
    bool offered;
};

// Runs the fixture once per version-file case.
class UpdateCheckTest : public SelfUpdaterTest, public ::testing::WithParamInterface<TCheckCase> {};

TEST_P(UpdateCheckTest, VersionFileDecidesWhetherAnUpdateIsOffered)
{
    const TCheckCase& c = GetParam();
    EXPECT_EQ(check(c.versionFile), c.result);
    EXPECT_EQ(m_offers.size(), c.offered ? 1 : 0);
    EXPECT_TRUE(m_starts.isEmpty());
    ASSERT_FALSE(m_server.requests().isEmpty());
    // The first request line shows that the URL's query is passed on as given.
    EXPECT_EQ(m_server.requests().first(), QByteArray("GET /brisvel.inf?version=3.0.6.7-beta HTTP/1.1"));
}

// A version file of over 4 MiB. It is expected to give NotChecked with no offer, although it names
// a newer version.
QByteArray hugeVersionFile()
{
    QByteArray file = "version=9.9.9.9\r\ndescription=";
    file += QByteArray(4 * 1024 * 1024, 'a');
    return file;
}

// Builds repeatable non-text bytes: each byte is what remains of i times a constant, computed as
// unsigned int, after a right shift by 24.
QByteArray binaryJunk()
{
    QByteArray junk;
    for (int i = 0; i < 30000; ++i)
        junk += static_cast<char>((i * 2654435761u) >> 24);
    return junk;
}

INSTANTIATE_TEST_SUITE_P(Files, UpdateCheckTest,
    ::testing::Values(
        TCheckCase{"equal", "version=3.0.6.7\r\ndescription=same\r\n", updateresult::UpToDate, false},
        TCheckCase{"older", "version=3.0.6\r\n", updateresult::UpToDate, false},
        TCheckCase{"noVersionLine", "description=no version here\r\n", updateresult::UpToDate, false},
        TCheckCase{"empty", "", updateresult::UpToDate, false},
        TCheckCase{"newerButDeclined", "version=3.0.10.0\r\ndescription=Faster\r\n", updateresult::NotChecked, true},
        TCheckCase{"megabytes", hugeVersionFile(), updateresult::NotChecked, false},
        TCheckCase{"binaryJunk", binaryJunk(), updateresult::UpToDate, false}),
    [](const ::testing::TestParamInfo<TCheckCase>& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, TheOfferShowsVersionDescriptionAndDownloadPage)
{
    // Keys match regardless of case, values are trimmed and bare newline line ends are accepted.
    // Abort from the window gives Failed.
    EXPECT_EQ(check("Version=10.0\nDESCRIPTION= Much better \n", TUpdateWindowResult::Abort), updateresult::Failed);
    ASSERT_EQ(m_offers.size(), 1);
    EXPECT_EQ(m_offers[0].version, QStringLiteral("10.0"));
    EXPECT_EQ(m_offers[0].description, QStringLiteral("Much better"));
    EXPECT_EQ(m_offers[0].productURL, QStringLiteral("https://www.example.com/brisvel/download"));
    // Accepting with OK gives Started.
    EXPECT_EQ(check("version=10.0\n", TUpdateWindowResult::OK), updateresult::Started);
}

TEST_F(SelfUpdaterTest, UnreachableOrStalledVersionFileIsNotChecked)
{
    TSelfUpdater updater;
    // A 404 and a malformed URL both give NotChecked.
    EXPECT_EQ(updater.DoUpdate(QStringLiteral("1.0"), m_server.url(QStringLiteral("/missing")), QString(), {},
                               QStringLiteral("Brisvel.zip"), QString()),
              updateresult::NotChecked);
    EXPECT_EQ(updater.DoUpdate(QStringLiteral("1.0"), QStringLiteral("not a url"), QString(), {},
                               QStringLiteral("Brisvel.zip"), QString()),
              updateresult::NotChecked);
    UpdateEnvironment().versionTimeoutMs = 300;
    // The route is set up as a stall. With a 300 ms version timeout, the check gives NotChecked
    // instead of waiting for the body.
    TRoute stalled{"version=9.0\n", true, 200, 3};
    m_server.setRoute(QStringLiteral("/stall"), stalled);
    EXPECT_EQ(updater.DoUpdate(QStringLiteral("1.0"), m_server.url(QStringLiteral("/stall")), QString(), {},
                               QStringLiteral("Brisvel.zip"), QString()),
              updateresult::NotChecked);
}

TEST_F(SelfUpdaterTest, ASignedProgramIsStartedWithSetupAndTheInstalledPath)
{
    // The literal is split after the \x7f escape so that the following letters are not read as
    // part of the hex escape. Twenty bytes repeated 5000 times make a 100000-byte program.
    const QByteArray program = QByteArray("\x7f" "ELF the new program ", 20).repeated(5000);
    m_server.setRoute(QStringLiteral("/brisvel.zip"), {signedArchive(program)});
    TSelfUpdater updater;
    EXPECT_TRUE(proceed(updater));
    ASSERT_EQ(m_starts.size(), 1);
    // The start is of the file extracted into the temp folder, with setup and the installed path
    // as arguments, and it holds exactly the downloaded program.
    EXPECT_EQ(m_starts[0].program, programPath());
    EXPECT_EQ(m_starts[0].arguments, (QStringList{QStringLiteral("setup"), m_installed}));
    EXPECT_EQ(m_starts[0].content, program);
    // This process may write the installed program: no consent prompt.
    EXPECT_FALSE(m_starts[0].elevated);
    EXPECT_EQ(m_terminated, 1);
    EXPECT_EQ(m_failures, 0);
    ASSERT_FALSE(m_progress.isEmpty());
    EXPECT_EQ(m_progress.last(), 100);
    // Progress never goes backwards.
    for (qsizetype i = 1; i < m_progress.size(); ++i)
        EXPECT_LE(m_progress[i - 1], m_progress[i]);
}

TEST_F(SelfUpdaterTest, AnInstalledProgramThisUserCannotReplaceIsUpdatedThroughConsent)
{
    // A folder that does not exist cannot be written by anyone, root included.
    m_installed = m_install.filePath(QStringLiteral("missing/brisvel"));
    m_server.setRoute(QStringLiteral("/brisvel.zip"), {signedArchive("NEW PROGRAM")});
    // Stands in for pkexec: the consent makes the folder writable, then the
    // installed program's own install road runs.
    UpdateEnvironment().startProgram = [this](const QString& program, const QStringList& arguments, bool elevated) {
        m_starts.append({program, arguments, elevated, ReadFile(program)});
        if (!elevated)
            return true;
        QDir(m_install.path()).mkdir(QStringLiteral("missing"));
        // The elevated call checks the request form, then installs from its second and third
        // arguments, the archive and the target.
        return IsInstallUpdateRequest(arguments) && InstallVerifiedUpdate(arguments.at(1), arguments.at(2));
    };
    TSelfUpdater updater;
    EXPECT_TRUE(proceed(updater));
    ASSERT_EQ(m_starts.size(), 2);
    // The downloaded copy never runs as root: the installed program does
    // the install, and only the updated program is started, as this user.
    EXPECT_EQ(m_starts[0].program, m_installed);
    EXPECT_TRUE(m_starts[0].elevated);
    EXPECT_EQ(m_starts[0].arguments, InstallUpdateArguments(archivePath(), m_installed));
    EXPECT_EQ(m_starts[1].program, m_installed);
    EXPECT_FALSE(m_starts[1].elevated);
    // The restarted program gets no arguments.
    EXPECT_TRUE(m_starts[1].arguments.isEmpty());
    EXPECT_EQ(m_starts[1].content, QByteArray("NEW PROGRAM"));
    // No extracted program remains in the temp folder.
    EXPECT_FALSE(QFileInfo::exists(programPath()));
    EXPECT_EQ(m_terminated, 1);
}

TEST_F(SelfUpdaterTest, ARefusedConsentStartsNothingMore)
{
    m_installed = m_install.filePath(QStringLiteral("missing/brisvel"));
    m_server.setRoute(QStringLiteral("/brisvel.zip"), {signedArchive("NEW PROGRAM")});
    UpdateEnvironment().startProgram = [this](const QString& program, const QStringList& arguments, bool elevated) {
        m_starts.append({program, arguments, elevated, {}});
        return !elevated;  // the user dismissed the consent prompt
    };
    TSelfUpdater updater;
    EXPECT_FALSE(proceed(updater));
    ASSERT_EQ(m_starts.size(), 1);
    EXPECT_TRUE(m_starts[0].elevated);
    EXPECT_EQ(m_terminated, 0);
    // At least one failure callback is expected, and the exact count is left open.
    EXPECT_GE(m_failures, 1);
}

TEST_F(SelfUpdaterTest, WithoutContentLengthProgressJumpsTo100)
{
    // The second route field is false here. Every progress value is then expected to be 100, like
    // DownloadPercent's answer for an unknown total.
    TRoute route{signedArchive("program"), false};
    m_server.setRoute(QStringLiteral("/brisvel.zip"), route);
    TSelfUpdater updater;
    EXPECT_TRUE(proceed(updater));
    ASSERT_FALSE(m_progress.isEmpty());
    for (const int percent : m_progress)
        EXPECT_EQ(percent, 100);
}

TEST_F(SelfUpdaterTest, CancelDuringTheDownloadDeletesThePartialArchive)
{
    TRoute stalled{signedArchive(QByteArray(100000, 'p')), true, 200, 10};
    m_server.setRoute(QStringLiteral("/brisvel.zip"), stalled);
    TSelfUpdater updater;
    int asked = 0;
    // The cancel callback answers true on its first call, so the download is abandoned at the
    // first check.
    EXPECT_FALSE(proceed(updater, [&asked] { return ++asked >= 1; }));
    EXPECT_GE(asked, 1);
    EXPECT_FALSE(QFileInfo::exists(archivePath()));
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_EQ(m_terminated, 0);
    EXPECT_GE(m_failures, 1);
}

TEST_F(SelfUpdaterTest, AStalledDownloadFailsAfterItsTimeout)
{
    // A 300 ms stall timeout. No cancel is given, so the updater must stop by itself.
    UpdateEnvironment().downloadStallTimeoutMs = 300;
    TRoute stalled{signedArchive(QByteArray(100000, 'p')), true, 200, 10};
    m_server.setRoute(QStringLiteral("/brisvel.zip"), stalled);
    TSelfUpdater updater;
    EXPECT_FALSE(proceed(updater));
    EXPECT_FALSE(QFileInfo::exists(archivePath()));
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_GE(m_failures, 1);
}

struct TBadArchiveCase {
    const char* name;
    std::function<QByteArray(const TTestKeyPair& publisher)> archive;
};

class BadArchiveTest : public SelfUpdaterTest, public ::testing::WithParamInterface<TBadArchiveCase> {};

TEST_P(BadArchiveTest, NothingStartsAndNoUnverifiedProgramStays)
{
    m_server.setRoute(QStringLiteral("/brisvel.zip"), {GetParam().archive(m_publisher)});
    // A 1 MiB cap, so the 16 MiB entry of the last case exceeds it.
    UpdateEnvironment().maxProgramBytes = 1024 * 1024;
    TSelfUpdater updater;
    EXPECT_FALSE(proceed(updater));
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_EQ(m_terminated, 0);
    EXPECT_GE(m_failures, 1);
    // Neither an extracted program is left nor the installed one changed.
    EXPECT_FALSE(QFileInfo::exists(programPath()));
    EXPECT_EQ(ReadFile(m_installed), QByteArray("OLD PROGRAM"));
}

INSTANTIATE_TEST_SUITE_P(Archives, BadArchiveTest,
    ::testing::Values(
        TBadArchiveCase{"withoutProgram", [](const TTestKeyPair&) {
            return MakeZip({{QStringLiteral("readme.txt"), "nothing here"}}); }},
        TBadArchiveCase{"withoutSignature", [](const TTestKeyPair&) {
            return MakeZip({{QStringLiteral("brisvel"), "program"}}); }},
        TBadArchiveCase{"signedByAnotherKey", [](const TTestKeyPair&) {
            TTestKeyPair stranger;
            return MakeZip({{QStringLiteral("brisvel"), "program"},
                            {QStringLiteral("brisvel.sig"), stranger.sign("program")}}); }},
        TBadArchiveCase{"signatureOfOtherBytes", [](const TTestKeyPair& publisher) {
            return MakeZip({{QStringLiteral("brisvel"), "program!"},
                            {QStringLiteral("brisvel.sig"), publisher.sign("program")}}); }},
        TBadArchiveCase{"signatureJunk", [](const TTestKeyPair&) {
            // 5000 bytes of A are no valid signature.
            return MakeZip({{QStringLiteral("brisvel"), "program"},
                            {QStringLiteral("brisvel.sig"), QByteArray(5000, 'A')}}); }},
        TBadArchiveCase{"notAZip", [](const TTestKeyPair&) { return QByteArray("<html>Not found</html>"); }},
        TBadArchiveCase{"zipBomb", [](const TTestKeyPair& publisher) {
            const QByteArray huge(16 * 1024 * 1024, '\0');
            return MakeZip({{QStringLiteral("brisvel"), huge},
                            {QStringLiteral("brisvel.sig"), publisher.sign(huge)}}); }}),
    [](const ::testing::TestParamInfo<TBadArchiveCase>& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, AServerErrorIsAFailedDownload)
{
    TSelfUpdater updater;
    EXPECT_FALSE(proceed(updater));  // no route: 404
    EXPECT_FALSE(QFileInfo::exists(archivePath()));
    EXPECT_TRUE(m_starts.isEmpty());
}

TEST_F(SelfUpdaterTest, CopyMeKeepsTheOldProgramAsBackup)
{
    const QString source = QDir(m_temp.path()).filePath(QStringLiteral("Brisvel"));
    WriteFile(source, "NEW PROGRAM");
    QFile(source).setPermissions(QFile(source).permissions() | QFileDevice::ExeOwner);
    // An older backup already exists, and CopyMe is expected to overwrite it with the current
    // installed program.
    WriteFile(TSelfUpdater::BackupPath(m_installed), "OLDER BACKUP");
    EXPECT_TRUE(TSelfUpdater::CopyMe(source, m_installed));
    EXPECT_EQ(ReadFile(m_installed), QByteArray("NEW PROGRAM"));
    EXPECT_TRUE(QFileInfo(m_installed).isExecutable());
    // A backup name puts _previous before the file's extension, or at the end when there is none.
    // A dot in a folder name is not taken as the extension.
    EXPECT_EQ(TSelfUpdater::BackupPath(m_installed), m_install.filePath(QStringLiteral("brisvel_previous")));
    EXPECT_EQ(ReadFile(TSelfUpdater::BackupPath(m_installed)), QByteArray("OLD PROGRAM"));
    EXPECT_EQ(TSelfUpdater::BackupPath(QStringLiteral("/opt/a.b/Brisvel.exe")),
              QStringLiteral("/opt/a.b/Brisvel_previous.exe"));
}

TEST_F(SelfUpdaterTest, CopyMeRefusesWhatItCannotDo)
{
    // A missing source, a source equal to the target, an empty target and a target in a missing
    // folder each fail, and the installed program is left unchanged.
    EXPECT_FALSE(TSelfUpdater::CopyMe(m_temp.filePath(QStringLiteral("missing")), m_installed));
    EXPECT_FALSE(TSelfUpdater::CopyMe(m_installed, m_installed));
    EXPECT_FALSE(TSelfUpdater::CopyMe(m_installed, QString()));
    EXPECT_FALSE(TSelfUpdater::CopyMe(m_installed, m_temp.filePath(QStringLiteral("no/such/folder/brisvel"))));
    EXPECT_EQ(ReadFile(m_installed), QByteArray("OLD PROGRAM"));
}

TEST_F(SelfUpdaterTest, StartMeStartsOnlyAnExistingProgram)
{
    // StartMe goes through the replaced starter, and a missing file never reaches it.
    EXPECT_FALSE(TSelfUpdater::StartMe(m_install.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(m_starts.isEmpty());
    EXPECT_TRUE(TSelfUpdater::StartMe(m_installed));
    ASSERT_EQ(m_starts.size(), 1);
    EXPECT_EQ(m_starts[0].program, m_installed);
    EXPECT_TRUE(m_starts[0].arguments.isEmpty());
    EXPECT_FALSE(m_starts[0].elevated);
}

TEST(DownloadPercentTest, RoundsHalvesToEvenAndFallsBackTo100)
{
    EXPECT_EQ(DownloadPercent(0, 1000), 0);
    // 0.5 rounds to 0 and 2.5 to 2, while 1.5 rounds to 2: halves go to the even neighbour.
    EXPECT_EQ(DownloadPercent(5, 1000), 0);    // 0.5
    EXPECT_EQ(DownloadPercent(15, 1000), 2);   // 1.5
    EXPECT_EQ(DownloadPercent(25, 1000), 2);   // 2.5
    // 99.9 rounds up to 100.
    EXPECT_EQ(DownloadPercent(999, 1000), 100);
    EXPECT_EQ(DownloadPercent(1000, 1000), 100);
    // A total of zero or below, or more received than the total, gives 100.
    EXPECT_EQ(DownloadPercent(10, -1), 100);
    EXPECT_EQ(DownloadPercent(10, 0), 100);
    EXPECT_EQ(DownloadPercent(2000, 1000), 100);
    // Near the qint64 limit the result is still 50, where a plain multiplication of the received
    // count by 100 would overflow.
    EXPECT_EQ(DownloadPercent(std::numeric_limits<qint64>::max() / 2, std::numeric_limits<qint64>::max()), 50);
}

}  // namespace
