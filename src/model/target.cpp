/*
 * Implements the lookups over target.h's chip tables: context save size, timer rows,
 * case-insensitive name tests, timer start registers and service call vectors. Register names and
 * assembler words go into function-local static WordsInAnyCase sets, built on first use, which
 * compare upper-cased text with views of the table literals.
 */
#include "model/target.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>

namespace ruz::target {

static_assert(std::tuple_size_v<decltype(Model::vectors)> == vector_table_size);

// Context 129 (FB and R0) gives 4 + 2 = 6 bytes; bits with no register add nothing.
Word context_save_size(Word context) {
    Word size = 0;
    for (const Register& r : registers)
        if (context & r.bit) size += r.bytes_saved;
    return size;
}

// A code absent from timers, such as 3, gets a row with an empty name, vector 0 and no_register
// for all three registers.
const Timer& timer_of(Word code) {
    static constexpr Timer none{"", 0, 0, no_register, no_register, no_register};
    for (const Timer& t : timers)
        if (t.code == code) return t;
    return none;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i])) return false;
    return true;
}

namespace {

// A set of short upper-case words looked up in any case; a text longer than
// the longest word is none of them.
class WordsInAnyCase {
public:
    static constexpr std::size_t limit = 16;
    template <class... Lists>
    explicit WordsInAnyCase(const Lists&... lists) {
        (add(lists), ...);
    }
    // add refuses words of limit characters or more, so longest_ is below limit and the size test
    // keeps the loop inside `upper`.
    bool contains(std::string_view text) const {
        if (text.size() > longest_) return false;
        char upper[limit];
        for (std::size_t i = 0; i < text.size(); ++i) {
            upper[i] = (text[i] >= 'a' && text[i] <= 'z') ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
            // A character that no word has ("_" in most names) ends the search.
            if (!in_words_[static_cast<unsigned char>(upper[i])]) return false;
        }
        return words_.count(std::string_view(upper, text.size())) != 0;
    }

private:
    template <class List>
    void add(const List& list) {
        for (const auto& entry : list) {
            std::string_view word;
            if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, Register>) word = entry.name;
            else word = entry;
            // The check runs while the static set is being built, on the first lookup.
            if (word.size() >= limit) throw std::logic_error("word too long for WordsInAnyCase");
            longest_ = std::max(longest_, word.size());
            for (const char c : word) in_words_[static_cast<unsigned char>(c)] = true;
            words_.insert(word);
        }
    }
    std::size_t longest_ = 0;
    std::array<bool, 256> in_words_{};
    // Views into the tables' string literals, which last for the whole program.
    std::unordered_set<std::string_view> words_;
};

}  // namespace

bool is_register_name(std::string_view text) {
    static const WordsInAnyCase words(registers, other_registers);
    return words.contains(text);
}

bool has_reserved_form(std::string_view text) {
    return text.starts_with("__") || (text.size() >= 2 && text[0] == '_' && text[1] >= 'A' && text[1] <= 'Z');
}

bool is_assembler_word(std::string_view text) {
    static const WordsInAnyCase words(assembler_words);
    return words.contains(text);
}

// Code 8 (A3) gives register 0x340 and bit 7; code 256 (B3) gives 0x300 and 256 / 8 - 1 = 31.
Word timer_start_register(Word code) { return code < 256 ? 0x340 : 0x300; }
Word timer_start_bit(Word code) { return code < 256 ? code - 1 : code / 8 - 1; }

// The configured value is read as signed: -1 keeps call_vector_63 on vector 63, while 40 moves it
// to 40.
Word service_vector(const ServiceCall& call) {
    const Word configured = model.chgvec.values[static_cast<std::size_t>(call.field)];
    return keeps_kernel_vector(configured) ? call.kernel_vector : configured;
}

Word service_vector(int field) {
    for (const ServiceCall& call : service_calls)
        if (call.field == field) return service_vector(call);
    // A field that no service call uses gives 0.
    return 0;
}

}  // namespace ruz::target
