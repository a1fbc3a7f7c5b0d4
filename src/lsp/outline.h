// The outline of a configuration text: its blocks and their statements, as
// written, read without the model so that a text with errors still has one.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "reader/keywords.h"

namespace ruz::lsp {

// `field = value;` inside a block; byte offsets into the text.
struct Statement {
    const FieldKeyword* keyword = nullptr;  // null: a word that is no field of the kind
    std::string word;
    std::size_t begin = 0, end = 0;  // the field word
    bool has_value = false;          // a "=" was read
    std::size_t value_begin = 0;     // just after "="
    std::string value;               // the text up to ";" without outer blanks
};

struct Block {
    Kind kind = Kind::system;
    std::size_t begin = 0, keyword_end = 0;  // the keyword
    std::size_t header_end = 0;              // after "]" (or the keyword)
    std::optional<std::string> id;           // the text between "[" and "]", when given
    std::size_t body_begin = 0;              // after "{"; 0 when there is none
    std::size_t body_end = 0;                // at "}", or the text's end when it is missing
    std::size_t end = 0;                     // after the "}" (and its ";")
    std::vector<Statement> statements;
    // The value of the statement `word`, or null.
    const Statement* find(std::string_view word) const;
};

struct Outline {
    std::vector<Block> blocks;
    // The block whose body holds `offset`, or null.
    const Block* block_at(std::size_t offset) const;
};

Outline make_outline(std::string_view text);

}  // namespace ruz::lsp
