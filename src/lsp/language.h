// Completion and hover: the language as the program's own tables describe it
// (the keyword table, the field descriptors, the kinds) with the values of
// default.cfg; the language reference ruz950(5) is checked against the same
// tables.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/document.h"
#include "lsp/outline.h"

namespace ruz::lsp {

// What default.cfg gives each field: the first block of a kind, as written.
class DefaultValues {
public:
    DefaultValues() = default;
    explicit DefaultValues(std::string_view default_cfg);
    // The value text, "none" for an empty value ("field = ;"), "not given".
    std::string value(Kind kind, std::string_view word) const;
    // The value text ("" for an empty value), or nullopt when not given.
    std::optional<std::string> given(Kind kind, std::string_view word) const;

private:
    Outline outline_;
};

enum class ItemKind { block, field, word };

struct CompletionItem {
    std::string label;
    ItemKind kind = ItemKind::word;
    std::string detail;         // one line
    std::string documentation;  // Markdown
    std::string insert_text;    // "" when it is the label
    bool snippet = false;       // insert_text has tab stops ("${1:0}")
};

std::vector<CompletionItem> complete(std::string_view text, std::size_t offset, const Outline& outline,
                                     const DefaultValues& defaults);

// Markdown about the word at `offset`: a block or field keyword, a keyword
// value, the task a shared stack names, a number.
struct HoverText {
    std::string markdown;
    WordRange range;  // what it is about: a word, a register of a list, a whole value
};
std::optional<HoverText> hover(std::string_view text, std::size_t offset, const Outline& outline,
                               const DefaultValues& defaults);

// Where help is asked for: the text's outline, the block around the place
// (null outside any) and default.cfg. The limits that the checks apply
// through other fields are stated with those fields' values from here.
struct Scope {
    const Outline& outline;
    const Block* block;
    const DefaultValues& defaults;
};

// The texts themselves, by keyword.
std::string kind_documentation(Kind kind);
std::string field_documentation(const FieldKeyword& keyword, const Scope& scope);
// The value forms of a field keyword in a few words, within the limits the
// checks apply in `scope`.
std::string value_summary(const FieldKeyword& keyword, const Scope& scope);

}  // namespace ruz::lsp
