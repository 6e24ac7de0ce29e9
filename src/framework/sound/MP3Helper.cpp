/*
 * Reads the fixed-size tag from the end of a stream and cuts it into five texts by position. The
 * path overload adds opening and logging, then hands over to the stream overload, which passes the
 * last 128 bytes to FromTag. Each text goes through DecodeText, so the results are well-formed
 * UTF-8 whatever bytes the tag holds.
 */
#include "framework/sound/MP3Helper.h"

#include <fstream>
#include <istream>

#include "engine/core/Log.h"

namespace mp3infos {

namespace {

// UTF-8 as it stands, with each byte that does not start a well-formed sequence replaced.
std::string DecodeText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        // The lead byte's high bits give the sequence length: 0xC3 shifted right by 5 is 6, so two
        // bytes. A stray continuation byte such as 0x80 matches no pattern and gets 0.
        size_t len = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        // The length check keeps the loop below inside the text when a sequence is cut off at a
        // field's end. Leads 0xC0 and 0xC1 could only encode ASCII in overlong form.
        bool ok = len > 0 && i + len <= bytes.size() && !(len == 2 && b < 0xC2);
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (ok && len == 3) {
            auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            ok = !(b == 0xE0 && b1 < 0xA0) && !(b == 0xED && b1 >= 0xA0);  // overlong, surrogate
        }
        if (ok && len == 4) {
            auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            // 0xF0 followed by less than 0x90 is overlong; 0xF4 followed by 0x90 or more, or a
            // lead above 0xF4, lies beyond U+10FFFF.
            ok = !(b == 0xF0 && b1 < 0x90) && !(b == 0xF4 && b1 >= 0x90) && b <= 0xF4;
        }
        if (ok) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Advances one byte only, so valid text after a broken lead is kept: C3 41 becomes
            // U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace

MP3Info MP3Helper::FromTag(std::string_view tag) {
    MP3Info info;
    if (tag.size() != kTagSize || tag.substr(0, 3) != "TAG") return info;
    // The fields lie back to back: 3 + 30 = 33, 63, 93, then 97 after the four-byte year. The
    // comment ends at 127, leaving the last byte, the genre, unread.
    info.Title = DecodeText(tag.substr(3, 30));
    info.Singer = DecodeText(tag.substr(33, 30));
    info.Album = DecodeText(tag.substr(63, 30));
    info.Year = DecodeText(tag.substr(93, 4));
    info.Comment = DecodeText(tag.substr(97, 30));
    return info;
}

MP3Info MP3Helper::ReadMP3Info(std::istream& stream) {
    stream.seekg(0, std::ios::end);
    std::streamoff size = stream.tellg();
    if (!stream || size < std::streamoff(kTagSize)) return {};
    stream.seekg(size - std::streamoff(kTagSize), std::ios::beg);
    std::string tag(kTagSize, '\0');
    if (!stream.read(tag.data(), std::streamsize(kTagSize))) return {};
    return FromTag(tag);
}

MP3Info MP3Helper::ReadMP3Info(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("MP3Helper: cannot open the file");
        return {};
    }
    in.seekg(0, std::ios::end);
    if (in.tellg() < std::streamoff(kTagSize)) {
        engine::Log::Warning("MP3Helper: the file is shorter than a tag");
        return {};
    }
    in.seekg(0);
    MP3Info info = ReadMP3Info(in);
    // A missing tag and a failed read both give an empty record; only the stream's state tells
    // them apart, and only the failure is logged.
    if (!in) engine::Log::Warning("MP3Helper: the file could not be read");
    return info;
}

std::string MP3Info::ToString() const {
    auto part = [](const std::optional<std::string>& s) { return s ? *s : std::string(); };
    return "MP3附加信息:\n-----------------------------\n标 题: " + part(Title) +
           "\n歌 手: " + part(Singer) + "\n唱片集: " + part(Album) + "\n出版期: " + part(Year) +
           "\n备\u3000注: " + part(Comment);
}

}  // namespace mp3infos
