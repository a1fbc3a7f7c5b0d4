#include "report/layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace ruz {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Letters, digits and '_', by byte.
constexpr auto symbol_chars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();

bool is_symbol_char(char c) { return symbol_chars[static_cast<unsigned char>(c)]; }

// A number as the files write them: decimal, or hexadecimal ending in H.
bool parse_number(std::string_view s, std::uint64_t& value) {
    if (s.empty()) return false;
    const bool hex = s.back() == 'H' || s.back() == 'h';
    if (hex) s.remove_suffix(1);
    if (s.empty()) return false;
    value = 0;
    for (char c : s) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
        if (d < 0) return false;
        value = value * (hex ? 16 : 10) + static_cast<unsigned>(d);
    }
    return true;
}

// Operands separated by commas outside parentheses, from `p` to the end of
// the line or its comment; `end` is set to where they stop.
std::size_t operand_count(const char* p, const char* line_end, const char*& end) {
    std::size_t n = 1;
    int depth = 0;
    for (; p < line_end; ++p) {
        const char c = *p;
        if (c == ';') break;
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth <= 0) ++n;
    }
    end = p;
    return n;
}

// The directives that matter here, by their lower-case text without the dot.
enum class Directive { other, if_, endif, section, byte, word, addr, lword, blkb };

// Whether the symbol `d` spells the lower-case `word` in either case. For
// the bytes of a symbol, setting bit 5 lowers a letter and leaves a digit
// as it is, and turns '_' into no letter.
bool spells(const char* d, const char* word, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if ((d[i] | 0x20) != word[i]) return false;
    return true;
}

Directive directive_of(std::string_view d) {
    switch (d.size()) {
        case 2: return spells(d.data(), "if", 2) ? Directive::if_ : Directive::other;
        case 4:
            if (spells(d.data(), "byte", 4)) return Directive::byte;
            if (spells(d.data(), "word", 4)) return Directive::word;
            if (spells(d.data(), "addr", 4)) return Directive::addr;
            if (spells(d.data(), "blkb", 4)) return Directive::blkb;
            return Directive::other;
        case 5:
            if (spells(d.data(), "lword", 5)) return Directive::lword;
            if (spells(d.data(), "endif", 5)) return Directive::endif;
            return Directive::other;
        case 7: return spells(d.data(), "section", 7) ? Directive::section : Directive::other;
        default: return Directive::other;
    }
}

}  // namespace

Layout lay_out(std::string_view text) {
    Layout layout;
    std::string_view label, section;
    int skipped = 0;  // depth of .if blocks
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t current = none;  // the entry the bytes go to
    std::uint64_t* section_bytes = nullptr;  // the bytes of `section`, once it has some
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next < end) {
        const char* p = next;
        const char* line_end = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        next = line_end ? line_end + 1 : end;
        if (!line_end) line_end = end;
        // A comment (from ';' on) ends every symbol and directive below; the
        // operands are cut at it when they are read.
        // A label: a symbol at the start of the line followed by ':'.
        if (p < line_end && is_symbol_char(*p)) {
            const char* q = p;
            while (q < line_end && is_symbol_char(*q)) ++q;
            if (q == line_end || *q != ':') continue;  // an equation or another line without a directive first
            if (skipped == 0) {
                label = std::string_view(p, static_cast<std::size_t>(q - p));
                layout.places.emplace_back(label, section);
                current = none;
            }
            p = q + 1;
        }
        while (p < line_end && (*p == ' ' || *p == '\t')) ++p;
        if (p == line_end || *p != '.') continue;
        const char* q = p + 1;
        while (q < line_end && is_symbol_char(*q)) ++q;
        const Directive directive = directive_of(std::string_view(p + 1, static_cast<std::size_t>(q - p - 1)));
        if (directive == Directive::other) continue;
        if (directive == Directive::if_) {
            ++skipped;
            continue;
        }
        if (directive == Directive::endif) {
            if (skipped > 0) --skipped;
            continue;
        }
        if (skipped > 0) continue;
        std::uint64_t bytes = 0;
        switch (directive) {
            case Directive::byte:
            case Directive::word:
            case Directive::addr:
            case Directive::lword: {
                static constexpr unsigned size[] = {0, 0, 0, 0, 1, 2, 3, 4};
                bytes = size[static_cast<int>(directive)] * operand_count(q, line_end, line_end);
                break;
            }
            default: break;
        }
        if (const void* comment = bytes ? nullptr : std::memchr(q, ';', static_cast<std::size_t>(line_end - q)))
            line_end = static_cast<const char*>(comment);
        const std::string_view operands =
            bytes ? std::string_view() : trim(std::string_view(q, static_cast<std::size_t>(line_end - q)));
        if (directive == Directive::section) {
            section = trim(operands.substr(0, operands.find(',')));
            current = none;
            section_bytes = nullptr;
            continue;
        }
        if (directive == Directive::blkb && !parse_number(operands, bytes)) {
            // An area reserved by a symbol's value: where it stands.
            std::size_t k = 0;
            while (k < operands.size() && is_symbol_char(operands[k])) ++k;
            if (k > 0) layout.places.emplace_back(operands.substr(0, k), section);
            continue;
        }
        if (current == none) {
            current = layout.tables.size();
            layout.tables.push_back({label, section, 0});
        }
        layout.tables[current].bytes += bytes;
        if (!section_bytes) section_bytes = &layout.sections[section];
        *section_bytes += bytes;
        layout.total += bytes;
    }
    std::stable_sort(layout.places.begin(), layout.places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return layout;
}

std::string_view Layout::section_of(std::string_view symbol) const {
    const auto at = std::lower_bound(places.begin(), places.end(), symbol,
                                     [](const auto& place, std::string_view s) { return place.first < s; });
    return at != places.end() && at->first == symbol ? at->second : std::string_view();
}

}  // namespace ruz
