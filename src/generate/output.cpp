#include "generate/output.h"

#include <cstdarg>

#include "driver/diag.h"
#include "driver/options.h"

namespace ruz {

FilePtr create_output(const char* name) {
    // Emptied on opening: a run that is killed part-way leaves a visibly
    // short file, never new text followed by an old file's tail.
    FilePtr f(std::fopen(name, "w"));
    if (!f) emit_error(132, 1, 0, name);
    return f;
}

void out(std::FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(f, fmt, ap);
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
