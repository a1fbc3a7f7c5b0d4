#include "driver/files.h"

#include <cerrno>
#include <cstdlib>

#include "driver/diag.h"
#include "driver/disk.h"
#include "driver/output_file.h"
#include "model/target.h"

namespace ruz {

int read_text_file(const std::string& path, std::string& text) { return disk().read_file(path, text); }

bool no_such_file(int error) { return error == ENOENT || error == ENOTDIR || error == EISDIR; }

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

namespace {

// The status of `path`; a failure other than a missing file is error 133
// with the path, fatal.
FileStatus status_of(const std::string& path) {
    FileStatus status;
    if (const int error = disk().stat(path, status); error != 0 && error != EACCES) emit_error(133, 1, 0, path);
    return status;
}

// Whether `a` and `b` are one existing file.
bool same_file(const std::string& a, const std::string& b) {
    const FileStatus x = status_of(a);
    if (x.kind == FileKind::missing) return false;
    const FileStatus y = status_of(b);
    return y.kind != FileKind::missing && x.device == y.device && x.inode == y.inode;
}

// With a place for the text, a file that can be read; without, one that is
// there and is no directory (a file that cannot be read is reported when it
// is read). A missing file, or one the user may not read, sends the search
// on; any other failure (a device error) is error 133 with the path, fatal,
// since going on would silently take another file or none.
bool take(const std::string& path, std::string* text) {
    int error;
    if (text) {
        error = read_text_file(path, *text);
    } else {
        FileStatus status;
        error = disk().stat(path, status);
        if (error == 0 && (status.kind == FileKind::missing || status.kind == FileKind::directory)) error = ENOENT;
    }
    if (error != 0 && !no_such_file(error) && error != EACCES) emit_error(133, 1, 0, path);
    return error == 0;
}

// Tries the entries of the list in `var` in order; `skip` passes over a
// copy that is there.
template <class Skip>
std::optional<std::string> search_list(const std::string& name, const char* var, std::string* text, Skip skip) {
    const char* value = std::getenv(var);
    if (value == nullptr) return std::nullopt;
    const std::string list = value;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(';', start);
        std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string path = join_library_path(entry, name);
        if (!skip(path) && take(path, text)) return path;
        if (end == std::string::npos) return std::nullopt;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> find_file(const std::string& name, const char* var, std::string* text) {
    if (var == nullptr) {
        if (!take(name, text)) return std::nullopt;
        return name;
    }
    return search_list(name, var, text, [](const std::string&) { return false; });
}

std::optional<std::string> find_template(const std::string& name, const char* var, std::string& text,
                                         bool& passed_over) {
    passed_over = false;
    return search_list(name, var, &text, [&](const std::string& path) {
        const bool own_output = same_file(path, name);
        passed_over = passed_over || own_output;
        return own_output;
    });
}

std::string read_version_file() {
    std::string text;
    if (!find_file("version", target::library_variable, &text)) {
        print_message("search path : %s \n", target::library_variable);
        emit_error(134, 1, 0);
    }
    return text;
}

void copy_file(const std::string& from, const std::string& to) {
    std::string text;
    if (read_text_file(from, text) != 0) emit_error(133, 1, 0, from);
    OutputFile out(to);
    out.put(text);
    out.commit();
}

}  // namespace ruz
