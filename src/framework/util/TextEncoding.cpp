/*
 * Converts UTF-8 text to the named encoding through iconv, piece by piece through a small buffer;
 * UTF-8 itself is returned as it came, without a validity check.
 */
#include "framework/util/TextEncoding.h"

#include <iconv.h>

#include <cerrno>

#include "engine/core/Log.h"

namespace VumoGames::Utils {

std::optional<std::string> TextEncoding::GetBytes(std::string_view utf8) const {
    if (name_ == "UTF-8") return std::string(utf8);
    iconv_t cd = iconv_open(name_.c_str(), "UTF-8");
    if (cd == iconv_t(-1)) {
        engine::Log::Error("TextEncoding: unknown encoding " + name_);
        return std::nullopt;
    }
    std::string in(utf8), out;
    char* src = in.data();
    size_t left = in.size();
    char buffer[256];
    bool ok = true;
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, size_t(dst - buffer));
        // E2BIG only means the buffer is full: src and left have advanced, so the loop goes on.
        // 200 ASCII letters in UTF-16LE need 400 bytes and take two passes, 256 and then 144.
        // Other errors end the conversion, a character cut off at the end included.
        if (r == size_t(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    // Flushes any shift state.
    char* dst = buffer;
    size_t room = sizeof buffer;
    if (ok && iconv(cd, nullptr, nullptr, &dst, &room) != size_t(-1))
        out.append(buffer, size_t(dst - buffer));
    iconv_close(cd);
    if (!ok) {
        engine::Log::Error("TextEncoding: the text cannot be written in " + name_);
        return std::nullopt;
    }
    return out;
}

}  // namespace VumoGames::Utils
