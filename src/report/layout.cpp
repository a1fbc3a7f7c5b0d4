#include "report/layout.h"

#include <algorithm>
#include <cctype>

namespace ruz {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool is_symbol_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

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

// Operands separated by commas outside parentheses.
std::size_t operand_count(std::string_view s) {
    s = trim(s.substr(0, s.find(';')));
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

}  // namespace

Layout lay_out(std::string_view text) {
    Layout layout;
    std::string_view label, section;
    int skipped = 0;  // depth of .if blocks
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t current = none;  // the entry the bytes go to
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = line.substr(0, line.find(';'));
        // A label: a symbol at the start of the line followed by ':'.
        if (!line.empty() && is_symbol_char(line[0])) {
            std::size_t n = 0;
            while (n < line.size() && is_symbol_char(line[n])) ++n;
            if (n < line.size() && line[n] == ':') {
                if (skipped == 0) {
                    label = line.substr(0, n);
                    layout.places.emplace_back(label, section);
                    current = none;
                }
                line.remove_prefix(n + 1);
            } else {
                continue;  // an equation or another line without a directive first
            }
        }
        line = trim(line);
        if (line.empty() || line[0] != '.') continue;
        std::size_t n = 1;
        while (n < line.size() && is_symbol_char(line[n])) ++n;
        const std::string_view directive = line.substr(0, n);
        const std::string_view operands = trim(line.substr(n));
        if (same_word(directive, ".if")) {
            ++skipped;
            continue;
        }
        if (same_word(directive, ".endif")) {
            if (skipped > 0) --skipped;
            continue;
        }
        if (skipped > 0) continue;
        if (same_word(directive, ".section")) {
            section = trim(operands.substr(0, operands.find(',')));
            current = none;
            continue;
        }
        std::uint64_t bytes = 0;
        if (same_word(directive, ".byte")) bytes = operand_count(operands);
        else if (same_word(directive, ".word")) bytes = 2 * operand_count(operands);
        else if (same_word(directive, ".addr")) bytes = 3 * operand_count(operands);
        else if (same_word(directive, ".lword")) bytes = 4 * operand_count(operands);
        else if (same_word(directive, ".blkb")) {
            if (!parse_number(operands, bytes)) {
                // An area reserved by a symbol's value: where it stands.
                std::size_t k = 0;
                while (k < operands.size() && is_symbol_char(operands[k])) ++k;
                if (k > 0) layout.places.emplace_back(operands.substr(0, k), section);
                continue;
            }
        } else {
            continue;
        }
        if (current == none) {
            current = layout.tables.size();
            layout.tables.push_back({label, section, 0});
        }
        layout.tables[current].bytes += bytes;
        layout.sections[section] += bytes;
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
