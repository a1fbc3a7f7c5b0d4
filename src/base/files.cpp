#include "base/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/diag.h"
#include "base/disk.h"
#include "base/output_file.h"

namespace ruz {

int read_text_file(const std::string& path, std::string& text) {
    const int error = disk().read_file(path, text);
    refuse_too_large(error, path);
    return error;
}

void refuse_too_large(int error, const std::string& path) {
    if (error == input_too_large) emit_error(202, 1, 0, path);
}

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

// Tries the directories that `var` names in order; `skip` passes over a
// copy that is there.
template <class Skip>
std::optional<std::string> search_list(const std::string& name, const char* var, std::string* text, Skip skip) {
    for (const std::string& dir : search_directories(var)) {
        std::string path = join_library_path(dir, name);
        if (!skip(path) && take(path, text)) return path;
    }
    return std::nullopt;
}

#ifdef _WIN32
constexpr const char* path_separators = "\\/";
#else
constexpr const char* path_separators = "/";
#endif

// `path` without its last component; empty for a name without a directory
// (and for one in the root directory, which joining then names again).
std::string parent_of(const std::string& path) {
    const std::size_t sep = path.find_last_of(path_separators);
    return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

bool is_library_variable(const char* var) { return std::strcmp(var, library_variable) == 0; }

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

bool library_variable_set() {
    const char* value = std::getenv(library_variable);
    return value != nullptr && *value != '\0';
}

std::vector<std::string> installed_library_directories(const std::string& executable) {
    if (executable.empty()) return {};
    const std::string bin = parent_of(executable);
    return {join_library_path(bin, "lib950"),
            join_library_path(join_library_path(join_library_path(parent_of(bin), "share"), "ruz950"), "lib950")};
}

std::vector<std::string> search_directories(const char* var) {
    if (is_library_variable(var) && !library_variable_set()) return installed_library_directories(executable_path());
    std::vector<std::string> dirs;
    const char* value = std::getenv(var);
    if (value == nullptr) return dirs;
    const std::string list = value;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(';', start);
        dirs.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return dirs;
        start = end + 1;
    }
}

void print_search_path() {
    if (library_variable_set()) {
        print_message("search path : %s \n", library_variable);
        return;
    }
    std::string tried;
    for (const std::string& dir : search_directories(library_variable))
        tried += (tried.empty() ? ", " : ";") + dir;
    print_message("search path : %s (%s)%s \n", library_variable,
                  std::getenv(library_variable) ? "empty" : "not set", tried.c_str());
}

std::string read_version_file() {
    std::string text;
    if (!find_file("version", library_variable, &text)) {
        print_search_path();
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
