#include "lsp/language.h"

#include <algorithm>
#include <cstdio>

#include "lsp/document.h"
#include "model/kinds.h"
#include "model/target.h"
#include "model/fields.h"
#include "reader/number.h"

namespace ruz::lsp {

namespace {

// The field that a form of the keyword assigns; -1 when the form assigns none.
int assigned_field(const FormRule& rule) {
    return rule.effect == Effect::assign || rule.effect == Effect::user_assign ? rule.field : -1;
}

int first_assigned_field(const FieldKeyword& kw) {
    for (const FormRule& rule : kw.forms)
        if (int f = assigned_field(rule); f >= 0) return f;
    return -1;
}

std::string joined(std::span<const char* const> words, const char* last) {
    std::string s;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) s += i + 1 == words.size() ? last : ", ";
        s += words[i];
    }
    return s;
}

std::string register_words() {
    std::string s;
    for (const auto& r : target::registers) s += (s.empty() ? "" : ", ") + std::string(r.name);
    return s;
}

// What one value form accepts for the field it assigns.
std::string form_text(int form, const FieldDesc& d) {
    switch (form) {
        case form_number:
            if (d.check == Check::range)
                return d.lo == d.hi ? "the number " + std::to_string(d.lo)
                                    : "a number, " + std::to_string(d.lo) + " to " + std::to_string(d.hi);
            return "a number";
        case form_symbol:
            if (d.check == Check::keywords) return joined(d.keywords, " or ");
            if (d.check == Check::regset) return "a register list of " + register_words() + ", or NONE";
            if (d.check == Check::switches) return "pragma switch letters";
            return "a symbol";
        case form_symbols: return "symbols";
        case form_frequency: return "a frequency such as 20MHz";
        case form_ms: return "a time in ms such as 10ms";
        case form_time: return "a time a:b:c";
        case form_empty: return "nothing (`=` then `;`)";
        default: return "";
    }
}

// Whether leaving the field out of its block is an error.
bool required_field(const FieldKeyword& kw, int field) {
    if (kw.kind == Kind::interrupt_vector)  // the block's close requires these two
        return field == vecf::entry_address || field == vecf::os_int;
    return field_desc(kw.kind, field).user_required == 2;
}

std::string left_out(const FieldKeyword& kw, int field) {
    const KindInfo& info = kind_info(kw.kind);
    if (required_field(kw, field)) return "an error (" + std::to_string(info.missing_error) + ")";
    if (kw.kind == Kind::interrupt_vector) return "nothing";
    return field_desc(kw.kind, field).user_required == 1 ? "a warning" : "nothing";
}

// A block with its required fields, as a snippet after `head` ("task[${1}]"):
// one tab stop a value; "" when the kind requires none.
std::string block_snippet(Kind kind, const std::string& head, int first_stop) {
    std::string body;
    int stop = first_stop;
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        if (kw.kind != kind) continue;
        const int field = first_assigned_field(kw);
        if (field < 0 || !required_field(kw, field)) continue;
        body += "\t" + std::string(kw.word) + " = ${" + std::to_string(stop++) + "};\n";
    }
    return body.empty() ? "" : head + " {\n" + body + "};";
}

const FieldKeyword* field_keyword(Kind kind, std::string_view word) {
    auto m = find_keyword(word, kind);
    return m && !m->definition ? m->field : nullptr;
}

// The field statement around `offset` in `b`: its first word, and whether
// the place is after its "=".
struct StatementPlace {
    std::string_view word;
    bool after_equals = false;
};

StatementPlace statement_at(std::string_view text, const Block& b, std::size_t offset) {
    std::size_t start = offset;
    while (start > b.body_begin && text[start - 1] != ';' && text[start - 1] != '{') --start;
    const std::string_view part = text.substr(start, offset - start);
    StatementPlace place;
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) return place;
    place.after_equals = true;
    std::size_t w = 0;
    while (w < eq && !is_word_byte(part[w])) ++w;
    std::size_t e = w;
    while (e < eq && is_word_byte(part[e])) ++e;
    place.word = part.substr(w, e - w);
    return place;
}

}  // namespace

DefaultValues::DefaultValues(std::string_view default_cfg) : outline_(make_outline(default_cfg)) {}

std::string DefaultValues::value(Kind kind, std::string_view word) const {
    for (const Block& b : outline_.blocks) {
        if (b.kind != kind) continue;
        const Statement* s = b.find(word);
        if (!s || !s->has_value) return "not given";
        return s->value.empty() ? "none" : s->value;
    }
    return "not given";
}

std::string value_summary(const FieldKeyword& kw) {
    std::string s;
    for (int form = 0; form < form_count; ++form) {
        const int field = assigned_field(kw.forms[form]);
        if (field < 0) continue;
        s += (s.empty() ? "" : "; or ") + form_text(form, field_desc(kw.kind, field));
    }
    return s;
}

std::string kind_documentation(Kind kind) {
    const KindInfo& info = kind_info(kind);
    std::string s = "**" + std::string(info.keyword) + "**: ";
    if (is_numbered(kind))
        s += "one object per block, `" + std::string(info.keyword) + "[ID] { ... };` (the ID may be left out: `[]`).";
    else if (kind == Kind::interrupt_vector)
        s += "one interrupt vector per block, `interrupt_vector[number] { ... };`.";
    else
        s += "a single block, `" + std::string(info.keyword) + " { ... };`.";
    if (info.max_field >= 0)
        s += " How many there may be: `" + std::string(field_desc(Kind::maxdefine, info.max_field).name) + "`.";
    s += "\n\nFields:";
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        if (kw.kind == kind) s += " `" + std::string(kw.word) + "`";
    }
    return s;
}

std::string field_documentation(const FieldKeyword& kw, const DefaultValues& defaults) {
    const int field = first_assigned_field(kw);
    std::string s = "**" + std::string(kind_keyword(kw.kind)) + "." + kw.word + "**: " + value_summary(kw) + ".";
    s += "\n\ndefault.cfg: " + defaults.value(kw.kind, kw.word) + ". Left out: ";
    s += field >= 0 ? left_out(kw, field) : "nothing";
    s += ".";
    return s;
}

std::vector<CompletionItem> complete(std::string_view text, std::size_t offset, const Outline& outline,
                                     const DefaultValues& defaults) {
    std::vector<CompletionItem> items;
    if (offset > text.size()) offset = text.size();
    const Block* b = outline.block_at(offset);
    if (!b) {
        for (int k = 0; k < kind_count; ++k) {
            const Kind kind = static_cast<Kind>(k);
            // A single block already in the text is not offered again.
            if (!is_numbered(kind) && kind != Kind::interrupt_vector &&
                std::any_of(outline.blocks.begin(), outline.blocks.end(),
                            [&](const Block& other) { return other.kind == kind; }))
                continue;
            CompletionItem item{kind_keyword(kind), ItemKind::block, "", kind_documentation(kind), ""};
            if (is_numbered(kind)) {
                item.detail = std::string(kind_keyword(kind)) + "[ID] { ... };";
                item.insert_text = std::string(kind_keyword(kind)) + "[]";
            } else if (kind == Kind::interrupt_vector) {
                item.detail = "interrupt_vector[number] { ... };";
                // The empty form is an error for a vector: the first number the
                // text does not define yet, ready to be typed over.
                Word n = 0;
                for (bool taken = true; taken; ++n) {
                    taken = std::any_of(outline.blocks.begin(), outline.blocks.end(), [&](const Block& other) {
                        if (other.kind != Kind::interrupt_vector || !other.id) return false;
                        const NumberValue v = number_value(*other.id);
                        return !v.malformed && v.kind == NumberKind::number && v.value == n;
                    });
                    if (!taken) break;
                }
                item.insert_text = "interrupt_vector[${1:" + std::to_string(n) + "}]";
                item.snippet = true;
            } else {
                item.detail = std::string(kind_keyword(kind)) + " { ... };";
            }
            // The whole block with the fields it cannot do without.
            const std::string head = item.snippet ? item.insert_text
                                     : is_numbered(kind) ? std::string(kind_keyword(kind)) + "[${1}]"
                                                         : std::string(kind_keyword(kind));
            const std::string whole = block_snippet(kind, head, head.find("${1") != std::string::npos ? 2 : 1);
            items.push_back(std::move(item));
            if (!whole.empty()) {
                CompletionItem block{std::string(kind_keyword(kind)) + " { required fields }", ItemKind::block,
                                     "with the fields it requires", kind_documentation(kind), whole};
                block.snippet = true;
                items.push_back(std::move(block));
            }
        }
        return items;
    }
    const StatementPlace place = statement_at(text, *b, offset);
    if (!place.after_equals) {
        for (int i = 0; i < field_keyword_count(); ++i) {
            const FieldKeyword& kw = field_keyword_at(i);
            if (kw.kind != b->kind) continue;
            // A field the block already gives (elsewhere than where the
            // cursor is) is not offered again.
            if (std::any_of(b->statements.begin(), b->statements.end(), [&](const Statement& st) {
                    return st.keyword == &kw && (offset < st.begin || offset > st.end);
                }))
                continue;
            items.push_back({kw.word, ItemKind::field,
                             value_summary(kw) + " (default.cfg: " + defaults.value(kw.kind, kw.word) + ")",
                             field_documentation(kw, defaults), ""});
        }
        return items;
    }
    const FieldKeyword* kw = field_keyword(b->kind, place.word);
    if (!kw) return items;
    for (int form = 0; form < form_count; ++form) {
        const int field = assigned_field(kw->forms[form]);
        if (field < 0) continue;
        const FieldDesc& d = field_desc(kw->kind, field);
        if (form == form_symbol && d.check == Check::keywords)
            for (const char* w : d.keywords) items.push_back({w, ItemKind::word, d.name, "", ""});
        if ((form == form_symbol || form == form_symbols) && d.check == Check::regset) {
            for (const auto& r : target::registers) items.push_back({r.name, ItemKind::word, d.name, "", ""});
            items.push_back({"NONE", ItemKind::word, d.name, "", ""});
        }
        // A shared stack names the entry address of another task.
        if (kw->kind == Kind::task && field == taskf::common_stack)
            for (const Block& other : outline.blocks)
                if (other.kind == Kind::task && &other != b)
                    if (const Statement* entry = other.find("entry_address"); entry && !entry->value.empty())
                        items.push_back({entry->value, ItemKind::word, "the stack of this task", "", ""});
    }
    return items;
}

std::optional<std::string> hover(std::string_view text, std::size_t offset, const Outline& outline,
                                 const DefaultValues& defaults) {
    const WordRange w = word_at(text, offset);
    if (w.begin == w.end) return std::nullopt;
    const std::string_view word = text.substr(w.begin, w.end - w.begin);
    if (const Block* b = outline.block_at(offset))
        if (const FieldKeyword* kw = field_keyword(b->kind, word)) return field_documentation(*kw, defaults);
    if (auto m = find_keyword(word, std::nullopt); m && m->definition) return kind_documentation(m->kind);
    // A number in any form the reader takes: its value in decimal and hex.
    if (word[0] >= '0' && word[0] <= '9') {
        const NumberValue v = number_value(word);
        if (!v.malformed && v.kind == NumberKind::number) {
            char hex[32];
            std::snprintf(hex, sizeof hex, "%llXH", static_cast<unsigned long long>(v.value));
            return "`" + std::string(word) + "` = " + std::to_string(v.value) + " = `" +
                   (hex[0] >= 'A' ? "0" : "") + hex + "`";
        }
    }
    return std::nullopt;
}

}  // namespace ruz::lsp
