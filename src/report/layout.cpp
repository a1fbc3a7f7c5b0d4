#include "report/layout.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ruz {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_symbol_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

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

// Operands separated by commas outside parentheses, in operands already cut
// at their comment and trimmed.
std::size_t operand_count(std::string_view s) {
    if (s.empty()) return 1;
    std::size_t n = 1;
    int depth = 0;
    for (char c : s) {
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth <= 0) ++n;
    }
    return n;
}

// The directives that matter here, by their lower-case text without the dot.
enum class Directive { other, if_, endif, section, byte, word, addr, lword, blkb };

Directive directive_of(std::string_view d) {
    char w[8];
    if (d.size() > sizeof w) return Directive::other;
    for (std::size_t i = 0; i < d.size(); ++i) w[i] = lower(d[i]);
    const std::string_view word(w, d.size());
    switch (word.size()) {
        case 2: return word == "if" ? Directive::if_ : Directive::other;
        case 4:
            if (word == "byte") return Directive::byte;
            if (word == "word") return Directive::word;
            if (word == "addr") return Directive::addr;
            if (word == "blkb") return Directive::blkb;
            return Directive::other;
        case 5:
            if (word == "endif") return Directive::endif;
            if (word == "lword") return Directive::lword;
            return Directive::other;
        case 7: return word == "section" ? Directive::section : Directive::other;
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
        if (const void* comment = std::memchr(q, ';', static_cast<std::size_t>(line_end - q)))
            line_end = static_cast<const char*>(comment);
        const std::string_view operands = trim(std::string_view(q, static_cast<std::size_t>(line_end - q)));
        if (directive == Directive::section) {
            section = trim(operands.substr(0, operands.find(',')));
            current = none;
            section_bytes = nullptr;
            continue;
        }
        std::uint64_t bytes = 0;
        switch (directive) {
            case Directive::byte: bytes = operand_count(operands); break;
            case Directive::word: bytes = 2 * operand_count(operands); break;
            case Directive::addr: bytes = 3 * operand_count(operands); break;
            case Directive::lword: bytes = 4 * operand_count(operands); break;
            default:  // .BLKB
                if (!parse_number(operands, bytes)) {
                    // An area reserved by a symbol's value: where it stands.
                    std::size_t k = 0;
                    while (k < operands.size() && is_symbol_char(operands[k])) ++k;
                    if (k > 0) layout.places.emplace_back(operands.substr(0, k), section);
                    continue;
                }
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
