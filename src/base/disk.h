// The file system as the program uses it, behind one small interface: the
// real one (disk_posix.cpp, disk_windows.cpp) and, in the tests, one held in
// memory that can fail any operation. Every file the program reads or writes
// goes through disk(), or scan_disk() for the source scan's listing and
// reads; nothing else touches files.
#pragma once
#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruz {

enum class FileKind { missing, regular, directory, other };

struct FileStatus {
    FileKind kind = FileKind::missing;
    unsigned mode = 0;  // permission bits (0777) of an existing file
    // Together they tell one existing file from every other.
    unsigned long long device = 0, inode = 0;
    // The owner and group of an existing file, and its number of names
    // (hard links); 0 where the file system has none of these.
    unsigned long long owner = 0, group = 0, links = 0;
    // The size in bytes and the time of the last change (in nanoseconds
    // since some fixed time) of an existing file.
    unsigned long long size = 0, modified = 0;
};

// The error of a read that found something other than a regular file (a
// pipe, a device, a socket), which is never read: a read from it could wait
// for ever or never end.
inline constexpr int not_a_regular_file = ENODEV;
// An input is read whole; one larger than this, far larger than any real
// configuration, source or template, is refused before it is read
// (input_too_large, a number that no system call gives, so that a real
// error is never taken for it), so that no input can take the run's memory.
inline constexpr std::size_t max_input_size = std::size_t{64} << 20;
inline constexpr int input_too_large = 1 << 16;

struct DirEntry {
    std::string name;
    FileKind kind = FileKind::other;  // of the entry itself; a link counts as `other`
};

// A buffer that whole-file reads fill one file after another: it only
// grows, and new room is not cleared first.
class ReadBuffer {
public:
    // Room for at least `n` bytes; the first `keep` bytes held stay.
    void reserve(std::size_t n, std::size_t keep = 0);
    char* data() { return data_.get(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
};

// Asked during a read with all that was read so far: true when the reader
// needs no more of the file.
using ReadEnough = std::function<bool(const char* data, std::size_t size)>;

// Every operation returns 0 on success or the error number (errno value)
// that made it fail. A handle names one file open for writing.
class Disk {
public:
    virtual ~Disk() = default;

    // The whole content of a file. A directory fails with EISDIR, any other
    // file that is not a regular file with not_a_regular_file; opening never
    // waits (for the other end of a pipe, say).
    virtual int read_file(const std::string& path, std::string& text) = 0;
    // The same into `buffer`, its length into `size`, for reading many files
    // in a row. `listed_regular`: a directory listing has just shown a
    // regular file, so a file system may save asking again what it is. With
    // `enough`, the read may end early, once `enough` holds; whatever was
    // read up to then is in `buffer`.
    virtual int read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                          const ReadEnough* enough);
    // A regular file opened to be read in pieces with read_some(), and closed
    // with close(). A file system that cannot answers ENOSYS (the default),
    // and the reader reads the file whole instead.
    virtual int open_to_read(const std::string& path, int& handle);
    // Up to `size` bytes of a file opened with open_to_read into `data`, their
    // number into `got`; 0 bytes at the end of the file.
    virtual int read_some(int handle, char* data, std::size_t size, std::size_t& got);
    // The names in a directory, without "." and "..", in no particular order.
    virtual int list_directory(const std::string& path, std::vector<DirEntry>& entries) = 0;
    // What `path` is, following links; a missing file is kind `missing`
    // with the result 0.
    virtual int stat(const std::string& path, FileStatus& status) = 0;
    // The target of the link `path`; EINVAL when `path` is no link.
    virtual int read_link(const std::string& path, std::string& target) = 0;

    // Creates `path`, which must not exist yet (EEXIST otherwise), for
    // writing, with the permission bits `mode` less the process's mask. The
    // file counts as temporary until it is renamed or removed: a run that is
    // interrupted removes it.
    virtual int create_temporary(const std::string& path, unsigned mode, int& handle) = 0;
    // Whether the process may write the existing file `path` in place: 0
    // when it can be opened for writing (it is opened without waiting and
    // closed again unchanged), else the error.
    virtual int check_writable(const std::string& path) = 0;
    // Writes all `size` bytes or fails.
    virtual int write(int handle, const char* data, std::size_t size) = 0;
    // Sets the permission bits exactly, mask or not.
    virtual int set_mode(int handle, unsigned mode) = 0;
    // Gives the file the owner and group of a FileStatus, as far as the
    // process may: what it is not allowed to change stays as it is, and
    // that is no failure.
    virtual int set_owner(int handle, unsigned long long owner, unsigned long long group) = 0;
    // Forces what was written onto the storage device.
    virtual int sync(int handle) = 0;
    // Closes the handle; it is closed even when this fails.
    virtual int close(int handle) = 0;
    // Replaces `to` by `from` in one step; a reader sees one or the other.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
};

// The file system in use: the real one unless a test installed another.
Disk& disk();
// Installs `d` (nullptr: the real file system again); returns the previous one.
Disk* use_disk(Disk* d);
// The real file system.
Disk& real_disk();
// The file system that the source scan lists and reads the current
// directory's sources and headers from: the real one, also while a test
// has installed another with use_disk(), unless a test or fuzz target
// installed one with use_scan_disk() (nullptr: the real one again).
Disk& scan_disk();
Disk* use_scan_disk(Disk* d);

// The full path of the running program's executable file, with links
// resolved; empty when the system cannot tell. Not a file operation: it
// only asks the system.
std::string executable_path();

}  // namespace ruz
