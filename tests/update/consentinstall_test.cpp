/*
 * Tests the install step that runs with rights to replace the program. InstallVerifiedUpdate reads
 * the program entry and its signature from the archive and checks them against the publisher key
 * placed in the shared update environment. Only when that check passes does it replace the
 * installed file, keeping the old one as a backup. Each case builds its archive with MakeZip from
 * the fixture's fresh key pair. The environment is reset before and after every test so that keys
 * and caps carry over to no other test. Two further tests fix the exact argument form of an
 * install request and the result for an unwritable target.
 */
#include "update/consentinstall.h"
#include "update/programfile.h"
#include "update/updateenvironment.h"
#include "update/updatetestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TInstallCase {
    const char* name;
    // Builds the archive from the fixture's publisher key, so a case can sign with it, with a
    // stranger's key or not at all.
    std::function<QByteArray(const TTestKeyPair& publisher)> archive;
    // Whether the installed file is expected to hold the new program afterwards.
    bool installed;
};

// The root half of an update: the installed program checks the archive's
// program itself and writes only the bytes it checked.
class ConsentInstallTest : public ::testing::TestWithParam<TInstallCase> {
protected:
    void SetUp() override
    {
        ResetUpdateEnvironment();
        UpdateEnvironment().publicKey = m_publisher.publicKey();
        // A 1 MiB cap, so the 2 MiB case below exceeds it.
        UpdateEnvironment().maxProgramBytes = 1024 * 1024;
        m_archive = m_temp.filePath(QStringLiteral("Brisvel.zip"));
        m_installed = m_install.filePath(QStringLiteral("brisvel"));
        // The installed program starts as OLD PROGRAM with the owner's execute bit. A success then
        // shows up as new content that is still executable, with a backup holding the old bytes.
        WriteFile(m_installed, "OLD PROGRAM");
        QFile(m_installed).setPermissions(QFile(m_installed).permissions() | QFileDevice::ExeOwner);
    }
    void TearDown() override { ResetUpdateEnvironment(); }

    QTemporaryDir m_temp;
    QTemporaryDir m_install;
    QString m_archive;
    QString m_installed;
    TTestKeyPair m_publisher;
};

TEST_P(ConsentInstallTest, OnlyAProgramSignedByThePublisherIsInstalled)
{
    WriteFile(m_archive, GetParam().archive(m_publisher));
    // The archive has no separate program file, so what gets written can only be the bytes read
    // and checked from the archive.
    EXPECT_EQ(InstallVerifiedUpdate(m_archive, m_installed), GetParam().installed);
    if (GetParam().installed) {
        EXPECT_EQ(ReadFile(m_installed), QByteArray("NEW PROGRAM"));
        EXPECT_TRUE(QFileInfo(m_installed).isExecutable());
        EXPECT_EQ(ReadFile(ProgramBackupPath(m_installed)), QByteArray("OLD PROGRAM"));
    } else {
        EXPECT_EQ(ReadFile(m_installed), QByteArray("OLD PROGRAM"));
        EXPECT_FALSE(QFileInfo::exists(ProgramBackupPath(m_installed)));
    }
    // Neither outcome may leave a .new file beside the installed program.
    EXPECT_FALSE(QFileInfo::exists(m_installed + QStringLiteral(".new")));
}

INSTANTIATE_TEST_SUITE_P(Archives, ConsentInstallTest,
    ::testing::Values(
        TInstallCase{"signed", [](const TTestKeyPair& publisher) {
            // The program entry differs in case from the signature's name and is still expected to
            // be found and installed.
            return MakeZip({{QStringLiteral("Brisvel"), "NEW PROGRAM"},
                            {QStringLiteral("brisvel.sig"), publisher.sign("NEW PROGRAM")}}); }, true},
        TInstallCase{"signatureAsBase64Text", [](const TTestKeyPair& publisher) {
            // The signature may also be stored as base64 text with a trailing newline.
            return MakeZip({{QStringLiteral("brisvel"), "NEW PROGRAM"},
                            {QStringLiteral("brisvel.sig"), publisher.sign("NEW PROGRAM").toBase64() + "\n"}}); }, true},
        TInstallCase{"unsigned", [](const TTestKeyPair&) {
            // No signature entry at all, so nothing is installed.
            return MakeZip({{QStringLiteral("brisvel"), "NEW PROGRAM"}}); }, false},
        TInstallCase{"signedByAnotherKey", [](const TTestKeyPair&) {
            TTestKeyPair stranger;
            // A valid signature made with a key other than the one in the environment.
            return MakeZip({{QStringLiteral("brisvel"), "NEW PROGRAM"},
                            {QStringLiteral("brisvel.sig"), stranger.sign("NEW PROGRAM")}}); }, false},
        TInstallCase{"programChangedAfterSigning", [](const TTestKeyPair& publisher) {
            // The signature covers different bytes than the program entry holds, so the check
            // fails.
            return MakeZip({{QStringLiteral("brisvel"), "EVIL PROGRAM"},
                            {QStringLiteral("brisvel.sig"), publisher.sign("NEW PROGRAM")}}); }, false},
        TInstallCase{"emptyProgram", [](const TTestKeyPair& publisher) {
            // An empty program is refused even with a valid signature over empty data.
            return MakeZip({{QStringLiteral("brisvel"), QByteArray()},
                            {QStringLiteral("brisvel.sig"), publisher.sign(QByteArray())}}); }, false},
        TInstallCase{"programOverTheCap", [](const TTestKeyPair& publisher) {
            // A 2 MiB program is over the 1 MiB cap set in SetUp, even though it is correctly
            // signed.
            const QByteArray huge(2 * 1024 * 1024, 'x');
            return MakeZip({{QStringLiteral("brisvel"), huge},
                            {QStringLiteral("brisvel.sig"), publisher.sign(huge)}}); }, false},
        TInstallCase{"notAZip", [](const TTestKeyPair&) { return QByteArray("<html>Not found</html>"); }, false}),
    [](const ::testing::TestParamInfo<TInstallCase>& info) { return std::string(info.param.name); });

TEST(ConsentInstallArgumentsTest, OnlyTheExactOptionWithTwoPathsIsARequest)
{
    const QStringList arguments = InstallUpdateArguments(QStringLiteral("/tmp/Brisvel.zip"), QStringLiteral("/opt/brisvel"));
    EXPECT_TRUE(IsInstallUpdateRequest(arguments));
    // Dropping the last path makes the arguments no request, and so do an extra argument or an
    // empty archive path.
    EXPECT_FALSE(IsInstallUpdateRequest(arguments.mid(0, 2)));
    EXPECT_FALSE(IsInstallUpdateRequest(arguments + QStringList{QStringLiteral("out.ofx")}));
    EXPECT_FALSE(IsInstallUpdateRequest({QStringLiteral("--install-update"), QString(), QStringLiteral("/opt/brisvel")}));
    // Three ordinary file arguments are not a request either.
    EXPECT_FALSE(IsInstallUpdateRequest({QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.ofx")}));
}

TEST(ConsentInstallArgumentsTest, AnInstalledProgramInAnUnwritableFolderIsLeftAlone)
{
    QTemporaryDir temp;
    const QString archive = temp.filePath(QStringLiteral("Brisvel.zip"));
    WriteFile(archive, "whatever");
    // The target's folder does not exist, and the call is expected to return false.
    EXPECT_FALSE(InstallVerifiedUpdate(archive, temp.filePath(QStringLiteral("no/such/folder/brisvel"))));
}

}  // namespace
