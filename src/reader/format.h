// The canonical layout of a configuration file, for --format and the
// language server's formatting.
//
// The layout: a definition's header ("task[1] {") on a line of its own, each
// field statement on a line of its own indented by 4 spaces, the "=" of the
// statements of one block in one column (one space after the longest field
// keyword), "};" alone at the start of a line, and a lone ";" between
// definitions on a line of its own. Words, numbers and the characters
// between them are kept as written; inside a value and inside the brackets
// a run of blanks and line ends becomes one space, and none stays none.
// Comments stay where they stand: one that ends a line ends the same line,
// one on a line of its own gets a line of its own at the indentation of what
// follows it (comment text as written, blanks at its end dropped). A comment
// inside a statement ends the line there, and the statement goes on at 4
// more spaces on the next. Blank lines between definitions and between
// statements are kept, a run of them as one; none at the start or the end
// of the file, after "{" or before "};". Lines end in a line feed, the last
// one too; a byte-order mark at the start stays.
//
// Only the layout changes: the formatted text reads as the same token
// sequence, so it means what the original meant.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ruz {

struct FormatResult {
    bool ok = false;
    std::string text;  // the formatted text, when ok
    // Where the text stops being one the layout can be given (not ok): the
    // byte offset and the line (from 1).
    std::size_t error_offset = 0;
    uint32_t error_line = 0;
};

// Formats a configuration file's text. Not ok for a text that does not scan
// or parse: a stray word or character, a malformed number, a NUL or 0xFF
// byte, a statement or definition out of place, a keyword in a value.
FormatResult format_configuration(std::string_view text);

// Whether an error message (number and text) means that the text does not
// scan or parse, and so is not formatted: a syntax error, a stray word, a
// malformed number or time, a byte that is no text, an empty vector number,
// a value of a form its field does not take. A value the field's checks
// refuse ("unknown system.timeout --> <NOO>") does not.
bool stops_formatting(int error_number, std::string_view text);

}  // namespace ruz
