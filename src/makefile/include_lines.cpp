#include "makefile/include_lines.h"

#include <cstring>

namespace ruz {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

const char* skip_white(const char* p) {
    while (is_white(*p)) ++p;
    return p;
}

bool starts_with_nocase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if (*p == '\0' || lower(*p) != lower(*word)) return false;
    return true;
}

}  // namespace

// The parsers are inlined into the line loop, which runs for every line read.
inline bool parse_c(const char* line, IncludeParse& out) {
    const char* p = skip_white(line);
    if (*p != '#') return false;
    p = skip_white(p + 1);
    if (std::strncmp(p, "include", 7) != 0) return false;
    p = skip_white(p + 7);
    char close;
    if (*p == '<') close = '>';
    else if (*p == '"') close = '"';
    else {
        out.malformed = true;
        return true;
    }
    out.opener = *p;
    const char* start = ++p;
    // The name ends at NUL, white space or the closing character; most of
    // its characters are printable and need a single test.
    for (;; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c > ' ') {
            if (c == static_cast<unsigned char>(close)) break;
            continue;
        }
        if (c == '\0' || is_white(*p)) break;
    }
    if (p == start || *p != close) {
        out.malformed = true;
        return true;
    }
    out.name = start;
    out.length = static_cast<std::size_t>(p - start);
    return true;
}

inline bool parse_asm(const char* line, IncludeParse& out) {
    const char* p = skip_white(line);
    if (*p != '.') return false;
    p = skip_white(p + 1);
    if (!starts_with_nocase(p, "include")) return false;
    p = skip_white(p + 7);
    const char* start = p;
    while (*p != '\0' && !is_white(*p) && *p != ';') ++p;
    if (p == start) {
        out.malformed = true;
        return true;
    }
    const char* end = p;
    p = skip_white(p);
    if (*p != '\0' && *p != ';') {
        out.malformed = true;
        return true;
    }
    out.name = start;
    out.length = static_cast<std::size_t>(end - start);
    return true;
}

bool parse_c_include(const char* line, IncludeParse& out) { return parse_c(line, out); }
bool parse_asm_include(const char* line, IncludeParse& out) { return parse_asm(line, out); }

void find_include_lines(const char* text, std::size_t size, std::vector<FoundInclude>& out) {
    char buf[include_line_buffer];
    std::uint32_t line = 0;
    for (std::size_t pos = 0; pos < size;) {
        const char* start = text + pos;
        const std::size_t len = next_line_length(start, size - pos);
        pos += len;
        ++line;
        // Only a line whose first non-blank character is "#" or "." can be
        // an include line.
        const char* p = start;
        const char* end = start + len;
        while (p < end && is_white(*p)) ++p;
        if (p == end || (*p != '#' && *p != '.')) continue;
        std::memcpy(buf, start, len);
        buf[len] = '\0';
        FoundInclude found;
        found.assembler = *p == '.';
        if (!(found.assembler ? parse_asm(buf, found.parse) : parse_c(buf, found.parse))) continue;
        if (found.parse.name) found.parse.name = start + (found.parse.name - buf);
        found.line = line;
        out.push_back(found);
    }
}

}  // namespace ruz
