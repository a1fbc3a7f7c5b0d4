// The scanner: turns the text of a configuration file into tokens.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "model/model.h"
#include "reader/keywords.h"

namespace ruz {

enum class Tok {
    end,           // end of input (also a NUL byte, or 0xFF where a token would begin)
    definition,    // a definition keyword; `def` is its kind
    field,         // a field keyword of the definition being read; `field` is its row
    symbol,        // any other word after "="; `value` is its text
    number,        // `value` is the number
    frequency,     // `value` in Hz
    milliseconds,  // `value` in microseconds
    character,     // any other character; `ch` is its byte
};

struct Token {
    Tok kind = Tok::end;
    int ch = 0;
    Kind def = Kind::system;
    const FieldKeyword* field = nullptr;
    Word value = 0;
};

// Makes `in` the input of next_token. The stream is read to its end at once;
// tokens are taken from that text one at a time.
void scanner_open(std::FILE* in);
void scanner_open_text(std::string text);
Token next_token();
// Where the token that next_token() returned last begins in the input.
std::size_t last_token_begin();
// The input from `begin` (a last_token_begin()) to the end of the token
// returned before the last one: a value as written, when the token after it
// has been read. Valid until the next file is opened; empty when there is
// no such text.
std::string_view written_since(std::size_t begin);

// The state carried from one file to the next: the definition keyword seen
// last and whether a "=" was read since the last ";".
std::optional<Kind> current_context();
bool after_equals();
void reset_scanner();

// Where tokens stand in the text being read: byte offsets [begin, end).
struct TokenSpan {
    std::size_t begin = 0, end = 0;
    bool word = false;  // a word or a number, not a single character
};
// The last token scanned, and the last word or number.
TokenSpan last_token_span();
TokenSpan last_word_span();

}  // namespace ruz
