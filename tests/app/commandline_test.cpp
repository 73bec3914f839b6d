/*
 * Table-driven tests of the command-line parsing. RoadTest sets TCommandLine's static parameters
 * and ignore flag, then checks which TStartRoad Road() picks. SortCommandLineTest checks how
 * SortCommandLine splits a parameter list into profile, inputs and output when given a folder of
 * profiles. The road cases spell out the rules: an exact lowercase "setup" with one path copies
 * the program. A last parameter ending in .ofx, .qif or .csv, in any case and after an input,
 * converts, and so does any option.
 */
#include "app/commandline.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RoadCase {
    QStringList params;
    // When true, Road() is expected to answer Interactive whatever the parameters are.
    bool ignore;
    TStartRoad road;
};

class RoadTest : public ::testing::TestWithParam<RoadCase> {
protected:
    // TCommandLine's parameters and ignore flag are static, so they are reset after each case.
    // Otherwise the next test, here or in another suite, would start with this case's state.
    void TearDown() override
    {
        TCommandLine::SetParams({});
        TCommandLine::SetIgnoreCommandLine(false);
    }
};

TEST_P(RoadTest, PicksTheRoadFromTheParameters)
{
    const auto& c = GetParam();
    TCommandLine::SetParams(c.params);
    TCommandLine::SetIgnoreCommandLine(c.ignore);
    EXPECT_EQ(TCommandLine::Road(), c.road) << c.params.join(u' ').toStdString();
}

const QString kSetup = QStringLiteral("setup");

// The output suffix must end the last parameter: "out.ofx.pdf", "dir.ofx/out" and "outofx" stay
// interactive. So does an output name with no input before it.
INSTANTIATE_TEST_SUITE_P(Cases, RoadTest, ::testing::Values(
    RoadCase{{}, false, TStartRoad::Interactive},
    RoadCase{{kSetup, QStringLiteral("/opt/brisvel/brisvel")}, false, TStartRoad::SelfCopy},
    // Only the exact word, and only with exactly one path after it.
    RoadCase{{QStringLiteral("Setup"), QStringLiteral("/x")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("SETUP"), QStringLiteral("x.ofx")}, false, TStartRoad::CommandLine},
    RoadCase{{kSetup, QStringLiteral("a"), QStringLiteral("b")}, false, TStartRoad::Interactive},
    // After a failed hand-off the command line is ignored altogether.
    RoadCase{{kSetup, QStringLiteral("/x")}, true, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.ofx")}, true, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.ofx")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("OUT.OFX")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("out.ofx")}, false, TStartRoad::CommandLine},
    // QIF and CSV outputs as OFX ones.
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.csv")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("Out.QIF")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("out.csv")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("out.ofx")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.ofx.pdf")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("dir.ofx/out")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("outofx")}, false, TStartRoad::Interactive},
    // Any option asks for a conversion (or for its usage error), never a window.
    RoadCase{{QStringLiteral("-o"), QStringLiteral("out.qif"), QStringLiteral("a.pdf")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.ofx"), QStringLiteral("--anything")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("--bogus")}, false, TStartRoad::CommandLine},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}, false, TStartRoad::Interactive},
    RoadCase{{QStringLiteral("a.pdf"), QStringLiteral("out.txt")}, false, TStartRoad::Interactive}));

}  // namespace

namespace {

struct SortCase {
    QStringList params;
    QString profile;
    QStringList inputs;
    QString output;
};

class SortCommandLineTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortCommandLineTest, SortsProfileInputsAndOutput)
{
    // A fresh folder holds one empty file, bank.csvmap, so that "bank" names an existing profile
    // for these cases.
    QTemporaryDir profiles;
    QFile(profiles.filePath(QStringLiteral("bank.csvmap"))).open(QIODevice::WriteOnly);
    const auto& c = GetParam();
    const TCommandLineRequest request = SortCommandLine(c.params, profiles.path());
    EXPECT_EQ(request.profile, c.profile);
    EXPECT_EQ(request.inputs, c.inputs);
    EXPECT_EQ(request.output, c.output);
    // A request is a conversion exactly when an output was found: {kA} alone gives no output and
    // so no conversion.
    EXPECT_EQ(request.convert, !c.output.isEmpty());
}

const QString kA = QStringLiteral("a.pdf");
const QString kB = QStringLiteral("b.pdf");
const QString kOut = QStringLiteral("out.ofx");
const QString kBank = QStringLiteral("bank");

// The last case passes an empty string before the output and expects it kept as the one input
// rather than dropped.
INSTANTIATE_TEST_SUITE_P(Cases, SortCommandLineTest, ::testing::Values(
    SortCase{{kA, kOut}, {}, {kA}, kOut},
    SortCase{{kA, kB, kOut}, {}, {kA, kB}, kOut},
    SortCase{{kA, QStringLiteral("OUT.OFX")}, {}, {kA}, QStringLiteral("OUT.OFX")},
    SortCase{{kA, kB, QStringLiteral("out.csv")}, {}, {kA, kB}, QStringLiteral("out.csv")},
    SortCase{{kA, QStringLiteral("out.qif")}, {}, {kA}, QStringLiteral("out.qif")},
    SortCase{{kA}, {}, {kA}, {}},
    // Alone, an output name has no input before it: it is loaded as an input.
    SortCase{{kOut}, {}, {kOut}, {}},
    SortCase{{kBank, kA, kOut}, kBank, {kA}, kOut},
    // A profile followed directly by the output leaves no room for an input.
    SortCase{{kBank, kOut}, kBank, {kOut}, {}},
    SortCase{{QString(), kOut}, {}, {QString()}, kOut}));

}  // namespace
