/*
 * Writes the text of the generated kernel files. out() formats printf-style text into an
 * OutputFile. It first scans the format with simple_format. When every conversion is one of the
 * few it knows and there are at most max_conversions of them, format_simple writes the literal
 * stretches and the converted arguments straight through put(). Otherwise format_other lets
 * vsnprintf size and build the whole text. The header writers start each file with a comment
 * block, passing the configuration file name through comment_line_text, or through c_comment_text
 * when the block is read as a C comment.
 */
#include "generate/output.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/diag.h"
#include "base/run_options.h"
#include "model/kinds.h"

namespace ruz {

namespace {

// The generated files use a handful of conversions ("%s", "%c", "%d",
// "%ld", "%lu", "%X", "%lX", "%lx", "%04X"); formatting them here instead of
// through vsnprintf halves the cost of writing the largest configurations.
// A format with any other conversion, or with more conversions than a
// Conversion array holds, goes to vsnprintf unchanged.
struct Conversion {
    const char* at;    // the "%"
    const char* next;  // the first character after the conversion
    char conv;         // 's', 'c', 'd', 'u', 'x', 'X' or '%'
    bool is_long;
    bool four_digits;  // "%04X"
};
// A format with a seventeenth conversion is refused by simple_format before list is indexed, so it
// goes to format_other and list never overflows.
constexpr int max_conversions = 16;

// Finds the conversions of `fmt` and where its text ends; false when one of
// them is not among the simple ones. Each stretch of text is crossed once.
bool simple_format(const char* fmt, Conversion (&list)[max_conversions], int& count, const char*& end) {
    count = 0;
    const char* p = fmt;
    for (;;) {
        // strchr jumps straight to the next '%'. Literal text is not walked character by character
        // here, and format_simple later copies it in whole stretches.
        const char* percent = std::strchr(p, '%');
        if (percent == nullptr) {
            end = p + std::strlen(p);
            return true;
        }
        p = percent;
        if (count == max_conversions) return false;
        Conversion& c = list[count++];
        c.at = p++;
        c.is_long = false;
        c.four_digits = false;
        // Only the exact spelling "%04X" is taken. "%04x" or "%08X" reaches the switch with '0'
        // and is refused, so it goes to vsnprintf.
        if (p[0] == '0' && p[1] == '4' && p[2] == 'X') {
            c.four_digits = true;
            p += 2;
        } else if (*p == 'l') {
            c.is_long = true;
            ++p;
        }
        switch (*p) {
            // A "%%" takes no length or width, so "%l%" is refused.
            case '%':
                if (c.is_long || c.four_digits) return false;
                [[fallthrough]];
            case 's':
            case 'c':
            case 'd':
            case 'u':
            case 'x':
            case 'X': break;
            // A '%' at the very end of the format meets the terminating NUL here and is refused as
            // well.
            default: return false;
        }
        c.conv = *p++;
        // next lets format_simple copy the literal text up to the following conversion without
        // scanning it again.
        c.next = p;
    }
}

// Digits of v in `base` written backwards into the end of tmp; returns the start.
char* digits(unsigned long v, unsigned base, bool upper, char* end) {
    // Any base other than 10 is written as hexadecimal, four bits per digit. The callers pass only
    // 10 or 16.
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    if (base == 10) {
        // The do-while gives zero its single digit "0".
        do {
            *--end = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        return end;
    }
    do {
        *--end = set[v & 15];
        v >>= 4;
    } while (v != 0);
    return end;
}

void format_simple(OutputFile& f, const char* fmt, const Conversion* list, int count, const char* fmt_end,
                   va_list ap) {
    // 32 bytes hold the 20 decimal digits of a 64-bit unsigned long plus a minus sign.
    char tmp[32];
    char* const end = tmp + sizeof tmp;
    const char* p = fmt;
    for (int i = 0; i < count; ++i) {
        const Conversion& c = list[i];
        if (c.at != p) f.put(p, static_cast<std::size_t>(c.at - p));
        p = c.next;
        const char* text = tmp;
        std::size_t len = 0;
        switch (c.conv) {
            case '%':
                tmp[0] = '%';
                len = 1;
                break;
            case 's':
                text = va_arg(ap, const char*);
                // A null argument prints "(null)", so strlen is never given a null pointer.
                if (!text) text = "(null)";
                len = std::strlen(text);
                break;
            case 'c':
                tmp[0] = static_cast<char>(va_arg(ap, int));
                len = 1;
                break;
            case 'd': {
                long v = c.is_long ? va_arg(ap, long) : va_arg(ap, int);
                // The magnitude is taken in unsigned arithmetic, so even the most negative long
                // converts without signed overflow. For example, -5 gives 5, which is written as
                // "5", and then '-' is prepended to make "-5".
                unsigned long mag = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
                char* s = digits(mag, 10, false, end);
                if (v < 0) *--s = '-';
                text = s;
                len = static_cast<std::size_t>(end - s);
                break;
            }
            default: {  // u, x, X
                unsigned long v = c.is_long ? va_arg(ap, unsigned long) : va_arg(ap, unsigned int);
                char* s = digits(v, c.conv == 'u' ? 10 : 16, c.conv == 'X', end);
                // "%04X" pads with zeros up to four digits: 0xA is written as "A", then three
                // zeros make "000A". Longer values keep all their digits.
                if (c.four_digits)
                    while (end - s < 4) *--s = '0';
                text = s;
                len = static_cast<std::size_t>(end - s);
                break;
            }
        }
        f.put(text, len);
    }
    // Writes the text after the last conversion. A format with no conversion at all is copied
    // whole here.
    if (fmt_end != p) f.put(p, static_cast<std::size_t>(fmt_end - p));
}

void format_other(OutputFile& f, const char* fmt, va_list ap) {
    va_list again;
    // The sizing call to vsnprintf consumes ap, so the writing call needs its own copy.
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    // A length of zero, or a negative error result, writes nothing.
    if (n > 0) {
        std::vector<char> text(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        f.put(text.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
}

}  // namespace

void out(OutputFile& f, const char* fmt, ...) {
    Conversion list[max_conversions];
    int count = 0;
    const char* fmt_end = nullptr;
    va_list ap;
    va_start(ap, fmt);
    // list, count and fmt_end are complete only when simple_format returns true, so format_simple
    // runs only in that case.
    if (simple_format(fmt, list, count, fmt_end)) format_simple(f, fmt, list, count, fmt_end, ap);
    else format_other(f, fmt, ap);
    va_end(ap);
}

std::string comment_line_text(const std::string& text) {
    std::string safe;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL are escaped, and bytes from 0x80 up pass unchanged. For
        // example, a line feed (10) becomes "\012".
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            // A backslash, three octal digits and the NUL fit in escaped, because every escaped
            // byte is at most 0x7F.
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            safe += escaped;
        } else {
            safe += c;
        }
    }
    return safe;
}

std::string c_comment_text(const std::string& raw) {
    const std::string text = comment_line_text(raw);
    std::string safe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        safe += text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((text[i] == '*' && next == '/') || (text[i] == '/' && next == '*')) safe += '\\';
    }
    return safe;
}

void write_asm_header(OutputFile& f, bool blank_after_time, bool in_c_comment) {
    const Timestamp& t = config_timestamp;
    // With the banner off, only the file-name line is written, with no date or time.
    if (options.banner_enabled) out(f, "; QX%s Configuration %s%s Output\n;\n", product_number, release, release_suffix);
    const std::string name = in_c_comment ? c_comment_text(current_file_name) : comment_line_text(current_file_name);
    out(f, "; Source Configuration File Name : %s\n", name.c_str());
    if (options.banner_enabled) {
        // The stored year and month are offsets, so 1900 and 1 are added. The line reads the year,
        // then month/day, without padding.
        out(f, "; Configuration Date : %d %d/%d\n", t.year + 1900, t.month + 1, t.day);
        // The two variants differ only in their format, so the time values are passed once.
        out(f, blank_after_time ? "; Configuration Time : %d:%d:%d\n\n" : "; Configuration Time : %d:%d:%d\n",
            t.hour, t.minute, t.second);
    }
}

void write_c_header(OutputFile& f) {
    const Timestamp& t = config_timestamp;
    if (options.banner_enabled) out(f, "/*QX%s Configuration %s%s Output */\n/**/\n", product_number, release, release_suffix);
    // Unlike write_asm_header, the name here always goes through c_comment_text.
    out(f, "/*Source Configuration File Name : %s */\n", c_comment_text(current_file_name).c_str());
    if (options.banner_enabled) {
        out(f, "/*Configuration Date : %d %d/%d */\n", t.year + 1900, t.month + 1, t.day);
        out(f, "/*Configuration Time : %d:%d:%d */\n", t.hour, t.minute, t.second);
    }
}

const char* txt(Word ref) {
    const char* s = text_or_null(ref);
    // Callers can pass the result straight to a "%s" conversion without checking for null.
    return s ? s : "";
}

}  // namespace ruz
