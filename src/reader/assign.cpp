#include "reader/assign.h"

#include <bit>
#include <span>
#include <string>

#include "base/diag.h"
#include "model/target.h"

namespace ruz {

namespace {

// Where Assign field writes: the value, its source line and the given mask
// (a 32-bit mask for blocks and definitions, 8 bits for vectors).
struct Target {
    Word* value;
    Word* line;
    Word* mask = nullptr;
    uint8_t* vector_mask = nullptr;

    bool has(Word bit) const { return mask ? (*mask & bit) != 0 : (*vector_mask & bit) != 0; }
    void set(Word bit) const {
        if (mask) *mask |= bit;
        else *vector_mask = static_cast<uint8_t>(*vector_mask | bit);
    }
};

Target target_of(Kind kind, int field) {
    if (kind == Kind::interrupt_vector) {
        VectorDef& v = model.working_vector;
        Word* value = field == vecf::entry_address ? &v.entry_address
                      : field == vecf::os_int      ? &v.os_int
                                                   : &v.pragma_switch;
        return {value, &v.lines[field], nullptr, &v.given};
    }
    if (is_numbered(kind)) {
        ObjectDef& d = model.kind(kind).working;
        return {&d.fields[field], &d.lines[field], &d.given};
    }
    FixedBlock& b = model.fixed(kind);
    return {&b.values[field], &b.lines[field], &b.given};
}

using target::same_ignoring_case;

// Names of `width` letters each, one separator character between two
// names; each name found in `rows` sets its row's bit. Blanks and tabs do not count.
template <class Row>
std::optional<Word> name_set(std::string_view text, std::size_t width, std::span<const Row> rows) {
    std::string copy;
    for (char c : text)
        if (c != ' ' && c != '\t') copy += c;
    if (copy.size() > 23) return std::nullopt;
    if (same_ignoring_case(copy, "NONE")) return 0;
    if ((copy.size() + 1) % (width + 1) != 0) return std::nullopt;
    std::size_t n = (copy.size() + 1) / (width + 1);
    Word set = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view name = std::string_view(copy).substr(i * (width + 1), width);
        for (const Row& row : rows)
            if (same_ignoring_case(name, row.name)) set |= row.bit;
    }
    if (static_cast<std::size_t>(std::popcount(set)) != n) return std::nullopt;
    return set;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits and "_" only, not starting with a digit.
bool identifier_characters(std::string_view text) {
    if (text.empty() || is_digit(text[0])) return false;
    for (char c : text)
        if (!(is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// The keywords of C99, which no identifier may spell.
bool is_c_keyword(std::string_view text) {
    static constexpr std::string_view keywords[] = {
        "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
        "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
        "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
        "volatile", "while", "_Bool", "_Complex", "_Imaginary",
    };
    // Each keyword is 2 to 10 characters long and starts with a small letter or "_".
    if (text.size() < 2 || text.size() > 10 || !((text[0] >= 'a' && text[0] <= 'z') || text[0] == '_')) return false;
    for (std::string_view k : keywords)
        if (text == k) return true;
    return false;
}

bool is_c_identifier(std::string_view text) { return identifier_characters(text) && !is_c_keyword(text); }

// The value as the checks print it: the text, a number as the file writes
// it, or else (a value not read from a file) in signed decimal.
std::string value_text(FieldValue v) {
    if (v.is_text) {
        const char* t = text_or_null(v.word);
        return t ? t : "";
    }
    if (!v.written.empty()) return std::string(v.written);
    return std::to_string(static_cast<int32_t>(v.word));
}

// The text of a text value, without a copy; "" for the null text.
std::string_view text_view(FieldValue v) {
    const std::string* t = text_of(v.word);
    return t ? std::string_view(*t) : std::string_view();
}

}  // namespace

bool is_object_name(std::string_view text) { return is_c_identifier(text); }

bool is_entry_address(std::string_view text) {
    if (text.size() > 2 && text.substr(text.size() - 2) == "()") return is_c_identifier(text.substr(0, text.size() - 2));
    // A symbol: kernel_id.h declares it under its C name, the symbol
    // without one leading "_", which must be an identifier of C.
    if (!identifier_characters(text)) return false;
    if (text[0] == '_') text.remove_prefix(1);
    return is_c_identifier(text);
}

std::optional<Word> register_set(std::string_view text) {
    return name_set(text, 2, std::span<const target::Register>(target::registers));
}

std::optional<Word> switch_letters(std::string_view text) {
    return name_set(text, 1, std::span<const target::PragmaSwitch>(target::pragma_switches));
}

void check_and_store(Word* dest, const FieldDesc& desc, FieldValue value) {
    switch (desc.check) {
        case Check::none:
        case Check::any: *dest = value.word; return;
        case Check::range:
            if (value.word < desc.lo || value.word > desc.hi) {
                emit_error(desc.error_number, 0, 0, desc.name, shown_word(value_text(value)));
                return;
            }
            *dest = value.word;
            return;
        case Check::keywords:
            if (value.is_text) {
                const std::string_view text = text_view(value);
                for (std::size_t i = 0; i < desc.keywords.size(); ++i) {
                    if (text == desc.keywords[i]) {
                        *dest = desc.codes.empty() ? value.word : static_cast<Word>(desc.codes[i]);
                        return;
                    }
                }
            }
            break;
        case Check::regset:
        case Check::switches:
            if (value.is_text) {
                const std::string_view text = text_view(value);
                auto set = desc.check == Check::regset ? register_set(text) : switch_letters(text);
                if (set) {
                    *dest = *set;
                    return;
                }
            }
            break;
        case Check::name:
        case Check::entry:
            if (value.is_text) {
                const std::string_view text = text_view(value);
                if (desc.check == Check::name ? is_object_name(text) : is_entry_address(text)) {
                    *dest = value.word;
                    return;
                }
            }
            break;
    }
    emit_error(desc.error_number, 0, 0, desc.name, shown_word(value_text(value)));
}

void assign_field(Kind kind, int field, FieldValue value) {
    const FieldDesc& desc = field_desc(kind, field);
    const bool task = kind == Kind::task;
    const Word bit = Word{1} << mask_field(kind, field);
    Target t = target_of(kind, field);

    if (t.has(bit)) {
        emit_warning(1, 0, desc.name);
    } else {
        check_and_store(t.value, desc, value);
        t.set(bit);
        if (task) {
            KindState& ks = model.kind(Kind::task);
            if (field == taskf::stack_size && ks.kind_default.fields[taskf::common_stack] != 0)
                ks.working.fields[taskf::common_stack] = 0;
            if (field == taskf::common_stack) ks.working.fields[taskf::stack_size] = 0;
        }
    }
    if (!model.default_mode) *t.line = current_line;
}

}  // namespace ruz
