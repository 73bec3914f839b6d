/*
 * Tests for InitStorages and the two shared stores it sets up, AppStorage and CompanyStorage.
 * Given an application name and a base folder, InitStorages keeps a settings file already in the
 * base folder and otherwise places the file in the maker subfolder, which it creates when needed.
 * The stores are single objects shared by all tests, so each test calls InitStorages again to
 * assign them fresh files.
 */
#include "settings/storages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Creates an empty file; QFile closes it when it goes out of scope.
void touch(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

// Which files already sit in the base folder, and the paths, relative to the base, where each
// store is then expected.
struct PlacementCase {
    const char* name;
    bool appFileInBase;
    bool makerFileInBase;
    const char* appFile;    // relative to the base folder
    const char* makerFile;
};

class InitStoragesTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(InitStoragesTest, KeepsExistingFilesAndPutsNewOnesInTheMakerFolder)
{
    const PlacementCase& c = GetParam();
    QTemporaryDir base;
    if (c.appFileInBase)
        touch(base.filePath("Brisvel.ini"));
    if (c.makerFileInBase)
        touch(base.filePath("orvanta.ini"));

    EXPECT_TRUE(InitStorages("Brisvel", base.path()));
    EXPECT_EQ(AppStorage().FileName(), base.filePath(c.appFile)) << c.name;
    EXPECT_EQ(CompanyStorage().FileName(), base.filePath(c.makerFile)) << c.name;
    // The maker subfolder is made in each case except when both files already sit in the base
    // folder.
    EXPECT_EQ(QFileInfo(base.filePath("Orvanta")).isDir(), !(c.appFileInBase && c.makerFileInBase)) << c.name;
    // StorageFolder is the folder of the file with a trailing '/'.
    EXPECT_EQ(CompanyStorage().StorageFolder(), QFileInfo(base.filePath(c.makerFile)).path() + "/");
}

INSTANTIATE_TEST_SUITE_P(Places, InitStoragesTest, ::testing::Values(
    PlacementCase{"new user", false, false, "Orvanta/Brisvel.ini", "Orvanta/orvanta.ini"},
    PlacementCase{"earlier application file", true, false, "Brisvel.ini", "Orvanta/orvanta.ini"},
    PlacementCase{"earlier maker file", false, true, "Orvanta/Brisvel.ini", "orvanta.ini"},
    PlacementCase{"both earlier", true, true, "Brisvel.ini", "orvanta.ini"}));

TEST(InitStoragesTest, NewUserGetsNoFileUntilTheFirstWrite)
{
    QTemporaryDir base;
    ASSERT_TRUE(InitStorages("Brisvel", base.path()));
    // InitStorages makes the folder but not the file; the first write creates it.
    EXPECT_FALSE(QFile::exists(base.filePath("Orvanta/Brisvel.ini")));
    ASSERT_TRUE(AppStorage().WriteString("installed", "45000"));
    QFile file(base.filePath("Orvanta/Brisvel.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[main]\ninstalled=45000\n"));
}

TEST(InitStoragesTest, ExistingSettingsAreReadAtOnce)
{
    QTemporaryDir base;
    QFile file(base.filePath("Brisvel.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[main]\nlanguage=Deutsch\n");
    file.close();
    ASSERT_TRUE(InitStorages("Brisvel", base.path()));
    EXPECT_EQ(AppStorage().ReadString("language", "English"), "Deutsch");
}

TEST(InitStoragesTest, FolderThatCannotBeMadeIsReported)
{
    QTemporaryDir base;
    // A file where the maker folder should go.
    touch(base.filePath("Orvanta"));
    // A file named like the maker folder stops the folder from being made, so InitStorages returns
    // false, yet the store is still assigned and keeps a failed write's value in memory.
    EXPECT_FALSE(InitStorages("Brisvel", base.path()));
    EXPECT_FALSE(AppStorage().WriteString("k", "v"));
    EXPECT_EQ(AppStorage().ReadString("k", ""), "v");

    // Once the folder can be made, the kept value reaches the disk.
    ASSERT_TRUE(QFile::remove(base.filePath("Orvanta")));
    ASSERT_TRUE(QDir(base.path()).mkdir("Orvanta"));
    EXPECT_TRUE(AppStorage().Flush());
    EXPECT_TRUE(QFile::exists(base.filePath("Orvanta/Brisvel.ini")));
}

TEST(InitStoragesTest, NoBaseFolderAssignsNothing)
{
    // An empty base folder makes InitStorages return false.
    EXPECT_FALSE(InitStorages("Brisvel", QString()));
}

TEST(InitStoragesTest, DefaultPlaceIsTheUserConfigFolder)
{
    // Tests run with Qt's test paths, so this never touches real settings.
    ASSERT_TRUE(InitStorages("BrisvelTest"));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a base folder the files go under the writable generic config location.
    EXPECT_TRUE(AppStorage().FileName().startsWith(base + "/"));
    EXPECT_TRUE(AppStorage().FileName().endsWith("BrisvelTest.ini"));
}

TEST(StoragesTest, EachStoreIsOneObject)
{
    EXPECT_EQ(&AppStorage(), &AppStorage());
    EXPECT_EQ(&CompanyStorage(), &CompanyStorage());
    EXPECT_NE(&AppStorage(), &CompanyStorage());
}
