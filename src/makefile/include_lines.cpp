/*
 * Finds C "#include" and assembler ".include" lines in a text buffer and records each with its
 * line number, counted from 1. find_include_lines splits the text into lines and skips any that do
 * not start with "#" or "." after white space. It passes the rest to parse_c or parse_asm, which
 * fill an IncludeParse whose name points into the text. A parser returns false when the line is no
 * include line at all, and true with malformed set when it is one whose name cannot be read.
 */
#include "makefile/include_lines.h"

#include <cstring>

namespace ruz {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

const char* skip_white(const char* p, const char* end) {
    while (p != end && is_white(*p)) ++p;
    return p;
}

// Returns false when the range ends before `word` does, so on true the caller may step over the
// word's full length.
bool starts_with_nocase(const char* p, const char* end, const char* word) {
    for (; *word; ++p, ++word)
        if (p == end || lower(*p) != lower(*word)) return false;
    return true;
}

// The parsers are inlined into the line loop, which runs for every line read.
inline bool parse_c(const char* p, const char* end, IncludeParse& out) {
    p = skip_white(p, end);
    if (p == end || *p != '#') return false;
    p = skip_white(p + 1, end);
    // Here "include" must be lower case, while the assembler form takes any case.
    if (end - p < 7 || std::memcmp(p, "include", 7) != 0) return false;
    p = skip_white(p + 7, end);
    char close;
    if (p != end && *p == '<') close = '>';
    else if (p != end && *p == '"') close = '"';
    else {
        out.malformed = true;
        return true;
    }
    out.opener = *p;
    const char* start = ++p;
    while (p != end && *p != close && !is_white(*p)) ++p;
    // An empty name, a blank inside the brackets or a missing closer makes it malformed: "<a b>"
    // stops at the blank.
    if (p == start || p == end || *p != close) {
        out.malformed = true;
        return true;
    }
    out.name = start;
    out.length = static_cast<std::size_t>(p - start);
    return true;
}

inline bool parse_asm(const char* p, const char* end, IncludeParse& out) {
    p = skip_white(p, end);
    if (p == end || *p != '.') return false;
    p = skip_white(p + 1, end);
    if (!starts_with_nocase(p, end, "include")) return false;
    p = skip_white(p + 7, end);
    const char* start = p;
    while (p != end && !is_white(*p) && *p != ';') ++p;
    if (p == start) {
        out.malformed = true;
        return true;
    }
    const char* name_end = p;
    p = skip_white(p, end);
    if (p != end && *p != ';') {
        out.malformed = true;
        return true;
    }
    out.name = start;
    out.length = static_cast<std::size_t>(name_end - start);
    return true;
}

}  // namespace

bool parse_c_include(const char* line, const char* end, IncludeParse& out) { return parse_c(line, end, out); }
bool parse_asm_include(const char* line, const char* end, IncludeParse& out) { return parse_asm(line, end, out); }

void find_include_lines(const char* text, std::size_t size, std::vector<FoundInclude>& out) {
    // Every line read is counted, skipped ones too, so the first line is 1.
    std::uint32_t line = 0;
    // Most files hold no CR at all: their lines are found by LF alone.
    const bool any_cr = size != 0 && std::memchr(text, '\r', size) != nullptr;
    for (std::size_t pos = byte_order_mark_length(text, size); pos < size;) {
        const char* start = text + pos;
        std::size_t len;
        if (any_cr) {
            len = next_line_length(start, size - pos);
        } else {
            const void* nl = std::memchr(start, '\n', size - pos);
            len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1 : size - pos;
        }
        pos += len;
        ++line;
        // Only a line whose first non-blank character is "#" or "." can be
        // an include line; its text ends at the line end or a NUL byte.
        const char* end = start + len;
        const char* p = skip_white(start, end);
        if (p == end || (*p != '#' && *p != '.')) continue;
        // end moves to the first NUL, so "#include <a>" followed by NUL and more bytes parses as
        // "#include <a>".
        if (const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(end - p))) end = static_cast<const char*>(nul);
        FoundInclude found;
        found.assembler = *p == '.';
        // Lines starting with "#" or "." that are not includes, such as "#define", are dropped
        // here; malformed ones are kept.
        if (!(found.assembler ? parse_asm(p, end, found.parse) : parse_c(p, end, found.parse))) continue;
        found.line = line;
        out.push_back(found);
    }
}

}  // namespace ruz
