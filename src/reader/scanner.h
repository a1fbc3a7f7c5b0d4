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

// Where a token stands in the text being read: byte offsets [begin, end).
struct TokenSpan {
    std::size_t begin = 0, end = 0;
    bool word = false;  // a word or a number, not a single character
};

struct Token {
    Tok kind = Tok::end;
    int ch = 0;
    Kind def = Kind::system;
    const FieldKeyword* field = nullptr;
    Word value = 0;
    TokenSpan span;  // empty at the end of the input
};

// Makes `in` the input of next_token. The stream is read to its end at once;
// tokens are taken from that text one at a time.
void scanner_open(std::FILE* in);
void scanner_open_text(std::string text);
Token next_token();
// The input from `begin` to `end` (offsets of token spans): a value as
// written. Valid until the next file is opened; empty when there is no such
// text.
std::string_view scanned_text(std::size_t begin, std::size_t end);

// The state carried from one file to the next: the definition keyword seen
// last and whether a "=" was read since the last ";".
std::optional<Kind> current_context();
bool after_equals();
void reset_scanner();

// The last token scanned (a word reported as stray among them; the end of
// the input is none), and the last word or number: where a message about it
// stands.
TokenSpan last_token_span();
TokenSpan last_word_span();

}  // namespace ruz
