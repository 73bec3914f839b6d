/*
 * Tests for the shared file and message helpers: making nested folders, standard folder paths, the
 * message box hook, and file extension handling. The message box goes through a handler that can
 * be set and cleared, with a default caption used when a call gives none.
 */
#include "support/sharedops.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SharedOpsTest, MakeSubFolderCreatesNestedFolderWithTrailingSeparator)
{
    QTemporaryDir base;
    const QString folder = MakeSubFolder(QStringLiteral("a/b"), base.path());
    EXPECT_EQ(folder, base.path() + QStringLiteral("/a/b/"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A base ending in '/' gives no doubled separator.
    EXPECT_EQ(MakeSubFolder(QStringLiteral("c"), base.path() + u'/'), base.path() + QStringLiteral("/c/"));
}

TEST(SharedOpsTest, StandardFoldersEndInASeparator)
{
    EXPECT_TRUE(GetDocumentsFolder().endsWith(u'/'));
    EXPECT_TRUE(GetDownloadsFolder().endsWith(u'/'));
    EXPECT_TRUE(GetTempFolder().endsWith(u'/'));
    // The standard folder helpers add a trailing '/', while GetSpecialFolderPath returns the bare
    // path.
    EXPECT_FALSE(GetSpecialFolderPath(TSpecialFolder::Documents).endsWith(u'/'));
}

TEST(SharedOpsTest, MessageBoxUsesDefaultCaptionAndHandler)
{
    SetMessageCaption(QStringLiteral("Brisvel"));
    QString seenCaption;
    // The handler gets the text, the button flags and the caption, and its return value becomes
    // the box's answer.
    SetMessageBoxHandler([&](const QString&, unsigned, const QString& caption) {
        seenCaption = caption;
        return mb::IDYES;
    });
    EXPECT_EQ(AppMessageBox(QStringLiteral("hello"), mb::YESNO), mb::IDYES);
    EXPECT_EQ(seenCaption, QStringLiteral("Brisvel"));
    AppMessageBox(QStringLiteral("hello"), mb::OK, QStringLiteral("Other"));
    EXPECT_EQ(seenCaption, QStringLiteral("Other"));
    // An empty handler clears the hook, so the box falls back to its own answer.
    SetMessageBoxHandler({});
    // Without a window a question gets its safe answer.
    EXPECT_EQ(AppMessageBox(QStringLiteral("Overwrite?"), mb::YESNO), mb::IDNO);
}

struct ExtCase {
    const char* path;
    const char* ext;
    const char* changed;
};

TEST(SharedOpsTest, FileExtensions)
{
    // The extension runs from the last dot in the file name and keeps the dot; a dot in a folder
    // name does not count, and ChangeFileExt then appends the new extension.
    const ExtCase cases[] = {
        {"stmt.pdf", ".pdf", "stmt.ofx"},
        {"Jan.2015", ".2015", "Jan.ofx"},
        {"/a.b/file", "", "/a.b/file.ofx"},
        {"OUT.OFX", ".OFX", "OUT.ofx"},
        {"", "", ".ofx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext)) << c.path;
        EXPECT_EQ(ChangeFileExt(QString::fromUtf8(c.path), QStringLiteral(".ofx")), QString::fromUtf8(c.changed)) << c.path;
    }
}
