// The saved fuzz inputs, replayed through the targets' own code: every seed
// of fuzz/corpus/<target>/ and every input that once crashed, hung or broke
// a promise, kept in fuzz/regressions/<target>/. A target stops the process
// on a broken promise, so a fault that comes back fails this test.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define FUZZ_TARGET(name) extern "C" int brisvelFuzz_##name(const std::uint8_t* data, std::size_t size);
BRISVEL_FUZZ_TARGET_TABLE
#undef FUZZ_TARGET

namespace {

using TFuzzEntry = int (*)(const std::uint8_t*, std::size_t);

struct TFuzzTarget {
    const char* name;
    TFuzzEntry entry;
};

#define FUZZ_TARGET(name) {#name, &brisvelFuzz_##name},
const TFuzzTarget kTargets[] = {BRISVEL_FUZZ_TARGET_TABLE};
#undef FUZZ_TARGET

struct TSavedInput {
    const TFuzzTarget* target = nullptr;
    QString kind;  // "corpus" or "regressions"
    QString path;
};

void PrintTo(const TSavedInput& input, std::ostream* os) { *os << input.path.toStdString(); }

std::vector<TSavedInput> savedInputs()
{
    std::vector<TSavedInput> inputs;
    for (const TFuzzTarget& target : kTargets) {
        for (const QString kind : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            const QDir folder(QStringLiteral(BRISVEL_FUZZ_DIR) + u'/' + kind + u'/' + QString::fromLatin1(target.name));
            for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name))
                inputs.push_back({&target, kind, file.filePath()});
        }
    }
    return inputs;
}

// gtest names allow letters, digits and underscores only.
std::string testName(const ::testing::TestParamInfo<TSavedInput>& info)
{
    std::string name = std::string(info.param.target->name) + '_' + info.param.kind.toStdString() + '_'
        + QFileInfo(info.param.path).fileName().toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name + '_' + std::to_string(info.index);
}

class SavedFuzzInput : public ::testing::TestWithParam<TSavedInput> {};

TEST_P(SavedFuzzInput, RunsThroughItsTarget)
{
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A copy of exactly the input's size, so that reading past its end is
    // caught by a sanitizer build as it would be under libFuzzer.
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_EQ(GetParam().target->entry(data.data(), data.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, SavedFuzzInput, ::testing::ValuesIn(savedInputs()), testName);

// A target without seeds would replay nothing and start every fuzzing run
// from scratch.
TEST(FuzzCorpus, EveryTargetHasSeeds)
{
    for (const TFuzzTarget& target : kTargets) {
        const QDir folder(QStringLiteral(BRISVEL_FUZZ_DIR "/corpus/") + QString::fromLatin1(target.name));
        EXPECT_FALSE(folder.entryList(QDir::Files).isEmpty()) << target.name;
    }
}

}  // namespace
