#include "reader/assign.h"

#include <bit>
#include <span>
#include <string>

#include "driver/diag.h"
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

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
        if (up(a[i]) != up(b[i])) return false;
    }
    return true;
}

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

// The value as the keyword checks print it: the text, or a number in signed decimal.
std::string value_text(FieldValue v) {
    if (v.is_text) {
        const char* t = text_or_null(v.word);
        return t ? t : "";
    }
    return std::to_string(static_cast<int32_t>(v.word));
}

}  // namespace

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
                emit_error(desc.error_number, 0, 0, desc.name, value.word);
                return;
            }
            *dest = value.word;
            return;
        case Check::keywords:
            if (value.is_text) {
                const std::string text = value_text(value);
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
                const std::string text = value_text(value);
                auto set = desc.check == Check::regset ? register_set(text) : switch_letters(text);
                if (set) {
                    *dest = *set;
                    return;
                }
            }
            break;
    }
    emit_error(desc.error_number, 0, 0, desc.name, value_text(value));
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
