/*
 * Serves a run's file operations from memory while reading everything else from the disk
 * underneath. Writing follows a temporary-then-rename path: create_temporary registers a name and
 * hands out a handle, write appends through that handle to the temporary's text, and rename moves
 * the text into the finished files. Reads, stat and read_link look at the finished files first,
 * and the names a run writes, with their temporaries, are hidden from the disk below so the run
 * starts as if none existed. Nothing is written to the underlying disk.
 */
#include "base/capture_disk.h"

#include <cerrno>
#include <cstring>

namespace ruz {

namespace {

// The files a run writes into the current directory.
constexpr const char* run_outputs[] = {"sys_rom.inc", "kernel_sysint.h", "vector.tpl", "sys_ram.inc",
                                       "qx950.inc",   "kernel_id.h",     "makefile"};

}  // namespace

// Paths compare as written: "sys_rom.inc" and any name starting with "sys_rom.inc.tmp" match, but
// "./sys_rom.inc" does not.
bool CaptureDisk::written_here(const std::string& path) const {
    if (files_.count(path) || temps_.count(path)) return true;
    for (const char* name : run_outputs)
        if (path == name || path.rfind(std::string(name) + ".tmp", 0) == 0) return true;
    return false;
}

int CaptureDisk::read_file(const std::string& path, std::string& text) {
    if (const auto it = files_.find(path); it != files_.end()) {
        text = it->second;
        return 0;
    }
    // A run output not yet written here reads as missing, even when the disk below has one.
    if (written_here(path)) return ENOENT;
    return under_.read_file(path, text);
}

int CaptureDisk::read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                           const ReadEnough* enough) {
    // For captured files listed_regular and enough play no part; the whole text is copied, with
    // room reserved for one byte more than its size.
    if (!written_here(path)) return under_.read_into(path, buffer, size, listed_regular, enough);
    std::string text;
    if (const int error = read_file(path, text); error != 0) return error;
    buffer.reserve(text.size() + 1);
    std::memcpy(buffer.data(), text.data(), text.size());
    size = text.size();
    return 0;
}

int CaptureDisk::list_directory(const std::string& path, std::vector<DirEntry>& entries) {
    // Passed straight through, so files written here do not appear in a listing.
    return under_.list_directory(path, entries);
}

int CaptureDisk::stat(const std::string& path, FileStatus& status) {
    if (!written_here(path)) return under_.stat(path, status);
    // A written-here path that is only a temporary, or not written at all, still reports success
    // with a default FileStatus; only finished files are regular with mode 0644.
    status = FileStatus{};
    if (files_.count(path)) {
        status.kind = FileKind::regular;
        status.mode = 0644;
    }
    return 0;
}

int CaptureDisk::read_link(const std::string& path, std::string& target) {
    // Files written here are never links.
    if (written_here(path)) return EINVAL;
    return under_.read_link(path, target);
}

int CaptureDisk::create_temporary(const std::string& path, unsigned, int& handle) {
    // The mode is ignored; a second temporary of a name still held is refused with EEXIST.
    if (temps_.count(path)) return EEXIST;
    temps_[path];
    // Handles count up from 1 and are never reused.
    handle = next_handle_++;
    handles_[handle] = path;
    return 0;
}

int CaptureDisk::check_writable(const std::string&) { return 0; }

int CaptureDisk::write(int handle, const char* data, std::size_t size) {
    const auto it = handles_.find(handle);
    // A closed or unknown handle gives EBADF.
    if (it == handles_.end()) return EBADF;
    temps_[it->second].append(data, size);
    return 0;
}

// Modes, ownership, syncing and the writability check have nothing to act on in memory and always
// report success.
int CaptureDisk::set_mode(int, unsigned) { return 0; }
int CaptureDisk::set_owner(int, unsigned long long, unsigned long long) { return 0; }
int CaptureDisk::sync(int) { return 0; }

int CaptureDisk::close(int handle) {
    // Closing forgets the handle but keeps the temporary's text for rename; an unknown handle is
    // not an error.
    handles_.erase(handle);
    return 0;
}

int CaptureDisk::rename(const std::string& from, const std::string& to) {
    const auto it = temps_.find(from);
    if (it == temps_.end()) return ENOENT;
    // A finished file of the same name is replaced; the source must be a temporary, so renaming a
    // finished file gives ENOENT.
    files_[to] = std::move(it->second);
    temps_.erase(it);
    return 0;
}

int CaptureDisk::remove(const std::string& path) {
    // Temporaries and finished files are both removed; ENOENT comes only when neither held the
    // path, and the disk below is never touched.
    if (temps_.erase(path) + files_.erase(path) == 0) return ENOENT;
    return 0;
}

}  // namespace ruz
