// A document's text as the protocol addresses it: lines counted from 0 and
// columns in UTF-16 code units; and file URIs.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ruz::lsp {

struct Position {
    int line = 0, character = 0;
};

class LineIndex {
public:
    explicit LineIndex(std::string_view text);
    // The position of a byte offset (an offset inside a character counts as
    // that character's start); offsets past the end give the end.
    Position position(std::size_t offset) const;
    // The byte offset of a position; a column past the line's end gives the
    // line's end, a line past the last gives the text's end.
    std::size_t offset(Position p) const;
    int line_count() const { return static_cast<int>(starts_.size()); }
    // The byte range of line `line` without its line end.
    std::size_t line_begin(int line) const;
    std::size_t line_end(int line) const;

private:
    std::size_t line_of(std::size_t offset) const;
    // Whether a line is ASCII only, so that a column is a byte; found out
    // when a position on it is first asked for.
    bool plain_line(std::size_t line) const;

    std::string_view text_;
    std::vector<std::size_t> starts_;
    enum : unsigned char { unknown, plain, not_plain };
    mutable std::vector<unsigned char> plain_;
    // The line of the last position asked for: an outline asks in text order.
    mutable std::size_t last_line_ = 0;
};

// A word of the language around `offset` (letters, digits, "_", "$", ",",
// "(" and ")"): its byte range; empty when there is none.
struct WordRange {
    std::size_t begin = 0, end = 0;
};
WordRange word_at(std::string_view text, std::size_t offset);
bool is_word_byte(char c);

// The local path of a "file:" URI of this machine (no host, or "localhost";
// percent escapes decoded; "/C:/x" becomes "C:/x"), or "" for any other URI
// and for one whose escapes encode a NUL or a path separator.
std::string uri_path(const std::string& uri);
// The directory part of a path ("" for a bare name).
std::string directory_of(const std::string& path);

}  // namespace ruz::lsp
