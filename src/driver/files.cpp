#include "driver/files.h"

#include <cstdlib>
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
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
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

std::optional<std::string> find_file(const std::string& name, const char* var, FilePtr* stream) {
    if (var == nullptr) {
        FilePtr f = open_read(name);
        if (!f) return std::nullopt;
        if (stream) *stream = std::move(f);
        return name;
    }
    const char* value = std::getenv(var);
    if (value == nullptr) return std::nullopt;
    std::string list = value;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(';', start);
        std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string path = join_library_path(entry, name);
        FilePtr f = open_read(path);
        if (f) {
            if (stream) *stream = std::move(f);
            return path;
        }
        if (end == std::string::npos) return std::nullopt;
        start = end + 1;
    }
}

}  // namespace ruz
