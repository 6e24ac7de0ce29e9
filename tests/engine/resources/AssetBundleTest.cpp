/*
 * Covers packing a set of named files into one byte string, reading it back, and unpacking it to
 * disk. Well-formed bundles come from AssetBundle::Pack, while the test writes the format by hand
 * to get names and counts that Pack would not produce. Reading checks the length, the checksum and
 * then the contents, so the handmade bundles need a correct checksum to reach the later checks.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The span only points into the string, so the string has to outlive every use of it.
std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// A bundle file with the entries as given, names unchecked (what an attacker could send).
std::string RawBundle(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The layout is eight letters, a byte of 1, a four-byte entry count, then for each entry a
    // two-byte name length, the name, a four-byte data length and the data. A checksum of
    // everything before it ends the file.
    std::string out = "SQBUNDLE";
    out.push_back(1);
    // Writes the low bytes of a number, high byte first: the value 1 at width 4 becomes 00 00 00
    // 01.
    auto put = [&out](uint32_t v, int width) {
        for (int s = (width - 1) * 8; s >= 0; s -= 8) out.push_back(char(v >> s));
    };
    put(uint32_t(entries.size()), 4);
    for (auto& [name, data] : entries) {
        put(uint32_t(name.size()), 2);
        out += name;
        put(uint32_t(data.size()), 4);
        out += data;
    }
    // The checksum is worked out before put adds its bytes, so it does not cover itself.
    put(Crc32(Bytes(out)), 4);
    return out;
}

TEST(AssetBundleTest, PackedEntriesReadBackByNameOrResourcePath) {
    // This is the well-known check value of the common CRC-32 for these nine digits.
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    // The first text begins with a byte order mark, which LoadText is to drop. The icon's length
    // is given explicitly so that its zero byte is kept as data.
    std::string file = AssetBundle::Pack(
        {{"Lang/cn.json", "\xEF\xBB\xBF{\"k\":1}"}, {"UI/Icon.png", std::string("\x89PNG\0", 5)}});
    std::string error;
    auto bundle = AssetBundle::FromBytes(Bytes(file), &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Lang/cn.json", "UI/Icon.png"}));
    // A name without its extension finds the entry too, as resource paths are written.
    EXPECT_EQ(bundle->LoadText("Lang/cn"), "{\"k\":1}");
    EXPECT_EQ(bundle->LoadBytes("UI/Icon.png")->size(), 5u);
    EXPECT_TRUE(bundle->Contains("UI/Icon"));
    EXPECT_FALSE(bundle->Contains("UI/Other"));
    EXPECT_FALSE(bundle->LoadText("Lang/en"));
}

TEST(AssetBundleTest, MalformedOrEscapingBundlesAreRefused) {
    std::string good = AssetBundle::Pack({{"a.txt", "x"}});
    std::string flipped = good;
    // In the layout above, the last four bytes are the checksum, so this changes a byte that the
    // checksum covers.
    flipped[flipped.size() - 6] ^= 0x20;
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    // The expected words show the order of the checks: even a wrong first letter is reported as a
    // checksum error, because the checksum is compared first.
    struct Case {
        std::string bytes;
        std::string why;
    } cases[] = {
        {"", "too short"},
        {good.substr(0, good.size() - 3), "checksum"},
        {flipped, "checksum"},
        {wrongMagic, "checksum"},
        {RawBundle({{"../escape.txt", "x"}}), "safe relative path"},
        {RawBundle({{"/etc/passwd", "x"}}), "safe relative path"},
        {RawBundle({{"a/../../b", "x"}}), "safe relative path"},
        {RawBundle({{"a\\b", "x"}}), "safe relative path"},
        {RawBundle({{"C:x", "x"}}), "safe relative path"},
        {RawBundle({{"a//b", "x"}}), "safe relative path"},
        {RawBundle({{"", "x"}}), "safe relative path"},
        {RawBundle({{"a", "x"}, {"a", "y"}}), "repeated"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The reason is tested as well as the null result, so a bundle refused for some other
        // fault does not pass.
        EXPECT_EQ(AssetBundle::FromBytes(Bytes(c.bytes), &error), nullptr) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // A count that promises more than there is.
    std::string truncated = RawBundle({{"a", "x"}});
    // Eight letters and the byte of 1 take offsets 0 to 8 and the count takes 9 to 12, so this
    // raises the count from 1 to 2 with only one entry there.
    truncated[12] = 2;
    // The old checksum is cut off and a new one added over the changed bytes; without that, the
    // bundle would be refused before its entries are read.
    truncated.resize(truncated.size() - 4);
    truncated += [&] {
        std::string crc;
        uint32_t v = Crc32(Bytes(truncated));
        for (int s = 24; s >= 0; s -= 8) crc.push_back(char(v >> s));
        return crc;
    }();
    std::string error;
    EXPECT_EQ(AssetBundle::FromBytes(Bytes(truncated), &error), nullptr);
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;
    // Pack refuses an unsafe name too, and answers with an empty string.
    EXPECT_TRUE(AssetBundle::Pack({{"../x", ""}}).empty());
}

TEST(AssetBundleTest, ExtractedFilesStayInTheDirectoryAndAreNotExecutable) {
    // The process id in the names keeps test runs going on at the same time out of each other's
    // directories.
    fs::path root = fs::temp_directory_path() / ("bundle-" + std::to_string(::getpid()));
    fs::path outside = fs::temp_directory_path() / ("bundle-out-" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::create_directories(outside);
    // The packed string is a temporary that ends with this statement, so the bundle must keep its
    // own copy of what it needs.
    auto bundle = AssetBundle::FromBytes(
        Bytes(AssetBundle::Pack({{"Lang/cn.json", "{}"}, {"run.sh", "#!/bin/sh\n"}})));
    ASSERT_NE(bundle, nullptr);
    ASSERT_TRUE(bundle->ExtractTo(root.string()));
    EXPECT_TRUE(fs::exists(root / "Lang/cn.json"));
    auto perms = fs::status(root / "run.sh").permissions();
    EXPECT_EQ(perms & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
              fs::perms::none);

    // A folder replaced by a link to elsewhere is not followed.
    fs::remove_all(root / "Lang");
    fs::create_directory_symlink(outside, root / "Lang");
    EXPECT_FALSE(bundle->ExtractTo(root.string()));
    // The false result alone is not enough: nothing may have been written through the link before
    // it was noticed.
    EXPECT_FALSE(fs::exists(outside / "cn.json"));
    // Removing root deletes the link but not the folder it points to, so outside is removed
    // separately.
    fs::remove_all(root);
    fs::remove_all(outside);
}

}  // namespace
}  // namespace engine
