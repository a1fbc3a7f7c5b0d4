// Quick fixes for the commonest messages: a field the block must give, a
// word that is no keyword or no accepted value, a missing ";".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/language.h"

namespace ruz::lsp {

// Replace the bytes [begin, end) of the text with `text`.
struct TextEdit {
    std::size_t begin = 0, end = 0;
    std::string text;
};

struct QuickFix {
    std::string title;
    TextEdit edit;
    bool preferred = false;
};

// A message as the client shows it: its number, whether it is an error,
// its text and where it stands (byte offsets of the text).
struct Message {
    int number = 0;
    bool error = true;
    std::string text;
    std::size_t begin = 0, end = 0;
};

std::vector<QuickFix> quick_fixes(std::string_view text, const Message& message, const DefaultValues& defaults);

// The number of single-byte insertions, deletions and replacements that
// turn `a` into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b);

}  // namespace ruz::lsp
