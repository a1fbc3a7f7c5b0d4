/*
 * Maps byte offsets in a document's text to protocol positions (line, UTF-16 column) and back, and
 * turns file URIs into local paths. A LineIndex keeps only a string_view, so the text must outlive
 * it and stay unchanged. Line starts are found once at construction. Whether each line is pure
 * ASCII is found on first use and cached, and the last line looked up is remembered, so lookups
 * made in text order skip the binary search.
 */
#include "lsp/document.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ruz::lsp {

namespace {

// The length of the UTF-8 sequence that begins with `c`; a stray
// continuation byte or an invalid lead counts as one unit of its own.
std::size_t sequence_length(unsigned char c) {
    // Leads 0xF0–0xF7 give 4, 0xE0–0xEF give 3 and 0xC0–0xDF give 2. Bytes 0xF8–0xFF, and
    // everything below 0xC0 including continuation bytes 0x80–0xBF, give 1.
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
    starts_.push_back(0);
    const char* const first = text.data();
    const char* const end = first + text.size();
    for (const char* p = first; p < end; ++p) {
        // The loop's ++p steps past the newline found. A text ending in '\n' gets an empty last
        // line: "a\nb\n" gives starts {0, 2, 4}.
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!p) break;
        starts_.push_back(static_cast<std::size_t>(p - first) + 1);
    }
}

bool LineIndex::plain_line(std::size_t line) const {
    // The cache is sized on first use, once starts_ is final. `line` must be below line_count().
    if (plain_.empty()) plain_.assign(starts_.size(), unknown);
    if (plain_[line] == unknown) {
        const std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
        plain_[line] = std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(starts_[line]),
                                   text_.begin() + static_cast<std::ptrdiff_t>(end),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; })
                           ? plain
                           : not_plain;
    }
    return plain_[line] == plain;
}

std::size_t LineIndex::line_of(std::size_t offset) const {
    const auto holds = [&](std::size_t line) {
        return starts_[line] <= offset && (line + 1 == starts_.size() || offset < starts_[line + 1]);
    };
    // starts_ always holds 0, and last_line_ only ever takes valid line numbers, so both probes
    // stay in range.
    if (holds(last_line_)) return last_line_;
    if (last_line_ + 1 < starts_.size() && holds(last_line_ + 1)) return ++last_line_;
    std::size_t lo = 0, hi = starts_.size();
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (starts_[mid] <= offset ? lo : hi) = mid;
    }
    return last_line_ = lo;
}

std::size_t LineIndex::line_begin(int line) const {
    if (line < 0) return 0;
    if (line >= line_count()) return text_.size();
    return starts_[static_cast<std::size_t>(line)];
}

std::size_t LineIndex::line_end(int line) const {
    if (line < 0) line = 0;
    // The last line has no line end of its own and runs to the text's end. Other lines drop their
    // '\n' and a '\r' just before it.
    if (line + 1 >= line_count()) return text_.size();
    std::size_t end = starts_[static_cast<std::size_t>(line) + 1] - 1;
    if (end > starts_[static_cast<std::size_t>(line)] && text_[end - 1] == '\r') --end;
    return end;
}

Position LineIndex::position(std::size_t offset) const {
    if (offset > text_.size()) offset = text_.size();
    const std::size_t lo = line_of(offset);
    Position p{static_cast<int>(lo), 0};
    // On an ASCII line, each byte is one UTF-16 unit.
    if (plain_line(lo)) {
        p.character = static_cast<int>(offset - starts_[lo]);
        return p;
    }
    for (std::size_t i = starts_[lo]; i < offset;) {
        const std::size_t n = sequence_length(static_cast<unsigned char>(text_[i]));
        // A sequence that would pass `offset` is not counted, so an offset inside a character maps
        // to its start. A 4-byte sequence is a surrogate pair and counts as two units.
        if (i + n > offset) break;
        p.character += n == 4 ? 2 : 1;
        i += n;
    }
    return p;
}

std::size_t LineIndex::offset(Position p) const {
    if (p.line >= line_count()) return text_.size();
    std::size_t i = line_begin(p.line);
    const std::size_t end = line_end(p.line);
    // A column in the middle of a surrogate pair lands after the whole character. Clamping to
    // `end` keeps a cut-off sequence from running into the line end.
    for (int units = 0; i < end && units < p.character;) {
        const std::size_t n = sequence_length(static_cast<unsigned char>(text_[i]));
        units += n == 4 ? 2 : 1;
        i = i + n > end ? end : i + n;
    }
    return i;
}

bool is_word_byte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == ',' || c == '(' || c == ')';
}

// At a boundary between a word and other bytes, the range extends toward the word side. The range
// is empty (begin == end) when neither neighbour is a word byte.
WordRange word_at(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    std::size_t b = offset, e = offset;
    while (b > 0 && is_word_byte(text[b - 1])) --b;
    while (e < text.size() && is_word_byte(text[e])) ++e;
    return {b, e};
}

namespace {

bool starts_without_case(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string uri_path(const std::string& uri) {
    // "file:" then "//" and a host that is this machine ("" or "localhost"),
    // or a path straight away.
    static constexpr std::string_view scheme = "file:";
    // Only the URI's bytes are lowered, so each prefix passed in must already be lowercase.
    if (!starts_without_case(uri, scheme)) return "";
    std::size_t from = scheme.size();
    if (uri.compare(from, 2, "//") == 0) {
        from += 2;
        const std::size_t slash = uri.find('/', from);
        if (slash == std::string::npos) return "";
        const std::string_view host(uri.data() + from, slash - from);
        // A length of 9 plus the prefix match means exactly "localhost" in any case.
        if (!host.empty() && !(host.size() == 9 && starts_without_case(host, "localhost"))) return "";
        from = slash;
    }
    // After the scheme and any host, the path must start with '/'. So "file:x" gives "".
    if (from >= uri.size() || uri[from] != '/') return "";
    std::string path;
    for (std::size_t i = from; i < uri.size(); ++i) {
        const auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // A '%' not followed by two hex digits is kept as it is. "%20" becomes a space.
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            const char c = static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2]));
            // A NUL would end the name the system is given, and an encoded
            // separator is part of a name, which no file's name can hold.
            if (c == '\0' || c == '/' || c == '\\') return "";
            path += c;
            i += 2;
        } else {
            path += uri[i];
        }
    }
    // "file:///C:/dir" names a drive on Windows.
    if (path.size() >= 3 && path[0] == '/' && path[2] == ':' &&
        ((path[1] >= 'a' && path[1] <= 'z') || (path[1] >= 'A' && path[1] <= 'Z')))
        path.erase(0, 1);
    return path;
}

std::string directory_of(const std::string& path) {
    // Either slash counts. "/a/b" gives "/a", "/a" gives "/", and "a" gives "".
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace ruz::lsp
