#include "reader/keywords.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "model/fields.h"

namespace ruz {

namespace {

// Shorthands for the rows below, one per value form:
// number, symbol, symbols, frequency, ms, time, empty.
constexpr FormRule A(int field) { return {Effect::assign, static_cast<int8_t>(field)}; }
constexpr FormRule U(int field) { return {Effect::user_assign, static_cast<int8_t>(field)}; }
constexpr FormRule X{Effect::not_a_form};
constexpr FormRule R{Effect::reject};
constexpr FormRule IG{Effect::ignore};
constexpr FormRule NS{Effect::need_symbol};
constexpr FormRule NN{Effect::need_number};
constexpr FormRule RD{Effect::reject_default};

// A field that takes a number only.
constexpr FieldKeyword num(const char* w, Kind k, int f) { return {w, k, {A(f), X, X, X, X, X, X}}; }
// A field that takes a symbol only.
constexpr FieldKeyword sym(const char* w, Kind k, int f) { return {w, k, {X, A(f), X, X, X, X, X}}; }
// The name (or entry) of an object: user's file only, empty form needs a symbol.
constexpr FieldKeyword named(const char* w, Kind k, int f) { return {w, k, {X, U(f), X, X, X, X, NS}}; }
// A symbol whose empty form is a syntax error in the default file only.
constexpr FieldKeyword sym_rd(const char* w, Kind k, int f, FormRule number = X) {
    return {w, k, {number, A(f), X, X, X, X, RD}};
}
constexpr FieldKeyword maxd(const char* w, int f) { return {w, Kind::maxdefine, {A(f), X, X, X, X, X, NN}}; }

using K = Kind;

// Grouped by kind, each kind's field keywords in keyword-table order.
constexpr FieldKeyword fields[] = {
    num("stack_size", K::system, sysf::stack_size),
    num("priority", K::system, sysf::priority),
    {"system_IPL", K::system, {A(sysf::system_IPL), R, X, X, X, X, R}},
    {"message_pri", K::system, {A(sysf::message_pri), R, X, X, X, X, R}},
    {"timeout", K::system, {R, A(sysf::timeout), X, X, X, X, X}},
    {"tic_nume", K::system, {A(sysf::tic_nume), R, X, X, X, X, X}},
    {"tic_deno", K::system, {A(sysf::tic_deno), R, X, X, X, X, X}},
    {"task_pause", K::system, {A(sysf::task_pause), A(sysf::task_pause), X, X, X, X, X}},

    maxd("max_task", maxf::max_task),
    maxd("max_flag", maxf::max_flag),
    maxd("max_sem", maxf::max_sem),
    maxd("max_dtq", maxf::max_dtq),
    maxd("max_mpf", maxf::max_mpf),
    maxd("max_cyh", maxf::max_cyh),
    maxd("max_alh", maxf::max_alh),
    maxd("max_mpl", maxf::max_mpl),
    maxd("max_mbx", maxf::max_mbx),
    maxd("max_vdtq", maxf::max_vdtq),

    num("call_vector_55", K::chgvec, chgf::call_vector_55),
    num("call_vector_58", K::chgvec, chgf::call_vector_58),
    num("call_vector_59", K::chgvec, chgf::call_vector_59),
    num("call_vector_60", K::chgvec, chgf::call_vector_60),
    num("call_vector_61", K::chgvec, chgf::call_vector_61),
    num("call_vector_62", K::chgvec, chgf::call_vector_62),
    num("call_vector_63", K::chgvec, chgf::call_vector_63),

    {"mpu_clock", K::clock, {X, R, X, A(clkf::mpu_clock), X, X, X}},
    {"timer", K::clock, {R, A(clkf::timer), X, X, R, X, X}},
    {"IPL", K::clock, {A(clkf::IPL), X, X, X, R, X, X}},

    named("entry_address", K::task, taskf::entry_address),
    {"stack_size", K::task, {A(taskf::stack_size), A(taskf::common_stack), X, X, X, X, X}},
    num("priority", K::task, taskf::priority),
    {"context", K::task, {R, X, A(taskf::context), X, X, X, R}},
    sym_rd("initial_start", K::task, taskf::initial_start),
    named("name", K::task, taskf::name),
    sym_rd("stack_section", K::task, taskf::stack_section),
    num("exinf", K::task, taskf::exinf),

    named("name", K::flag, flagf::name),
    sym("wait_queue", K::flag, flagf::wait_queue),
    sym("wait_multi", K::flag, flagf::wait_multi),
    sym("clear_attribute", K::flag, flagf::clear_attribute),
    num("initial_pattern", K::flag, flagf::initial_pattern),

    named("name", K::semaphore, semf::name),
    num("initial_count", K::semaphore, semf::initial_count),
    num("max_count", K::semaphore, semf::max_count),
    sym("wait_queue", K::semaphore, semf::wait_queue),

    named("name", K::mailbox, mbxf::name),
    sym_rd("wait_queue", K::mailbox, mbxf::wait_queue, R),
    sym_rd("message_queue", K::mailbox, mbxf::message_queue),
    num("max_pri", K::mailbox, mbxf::max_pri),

    named("name", K::memorypool, mpff::name),
    num("num_block", K::memorypool, mpff::num_block),
    num("siz_block", K::memorypool, mpff::siz_block),
    sym_rd("section", K::memorypool, mpff::section, R),
    sym_rd("wait_queue", K::memorypool, mpff::wait_queue, R),

    {"max_memsize", K::variable_memorypool, {A(mplf::max_memsize), X, X, X, X, X, NN}},
    {"heap_size", K::variable_memorypool, {A(mplf::heap_size), X, X, X, X, X, NN}},
    {"mpl_section", K::variable_memorypool, {X, A(mplf::mpl_section), X, X, X, X, R}},
    named("name", K::variable_memorypool, mplf::name),

    num("interval_counter", K::cyclic_hand, cyhf::interval_counter),
    sym("start", K::cyclic_hand, cyhf::start),
    named("entry_address", K::cyclic_hand, cyhf::entry_address),
    named("name", K::cyclic_hand, cyhf::name),
    sym("phsatr", K::cyclic_hand, cyhf::phsatr),
    num("phs_counter", K::cyclic_hand, cyhf::phs_counter),
    num("exinf", K::cyclic_hand, cyhf::exinf),

    // A plain number is the one-part form of a time here.
    {"name", K::alarm_hand, {X, U(alhf::name), X, X, X, R, NS}},
    named("entry_address", K::alarm_hand, alhf::entry_address),
    num("exinf", K::alarm_hand, alhf::exinf),

    named("name", K::dataqueue, dtqf::name),
    num("buffer_size", K::dataqueue, dtqf::buffer_size),
    sym_rd("wait_queue", K::dataqueue, dtqf::wait_queue),

    named("name", K::vdataqueue, dtqf::name),
    num("buffer_size", K::vdataqueue, dtqf::buffer_size),
    sym_rd("wait_queue", K::vdataqueue, dtqf::wait_queue),

    {"entry_address", K::interrupt_vector, {X, A(vecf::entry_address), X, X, X, X, NS}},
    {"os_int", K::interrupt_vector, {X, U(vecf::os_int), X, X, X, X, NS}},
    {"pragma_switch", K::interrupt_vector, {R, U(vecf::pragma_switch), X, X, X, X, IG}},
};

constexpr int fields_size = sizeof fields / sizeof fields[0];
static_assert(fields_size + kind_count == 92, "the keyword table has 92 entries");

// No field statement sets a bit of a given mask that marks the record.
static_assert([] {
    for (const FieldKeyword& kw : fields) {
        for (const FormRule& rule : kw.forms) {
            const bool assigns = rule.effect == Effect::assign || rule.effect == Effect::user_assign;
            if (assigns && ((Word{1} << mask_field(kw.kind, rule.field)) & mark_bits(kw.kind)) != 0) return false;
        }
    }
    return true;
}());

// Every keyword word with what it means: the kind it opens, and its row in
// `fields` for each kind that has a field of that name (the first such row).
// One lookup finds a word, whatever the context: every word of a
// configuration file is looked up.
struct KeywordEntry {
    std::string_view word;
    int kind = -1;  // the kind a definition keyword opens
    std::array<const FieldKeyword*, kind_count> field{};
};

// An open-addressing table of the keywords, hashed on the length and three
// bytes of a word: a few instructions for a word, found or not, where a
// general hash reads every byte.
class KeywordIndex {
public:
    KeywordIndex() {
        for (int k = 0; k < kind_count; ++k) entry(kind_keyword(static_cast<Kind>(k))).kind = k;
        for (const FieldKeyword& f : fields) {
            const FieldKeyword*& row = entry(f.word).field[static_cast<int>(f.kind)];
            if (row == nullptr) row = &f;
        }
    }

    const KeywordEntry* find(std::string_view word) const {
        if (word.empty()) return nullptr;
        for (std::size_t i = slot(word);; i = (i + 1) % slots_.size()) {
            if (slots_[i] == 0) return nullptr;
            const KeywordEntry& e = entries_[slots_[i] - 1];
            if (e.word == word) return &e;
        }
    }

private:
    static std::size_t slot(std::string_view w) {
        const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(w[i])); };
        return (w.size() * 97 + byte(0) * 31 + byte(w.size() - 1) * 7 + byte(w.size() / 2) * 3) % 256;
    }
    KeywordEntry& entry(std::string_view word) {
        for (std::size_t i = slot(word);; i = (i + 1) % slots_.size()) {
            if (slots_[i] == 0) {
                entries_[used_].word = word;
                slots_[i] = static_cast<unsigned char>(++used_);
            }
            KeywordEntry& e = entries_[slots_[i] - 1];
            if (e.word == word) return e;
        }
    }
    // Each distinct word once (at most one per row of the tables); the
    // slots hold an entry's position + 1, 0 when free.
    std::array<KeywordEntry, kind_count + fields_size> entries_{};
    std::size_t used_ = 0;
    std::array<unsigned char, 256> slots_{};
};

const KeywordIndex& keyword_index() {
    static const KeywordIndex index;
    return index;
}

}  // namespace

std::optional<KeywordMatch> find_keyword(std::string_view word, std::optional<Kind> context) {
    const KeywordEntry* e = keyword_index().find(word);
    if (e == nullptr) return std::nullopt;
    if (e->kind >= 0) return KeywordMatch{true, static_cast<Kind>(e->kind), nullptr};
    if (!context) return std::nullopt;
    if (const FieldKeyword* f = e->field[static_cast<int>(*context)]) return KeywordMatch{false, *context, f};
    return std::nullopt;
}

int field_keyword_count() { return fields_size; }
const FieldKeyword& field_keyword_at(int i) { return fields[i]; }

}  // namespace ruz
