/*
 * Checks reading the ID3v1 tag in the last 128 bytes of a file or stream. Tags are built by hand
 * and either appended to a shipped clip or written alone, then read back through MP3Helper. Input
 * without a usable tag must give an empty MP3Info, not an error the caller has to catch. Files
 * made on the way live in a directory that each test creates and removes.
 */
#include "framework/sound/MP3Helper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/LogCapture.h"

using mp3infos::MP3Helper;
using mp3infos::MP3Info;

namespace fs = std::filesystem;

namespace {

// Points into the source tree through a path set at build time, so these tests need the assets
// checked out there.
const fs::path kClips = fs::path(SONGQUIZ_SOURCE_DIR) / "assets/StreamingAssets/LocalMusic";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An ID3v1 tag with each field padded by zero bytes to its width.
std::string Tag(std::string_view title, std::string_view singer, std::string_view album,
                std::string_view year, std::string_view comment) {
    // The widths must add up to the fixed tag size: 3 for the marker, 30 + 30 + 30 + 4 + 30 for
    // the fields and 1 for the genre make 128.
    std::string tag = "TAG";
    for (auto [text, width] :
         {std::pair{title, 30}, {singer, 30}, {album, 30}, {year, 4}, {comment, 30}}) {
        // Cuts by bytes, not characters, so a long text that is not ASCII may end in the middle of
        // a character.
        std::string field(text.substr(0, size_t(width)));
        field.resize(size_t(width), '\0');
        tag += field;
    }
    tag += '\x0c';  // genre
    return tag;
}

struct MP3HelperTest : ::testing::Test {
    // The process id keeps test programs running side by side out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("fw-mp3-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

}  // namespace

TEST_F(MP3HelperTest, ShippedClipsCarryNoTag) {
    int clips = 0;
    for (const auto& entry : fs::directory_iterator(kClips)) {
        if (entry.path().extension() != ".text") continue;
        ++clips;
        EXPECT_TRUE(MP3Helper::ReadMP3Info(entry.path().string()).empty()) << entry.path();
    }
    // Without this the test would pass on a directory with no clips, since the loop would check
    // nothing.
    EXPECT_GT(clips, 0);
}

TEST_F(MP3HelperTest, ReadsTheTagAtTheEndOfAClip) {
    std::string clip = ReadFile(kClips / "0_1.text");
    // ReadFile gives an empty string for a file it cannot open; stop here instead of testing a
    // bare tag.
    ASSERT_GT(clip.size(), 1000u);
    fs::path tagged = Write("tagged.mp3", clip + Tag("夜曲", "Singer", "Album", "2006", "note"));

    MP3Info info = MP3Helper::ReadMP3Info(tagged.string());
    ASSERT_TRUE(info.Title);
    EXPECT_EQ(info.Title->size(), 30u);  // the padding stays
    EXPECT_EQ(info.Title->substr(0, 6), "夜曲");
    // Each of the two characters takes three bytes in UTF-8, so 6 bytes of text leave 24 of
    // padding.
    EXPECT_EQ(*info.Title, std::string("夜曲") + std::string(24, '\0'));
    EXPECT_EQ(info.Singer->substr(0, 6), "Singer");
    EXPECT_EQ(*info.Year, "2006");
    EXPECT_EQ(info.Comment->substr(0, 4), "note");

    std::ifstream stream(tagged, std::ios::binary);
    // The stream stands at its beginning, so the reader has to find the end itself.
    EXPECT_EQ(MP3Helper::ReadMP3Info(stream), info);

    MP3Info plain{"T", "S", "A", "1999", "C"};
    EXPECT_EQ(plain.ToString(),
              "MP3附加信息:\n-----------------------------\n标 题: T\n歌 手: S\n唱片集: A\n"
              "出版期: 1999\n备\u3000注: C");
}

TEST_F(MP3HelperTest, ShortMissingAndCorruptFiles) {
    {
        LogCapture log;
        // The marker is right but there are only 8 bytes, so the length must be checked before the
        // last 128 bytes are read.
        EXPECT_TRUE(MP3Helper::ReadMP3Info(Write("short.mp3", "TAG tiny").string()).empty());
        EXPECT_TRUE(log.Contains("shorter than a tag"));
    }
    {
        LogCapture log;
        EXPECT_TRUE(MP3Helper::ReadMP3Info((dir / "none.mp3").string()).empty());
        EXPECT_TRUE(log.Contains("cannot open"));
    }
    // Exactly a tag, with bytes that are not UTF-8: decoded with replacement characters.
    std::string tag = Tag("ok", "", "", "", "");
    // The title starts at offset 3 and "ok" fills 3 and 4, so these are the two bytes after it.
    // Each becomes a three-byte U+FFFD, giving 2 + 3 + 3 = 8 bytes to compare.
    tag[5] = '\xff';
    tag[6] = '\xc3';  // a lead byte without its continuation
    MP3Info info = MP3Helper::ReadMP3Info(Write("corrupt.mp3", tag).string());
    ASSERT_TRUE(info.Title);
    EXPECT_EQ(info.Title->substr(0, 8), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
    // Random bytes where the tag should be: no tag.
    EXPECT_TRUE(
        MP3Helper::ReadMP3Info(Write("noise.mp3", std::string(300, '\x5a')).string()).empty());
    std::istringstream empty;
    EXPECT_TRUE(MP3Helper::ReadMP3Info(empty).empty());
}
