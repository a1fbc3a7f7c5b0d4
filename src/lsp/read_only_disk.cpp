/*
 * Gives the program a Disk that reads through real_disk() and refuses every write. Each path first
 * goes through resolve, which leaves absolute paths as they are and joins relative ones to the
 * document's directory; a relative path with no directory is reported missing. Reads of a file
 * named default.cfg go through a process-wide cache keyed by the resolved path. The cache hands
 * back the kept text while stat reports the same kind, device, inode, size and time of change.
 */
#include "lsp/read_only_disk.h"

#include <cerrno>
#include <map>

namespace ruz::lsp {

namespace {

// Only the last path component is compared, after "/" or "\", so "x/default.cfg" matches and
// "mydefault.cfg" does not.
bool is_default_configuration(const std::string& path) {
    static constexpr std::string_view name = "default.cfg";
    const std::size_t sep = path.find_last_of("/\\");
    return std::string_view(path).substr(sep == std::string::npos ? 0 : sep + 1) == name;
}

// The texts of the default.cfg files read, by the path they were read from.
struct Kept {
    FileStatus status;
    std::string text;
};
std::map<std::string, Kept>& kept_files() {
    // A function-local static: built on first use and shared by every ReadOnlyDisk in the process.
    static std::map<std::string, Kept> files;
    return files;
}

bool same_file(const FileStatus& a, const FileStatus& b) {
    return a.kind == b.kind && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

int read_default_configuration(const std::string& path, std::string& text) {
    FileStatus status;
    if (const int error = real_disk().stat(path, status); error != 0) return error;
    if (status.kind == FileKind::missing) return ENOENT;
    // The size is checked before reading only for a regular file; other kinds are read and then
    // checked by the length of their text.
    if (status.kind == FileKind::regular && status.size > max_default_configuration_size) return EFBIG;
    auto& files = kept_files();
    // A hit needs every stat field equal, so a file replaced by another of the same size and time
    // but a different inode is read again.
    if (auto it = files.find(path); it != files.end() && same_file(it->second.status, status)) {
        text = it->second.text;
        return 0;
    }
    if (const int error = real_disk().read_file(path, text); error != 0) return error;
    if (text.size() > max_default_configuration_size) return EFBIG;
    // Written while it was read: read again next time.
    if (real_disk().stat(path, status) != 0 || status.size != text.size()) {
        files.erase(path);
        return 0;
    }
    files[path] = Kept{status, text};
    return 0;
}

}  // namespace

bool is_absolute_path(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '/') return true;
#ifdef _WIN32
    if (path[0] == '\\') return true;
    // On Windows a ":" as the second character counts as absolute on its own, so "C:x" is not
    // joined to the directory.
    if (path.size() >= 2 && path[1] == ':') return true;
#endif
    return false;
}

std::optional<std::string> ReadOnlyDisk::resolve(const std::string& path) const {
    if (is_absolute_path(path)) return path;
    if (!directory_) return std::nullopt;
    // An empty directory means the process's own, so the name passes unchanged; otherwise a
    // separator is added only when the directory lacks one, e.g. "d" and "a.cfg" give "d/a.cfg".
    if (directory_->empty()) return path;
    const char last = directory_->back();
    return last == '/' || last == '\\' ? *directory_ + path : *directory_ + "/" + path;
}

int ReadOnlyDisk::read_file(const std::string& path, std::string& text) {
    const auto real = resolve(path);
    if (!real) return ENOENT;
    if (is_default_configuration(*real)) return read_default_configuration(*real, text);
    return real_disk().read_file(*real, text);
}
int ReadOnlyDisk::read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                            const ReadEnough* enough) {
    const auto real = resolve(path);
    if (!real) return ENOENT;
    return real_disk().read_into(*real, buffer, size, listed_regular, enough);
}
int ReadOnlyDisk::list_directory(const std::string& path, std::vector<DirEntry>& entries) {
    const auto real = resolve(path);
    if (!real) return ENOENT;
    return real_disk().list_directory(*real, entries);
}
int ReadOnlyDisk::stat(const std::string& path, FileStatus& status) {
    const auto real = resolve(path);
    // Unlike the other calls, stat answers an unresolvable name with 0 and a value-initialised
    // FileStatus rather than ENOENT.
    if (!real) {
        status = FileStatus{};
        return 0;
    }
    return real_disk().stat(*real, status);
}
int ReadOnlyDisk::read_link(const std::string& path, std::string& target) {
    const auto real = resolve(path);
    if (!real) return ENOENT;
    return real_disk().read_link(*real, target);
}

// Nothing is ever written.
int ReadOnlyDisk::create_temporary(const std::string&, unsigned, int&) { return EROFS; }
// Calls on names give EROFS; calls on handles give EBADF, since create_temporary never yields a
// handle.
int ReadOnlyDisk::check_writable(const std::string&) { return EROFS; }
int ReadOnlyDisk::write(int, const char*, std::size_t) { return EBADF; }
int ReadOnlyDisk::set_mode(int, unsigned) { return EBADF; }
int ReadOnlyDisk::set_owner(int, unsigned long long, unsigned long long) { return EBADF; }
int ReadOnlyDisk::sync(int) { return EBADF; }
int ReadOnlyDisk::close(int) { return EBADF; }
int ReadOnlyDisk::rename(const std::string&, const std::string&) { return EROFS; }
int ReadOnlyDisk::remove(const std::string&) { return EROFS; }

}  // namespace ruz::lsp
