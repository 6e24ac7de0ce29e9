#pragma once
// The ID3v1 tag at the end of an MP3 file: title, singer, album, year and comment.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace mp3infos {

// The tag's texts; all absent when the file carries no tag.
struct MP3Info {
    std::optional<std::string> Title;
    std::optional<std::string> Singer;
    std::optional<std::string> Album;
    std::optional<std::string> Year;
    std::optional<std::string> Comment;

    bool empty() const { return !Title && !Singer && !Album && !Year && !Comment; }
    // One part per line under "MP3附加信息:" and a rule; absent texts print as nothing.
    std::string ToString() const;
    bool operator==(const MP3Info&) const = default;
};

class MP3Helper {
public:
    static constexpr size_t kTagSize = 128;

    // Opens, reads and closes the file; a file that cannot be read or is shorter than a tag
    // is logged and gives an empty record.
    static MP3Info ReadMP3Info(const std::string& path);
    // Reads the stream's last 128 bytes (it must be seekable); a stream shorter than a tag or
    // one that fails gives an empty record. Texts are decoded as UTF-8, a byte that is not
    // UTF-8 becoming U+FFFD; the tag's zero padding stays in them.
    static MP3Info ReadMP3Info(std::istream& stream);
    // The same over the tag's 128 bytes.
    static MP3Info FromTag(std::string_view tag);
};

}  // namespace mp3infos
