/*
 * Runs PathFromPastedText over a table of pasted texts and the path each should give. The cases
 * show that blanks and line ends are trimmed, one pair of quotes is removed, file URLs are
 * percent-decoded, and only the first of several lines is used. Other text comes back as it is.
 */
#include "app/pastedpath.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct PastedCase {
    const char* pasted;
    const char* path;   // "~" stands for the home folder
};

class PastedPathTest : public ::testing::TestWithParam<PastedCase> {};

TEST_P(PastedPathTest, GivesThePathTheTextNames)
{
    const PastedCase& c = GetParam();
    QString expected = QString::fromUtf8(c.path);
    // Only the expectation is expanded here, so the "~/Jan.pdf" case checks that the function
    // itself turns the tilde into the home folder.
    if (expected.startsWith(u'~'))
        expected = QDir::homePath() + expected.mid(1);
    EXPECT_EQ(PathFromPastedText(QString::fromUtf8(c.pasted)), expected) << c.pasted;
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedPathTest, ::testing::Values(
    PastedCase{"/home/ann/Jan.pdf", "/home/ann/Jan.pdf"},
    PastedCase{"  /home/ann/Jan.pdf \r\n", "/home/ann/Jan.pdf"},
    PastedCase{"'/home/ann/My Statements/Jan.pdf'", "/home/ann/My Statements/Jan.pdf"},
    PastedCase{"\"/home/ann/Jan.pdf\"", "/home/ann/Jan.pdf"},
    PastedCase{"file:///home/ann/My%20Statements/J%C3%A4n.pdf", "/home/ann/My Statements/Jän.pdf"},
    PastedCase{"\n\nfile:///tmp/a.pdf\nfile:///tmp/b.pdf\n", "/tmp/a.pdf"},
    PastedCase{"~/Jan.pdf", "~/Jan.pdf"},
    PastedCase{"Jan.pdf", "Jan.pdf"},
    PastedCase{"'", "'"},
    PastedCase{"", ""},
    PastedCase{"https://example.com/a.pdf", "https://example.com/a.pdf"}));

}  // namespace
