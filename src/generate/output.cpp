#include "generate/output.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "driver/diag.h"
#include "driver/options.h"

namespace ruz {

FilePtr create_output(const char* name) {
    // Emptied on opening: a run that is killed part-way leaves a visibly
    // short file, never new text followed by an old file's tail.
    FilePtr f(std::fopen(name, "w"));
    if (!f) emit_error(132, 1, 0, name);
    // Larger writes than the default buffer's. Each generator has one output
    // open at a time, so two buffers taken in turn are never shared.
    static char buffers[2][1 << 16];
    static int next_buffer = 0;
    std::setvbuf(f.get(), buffers[next_buffer], _IOFBF, sizeof buffers[0]);
    next_buffer ^= 1;
    return f;
}

namespace {

// The generated files use a handful of conversions ("%s", "%c", "%d",
// "%ld", "%lu", "%X", "%lX", "%lx", "%04X"); formatting them here instead of
// through vfprintf halves the cost of writing the largest configurations.
// A format with any other conversion goes to vfprintf unchanged.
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

struct LineBuffer {
    explicit LineBuffer(std::FILE* file) : f(file) {}  // `buf` needs no clearing
    std::FILE* f;
    char buf[512];
    std::size_t used = 0;
    void put(const char* s, std::size_t n) {
        if (used + n > sizeof buf) {
            flush();
            if (n > sizeof buf) {
                write_out(s, n);
                return;
            }
        }
        std::memcpy(buf + used, s, n);
        used += n;
    }
    void flush() {
        if (used) write_out(buf, used);
        used = 0;
    }
    void write_out(const char* s, std::size_t n) {
#ifdef __GLIBC__
        fwrite_unlocked(s, 1, n, f);  // one thread writes each file
#else
        std::fwrite(s, 1, n, f);
#endif
    }
};

// Digits of v in `base` written backwards into the end of tmp; returns the start.
char* digits(unsigned long v, unsigned base, bool upper, char* end) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        *--end = set[v % base];
        v /= base;
    } while (v != 0);
    return end;
}

void format_simple(std::FILE* f, const char* fmt, va_list ap) {
    LineBuffer lb(f);
    char tmp[32];
    char* const end = tmp + sizeof tmp;
    for (const char* p = fmt; *p;) {
        if (*p != '%') {
            const char* q = p;
            while (*q && *q != '%') ++q;
            lb.put(p, static_cast<std::size_t>(q - p));
            p = q;
            continue;
        }
        ++p;
        if (*p == '%') {
            lb.put("%", 1);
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
        lb.put(text, len);
    }
    lb.flush();
}

}  // namespace

void out(std::FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // Formats are literals: remember the verdict per format address.
    static const char* seen[64];
    static bool verdict[64];
    const std::size_t slot = (reinterpret_cast<std::uintptr_t>(fmt) >> 3) % 64;
    if (seen[slot] != fmt) {
        seen[slot] = fmt;
        verdict[slot] = simple_format(fmt);
    }
    if (verdict[slot]) format_simple(f, fmt, ap);
    else std::vfprintf(f, fmt, ap);
    va_end(ap);
}

void write_asm_header(std::FILE* f, bool blank_after_time) {
    const Timestamp& t = config_timestamp;
    if (options.banner_enabled) out(f, "; QX%s Configuration %s%s Output\n;\n", product_number, release, release_suffix);
    out(f, "; Source Configuration File Name : %s\n", current_file_name.c_str());
    if (options.banner_enabled) {
        out(f, "; Configuration Date : %d %d/%d\n", t.year + 1900, t.month + 1, t.day);
        out(f, blank_after_time ? "; Configuration Time : %d:%d:%d\n\n" : "; Configuration Time : %d:%d:%d\n",
            t.hour, t.minute, t.second);
    }
}

void write_c_header(std::FILE* f) {
    const Timestamp& t = config_timestamp;
    if (options.banner_enabled) out(f, "/*QX%s Configuration %s%s Output */\n/**/\n", product_number, release, release_suffix);
    out(f, "/*Source Configuration File Name : %s */\n", current_file_name.c_str());
    if (options.banner_enabled) {
        out(f, "/*Configuration Date : %d %d/%d */\n", t.year + 1900, t.month + 1, t.day);
        out(f, "/*Configuration Time : %d:%d:%d */\n", t.hour, t.minute, t.second);
    }
}

void decorate_in_place(std::string& s) {
    std::size_t n = s.size();
    if (n <= 2 || s.compare(n - 2, 2, "()") != 0) return;
    s.resize(n - 2);
    s.insert(s.begin(), '_');
}

std::string* decorate_entry_name(Word ref) {
    std::string* s = text_of(ref);
    if (s) decorate_in_place(*s);
    return s;
}

Word capacity(Kind k) {
    static constexpr int max_field[numbered_kind_count] = {
        maxf::max_task, maxf::max_flag, maxf::max_sem, maxf::max_mbx, maxf::max_mpf,
        maxf::max_mpl, maxf::max_cyh, maxf::max_alh, maxf::max_dtq, maxf::max_vdtq,
    };
    Word count = model.kind(k).count;
    Word max = model.maxdefine.values[max_field[numbered_index(k)]];
    return count > max ? count : max;
}

const char* txt(Word ref) {
    const char* s = text_or_null(ref);
    return s ? s : "";
}

}  // namespace ruz
