// Include lines of C and assembler files, and the lines of a file as a
// 256-byte line buffer reads them. Pure text functions: no files, no state.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ruz {

// Source and header lines are read at most 255 characters at a time; the
// rest of a longer line is read, and counted, as a line of its own.
inline constexpr std::size_t include_line_buffer = 256;

// " ", or one of "\t\n\v\f\r" (consecutive codes).
inline bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the first line of `text` (`size` bytes, at least 1) as the
// line buffer takes it: up to and with the first line feed, at most 255
// characters.
inline std::size_t next_line_length(const char* text, std::size_t size) {
    const std::size_t limit = std::min(size, include_line_buffer - 1);
    const void* nl = std::memchr(text, '\n', limit);
    return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text) + 1 : limit;
}

// What an include line holds. A malformed include line has no name; the
// name of a good one points into the line.
struct IncludeParse {
    bool malformed = false;
    char opener = 0;  // '<' or '"' in C; 0 in assembler
    const char* name = nullptr;
    std::size_t length = 0;
};

// Whether the NUL-terminated `line` is a C include line:
// white space, "#", white space, "include" (exact case), white space, then
// "<name>" or "\"name\"" where the name ends at white space or the closer.
bool parse_c_include(const char* line, IncludeParse& out);

// Whether `line` is an assembler include line: white space, ".", white
// space, "include" in any case, white space, the name (up to white space or
// ";"), then only white space or a ";" comment.
bool parse_asm_include(const char* line, IncludeParse& out);

// An include line found in a text: the parse (its name pointing into the
// text), its line number and its language.
struct FoundInclude {
    IncludeParse parse;
    std::uint32_t line = 0;
    bool assembler = false;
};

// Appends the C and assembler include lines of `text` (`size` bytes) to
// `out`, reading it as the line buffer does. The text of a line stops at a
// NUL byte, as a C string would.
void find_include_lines(const char* text, std::size_t size, std::vector<FoundInclude>& out);

}  // namespace ruz
