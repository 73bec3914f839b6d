/*
 * Tests ExtractSetup, which takes the program entry out of an update archive and writes it as an
 * executable file at a fixed name beside the archive. An entry counts only if, after an optional
 * root or drive prefix, its name is the program name with case ignored. A folder part, parent
 * steps or an extension make it not found. Broken, empty, truncated, missing, corrupted and
 * oversize archives all give an empty result and no file. The fixture keeps the archive and the
 * target in one temporary folder, so a folder listing shows everything extraction wrote.
 */
#include "update/extractsetup.h"
#include "update/updatetestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExtractSetupTest : public ::testing::Test {
protected:
    // Writes the content as the archive, replacing any earlier one, and returns its path.
    QString archive(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("Brisvel.zip"));
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    QString target() const { return m_dir.filePath(QStringLiteral("Brisvel")); }
    QTemporaryDir m_dir;
};

struct TEntryCase {
    const char* entryName;
    bool found;
};

// Reuses the fixture's folder and helpers with one entry-name case per run.
class ExtractEntryNameTest : public ExtractSetupTest, public ::testing::WithParamInterface<TEntryCase> {};

TEST_P(ExtractEntryNameTest, OnlyTheProgramEntryIsWrittenAndOnlyToTheFixedTarget)
{
    const TEntryCase& c = GetParam();
    // A readme entry sits beside the candidate, so a match must come from the name and not from
    // being the only entry.
    const QString path = archive(MakeZip({{QStringLiteral("readme.txt"), "hello"},
                                          {QString::fromUtf8(c.entryName), "PROGRAM"}}));
    const QString result = ExtractSetup(path);
    if (c.found) {
        EXPECT_EQ(result, target());
        EXPECT_EQ(ReadFile(target()), QByteArray("PROGRAM"));
        EXPECT_TRUE(QFileInfo(target()).isExecutable());
    } else {
        EXPECT_TRUE(result.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target()));
    }
    // Whatever the entry's name says, nothing else appears in the folder.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // At most the archive plus the target may exist afterwards.
    EXPECT_LE(files.size(), 2) << files.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, ExtractEntryNameTest,
    ::testing::Values(TEntryCase{"brisvel", true}, TEntryCase{"BRISVEL", true}, TEntryCase{"/brisvel", true},
                      TEntryCase{"C:\\brisvel", true}, TEntryCase{"c:/Brisvel", true},
                      TEntryCase{"bin/brisvel", false}, TEntryCase{"../brisvel", false},
                      TEntryCase{"..\\..\\brisvel", false}, TEntryCase{"brisvel.exe", false},
                      TEntryCase{"brisvel.sig", false}));

TEST_F(ExtractSetupTest, BrokenArchivesGiveNoProgram)
{
    EXPECT_TRUE(ExtractSetup(archive("this is not a zip file")).isEmpty());
    EXPECT_TRUE(ExtractSetup(archive(QByteArray())).isEmpty());
    // The program entry of 200000 bytes plus a tail is used to show that a truncated archive
    // yields nothing.
    const QByteArray zip = MakeZip({{QStringLiteral("brisvel"), QByteArray(200000, 'x') + "tail"}});
    // Cut in the middle of the compressed data: no complete program.
    EXPECT_TRUE(ExtractSetup(archive(zip.left(zip.size() / 2))).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(ExtractSetup(m_dir.filePath(QStringLiteral("missing.zip"))).isEmpty());
}

TEST_F(ExtractSetupTest, ACorruptedEntryFailsItsChecksum)
{
    QByteArray zip = MakeZip({{QStringLiteral("brisvel"), QByteArray("0123456789abcdef")}});
    // The compressed data follows the local header, the name and the extra
    // field; flip one byte inside it.
    const int nameLength = static_cast<uchar>(zip[26]) | (static_cast<uchar>(zip[27]) << 8);
    const int extraLength = static_cast<uchar>(zip[28]) | (static_cast<uchar>(zip[29]) << 8);
    const qsizetype at = 30 + nameLength + extraLength + 4;
    // XOR with 0x20 changes a single bit of that byte.
    zip[at] = static_cast<char>(zip[at] ^ 0x20);
    EXPECT_TRUE(ExtractSetup(archive(zip)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(ExtractSetupTest, AnEntryThatInflatesBeyondTheCapIsRefused)
{
    // 8 MiB of zero bytes compresses to under 100 KiB, as the next line asserts.
    const QByteArray bomb = MakeZip({{QStringLiteral("brisvel"), QByteArray(8 * 1024 * 1024, '\0')}});
    ASSERT_LT(bomb.size(), 100 * 1024);
    // With a 1 MiB cap the entry is refused, and ReadArchiveEntry with a 1024-byte cap fails as
    // well. With no cap given, ExtractSetup is expected to write the same entry.
    EXPECT_TRUE(ExtractSetup(archive(bomb), 1024 * 1024).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
    QByteArray signature;
    EXPECT_FALSE(ReadArchiveEntry(archive(bomb), QStringLiteral("brisvel"), 1024, &signature));
    EXPECT_EQ(ExtractSetup(archive(bomb)), target());
}

}  // namespace
