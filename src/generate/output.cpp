#include "generate/output.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/diag.h"
#include "driver/options.h"

namespace ruz {

namespace {

#ifdef __GLIBC__
// An output is written over in place and cut to the length written when it
// is closed, rather than emptied when it is opened. The file ends the same,
// on every path that closes it, but emptying a file whose blocks are on disk
// costs the file system much more (freeing and discarding the blocks, and
// pushing the new text to disk at close) than the whole rest of a run
// spends on that file.
struct InPlace {
    int fd;
    std::uint64_t written;
};

ssize_t in_place_write(void* cookie, const char* buf, std::size_t n) {
    auto* c = static_cast<InPlace*>(cookie);
    std::size_t done = 0;
    while (done < n) {
        ssize_t w = ::write(c->fd, buf + done, n - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::size_t>(w);
    }
    c->written += done;
    return static_cast<ssize_t>(done);  // a short count marks the stream failed
}

int in_place_close(void* cookie) {
    auto* c = static_cast<InPlace*>(cookie);
    int status = 0;
    struct stat st {};
    if (::fstat(c->fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > c->written &&
        ::ftruncate(c->fd, static_cast<off_t>(c->written)) != 0)
        status = -1;
    if (::close(c->fd) != 0) status = -1;
    delete c;
    return status;
}

FilePtr open_output(const char* name) {
    int fd = ::open(name, O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return nullptr;
    auto* c = new InPlace{fd, 0};
    cookie_io_functions_t io{};
    io.write = in_place_write;
    io.close = in_place_close;
    FilePtr f(::fopencookie(c, "w", io));
    if (!f) {
        ::close(fd);
        delete c;
    }
    return f;
}
#else
FilePtr open_output(const char* name) { return FilePtr(std::fopen(name, "w")); }
#endif

}  // namespace

FilePtr create_output(const char* name) {
    FilePtr f = open_output(name);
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
