#include "lsp/fixes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "lsp/document.h"
#include "model/fields.h"
#include "model/kinds.h"
#include "reader/keywords.h"
#include "reader/number.h"

namespace ruz::lsp {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

namespace {

constexpr std::size_t most_suggestions = 3;

// The accepted words nearest to `word`; none when even the nearest is
// further from it than half its length (and more than 2).
std::vector<std::string> nearest(std::string_view word, const std::vector<std::string>& accepted) {
    std::size_t best = std::max<std::size_t>(2, word.size() / 2) + 1;
    std::vector<std::string> out;
    for (const std::string& a : accepted) {
        if (a == word) continue;
        const std::size_t d = edit_distance(word, a);
        if (d < best) {
            best = d;
            out.clear();
        }
        if (d == best && out.size() < most_suggestions) out.push_back(a);
    }
    return out;
}

std::vector<QuickFix> replacements(std::string_view text, std::size_t begin, std::size_t end,
                                   const std::vector<std::string>& accepted) {
    std::vector<QuickFix> fixes;
    const std::string word(text.substr(begin, end - begin));
    for (const std::string& a : nearest(word, accepted))
        fixes.push_back({"Replace '" + word + "' with '" + a + "'", {begin, end, a}, fixes.empty()});
    return fixes;
}

std::vector<std::string> definition_keywords() {
    std::vector<std::string> out;
    for (int k = 0; k < kind_count; ++k) out.emplace_back(kind_keyword(static_cast<Kind>(k)));
    return out;
}

std::vector<std::string> field_keywords(Kind kind) {
    std::vector<std::string> out;
    for (int i = 0; i < field_keyword_count(); ++i)
        if (field_keyword_at(i).kind == kind) out.emplace_back(field_keyword_at(i).word);
    return out;
}

// The block whose text holds `offset`, from its keyword to its end.
const Block* block_around(const Outline& outline, std::size_t offset) {
    for (const Block& b : outline.blocks)
        if (offset >= b.begin && offset < b.end) return &b;
    return nullptr;
}

// A word the scanner did not take: the nearest keyword that can stand
// there, a field keyword of the block inside one, else a definition keyword.
std::vector<QuickFix> unknown_word(std::string_view text, const Message& m, const Outline& outline) {
    WordRange w{m.begin, m.end};
    if (w.end <= w.begin) w = word_at(text, m.begin);
    if (w.end <= w.begin) return {};
    const Block* b = outline.block_at(w.begin);
    return replacements(text, w.begin, w.end, b ? field_keywords(b->kind) : definition_keywords());
}

// A value word that is none of the words its field accepts.
std::vector<QuickFix> unknown_value(std::string_view text, const Message& m, const Outline& outline) {
    const WordRange w = m.end > m.begin ? WordRange{m.begin, m.end} : word_at(text, m.begin);
    if (w.end <= w.begin) return {};
    const Block* b = outline.block_at(w.begin);
    if (!b) return {};
    // The statement whose value the word stands in.
    const Statement* in = nullptr;
    for (const Statement& s : b->statements)
        if (s.has_value && s.value_begin <= w.begin) in = &s;
    const std::string word(text.substr(w.begin, w.end - w.begin));
    if (!in || !in->keyword || in->value != word) return {};
    const int field = in->keyword->forms[form_symbol].field;
    if (field < 0) return {};
    const FieldDesc& desc = field_desc(b->kind, field);
    if (desc.check != Check::keywords) return {};
    std::vector<std::string> accepted(desc.keywords.begin(), desc.keywords.end());
    if (std::find(accepted.begin(), accepted.end(), word) != accepted.end()) return {};
    return replacements(text, w.begin, w.end, accepted);
    return {};
}

std::optional<Kind> kind_of_message(const Message& m) {
    if (m.error)
        for (int k = 0; k < kind_count; ++k)
            if (kind_info(static_cast<Kind>(k)).missing_error == m.number) return static_cast<Kind>(k);
    std::size_t i = 0;
    while (i < m.text.size() && m.text[i] != '[') ++i;
    const std::string_view name = std::string_view(m.text).substr(0, i);
    for (int k = 0; k < kind_count; ++k)
        if (name == kind_keyword(static_cast<Kind>(k))) return static_cast<Kind>(k);
    return std::nullopt;
}

bool same_id(const std::optional<std::string>& written, std::string_view id) {
    if (!written || written->empty() || !std::isdigit(static_cast<unsigned char>((*written)[0]))) return false;
    const NumberValue v = number_value(*written);
    return !v.malformed && std::to_string(static_cast<long>(static_cast<int32_t>(v.value))) == id;
}

// "task[2].entry_address not defined" (and "... is not defined"): the
// field, with a value to begin with, at the end of the block.
std::vector<QuickFix> missing_field(std::string_view text, const Message& m, const Outline& outline,
                                    const DefaultValues& defaults) {
    const std::size_t open = m.text.find('['), close = m.text.find("].");
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    const std::size_t field_end = m.text.find(' ', close);
    if (field_end == std::string::npos || m.text.find("not defined", field_end) == std::string::npos) return {};
    const std::string id = m.text.substr(open + 1, close - open - 1);
    const std::string field = m.text.substr(close + 2, field_end - close - 2);
    const auto kind = kind_of_message(m);
    if (!kind) return {};
    const auto names = field_keywords(*kind);
    if (std::find(names.begin(), names.end(), field) == names.end()) return {};
    // The block the message stands on, else the one of that ID, else the
    // only one of the kind.
    const Block* block = block_around(outline, m.begin);
    if (block && (block->kind != *kind || block->body_begin == 0)) block = nullptr;
    const Block* only = nullptr;
    int count = 0;
    for (const Block& b : outline.blocks) {
        if (b.kind != *kind || b.body_begin == 0) continue;
        ++count;
        only = &b;
        if (!block && same_id(b.id, id)) block = &b;
    }
    if (!block && count == 1) block = only;
    if (!block || block->body_end >= text.size() || text[block->body_end] != '}') return {};
    if (block->find(field)) return {};

    std::string value = defaults.value(*kind, field);
    if (value == "none" || value == "not given") {
        const std::string object = std::string(kind_keyword(*kind)) + (id.empty() || id[0] == '-' ? "" : id);
        if (field == "name") value = "ID_" + object;
        else if (field == "entry_address") value = object + "()";
        else value = "0";
    }
    const std::string statement = field + " = " + value + ";";
    // "}" alone at its line's start: a line of its own before it.
    std::size_t line_start = block->body_end;
    while (line_start > 0 && (text[line_start - 1] == ' ' || text[line_start - 1] == '\t')) --line_start;
    TextEdit edit;
    if (line_start == 0 || text[line_start - 1] == '\n' || text[line_start - 1] == '\r') {
        edit = {line_start, line_start, "    " + statement + "\n"};
    } else {
        const bool space = text[block->body_end - 1] == ' ';
        edit = {block->body_end, block->body_end, (space ? "" : " ") + statement + " "};
    }
    return {{"Add " + field + " = " + value + ";", edit, true}};
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// Whether a "=" stands between the statement's start (the "{", ";" or "}"
// before `at`) and `at`.
bool inside_statement_value(std::string_view text, std::size_t at) {
    while (at > 0) {
        const char c = text[--at];
        if (c == '=') return true;
        if (c == ';' || c == '{' || c == '}') return false;
    }
    return false;
}

// The end of the last token before `at`, comments and line ends skipped.
std::size_t end_of_token_before(std::string_view text, std::size_t at) {
    for (;;) {
        while (at > 0 && (blank(text[at - 1]) || text[at - 1] == '\n' || text[at - 1] == '\r')) --at;
        // A comment on that line: the token before it.
        std::size_t line = at;
        while (line > 0 && text[line - 1] != '\n' && text[line - 1] != '\r') --line;
        const std::size_t comment = text.substr(line, at - line).find("//");
        if (comment == std::string_view::npos) return at;
        at = line + comment;
    }
}

// "syntax error" after a value whose ";" is missing: it goes right after
// the value, where the message stands or before the token it stands on.
std::vector<QuickFix> missing_semicolon(std::string_view text, const Message& m) {
    if (m.text != "syntax error") return {};
    std::size_t at = std::min(m.end, text.size());
    std::size_t after = at;
    while (after < text.size() && blank(text[after])) ++after;
    const bool line_ends = after >= text.size() || text[after] == '\n' || text[after] == '\r' || text[after] == '}' ||
                           text.substr(after, 2) == "//";
    if (!(m.end > m.begin && line_ends && text[at - 1] != ';' && inside_statement_value(text, m.begin))) {
        // The message stands on the token after the value.
        at = end_of_token_before(text, m.begin);
        if (at == 0 || text[at - 1] == ';' || text[at - 1] == '{' || text[at - 1] == '}' || text[at - 1] == '=' ||
            !inside_statement_value(text, at))
            return {};
    }
    return {{"Add the missing ';'", {at, at, ";"}, true}};
}

}  // namespace

std::vector<QuickFix> quick_fixes(std::string_view text, const Message& message, const DefaultValues& defaults) {
    const Outline outline = make_outline(text);
    if (message.error && message.number == 141 && message.text.rfind("unknown token", 0) == 0)
        return unknown_word(text, message, outline);
    if (message.error && message.number == 138) return missing_semicolon(text, message);
    if (message.text.find("not defined") != std::string::npos) return missing_field(text, message, outline, defaults);
    return unknown_value(text, message, outline);
}

}  // namespace ruz::lsp
