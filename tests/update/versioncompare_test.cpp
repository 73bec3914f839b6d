/*
 * Tests IsNewerVersion with a table of fetched and running versions, each row paired with the
 * expected answer. Also tests how ParseVersionFile reads key=value lines into a version and a
 * description.
 */
#include "update/versioncompare.h"
#include "update/versionfile.h"

#include <gtest/gtest.h>

namespace {

// Each row holds the fetched version, the running version and whether the fetched one should count
// as newer.
struct TCompareCase {
    const char* fetched;
    const char* running;
    bool newer;
};

class VersionCompareTest : public ::testing::TestWithParam<TCompareCase> {};

TEST_P(VersionCompareTest, NumbersCountOneByOne)
{
    const TCompareCase& c = GetParam();
    // The streamed pair identifies which row failed.
    EXPECT_EQ(IsNewerVersion(QString::fromUtf8(c.fetched), QString::fromUtf8(c.running)), c.newer)
        << c.fetched << " vs " << c.running;
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionCompareTest,
    ::testing::Values(
        TCompareCase{"3.0.6.7", "3.0.6.7", false},
        TCompareCase{"3.0.6.8", "3.0.6.7", true},
        TCompareCase{"3.0.6.6", "3.0.6.7", false},
        // Compared as text 9.0 would beat 10.0.
        TCompareCase{"9.0", "10.0", false},
        TCompareCase{"10.0", "9.0", true},
        TCompareCase{"3.0.10.0", "3.0.9.9", true},
        // The tag from origin.txt does not count.
        TCompareCase{"3.0.6.7", "3.0.6.7-beta", false},
        TCompareCase{"3.0.6.8-rc1", "3.0.6.7-beta", true},
        TCompareCase{"3.1", "3.1.0.0", false},
        TCompareCase{"3.1.0.1", "3.1", true},
        TCompareCase{"003.000.006.008", "3.0.6.7", true},
        // Numbers beyond any integer type compare without overflow.
        TCompareCase{"3.99999999999999999999999999", "3.99999999999999999999999998", true},
        TCompareCase{"", "3.0.6.7", false},
        TCompareCase{"junk", "3.0.6.7", false},
        TCompareCase{"4.x", "3.0.6.7", false},
        TCompareCase{"4..0", "3.0.6.7", false},
        TCompareCase{"-4", "3.0.6.7", false},
        // A running version that cannot be read is older than any real one.
        TCompareCase{"1.0", "", true},
        TCompareCase{"1.0", "devel", true}));

TEST(VersionFileTest, NamesIgnoreCaseAndFirstLineWins)
{
    // Names match without regard to case and values are trimmed. Only the first '=' splits a line,
    // so the description keeps "= better". Comment lines are skipped, the first version line wins
    // over "version=9.9", and both CRLF and LF end lines.
    const TVersionFile file = ParseVersionFile(
        "# comment\r\nVERSION = 3.1.0.0 \r\nDescription=Faster = better\r\nversion=9.9\nother=1\n");
    EXPECT_EQ(file.version, QStringLiteral("3.1.0.0"));
    EXPECT_EQ(file.description, QStringLiteral("Faster = better"));
}

TEST(VersionFileTest, MissingLinesAndJunkGiveEmptyText)
{
    EXPECT_EQ(ParseVersionFile("description=only\n").version, QString());
    EXPECT_EQ(ParseVersionFile(QByteArray()).description, QString());
    QByteArray junk;
    // A fixed pattern of 4096 bytes stands in for an arbitrary binary file, and whatever version
    // it parses to must not count as newer.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 7919) & 0xFF);
    const TVersionFile file = ParseVersionFile(junk);
    EXPECT_FALSE(IsNewerVersion(file.version, QStringLiteral("3.0.6.7")));
}

}  // namespace
