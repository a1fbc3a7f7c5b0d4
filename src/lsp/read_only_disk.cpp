#include "lsp/read_only_disk.h"

#include <cerrno>

namespace ruz::lsp {

bool is_absolute_path(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '/') return true;
#ifdef _WIN32
    if (path[0] == '\\') return true;
    if (path.size() >= 2 && path[1] == ':') return true;
#endif
    return false;
}

std::string ReadOnlyDisk::resolve(const std::string& path) const {
    if (directory_.empty() || is_absolute_path(path)) return path;
    const char last = directory_.back();
    return last == '/' || last == '\\' ? directory_ + path : directory_ + "/" + path;
}

int ReadOnlyDisk::read_file(const std::string& path, std::string& text) {
    return real_disk().read_file(resolve(path), text);
}
int ReadOnlyDisk::read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                            const ReadEnough* enough) {
    return real_disk().read_into(resolve(path), buffer, size, listed_regular, enough);
}
int ReadOnlyDisk::list_directory(const std::string& path, std::vector<DirEntry>& entries) {
    return real_disk().list_directory(resolve(path), entries);
}
int ReadOnlyDisk::stat(const std::string& path, FileStatus& status) {
    return real_disk().stat(resolve(path), status);
}
int ReadOnlyDisk::read_link(const std::string& path, std::string& target) {
    return real_disk().read_link(resolve(path), target);
}

// Nothing is ever written.
int ReadOnlyDisk::create_temporary(const std::string&, unsigned, int&) { return EROFS; }
int ReadOnlyDisk::check_writable(const std::string&) { return EROFS; }
int ReadOnlyDisk::write(int, const char*, std::size_t) { return EBADF; }
int ReadOnlyDisk::set_mode(int, unsigned) { return EBADF; }
int ReadOnlyDisk::set_owner(int, unsigned long long, unsigned long long) { return EBADF; }
int ReadOnlyDisk::sync(int) { return EBADF; }
int ReadOnlyDisk::close(int) { return EBADF; }
int ReadOnlyDisk::rename(const std::string&, const std::string&) { return EROFS; }
int ReadOnlyDisk::remove(const std::string&) { return EROFS; }

}  // namespace ruz::lsp
