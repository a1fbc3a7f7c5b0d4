// Include lines of C and assembler files, and the lines of a file as the
// scan reads them. Pure text functions: no files, no state.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ruz {

// " ", or one of "\t\n\v\f\r" (consecutive codes).
inline bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The UTF-8 byte-order mark that editors on Windows put before a file's text.
inline constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
inline std::size_t byte_order_mark_length(const char* text, std::size_t size) {
    return size >= 3 && std::memcmp(text, byte_order_mark, 3) == 0 ? 3 : 0;
}

// The length of the first line of `text` (`size` bytes, at least 1) with its
// line end: a line ends at LF, CR LF or CR, or with the text; lines are read
// whole, however long.
inline std::size_t next_line_length(const char* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '\n') return i + 1;
        if (text[i] == '\r') return (i + 1 < size && text[i + 1] == '\n') ? i + 2 : i + 1;
    }
    return size;
}

// What an include line holds. A malformed include line has no name; the
// name of a good one points into the line.
struct IncludeParse {
    bool malformed = false;
    char opener = 0;  // '<' or '"' in C; 0 in assembler
    const char* name = nullptr;
    std::size_t length = 0;
};

// Whether the line [line, end) is a C include line:
// white space, "#", white space, "include" (exact case), white space, then
// "<name>" or "\"name\"" where the name ends at white space or the closer.
bool parse_c_include(const char* line, const char* end, IncludeParse& out);

// Whether the line [line, end) is an assembler include line: white space,
// ".", white space, "include" in any case, white space, the name (up to
// white space or ";"), then only white space or a ";" comment.
bool parse_asm_include(const char* line, const char* end, IncludeParse& out);

// The same for a NUL-terminated line.
inline bool parse_c_include(const char* line, IncludeParse& out) {
    return parse_c_include(line, line + std::strlen(line), out);
}
inline bool parse_asm_include(const char* line, IncludeParse& out) {
    return parse_asm_include(line, line + std::strlen(line), out);
}

// An include line found in a text: the parse (its name pointing into the
// text), its line number and its language.
struct FoundInclude {
    IncludeParse parse;
    std::uint32_t line = 0;
    bool assembler = false;
};

// Appends the C and assembler include lines of `text` (`size` bytes) to
// `out`. A leading byte-order mark is passed over; LF, CR LF and CR end
// lines. The text of a line stops at a NUL byte, as a C string would.
void find_include_lines(const char* text, std::size_t size, std::vector<FoundInclude>& out);

}  // namespace ruz
