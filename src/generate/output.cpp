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
// A format with any other conversion goes to vsnprintf unchanged.
bool simple_format(const char* fmt) {
    for (const char* p = fmt; (p = std::strchr(p, '%')) != nullptr;) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        if (p[0] == '0' && p[1] == '4' && p[2] == 'X') {
            p += 3;
            continue;
        }
        if (*p == 'l') ++p;
        if (!std::strchr("scdXxu", *p) || *p == '\0') return false;
        ++p;
    }
    return true;
}

// Digits of v in `base` written backwards into the end of tmp; returns the start.
char* digits(unsigned long v, unsigned base, bool upper, char* end) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        *--end = set[v % base];
        v /= base;
    } while (v != 0);
    return end;
}

void format_simple(OutputFile& f, const char* fmt, va_list ap) {
    char tmp[32];
    char* const end = tmp + sizeof tmp;
    for (const char* p = fmt; *p;) {
        if (*p != '%') {
            const char* q = p;
            while (*q && *q != '%') ++q;
            f.put(p, static_cast<std::size_t>(q - p));
            p = q;
            continue;
        }
        ++p;
        if (*p == '%') {
            f.put("%", 1);
            ++p;
            continue;
        }
        std::size_t width = 0;
        if (p[0] == '0' && p[1] == '4') {
            width = 4;
            p += 2;
        }
        bool is_long = *p == 'l';
        if (is_long) ++p;
        const char conv = *p++;
        const char* text = tmp;
        std::size_t len = 0;
        switch (conv) {
            case 's':
                text = va_arg(ap, const char*);
                if (!text) text = "(null)";
                len = std::strlen(text);
                break;
            case 'c':
                tmp[0] = static_cast<char>(va_arg(ap, int));
                len = 1;
                break;
            case 'd': {
                long v = is_long ? va_arg(ap, long) : va_arg(ap, int);
                unsigned long mag = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
                char* s = digits(mag, 10, false, end);
                if (v < 0) *--s = '-';
                text = s;
                len = static_cast<std::size_t>(end - s);
                break;
            }
            default: {  // u, x, X
                unsigned long v = is_long ? va_arg(ap, unsigned long) : va_arg(ap, unsigned int);
                char* s = digits(v, conv == 'u' ? 10 : 16, conv == 'X', end);
                while (static_cast<std::size_t>(end - s) < width) *--s = '0';
                text = s;
                len = static_cast<std::size_t>(end - s);
                break;
            }
        }
        f.put(text, len);
    }
}

void format_other(OutputFile& f, const char* fmt, va_list ap) {
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    if (n > 0) {
        std::vector<char> text(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        f.put(text.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
}

}  // namespace

void out(OutputFile& f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    if (simple_format(fmt)) format_simple(f, fmt, ap);
    else format_other(f, fmt, ap);
    va_end(ap);
}

std::string comment_line_text(const std::string& text) {
    std::string safe;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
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
    if (options.banner_enabled) out(f, "; QX%s Configuration %s%s Output\n;\n", product_number, release, release_suffix);
    const std::string name = in_c_comment ? c_comment_text(current_file_name) : comment_line_text(current_file_name);
    out(f, "; Source Configuration File Name : %s\n", name.c_str());
    if (options.banner_enabled) {
        out(f, "; Configuration Date : %d %d/%d\n", t.year + 1900, t.month + 1, t.day);
        out(f, blank_after_time ? "; Configuration Time : %d:%d:%d\n\n" : "; Configuration Time : %d:%d:%d\n",
            t.hour, t.minute, t.second);
    }
}

void write_c_header(OutputFile& f) {
    const Timestamp& t = config_timestamp;
    if (options.banner_enabled) out(f, "/*QX%s Configuration %s%s Output */\n/**/\n", product_number, release, release_suffix);
    out(f, "/*Source Configuration File Name : %s */\n", c_comment_text(current_file_name).c_str());
    if (options.banner_enabled) {
        out(f, "/*Configuration Date : %d %d/%d */\n", t.year + 1900, t.month + 1, t.day);
        out(f, "/*Configuration Time : %d:%d:%d */\n", t.hour, t.minute, t.second);
    }
}

const char* txt(Word ref) {
    const char* s = text_or_null(ref);
    return s ? s : "";
}

}  // namespace ruz
