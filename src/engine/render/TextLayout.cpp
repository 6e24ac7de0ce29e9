/*
 * Turns a string with optional markup into positioned, coloured texture quads, and measures text
 * for callers that need sizes or caret positions. Parse splits the text into tokens and then into
 * glyphs that point at style spans. LayoutLines gives the glyphs advances and breaks them into
 * lines, and Build may run it many times with different sizes before it places runs of equal
 * style. Fonts, mapped font files, rasterised runs and scratch vectors live in one shared State.
 * Each call therefore overwrites the glyphs and lines of the previous one, and LayoutLines must
 * follow a Parse of the same text.
 */
#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Clamping to this range also keeps a size within the 16 bits it gets in the FontId key.
constexpr int kMinSize = 1, kMaxSize = 300;
// Limits of the run cache; passing either one evicts the least recently used runs. The pixel limit
// is 16777216, which is 64 MiB at four bytes a pixel.
constexpr size_t kMaxRuns = 2048;
constexpr size_t kMaxRunPixels = size_t(16) << 20;

// These bits go into a four-bit field of the FontId key, so a new flag has to stay below 16.
enum StyleBits : int { kBold = 1, kItalic = 2 };

// ---- UTF-8 ----

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    // Needs i < s.size(). Each path moves i forward by at least one byte, so loops over broken
    // text still end.
    auto b = uint8_t(s[i]);
    // The high bits of the lead byte give the number of continuation bytes: 0xE4 >> 4 is 14, so
    // two follow. A stray continuation byte gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text counts as broken: with 4 bytes, i = 2 and two
    // extra, 4 > 3.
    if (extra < 0 || i + size_t(extra) > s.size() - 1) {
        ++i;
        return 0xFFFD;
    }
    // The mask drops the length bits of the lead byte: 0x1F for one extra byte, 0x0F for two, 0x07
    // for three.
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = uint8_t(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Skips just the lead byte, so the byte that broke the sequence is decoded on its own
            // next.
            ++i;
            return 0xFFFD;
        }
        cp = cp << 6 | (c & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

// The inverse of DecodeUtf8. For example 0x4E2D takes the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | cp >> 6);
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | cp >> 12);
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | cp >> 18);
        out += char(0x80 | (cp >> 12 & 0x3F));
        out += char(0x80 | (cp >> 6 & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Characters that allow a line break beside them without a space. The ranges include wide
// punctuation, which IsClosing and IsOpening then restrict.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// Punctuation that must not start a line, and that must not end one.
bool IsClosing(uint32_t cp) {
    // The size less one leaves out the terminating zero, so code point 0 does not match.
    static constexpr char32_t kSet[] = U"，。！？、；：）」』》〉】’”…·,.!?;:)]}%";
    return std::char_traits<char32_t>::find(kSet, std::size(kSet) - 1, cp) != nullptr;
}
bool IsOpening(uint32_t cp) {
    static constexpr char32_t kSet[] = U"（「『《〈【‘“([{";
    return std::char_traits<char32_t>::find(kSet, std::size(kSet) - 1, cp) != nullptr;
}
// The ideographic space 0x3000 counts here and in IsCjk as well. A no-break space does not count,
// so it offers no break.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == 0x3000;
}

// ---- Fonts ----

struct Font {
    TTF_Font* ttf = nullptr;
    int ascent = 0, descent = 0, lineSkip = 0;
    // Filled on demand by Advance; a failed measurement is stored as 0 and not tried again.
    std::unordered_map<uint32_t, int> advances;

    bool bold = false;

    int Advance(uint32_t cp) {
        auto it = advances.find(cp);
        if (it != advances.end()) return it->second;
        int adv = 0;
        if (bold) {
            // A synthetic bold glyph's metrics count its widening in the advance, but runs are
            // drawn with the plain advances: what the glyph adds to a run is measured instead.
            std::string one, two;
            AppendUtf8(one, cp);
            two = one + one;
            // What is constant per string cancels out: if one glyph measures 12 and two measure
            // 22, the advance is 10.
            int w1 = 0, w2 = 0;
            if (TTF_SizeUTF8(ttf, one.c_str(), &w1, nullptr) == 0 &&
                TTF_SizeUTF8(ttf, two.c_str(), &w2, nullptr) == 0)
                adv = w2 - w1;
        } else if (TTF_GlyphMetrics32(ttf, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0) {
            adv = 0;
        }
        advances.emplace(cp, adv);
        return adv;
    }
};

// One cached run. The font id already stands for path, size, style and outline, so id and text
// identify the pixels.
struct RunEntry {
    int font;
    std::string text;
    std::shared_ptr<Texture> texture;  // null when the run has no pixels
    size_t pixels = 0;
};

// A view, so that a lookup needs no string copy. Keys stored in the index point into
// RunEntry::text and are valid as long as that entry exists.
struct RunKey {
    int font;
    std::string_view text;
    bool operator==(const RunKey&) const = default;
};
struct RunKeyHash {
    size_t operator()(const RunKey& k) const {
        return std::hash<std::string_view>()(k.text) * 31 + size_t(k.font);
    }
};

// One markup element; text tokens are byte ranges of the source.
struct Token {
    // The numeric value also picks the stack in State::openStack, which needs one slot per tag.
    enum class Tag : uint8_t { None, Bold, Italic, Color, Size } tag = Tag::None;
    bool close = false;
    // Set on both halves of a pair. A tag that stays unmatched ends up as plain text.
    bool matched = false;
    uint32_t begin = 0, end = 0;
    Color color;
    int size = 0;
};

// The style in force for a stretch of glyphs. Sizes are kept unscaled, so one Parse serves layouts
// at many base sizes.
struct Span {
    int size = -1;  // -1: the base size
    int style = 0;
    bool hasColor = false;
    Color color;
};

// The span is an index into State::spans. The advance is 0 until LayoutLines fills it in for the
// size being tried.
struct Glyph {
    uint32_t cp;
    uint16_t span;
    float advance;
};

struct Line {
    uint32_t begin, end;  // glyphs; trailing spaces excluded
    float width, ascent, height;
};

// A stretch of one span on one line. The texture pointers do not own; Build puts the owners into
// the result's textures first.
struct Run {
    float x, top;  // top-left, y up
    Texture* face;
    Texture* outline;
    Color color;
};

class State {
public:
    // The order matters: fonts are closed before TTF_Quit, and the files are unmapped last because
    // open fonts still read from the mappings.
    ~State() {
        runs_.clear();
        index_.clear();
        for (auto& f : fonts_)
            if (f->ttf) TTF_CloseFont(f->ttf);
        if (ttfInit_) TTF_Quit();
        for (auto& [path, file] : files_) munmap(file.first, file.second);
    }

    std::function<std::string(std::string_view)> resolver;

    // Forgets the names but keeps paths_ and the open fonts, so existing ids stay valid and a path
    // that comes back reuses its fonts.
    void ResetPaths() { pathIds_.clear(); }

    // Names that resolve to the same path share one id, and so share fonts and cached runs. The
    // result is remembered, so an unknown name is warned about once until the next ResetPaths.
    int PathId(std::string_view name) {
        auto it = pathIds_.find(name);
        if (it != pathIds_.end()) return it->second;
        std::string path = resolver ? resolver(name) : std::string();
        if (path.empty()) {
            if (!name.empty())
                Log::Warning(Str("TextLayout: font '", name, "' unknown, using the default"));
            path = kDefaultFont;
        }
        auto found = std::find(paths_.begin(), paths_.end(), path);
        // When the path is new, find returns the end, and the distance is the index that push_back
        // is about to fill.
        int id = int(found - paths_.begin());
        if (found == paths_.end()) paths_.push_back(std::move(path));
        pathIds_.emplace(std::string(name), id);
        return id;
    }

    // A font id, or -1 when the font cannot be opened.
    int FontId(int path, int size, int style, int outline) {
        // Path from bit 32, size from 16, style from 12, outline below. Path 1, size 24, bold,
        // outline 2 gives 0x100181002. The cap keeps a wide outline out of the style bits.
        uint64_t key = uint64_t(path) << 32 | uint64_t(size) << 16 | uint64_t(style) << 12 |
                       uint64_t(std::min(outline, 0xFFF));
        auto it = fontIds_.find(key);
        if (it != fontIds_.end()) return it->second;
        int id = Open(paths_[size_t(path)], size, style, outline);
        // A failure is stored as -1 too, so a missing font is not opened and logged again on each
        // layout.
        fontIds_.emplace(key, id);
        return id;
    }

    // The id must not be -1. The reference survives later opens because the vector holds pointers
    // to the fonts.
    Font& font(int id) { return *fonts_[size_t(id)]; }

    // Looks up or draws a run and makes it the most recently used. The reference points into the
    // cache entry, which a later call may evict, so copy the pointer before asking for another
    // run.
    const std::shared_ptr<Texture>& RunTexture(int fontId, std::string_view text) {
        auto it = index_.find(RunKey{fontId, text});
        if (it != index_.end()) {
            // Splicing moves the list node without copying, so the iterator stored in the index
            // stays valid.
            runs_.splice(runs_.begin(), runs_, it->second);
            return it->second->texture;
        }
        runs_.push_front({fontId, std::string(text), Rasterise(fontId, text), 0});
        RunEntry& e = runs_.front();
        if (e.texture) e.pixels = size_t(e.texture->width()) * e.texture->height();
        pixels_ += e.pixels;
        // The key must view the entry's own string, not the argument, whose storage belongs to the
        // caller. List nodes do not move, so the view holds.
        index_.emplace(RunKey{fontId, e.text}, runs_.begin());
        // The newest run is kept even if it exceeds the pixel limit alone, since it is about to be
        // returned.
        while (runs_.size() > 1 && (runs_.size() > kMaxRuns || pixels_ > kMaxRunPixels)) {
            RunEntry& old = runs_.back();
            pixels_ -= old.pixels;
            // Must come before pop_back: the key in the index reads the text owned by this entry.
            index_.erase(RunKey{old.font, old.text});
            runs_.pop_back();
        }
        return runs_.front().texture;
    }

    size_t runCount() const { return runs_.size(); }

    // Scratch kept across calls so a steady layout allocates nothing.
    std::vector<Token> tokens;
    // Indexes into tokens of the opening tags still waiting for a partner, one stack per
    // Token::Tag value.
    std::vector<uint32_t> openStack[5];
    std::vector<Span> spans;
    std::vector<Glyph> glyphs;
    // Parallel to spans: the font id of each span at the size last laid out, or -1.
    std::vector<int> spanFonts;
    std::vector<Line> lines;
    std::vector<Run> runs;
    std::string runText;
    std::vector<Color> colorStack;
    std::vector<int> sizeStack;

private:
    int Open(const std::string& path, int size, int style, int outline) {
        // The library starts with the first font needed, and the flag tells the destructor whether
        // to shut it down.
        if (!ttfInit_) {
            if (TTF_Init() != 0) {
                Log::Error(Str("TextLayout: TTF_Init failed: ", TTF_GetError()));
                return -1;
            }
            ttfInit_ = true;
        }
        // Each size and style opens the font again: all of them read one mapping of the file
        // instead of seeking and reading it through their own streams.
        TTF_Font* ttf = nullptr;
        // The 1 makes SDL_ttf close the stream together with the font; the mapped memory stays
        // owned by files_. If mapping fails, the font is opened by path.
        if (auto file = Mapped(path); file.first)
            ttf = TTF_OpenFontRW(SDL_RWFromConstMem(file.first, int(file.second)), 1, size);
        else
            ttf = TTF_OpenFont(path.c_str(), size);
        if (!ttf) {
            Log::Error(Str("TextLayout: cannot open font '", path, "': ", TTF_GetError()));
            return -1;
        }
        TTF_SetFontStyle(
            ttf, (style & kBold ? TTF_STYLE_BOLD : 0) | (style & kItalic ? TTF_STYLE_ITALIC : 0));
        // Layout sums glyph advances, so the rasteriser must not kern differently.
        TTF_SetFontKerning(ttf, 0);
        if (outline > 0) TTF_SetFontOutline(ttf, outline);
        auto f = std::make_unique<Font>();
        f->ttf = ttf;
        f->bold = (style & kBold) != 0;
        f->ascent = TTF_FontAscent(ttf);
        f->descent = TTF_FontDescent(ttf);
        f->lineSkip = TTF_FontLineSkip(ttf);
        fonts_.push_back(std::move(f));
        return int(fonts_.size() - 1);
    }

    // Draws a run in white with its coverage as alpha. The colour comes from the quad, so one
    // cached texture serves any text colour.
    std::shared_ptr<Texture> Rasterise(int fontId, std::string_view text) {
        if (fontId < 0) return nullptr;
        // SDL_ttf wants a terminated string, which a view does not promise.
        std::string z(text);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font(fontId).ttf, z.c_str(), {255, 255, 255, 255});
        if (!s) return nullptr;
        // The loop below takes alpha from the top byte, so the layout has to be ARGB8888.
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!c) return nullptr;
            s = c;
        }
        std::vector<uint32_t> px(size_t(s->w) * s->h);
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by pitch in bytes, which may be larger than the width times four.
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          size_t(y) * s->pitch);
            // Moves alpha from the top byte to the lowest and sets the rest to white: 0x80FFFFFF
            // becomes 0xFFFFFF80.
            for (int x = 0; x < s->w; ++x) px[size_t(y) * s->w + x] = 0xFFFFFF00u | row[x] >> 24;
        }
        SDL_UnlockSurface(s);
        int w = s->w, h = s->h;
        SDL_FreeSurface(s);
        return Texture::FromPixels(w, h, std::move(px));
    }

    bool ttfInit_ = false;
    std::vector<std::string> paths_;
    std::map<std::string, int, std::less<>> pathIds_;
    std::unordered_map<uint64_t, int> fontIds_;
    // Font ids are indexes into this vector, so it may only grow while State lives.
    std::vector<std::unique_ptr<Font>> fonts_;
    std::unordered_map<std::string, std::pair<void*, size_t>> files_;  // mapped font files

    // Returns the one shared mapping of a file, or a null pointer if it cannot be mapped. Failures
    // are not stored.
    std::pair<void*, size_t> Mapped(const std::string& path) {
        if (auto it = files_.find(path); it != files_.end()) return it->second;
        std::pair<void*, size_t> file{nullptr, 0};
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // SDL_RWFromConstMem takes the length as an int, hence the limit below 2 GiB; mmap refuses
        // an empty length.
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1ll << 31)) {
            void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) file = {p, size_t(st.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
        if (file.first) files_.emplace(path, file);
        return file;
    }
    // Most recently used at the front; eviction takes from the back.
    std::list<RunEntry> runs_;
    std::unordered_map<RunKey, std::list<RunEntry>::iterator, RunKeyHash> index_;
    // The sum of RunEntry::pixels over runs_; adding and evicting must both keep it in step.
    size_t pixels_ = 0;
};

State& S() {
    static State state;
    return state;
}

// ---- Markup ----

std::string_view Unquote(std::string_view v) {
    // Strips one pair of equal quotes. The size check keeps a lone quote from being taken as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag starting at text[i] == '<'; false when it is not one we know.
bool ReadTag(std::string_view text, size_t i, Token& t) {
    // For <size="24px"> the name is size and the value "24px"; Unquote drops the quotes, the px
    // suffix goes, and the size becomes 24. A false return makes the caller treat '<' as text.
    size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, close - i - 1);
    t = Token{};
    t.begin = uint32_t(i);
    t.end = uint32_t(close + 1);
    if (!body.empty() && body[0] == '/') {
        t.close = true;
        body.remove_prefix(1);
    }
    // Without '=' find gives npos and the name is the whole body, which is how hasValue tells the
    // two forms apart.
    std::string_view name = body.substr(0, body.find('='));
    std::string_view value =
        name.size() < body.size() ? Unquote(body.substr(name.size() + 1)) : std::string_view{};
    bool hasValue = name.size() < body.size();
    // A closing tag carries no value, so </color=red> stays text.
    if (t.close && hasValue) return false;
    if (name == "b" && !hasValue) {
        t.tag = Token::Tag::Bold;
    } else if (name == "i" && !hasValue) {
        t.tag = Token::Tag::Italic;
    } else if (name == "color") {
        t.tag = Token::Tag::Color;
        if (!t.close && !ParseHtmlColor(value, t.color)) return false;
    } else if (name == "size") {
        t.tag = Token::Tag::Size;
        if (!t.close) {
            if (value.ends_with("px")) value.remove_suffix(2);
            double v = 0;
            if (!ParseDouble(value, v)) return false;
            // An out-of-range size is clamped rather than refused: <size=999> becomes 300.
            t.size = int(std::clamp(std::lround(v), long(kMinSize), long(kMaxSize)));
        }
    } else {
        return false;
    }
    return true;
}

// Splits rich text into text and matched tag tokens; tags without a partner become text.
void Tokenize(std::string_view text, bool rich, State& st) {
    st.tokens.clear();
    // Extends the previous text token when the ranges touch. A stray closing tag in "a</b>c" thus
    // leaves a single token from 0 to 6.
    auto addText = [&](size_t b, size_t e) {
        if (b >= e) return;
        if (!st.tokens.empty() && st.tokens.back().tag == Token::Tag::None &&
            st.tokens.back().end == b) {
            st.tokens.back().end = uint32_t(e);
            return;
        }
        Token t;
        t.begin = uint32_t(b);
        t.end = uint32_t(e);
        st.tokens.push_back(t);
    };
    if (!rich) {
        addText(0, text.size());
        return;
    }
    for (auto& s : st.openStack) s.clear();
    size_t i = 0, textStart = 0;
    while (i < text.size()) {
        Token t;
        if (text[i] == '<' && ReadTag(text, i, t)) {
            addText(textStart, i);
            // Pairs are found per kind of tag, not by nesting, so in <b>x<i>y</b>z</i> both pairs
            // match.
            auto& stack = st.openStack[int(t.tag)];
            if (!t.close) {
                stack.push_back(uint32_t(st.tokens.size()));
            } else if (!stack.empty()) {
                st.tokens[stack.back()].matched = true;
                t.matched = true;
                stack.pop_back();
            }
            // An opening tag is kept although unmatched, since its partner may still come; the
            // final loop turns leftovers into text.
            if (t.matched || !t.close) {
                st.tokens.push_back(t);
            } else {
                addText(t.begin, t.end);  // a closing tag without an opening one
            }
            i = textStart = t.end;
        } else {
            ++i;
        }
    }
    addText(textStart, text.size());
    // Opening tags never closed show as typed.
    for (Token& t : st.tokens)
        if (t.tag != Token::Tag::None && !t.matched) t.tag = Token::Tag::None;
}

// Decodes a text token into code points; `entities` turns "&lt;"/"&amp;" into '<'/'&'.
template <class F>
void ForEachCodePoint(std::string_view s, bool entities, F f) {
    // Entities are decoded after tags were found, so "&lt;b>" shows as <b> and does not start
    // bold. The output is not scanned again: "&amp;lt;" gives "&lt;".
    size_t i = 0;
    while (i < s.size()) {
        if (entities && s[i] == '&') {
            if (s.substr(i, 4) == "&lt;") {
                f(uint32_t('<'));
                i += 4;
                continue;
            }
            if (s.substr(i, 5) == "&amp;") {
                f(uint32_t('&'));
                i += 5;
                continue;
            }
        }
        f(DecodeUtf8(s, i));
    }
}

// Turns the text into glyphs with spans of style, ready for any base size.
void Parse(std::string_view text, const TextStyle& style, State& st) {
    Tokenize(text, style.richText, st);
    st.spans.clear();
    st.glyphs.clear();
    st.colorStack.clear();
    st.sizeStack.clear();
    // Counters rather than flags: with a bold base style, <b> raises the count to 2 and </b>
    // returns it to 1, which is still bold.
    int bold = style.bold ? 1 : 0, italic = 0;
    auto current = [&] {
        Span s;
        s.size = st.sizeStack.empty() ? -1 : st.sizeStack.back();
        s.style = (bold > 0 ? kBold : 0) | (italic > 0 ? kItalic : 0);
        s.hasColor = !st.colorStack.empty();
        if (s.hasColor) s.color = st.colorStack.back();
        return s;
    };
    // The base style is span 0, so glyphs ahead of the first tag have a span to refer to.
    st.spans.push_back(current());
    for (const Token& t : st.tokens) {
        if (t.tag == Token::Tag::None) {
            auto span = uint16_t(st.spans.size() - 1);
            ForEachCodePoint(text.substr(t.begin, t.end - t.begin), style.richText,
                             [&](uint32_t cp) {
                                 // Dropping '\r' makes "\r\n" a single line break.
                                 if (cp == '\r') return;
                                 if (cp == '\t') cp = ' ';
                                 st.glyphs.push_back({cp, span, 0.f});
                             });
            continue;
        }
        int d = t.close ? -1 : 1;
        switch (t.tag) {
            case Token::Tag::Bold:
                bold += d;
                break;
            case Token::Tag::Italic:
                italic += d;
                break;
            case Token::Tag::Color:
                // Tokenize leaves tags only in matched pairs, so an earlier opening tag has pushed
                // the entry popped here.
                if (t.close)
                    st.colorStack.pop_back();
                else
                    st.colorStack.push_back(t.color);
                break;
            case Token::Tag::Size:
                if (t.close)
                    st.sizeStack.pop_back();
                else
                    st.sizeStack.push_back(t.size);
                break;
            case Token::Tag::None:
                break;
        }
        // Glyph::span has 16 bits. Once the limit is reached, further tags change nothing and text
        // keeps the last span.
        if (st.spans.size() < 0xFFFF) st.spans.push_back(current());
    }
}

struct Metrics {
    float width = 0, height = 0;
    bool splitWord = false;  // a word of letters was wider than a line and broke inside
};

// Shrinking that keeps text whole: every size, markup sizes too, is scaled by the same factor,
// at most down to this one; text that needs more keeps its size and breaks or truncates.
constexpr int kMinScalePercent = 75;

// Rounds to whole sizes, as fonts open at integer sizes: 30 at 75 percent is 22.5 and gives 23.
int ScaledSize(int size, int percent) {
    return percent == 100 ? size : std::max(kMinSize, int(std::lround(size * percent / 100.0)));
}

// The base size arrives already scaled from the caller, so the percentage applies to markup sizes
// alone.
int SpanSize(const Span& s, int baseSize, int percent) {
    return s.size < 0 ? baseSize : ScaledSize(s.size, percent);
}

// Breaks the glyphs into lines at '\n' and, when `maxWidth` is finite, at the width. Markup
// sizes are scaled by `percent`; `baseSize` is used as given.
Metrics LayoutLines(const TextStyle& style, int baseSize, float maxWidth, State& st,
                    int percent = 100) {
    int path = st.PathId(style.font);
    st.spanFonts.resize(st.spans.size());
    for (size_t i = 0; i < st.spans.size(); ++i) {
        const Span& s = st.spans[i];
        st.spanFonts[i] = st.FontId(path, SpanSize(s, baseSize, percent), s.style, 0);
    }
    int baseFont = st.FontId(path, baseSize, style.bold ? kBold : 0, 0);
    // Advances depend on the size, so each trial sets them afresh. Newlines and glyphs whose font
    // failed to open take no width.
    for (Glyph& g : st.glyphs) {
        int f = st.spanFonts[g.span];
        g.advance = g.cp == '\n' || f < 0 ? 0.f : float(st.font(f).Advance(g.cp));
    }

    st.lines.clear();
    Metrics m;
    auto addLine = [&](uint32_t b, uint32_t e) {
        // Trailing spaces are cut from the line, so they count neither for its width nor for
        // alignment.
        uint32_t end = e;
        while (end > b && IsSpace(st.glyphs[end - 1].cp)) --end;
        Line line{b, end, 0, 0, 0};
        float ascent = 0, skip = 0;
        for (uint32_t i = b; i < end; ++i) {
            line.width += st.glyphs[i].advance;
            int f = st.spanFonts[st.glyphs[i].span];
            if (f < 0) continue;
            ascent = std::max(ascent, float(st.font(f).ascent));
            skip = std::max(skip, float(st.font(f).lineSkip));
        }
        // An empty line has no glyph to take a height from and uses the base font, so blank lines
        // keep their space.
        if (skip == 0 && baseFont >= 0) {
            ascent = float(st.font(baseFont).ascent);
            skip = float(st.font(baseFont).lineSkip);
        }
        line.ascent = ascent;
        line.height = skip * style.lineSpacing;
        m.width = std::max(m.width, line.width);
        m.height += line.height;
        st.lines.push_back(line);
    };

    const auto n = uint32_t(st.glyphs.size());
    // While lastBreak equals lineStart, the current line has no place to break yet.
    uint32_t lineStart = 0, lastBreak = 0;
    float width = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const Glyph& g = st.glyphs[i];
        if (g.cp == '\n') {
            addLine(lineStart, i);
            lineStart = lastBreak = i + 1;
            width = 0;
            continue;
        }
        if (i > lineStart) {
            uint32_t prev = st.glyphs[i - 1].cp;
            // A break before this glyph needs a space ahead of it or a CJK character on either
            // side. Closing punctuation may not start the new line, and between CJK characters an
            // opening bracket may not end the old one.
            bool canBreak = !IsSpace(g.cp) && !IsClosing(g.cp) &&
                            (IsSpace(prev) || ((IsCjk(g.cp) || IsCjk(prev)) && !IsOpening(prev)));
            if (canBreak) lastBreak = i;
        }
        // Spaces hang past the edge; they are trimmed at the break.
        if (!IsSpace(g.cp) && i > lineStart && width + g.advance > maxWidth) {
            uint32_t at = lastBreak > lineStart ? lastBreak : i;
            if (lastBreak <= lineStart && !IsCjk(g.cp) && !IsCjk(st.glyphs[i - 1].cp))
                m.splitWord = true;
            addLine(lineStart, at);
            lineStart = lastBreak = at;
            width = 0;
            // Glyphs between the break and i move to the new line. With 10-wide glyphs and a width
            // of 50, "ab cdef" overflows at 'e': the line becomes "ab", and c and d carry over a
            // width of 20.
            for (uint32_t k = at; k < i; ++k) width += st.glyphs[k].advance;
        }
        width += g.advance;
    }
    // Added even without glyphs, so empty text measures one line high, and a final '\n' gives an
    // empty last line.
    addLine(lineStart, n);
    return m;
}

// Multiplies the alphas, so fading the style colour also fades markup colours, outline and shadow.
Color Scaled(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

int ClampSize(int s) {
    return std::clamp(s, kMinSize, kMaxSize);
}

}  // namespace

namespace TextLayout {

void Build(std::string_view text, const TextStyle& style, Rect rect, TextLayoutResult& out) {
    State& st = S();
    out.quads.clear();
    out.textures.clear();
    Parse(text, style, st);

    const float inf = std::numeric_limits<float>::infinity();
    // A rect without width turns wrapping off instead of breaking after each glyph.
    float maxWidth = style.wrap && rect.width > 0 ? rect.width : inf;
    int size = ClampSize(style.fontSize);
    Metrics m;
    // Binary search for the largest size that fits in both directions; half a unit of slack
    // absorbs rounding. If none fits, the smallest size stands.
    if (style.bestFit) {
        int lo = ClampSize(std::min(style.minSize, style.maxSize));
        int hi = ClampSize(std::max(style.minSize, style.maxSize));
        auto fits = [&](int s) {
            Metrics t = LayoutLines(style, s, maxWidth, st);
            return t.height <= rect.height + 0.5f && t.width <= rect.width + 0.5f;
        };
        size = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Needed after the search as well, because st.lines holds the last size tried, not necessarily
    // the chosen one.
    m = LayoutLines(style, size, maxWidth, st);
    // A word split in two reads as two words ("Congratulati / ons!"), and truncated lines are
    // lost: shrink the whole text a little when that keeps it whole.
    int percent = 100;
    auto whole = [&](const Metrics& t) {
        return !t.splitWord && (!style.clipVertical || t.height <= rect.height + 0.5f);
    };
    if (!whole(m)) {
        // Searches 75 to 99 percent for the largest scale that works; for size 40 the first try is
        // 87 percent, size 35. A best of 0 means none did, and the text keeps its size.
        int lo = kMinScalePercent, hi = 99, best = 0;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (whole(LayoutLines(style, ScaledSize(size, mid), maxWidth, st, mid))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        if (best > 0) {
            percent = best;
            size = ScaledSize(size, percent);
        }
        // Runs in both cases, since the trials have replaced the lines and advances of the chosen
        // size.
        m = LayoutLines(style, size, maxWidth, st, percent);
    }
    out.fontSizeUsed = size;
    // The height of all lines, including those that clipVertical drops below.
    out.preferredSize = {m.width, m.height};

    size_t lineCount = st.lines.size();
    float blockHeight = m.height;
    // Keeps whole lines from the top while they fit, and aligns the block by the height of just
    // those lines.
    if (style.clipVertical) {
        float h = 0;
        lineCount = 0;
        for (const Line& l : st.lines) {
            if (h + l.height > rect.height + 0.5f) break;
            h += l.height;
            ++lineCount;
        }
        blockHeight = h;
    }

    // Alignment values run in rows of three: 5 gives column 2 and row 1, the right edge at middle
    // height.
    int a = int(style.alignment);
    int column = a % 3, row = a / 3;
    // y points up, so the block starts at its top and moves down. Centring a 40-high block in a
    // 100-high rect puts the top at y + 70, leaving 30 on both sides.
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + (rect.height + blockHeight) / 2
                           : rect.y + blockHeight;
    top = std::round(top);

    int path = st.PathId(style.font);
    int outlinePx = style.outline ? std::max(1, int(std::lround(style.outlineWidth))) : 0;
    st.runs.clear();
    for (size_t li = 0; li < lineCount; ++li) {
        const Line& line = st.lines[li];
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - line.width) / 2
                                : rect.x + rect.width - line.width;
        x = std::round(x);
        float baseline = top - line.ascent;
        uint32_t i = line.begin;
        while (i < line.end) {
            uint16_t span = st.glyphs[i].span;
            float runX = x;
            st.runText.clear();
            bool visible = false;
            for (; i < line.end && st.glyphs[i].span == span; ++i) {
                AppendUtf8(st.runText, st.glyphs[i].cp);
                visible |= !IsSpace(st.glyphs[i].cp);
                x += st.glyphs[i].advance;
            }
            int font = st.spanFonts[span];
            // A run of spaces draws nothing, but x has already moved past it.
            if (!visible || font < 0) continue;
            // Copies: fetching the outline may evict the face from the cache.
            std::shared_ptr<Texture> face = st.RunTexture(font, st.runText);
            if (!face) continue;
            // The result shares ownership, so the raw pointers in its quads outlive an eviction
            // from the run cache.
            out.textures.push_back(face);
            Texture* outline = nullptr;
            if (outlinePx > 0) {
                const Span& s = st.spans[span];
                // Must use the same size and percent as the final LayoutLines, or the outline
                // would not match its face.
                int of = st.FontId(path, SpanSize(s, size, percent), s.style, outlinePx);
                std::shared_ptr<Texture> o = of >= 0 ? st.RunTexture(of, st.runText) : nullptr;
                if (o) {
                    outline = o.get();
                    out.textures.push_back(std::move(o));
                }
            }
            const Span& s = st.spans[span];
            Color color = s.hasColor ? Scaled(s.color, style.color.a) : style.color;
            // The run's own ascent is added to the line's baseline, so mixed sizes share it: with
            // a line ascent of 30 and a run ascent of 20, the run starts 10 below the line's top.
            st.runs.push_back(
                {runX, baseline + float(st.font(font).ascent), face.get(), outline, color});
        }
        top -= line.height;
    }

    // Rect has its origin at the bottom, so the texture's height is taken off the top edge.
    auto faceRect = [](const Run& r, Vec2 offset) {
        float w = float(r.face->width()), h = float(r.face->height());
        return Rect{r.x + offset.x, r.top - h + offset.y, w, h};
    };
    // Shadows of all runs go first, then outlines, then faces, so that no run's shadow or outline
    // covers a neighbour's letters.
    if (style.shadow) {
        Color c = Scaled(style.shadowColor, style.color.a);
        for (const Run& r : st.runs)
            out.quads.push_back({r.face, faceRect(r, style.shadowOffset), {0, 0, 1, 1}, c});
    }
    if (outlinePx > 0) {
        Color c = Scaled(style.outlineColor, style.color.a);
        for (const Run& r : st.runs) {
            if (!r.outline) continue;
            Rect f = faceRect(r, {});
            float w = float(r.outline->width()), h = float(r.outline->height());
            // Centres the larger outline texture on its face: 54 wide around 50 starts 2 further
            // left. Rounding keeps the offset whole.
            Rect o{f.x - std::round((w - f.width) / 2), f.y - std::round((h - f.height) / 2), w, h};
            out.quads.push_back({r.outline, o, {0, 0, 1, 1}, c});
        }
    }
    for (const Run& r : st.runs)
        out.quads.push_back({r.face, faceRect(r, {}), {0, 0, 1, 1}, r.color});
}

// Measures at the style's own size, without the best fit or shrinking that Build may apply. A
// width of 0 or less means no wrapping.
Vec2 PreferredSize(std::string_view text, const TextStyle& style, float width) {
    State& st = S();
    Parse(text, style, st);
    float maxWidth = style.wrap && width > 0 ? width : std::numeric_limits<float>::infinity();
    Metrics m = LayoutLines(style, ClampSize(style.fontSize), maxWidth, st);
    return {m.width, m.height};
}

// One stop before the first glyph and one after each: advances 10 and 12 give 0, 10, 22. Stops
// count parsed glyphs, not bytes, and x does not restart at a '\n'.
std::vector<float> CaretStops(std::string_view text, const TextStyle& style) {
    State& st = S();
    Parse(text, style, st);
    LayoutLines(style, ClampSize(style.fontSize), std::numeric_limits<float>::infinity(), st);
    std::vector<float> stops;
    stops.reserve(st.glyphs.size() + 1);
    float x = 0;
    stops.push_back(x);
    for (const Glyph& g : st.glyphs) {
        x += g.advance;
        stops.push_back(x);
    }
    return stops;
}

// The widest of the '\n'-separated lines. Trailing spaces are trimmed, so it can be less than the
// last caret stop.
float LineWidth(std::string_view text, const TextStyle& style) {
    State& st = S();
    Parse(text, style, st);
    Metrics m =
        LayoutLines(style, ClampSize(style.fontSize), std::numeric_limits<float>::infinity(), st);
    return m.width;
}

// Treats the text as rich regardless of any style. Tags without a partner stay in the output, as
// they would on screen, and entities are decoded.
std::string StripMarkup(std::string_view text) {
    State& st = S();
    Tokenize(text, true, st);
    std::string out;
    out.reserve(text.size());
    for (const Token& t : st.tokens) {
        if (t.tag != Token::Tag::None) continue;
        ForEachCodePoint(text.substr(t.begin, t.end - t.begin), true,
                         [&](uint32_t cp) { AppendUtf8(out, cp); });
    }
    return out;
}

// The inverse of the entity decoding: "a<b&c" becomes "a&lt;b&amp;c". '>' can stay, since a tag
// starts with '<'. Going byte by byte works because UTF-8 uses no ASCII bytes inside longer
// sequences.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

void SetFontResolver(std::function<std::string(std::string_view fontName)> resolver) {
    State& st = S();
    st.resolver = std::move(resolver);
    // Without this, names already looked up would keep the path of the previous resolver.
    st.ResetPaths();
}

size_t CachedRunCount() {
    return S().runCount();
}

}  // namespace TextLayout
}  // namespace engine
