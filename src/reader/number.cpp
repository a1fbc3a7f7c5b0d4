#include "reader/number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ruz {

namespace {

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The longest leading floating-point literal of `text`, scaled and truncated
// towards zero, taken modulo 2^32 like any other number.
Word scaled_real(std::string_view text, double scale) {
    std::string copy(text);
    double v = std::strtod(copy.c_str(), nullptr) * scale;
    v = std::trunc(v);
    if (!(std::fabs(v) < 9.2e18)) return 0;  // beyond any 64-bit integer (or not a number)
    return static_cast<Word>(static_cast<long long>(v));
}

// The value of a digit of base 16 at most, in either case; -1 for no digit.
int digit_of(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

}  // namespace

NumberValue number_value(std::string_view text) {
    if (text.size() >= 4 && ends_with(text, "MHz")) {
        // A clock is a count of Hz in 32 bits; more is no clock the files can hold.
        const bool fits = std::trunc(std::strtod(std::string(text).c_str(), nullptr) * 1000000.0) < 4294967296.0;
        return {NumberKind::frequency, scaled_real(text, 1000000.0), !fits};
    }
    if (text.size() >= 3 && ends_with(text, "ms"))
        return {NumberKind::milliseconds, scaled_real(text.substr(0, text.size() - 2), 1000.0)};

    const char last = text.back();
    unsigned base = 10;
    std::size_t pos = 0;
    bool suffix = false;
    if (last == 'h' || last == 'H') {
        base = 16, suffix = true;
    } else if (last == 'o' || last == 'O') {
        base = 8, suffix = true;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16, pos = 2;
    } else if (text[0] == '0') {
        // A leading 0 always means octal. Octal digits followed by a binary
        // suffix (0101B) are neither: refused, with nothing read.
        if ((last == 'b' || last == 'B') && text.size() >= 2) {
            bool octal_only = true;
            for (std::size_t i = 1; i + 1 < text.size(); ++i) octal_only = octal_only && is_octal(text[i]);
            if (octal_only) return {NumberKind::number, 0, true};
        }
        base = 8, pos = 1;
    } else if (last == 'b' || last == 'B') {
        base = 2, suffix = true;
    }

    Word value = 0;
    for (; pos < text.size(); ++pos) {
        int d = digit_of(text[pos]);
        if (d < 0 || static_cast<unsigned>(d) >= base) break;
        value = value * base + static_cast<Word>(d);
    }
    if (suffix && pos + 1 == text.size()) ++pos;
    return {NumberKind::number, value, pos != text.size()};
}

}  // namespace ruz
