#include "driver/files.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace ruz {

FilePtr open_read(const std::string& path) {
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return f;
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0 || S_ISDIR(st.st_mode)) f.reset();
    return f;
}

std::string read_all(std::FILE* f) {
    std::string text;
    // Room for the whole of a regular file at once: growing the text step by
    // step would copy it several times over.
    struct stat st {};
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
}

bool copy_file_data(int from, int to) {
#ifdef __linux__
    // The kernel copies from file to file where it can; otherwise, and from
    // wherever that stopped, the text passes through a buffer.
    for (;;) {
        ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 20, 0);
        if (n == 0) return true;
        if (n < 0) break;
    }
#endif
    std::unique_ptr<char[]> block(new char[1 << 16]);
    for (;;) {
        ssize_t n = ::read(from, block.get(), 1 << 16);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;  // a read error ends the text, as end of file would
        for (ssize_t at = 0; at < n;) {
            ssize_t w = ::write(to, block.get() + at, static_cast<std::size_t>(n - at));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            at += w;
        }
    }
}

std::string join_library_path(const std::string& dir, const std::string& name) {
#ifdef _WIN32
    std::string path = dir;
    if (path.empty() || path.find_last_of('\\') != path.size() - 1) path += '\\';
    path += name;
    if (path.compare(0, 12, "/cygdrive/c/") == 0) path.replace(0, 12, "c:/");
    return path;
#else
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
#endif
}

namespace {

// Tries the entries of the list in `var` in order; `skip` passes over a
// copy that opened.
template <class Skip>
std::optional<std::string> search_list(const std::string& name, const char* var, FilePtr* stream, Skip skip) {
    const char* value = std::getenv(var);
    if (value == nullptr) return std::nullopt;
    std::string list = value;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(';', start);
        std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string path = join_library_path(entry, name);
        FilePtr f = open_read(path);
        if (f && !skip(path)) {
            if (stream) *stream = std::move(f);
            return path;
        }
        if (end == std::string::npos) return std::nullopt;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> find_template(const std::string& name, const char* var, FilePtr* stream,
                                         bool& passed_over) {
    passed_over = false;
    return search_list(name, var, stream, [&](const std::string& path) {
        std::error_code ec;
        const bool own_output = std::filesystem::equivalent(path, name, ec) && !ec;
        passed_over = passed_over || own_output;
        return own_output;
    });
}

std::optional<std::string> find_file(const std::string& name, const char* var, FilePtr* stream) {
    if (var == nullptr) {
        FilePtr f = open_read(name);
        if (!f) return std::nullopt;
        if (stream) *stream = std::move(f);
        return name;
    }
    return search_list(name, var, stream, [](const std::string&) { return false; });
}

}  // namespace ruz
