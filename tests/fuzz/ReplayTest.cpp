// Every input the fuzzers ever crashed on (tests/fuzz-crashes/<target>/) and the seed corpus
// (fuzz/corpus/<target>/) go through the same entry points in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files under `dir`/<target>/, skipping notes kept beside them.
std::vector<fs::path> Inputs(const fs::path& dir, std::string_view target) {
    std::vector<fs::path> out;
    fs::path folder = dir / std::string(target);
    if (!fs::is_directory(folder)) return out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".md")
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
protected:
    static void SetUpTestSuite() { fuzz::Prepare(); }
    void Replay(const fs::path& dir) {
        for (const fs::path& input : Inputs(dir, GetParam().name)) {
            SCOPED_TRACE(input.string());
            std::vector<uint8_t> bytes = ReadBytes(input);
            EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
        }
    }
};

TEST_P(FuzzReplay, KeptCrashesNoLongerCrash) {
    Replay(fs::path(SONGQUIZ_SOURCE_DIR) / "tests" / "fuzz-crashes");
}

TEST_P(FuzzReplay, SeedCorpusRuns) {
    auto inputs = Inputs(fs::path(SONGQUIZ_SOURCE_DIR) / "fuzz" / "corpus", GetParam().name);
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << GetParam().name;
    Replay(fs::path(SONGQUIZ_SOURCE_DIR) / "fuzz" / "corpus");
}

TEST(FuzzTargets, EmptyAndOneByteInputsAreHandled) {
    fuzz::Prepare();
    const uint8_t one[] = {0xff};
    for (const fuzz::Target& t : fuzz::Targets()) {
        EXPECT_EQ(t.entry(nullptr, 0), 0) << t.name;
        EXPECT_EQ(t.entry(one, 1), 0) << t.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
