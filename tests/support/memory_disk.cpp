/*
 * Keeps a whole file system in two sorted containers: files_ maps absolute paths to text and mode,
 * and directories_ holds the absolute path of each directory. The Disk calls are answered from
 * them with errno values. Each path-taking MemoryDisk method first passes its path through
 * absolute(), so relative and absolute spellings of one file meet at the same key. Handles come
 * from create_temporary, map to a path in open_, and serve write, set_mode and sync until close
 * drops them. FaultyDisk wraps any Disk, counts and logs each call, and replaces the result of the
 * one call numbered fail_at with its chosen error.
 */
#include "memory_disk.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

namespace ruz::test {

namespace {

// Expects an absolute path; "/a" and "/" both give "/", and "/a/b" gives "/a".
std::string parent_of(const std::string& abs) {
    std::size_t slash = abs.rfind('/');
    return slash == 0 ? "/" : abs.substr(0, slash);
}

}  // namespace

MemoryDisk::MemoryDisk(std::string cwd) {
    // Set first so that a relative `cwd` is resolved from the root.
    cwd_ = "/";
    cwd_ = absolute(cwd);
    // The root is in the set before any other directory, so add_directory's climb stops at it.
    directories_.insert("/");
    add_directory(cwd_);
}

// Example with cwd_ "/work": "x.c" becomes "/work/x.c", and "../a/./b//c" becomes "/a/b/c".
std::string MemoryDisk::absolute(const std::string& path) const {
    // A plain name in the current directory, the most common path.
    if (!path.empty() && path != "." && path != ".." && path.find_first_of("/\\") == std::string::npos) {
        std::string abs;
        abs.reserve(cwd_.size() + 1 + path.size());
        abs = cwd_;
        if (abs != "/") abs += '/';
        return abs.append(path);
    }
    // With cwd_ "/" this joins to "//x"; the loop below drops the empty part between the two
    // slashes.
    std::string full = !path.empty() && path[0] == '/' ? path : cwd_ + "/" + path;
#ifdef _WIN32
    std::replace(full.begin(), full.end(), '\\', '/');  // the program's Windows build joins with "\\"
#endif
    // The parts between slashes, without empty ones and "."; ".." takes the
    // part before it away.
    std::string abs;
    abs.reserve(full.size());
    for (std::size_t at = 0; at < full.size();) {
        std::size_t end = full.find('/', at);
        if (end == std::string::npos) end = full.size();
        const std::string_view part(full.data() + at, end - at);
        if (part == "..") {
            // ".." cuts back to the last slash, so "/a/b" becomes "/a". At the root, "/a" is cut
            // to "" and ".." on "" stays "", so ".." never climbs above "/".
            abs.resize(abs.empty() ? 0 : abs.rfind('/'));
        } else if (!part.empty() && part != ".") {
            abs += '/';
            abs += part;
        }
        at = end + 1;
    }
    // Only a path that reduces to nothing, such as "/" or "/..", is given back as the root.
    return abs.empty() ? "/" : abs;
}

bool MemoryDisk::parent_exists(const std::string& abs) const { return directories_.count(parent_of(abs)) != 0; }

// Inserts the path and then each parent, stopping at the first one already present. This relies on
// every known directory already having all its ancestors in the set. Example: with "/" and "/work"
// known, "/work/a/b" adds "/work/a/b" and "/work/a".
void MemoryDisk::add_directory(const std::string& path) {
    std::string abs = absolute(path);
    while (abs != "/" && directories_.insert(abs).second) abs = parent_of(abs);
}

void MemoryDisk::add_file(const std::string& path, const std::string& text, unsigned mode) {
    const std::string abs = absolute(path);
    // Missing parent directories are created, and an existing file at the path is replaced with
    // the new text and mode.
    add_directory(parent_of(abs));
    files_[abs] = File{text, mode};
}

void MemoryDisk::add_tree(const std::string& from, const std::string& to) {
    // Only the top level of `from` is copied, and only regular files; subdirectories and other
    // entries are passed over.
    for (const auto& e : std::filesystem::directory_iterator(from)) {
        if (!e.is_regular_file()) continue;
        // Read in binary mode so the bytes arrive unchanged, line endings included.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        add_file(to + "/" + e.path().filename().string(), text.str());
    }
}

bool MemoryDisk::has_file(const std::string& path) const { return files_.count(absolute(path)) != 0; }

std::string MemoryDisk::text(const std::string& path) const {
    auto it = files_.find(absolute(path));
    return it == files_.end() ? std::string() : it->second.text;
}

unsigned MemoryDisk::mode(const std::string& path) const {
    auto it = files_.find(absolute(path));
    return it == files_.end() ? 0 : it->second.mode;
}

std::vector<std::string> MemoryDisk::names_in(const std::string& dir) const {
    const std::string abs = absolute(dir);
    // The root already ends in a slash, so it is not doubled.
    const std::string prefix = abs == "/" ? abs : abs + "/";
    std::vector<std::string> names;
    // The paths under the directory follow its prefix in both sorted sets;
    // the names directly in it have no further slash.
    auto take = [&](const std::string& path) {
        // Example for "/work": "/work/a.c" and "/work/sub" are taken, while "/work/sub/x.h" has a
        // further slash and is not. The entry for the directory itself is shorter than the prefix
        // and is never taken.
        if (path.size() > prefix.size() && path.find('/', prefix.size()) == std::string::npos)
            names.push_back(path.substr(prefix.size()));
    };
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it)
        take(it->first);
    for (auto it = directories_.lower_bound(prefix); it != directories_.end() && it->starts_with(prefix); ++it)
        take(*it);
    std::sort(names.begin(), names.end());
    return names;
}

int MemoryDisk::read_file(const std::string& path, std::string& text) {
    const std::string abs = absolute(path);
    // A directory is reported as EISDIR before the file map is looked at.
    if (directories_.count(abs)) return EISDIR;
    auto it = files_.find(abs);
    if (it == files_.end()) return ENOENT;
    text = it->second.text;
    return 0;
}

int MemoryDisk::list_directory(const std::string& path, std::vector<DirEntry>& entries) {
    const std::string abs = absolute(path);
    // On failure `entries` is left as the caller passed it; it is cleared only on success.
    if (!directories_.count(abs)) return files_.count(abs) ? ENOTDIR : ENOENT;
    entries.clear();
    const std::string prefix = abs == "/" ? abs : abs + "/";
    for (const std::string& name : names_in(abs))
        entries.push_back({name, directories_.count(prefix + name) ? FileKind::directory : FileKind::regular});
    return 0;
}

int MemoryDisk::stat(const std::string& path, FileStatus& status) {
    const std::string abs = absolute(path);
    // Fields not set below keep the values of a default FileStatus.
    status = FileStatus{};
    status.device = 1;
    // A hash of the absolute path, so each spelling of one path gives the same inode.
    status.inode = std::hash<std::string>{}(abs);
    if (directories_.count(abs)) {
        status.kind = FileKind::directory;
        status.mode = 0755;
    } else if (auto it = files_.find(abs); it != files_.end()) {
        status.kind = FileKind::regular;
        status.mode = it->second.mode;
    }
    return 0;
}

int MemoryDisk::read_link(const std::string& path, std::string&) {
    const std::string abs = absolute(path);
    // No links are modelled, so an existing entry answers EINVAL, as a path that is not a link
    // would.
    return files_.count(abs) || directories_.count(abs) ? EINVAL : ENOENT;
}

int MemoryDisk::create_temporary(const std::string& path, unsigned mode, int& handle) {
    const std::string abs = absolute(path);
    // A directory at the path counts as existing too.
    if (files_.count(abs) || directories_.count(abs)) return EEXIST;
    if (!parent_exists(abs)) return ENOENT;
    // The requested mode is masked with 022, so 0666 becomes 0644.
    files_[abs] = File{"", mode & ~022u};
    // Handles count up from 3 and are never handed out twice.
    handle = next_handle_++;
    open_[handle] = abs;
    return 0;
}

int MemoryDisk::open_existing(const std::string& path, int&) {
    // Returns without setting the handle in either case.
    return files_.count(absolute(path)) ? EINVAL : ENOENT;  // no devices here
}

int MemoryDisk::write(int handle, const char* data, std::size_t size) {
    auto it = open_.find(handle);
    if (it == open_.end()) return EBADF;
    // Data is appended to the file at the path the handle was opened on.
    files_[it->second].text.append(data, size);
    return 0;
}

int MemoryDisk::set_mode(int handle, unsigned mode) {
    auto it = open_.find(handle);
    if (it == open_.end()) return EBADF;
    files_[it->second].mode = mode;
    return 0;
}

// Only checks that the handle is open, since memory needs no flushing.
int MemoryDisk::sync(int handle) { return open_.count(handle) ? 0 : EBADF; }

// A second close of the same handle, or a close of an unknown one, gives EBADF.
int MemoryDisk::close(int handle) { return open_.erase(handle) ? 0 : EBADF; }

// Moves only files; a file already at `to` is replaced.
int MemoryDisk::rename(const std::string& from, const std::string& to) {
    const std::string a = absolute(from), b = absolute(to);
    auto it = files_.find(a);
    if (it == files_.end()) return ENOENT;
    if (directories_.count(b)) return EISDIR;
    if (!parent_exists(b)) return ENOENT;
    // The file is taken out before the old entry is erased, so renaming a path onto itself keeps
    // its content.
    File moved = std::move(it->second);
    files_.erase(it);
    files_[b] = std::move(moved);
    return 0;
}

int MemoryDisk::remove(const std::string& path) {
    const std::string abs = absolute(path);
    if (directories_.count(abs)) return EISDIR;
    return files_.erase(abs) ? 0 : ENOENT;
}

// Counting starts at 1 and every call is logged, the failing one included. `fail_at` 0 is
// therefore never reached, and at most one call fails. The path is logged as the caller wrote it,
// not in absolute form.
bool FaultyDisk::fails(const char* what, const std::string& path) {
    ++count_;
    log_.push_back(std::string(what) + " " + path);
    return count_ == fail_at_;
}

int FaultyDisk::read_file(const std::string& path, std::string& text) {
    return fails("read", path) ? error_ : base_.read_file(path, text);
}

int FaultyDisk::list_directory(const std::string& path, std::vector<DirEntry>& entries) {
    return fails("list", path) ? error_ : base_.list_directory(path, entries);
}

int FaultyDisk::stat(const std::string& path, FileStatus& status) {
    return fails("stat", path) ? error_ : base_.stat(path, status);
}

int FaultyDisk::read_link(const std::string& path, std::string& target) {
    return fails("read_link", path) ? error_ : base_.read_link(path, target);
}

int FaultyDisk::create_temporary(const std::string& path, unsigned mode, int& handle) {
    // An injected failure never reaches the base disk, so no file is created.
    if (fails("create", path)) return error_;
    const int error = base_.create_temporary(path, mode, handle);
    // The path is kept per handle so that later handle calls can name it in the log.
    if (error == 0) open_[handle] = path;
    return error;
}

int FaultyDisk::open_existing(const std::string& path, int& handle) {
    if (fails("open", path)) return error_;
    const int error = base_.open_existing(path, handle);
    if (error == 0) open_[handle] = path;
    return error;
}

int FaultyDisk::write(int handle, const char* data, std::size_t size) {
    // `operator[]` gives an unknown handle an empty path, so its entry is logged as "write "
    // before the base answers EBADF.
    return fails("write", open_[handle]) ? error_ : base_.write(handle, data, size);
}

int FaultyDisk::set_mode(int handle, unsigned mode) {
    return fails("set_mode", open_[handle]) ? error_ : base_.set_mode(handle, mode);
}

int FaultyDisk::sync(int handle) { return fails("sync", open_[handle]) ? error_ : base_.sync(handle); }

int FaultyDisk::close(int handle) {
    // The log entry and its count happen before the handle is forgotten.
    const bool fault = fails("close", open_[handle]);
    open_.erase(handle);
    // The base handle is closed even when a fault is injected, so no handle is left open.
    const int error = base_.close(handle);  // closed either way
    return fault ? error_ : error;
}

int FaultyDisk::rename(const std::string& from, const std::string& to) {
    // Only the source path is logged.
    return fails("rename", from) ? error_ : base_.rename(from, to);
}

int FaultyDisk::remove(const std::string& path) { return fails("remove", path) ? error_ : base_.remove(path); }

}  // namespace ruz::test
