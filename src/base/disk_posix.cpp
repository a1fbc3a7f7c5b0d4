// The real file system on POSIX systems, and the removal of temporary files
// when a signal ends the process. Everything here that is specific to the
// platform is in this file.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/disk.h"

namespace ruz {

namespace {

// Temporary files that exist right now, for the signal handler: a slot's
// path is complete before its flag is set, and the flag is cleared before
// the slot is used again.
constexpr int temp_slots = 8;
constexpr std::size_t temp_path_size = 4096;
char temp_paths[temp_slots][temp_path_size];
volatile std::sig_atomic_t temp_in_use[temp_slots];

void record_temporary(const std::string& path) {
    if (path.size() >= temp_path_size) return;  // such a path cannot be created anyway
    for (int i = 0; i < temp_slots; ++i) {
        if (temp_in_use[i]) continue;
        std::memcpy(temp_paths[i], path.c_str(), path.size() + 1);
        temp_in_use[i] = 1;
        return;
    }
}

void forget_temporary(const std::string& path) {
    for (int i = 0; i < temp_slots; ++i)
        if (temp_in_use[i] && path == temp_paths[i]) temp_in_use[i] = 0;
}

constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Ctrl-C ends the run with status -1 (255 as the shell sees it); SIGTERM and
// SIGHUP end it as the signal would. Either way no temporary file stays.
extern "C" void on_signal(int sig) {
    for (int i = 0; i < temp_slots; ++i)
        if (temp_in_use[i]) ::unlink(temp_paths[i]);
    if (sig == SIGINT) ::_exit(255);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : handled_signals) sigaddset(&sa.sa_mask, sig);
    for (int sig : handled_signals) ::sigaction(sig, &sa, nullptr);
    // A file-size limit makes a write fail (and be reported) instead of
    // killing the process.
    ::signal(SIGXFSZ, SIG_IGN);
}

FileKind kind_of(mode_t m) {
    if (S_ISREG(m)) return FileKind::regular;
    if (S_ISDIR(m)) return FileKind::directory;
    return FileKind::other;
}

class PosixDisk final : public Disk {
public:
    int read_file(const std::string& path, std::string& text) override {
        // Straight into the text, so that a whole file is held once.
        text.clear();
        int fd;
        std::size_t file_size = 0;
        if (int error = open_regular(path, fd, &file_size)) return error;
        if (file_size > max_input_size) return close_with(fd, input_too_large);
        std::size_t size = 0;
        text.resize(file_size + 1);
        for (;;) {
            if (size == text.size()) text.resize(2 * size);
            const std::size_t room = text.size() - size;
            ssize_t n = ::read(fd, text.data() + size, room);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                text.clear();
                return close_with(fd, errno);
            }
            size += static_cast<std::size_t>(n);
            if (size > max_input_size) {
                text.clear();
                return close_with(fd, input_too_large);
            }
            if (static_cast<std::size_t>(n) < room) break;
        }
        ::close(fd);
        text.resize(size);
        return 0;
    }

    int read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                  const ReadEnough* enough) override {
        int fd;
        std::size_t want = 0;
        // A listed regular file is read without asking its kind and size:
        // a system call less per file, much of a dependency scan's cost.
        if (int error = open_regular(path, fd, listed_regular ? nullptr : &want)) return error;
        if (want > max_input_size) return close_with(fd, input_too_large);
        // A reader that may stop early reads by blocks.
        want = enough || listed_regular ? 0 : want + 1;
        buffer.reserve(want > 65536 ? want : 65536);
        size = 0;
        for (;;) {
            if (size == buffer.capacity()) buffer.reserve(2 * size, size);
            const std::size_t room = buffer.capacity() - size;
            ssize_t n = ::read(fd, buffer.data() + size, room);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return close_with(fd, errno);
            size += static_cast<std::size_t>(n);
            // A short read of a regular file is its end.
            if (static_cast<std::size_t>(n) < room) break;
            if (enough && (*enough)(buffer.data(), size)) break;
            if (size > max_input_size) return close_with(fd, input_too_large);
        }
        ::close(fd);
        // A reader that stops early needs only the part it read.
        if (!enough && size > max_input_size) return input_too_large;
        return 0;
    }

    int list_directory(const std::string& path, std::vector<DirEntry>& entries) override {
        DIR* dir = ::opendir(path.c_str());
        if (!dir) return errno;
        entries.clear();
        errno = 0;
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            DirEntry entry{e->d_name, FileKind::other};
            if (e->d_type == DT_REG) entry.kind = FileKind::regular;
            else if (e->d_type == DT_DIR) entry.kind = FileKind::directory;
            else if (e->d_type == DT_UNKNOWN) {
                struct stat st {};
                std::string full = path.empty() || path == "." ? entry.name : path + "/" + entry.name;
                if (::lstat(full.c_str(), &st) == 0) entry.kind = S_ISLNK(st.st_mode) ? FileKind::other : kind_of(st.st_mode);
            }
            entries.push_back(std::move(entry));
        }
        int error = errno;
        ::closedir(dir);
        return error;
    }

    int stat(const std::string& path, FileStatus& status) override {
        struct stat st {};
        status = FileStatus{};
        if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        status.kind = kind_of(st.st_mode);
        status.mode = static_cast<unsigned>(st.st_mode) & 0777u;
        status.device = static_cast<unsigned long long>(st.st_dev);
        status.inode = static_cast<unsigned long long>(st.st_ino);
        status.owner = static_cast<unsigned long long>(st.st_uid);
        status.group = static_cast<unsigned long long>(st.st_gid);
        status.links = static_cast<unsigned long long>(st.st_nlink);
        status.size = static_cast<unsigned long long>(st.st_size);
        status.modified = static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                          static_cast<unsigned long long>(st.st_mtim.tv_nsec);
        return 0;
    }

    int read_link(const std::string& path, std::string& target) override {
        char buf[4096];
        ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) == sizeof buf) return ENAMETOOLONG;
        target.assign(buf, static_cast<std::size_t>(n));
        return 0;
    }

    int create_temporary(const std::string& path, unsigned mode, int& handle) override {
        install_handlers();
        // The signals wait while the file is created and recorded: no moment
        // leaves it unrecorded, and a file of that name that was there
        // before is never recorded.
        sigset_t block, previous;
        sigemptyset(&block);
        for (int sig : handled_signals) sigaddset(&block, sig);
        ::sigprocmask(SIG_BLOCK, &block, &previous);
        int fd;
        do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        while (fd < 0 && errno == EINTR);
        const int error = fd < 0 ? errno : 0;
        if (fd >= 0) record_temporary(path);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (fd < 0) return error;
        handle = fd;
        return 0;
    }

    int check_writable(const std::string& path) override {
        int fd;
        do fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno;
        ::close(fd);
        return 0;
    }

    int write(int handle, const char* data, std::size_t size) override {
        while (size > 0) {
            ssize_t n = ::write(handle, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return EIO;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return 0;
    }

    int set_mode(int handle, unsigned mode) override {
        return ::fchmod(handle, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
    }

    int set_owner(int handle, unsigned long long owner, unsigned long long group) override {
        struct stat st {};
        if (::fstat(handle, &st) != 0) return errno;
        const auto uid = static_cast<uid_t>(owner);
        const auto gid = static_cast<gid_t>(group);
        if (st.st_uid == uid && st.st_gid == gid) return 0;
        if (::fchown(handle, uid, gid) == 0) return 0;
        if (errno != EPERM) return errno;
        // Not allowed to give the file away: the group alone, when the
        // process belongs to it.
        if (st.st_gid == gid || ::fchown(handle, static_cast<uid_t>(-1), gid) == 0 || errno == EPERM) return 0;
        return errno;
    }

    int sync(int handle) override {
        int r;
        do r = ::fsync(handle);
        while (r != 0 && errno == EINTR);
        return r == 0 ? 0 : errno;
    }

    int open_to_read(const std::string& path, int& handle) override {
        std::size_t size = 0;
        return open_regular(path, handle, &size);
    }

    int read_some(int handle, char* data, std::size_t size, std::size_t& got) override {
        ssize_t n;
        do n = ::read(handle, data, size);
        while (n < 0 && errno == EINTR);
        if (n < 0) return errno;
        got = static_cast<std::size_t>(n);
        return 0;
    }

    int close(int handle) override {
        // The descriptor is gone whatever close returns; it is never retried.
        if (::close(handle) != 0 && errno != EINTR) return errno;
        return 0;
    }

    int rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return errno;
        forget_temporary(from);
        return 0;
    }

    int remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0) return errno;
        forget_temporary(path);
        return 0;
    }

private:
    // Opens `path` for reading without waiting (a pipe with no writer would
    // hold the run). With `size`, makes sure that it is a regular file and
    // gives its size.
    static int open_regular(const std::string& path, int& fd, std::size_t* size) {
        do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno;
        if (!size) return 0;
        struct stat st {};
        if (::fstat(fd, &st) != 0) return close_with(fd, errno);
        if (S_ISDIR(st.st_mode)) return close_with(fd, EISDIR);
        if (!S_ISREG(st.st_mode)) return close_with(fd, not_a_regular_file);
        *size = static_cast<std::size_t>(st.st_size);
        return 0;
    }

    static int close_with(int fd, int error) {
        ::close(fd);
        return error;
    }
};

}  // namespace

Disk& real_disk() {
    static PosixDisk posix_disk;
    return posix_disk;
}

// Linux names the executable in /proc/self/exe; systems without it give
// no path, and the program then relies on LIB950 alone.
std::string executable_path() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n <= 0) return {};
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            return path;
        }
        if (path.size() >= 65536) return {};
        path.resize(path.size() * 2);
    }
}

}  // namespace ruz
