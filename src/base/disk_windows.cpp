// The real file system on Windows, and the removal of temporary files when
// Ctrl-C (or the console closing) ends the process. Everything here that is
// specific to the platform is in this file.
//
// Text files on Windows end their lines with CR LF: every file is read with
// each CR LF taken as a line end ("\n"), and every "\n" written goes out as
// CR LF. The rest of the program sees and makes the same text on every
// platform.
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>
#include <windows.h>

#include "base/disk.h"
#include "base/platform.h"

namespace ruz {

namespace {

// Temporary files that exist right now, for the control handler, which
// runs on a thread of its own: a slot's path is complete before its flag
// is set, and the flag is cleared before the slot is used again.
constexpr int temp_slots = 8;
constexpr std::size_t temp_path_size = MAX_PATH + 1;
char temp_paths[temp_slots][temp_path_size];
std::atomic<bool> temp_in_use[temp_slots];

void record_temporary(const std::string& path) {
    if (path.size() >= temp_path_size) return;
    for (int i = 0; i < temp_slots; ++i) {
        if (temp_in_use[i]) continue;
        std::memcpy(temp_paths[i], path.c_str(), path.size() + 1);
        temp_in_use[i] = true;
        return;
    }
}

void forget_temporary(const std::string& path) {
    for (int i = 0; i < temp_slots; ++i)
        if (temp_in_use[i] && path == temp_paths[i]) temp_in_use[i] = false;
}

BOOL WINAPI on_control(DWORD event) { return console_control(event) ? TRUE : FALSE; }

void install_handler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetConsoleCtrlHandler(on_control, TRUE);
}

// The error number (errno value) closest to a Windows error.
int error_number(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

int last_error() { return error_number(GetLastError()); }

FileKind kind_of(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::directory;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return FileKind::other;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return FileKind::other;
    return FileKind::regular;
}

// Each CR LF of `text` as "\n".
void lines_from_crlf(std::string& text) {
    std::size_t to = 0;
    for (std::size_t from = 0; from < text.size(); ++from) {
        if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
        text[to++] = text[from];
    }
    text.resize(to);
}

class WindowsDisk final : public Disk {
public:
    int read_file(const std::string& path, std::string& text) override {
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return last_error();
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
        HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (h == INVALID_HANDLE_VALUE) return last_error();
        // A pipe or a device (a console, NUL) is never read as a file.
        if (GetFileType(h) != FILE_TYPE_DISK) {
            CloseHandle(h);
            return not_a_regular_file;
        }
        text.clear();
        LARGE_INTEGER size{};
        std::size_t room = 4096;
        if (GetFileSizeEx(h, &size) && size.QuadPart > 0) {
            if (static_cast<unsigned long long>(size.QuadPart) > max_input_size) {
                CloseHandle(h);
                return input_too_large;
            }
            room = static_cast<std::size_t>(size.QuadPart) + 1;
        }
        std::size_t used = 0;
        for (;;) {
            if (text.size() < used + room) text.resize(used + room);
            DWORD want = room > 0x40000000 ? 0x40000000 : static_cast<DWORD>(room);
            DWORD got = 0;
            if (!ReadFile(h, text.data() + used, want, &got, nullptr)) {
                int error = last_error();
                CloseHandle(h);
                text.clear();
                return error;
            }
            if (got == 0) break;
            used += got;
            if (used > max_input_size) {
                CloseHandle(h);
                text.clear();
                return input_too_large;
            }
            room = used < 4096 ? 4096 : used;
        }
        CloseHandle(h);
        text.resize(used);
        lines_from_crlf(text);
        return 0;
    }

    int list_directory(const std::string& path, std::vector<DirEntry>& entries) override {
        std::string pattern = path.empty() ? "*" : path + "\\*";
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA(pattern.c_str(), &found);
        if (h == INVALID_HANDLE_VALUE) return last_error();
        entries.clear();
        do {
            if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) continue;
            entries.push_back({found.cFileName, kind_of(found.dwFileAttributes)});
        } while (FindNextFileA(h, &found));
        DWORD error = GetLastError();
        FindClose(h);
        return error == ERROR_NO_MORE_FILES ? 0 : error_number(error);
    }

    int stat(const std::string& path, FileStatus& status) override {
        status = FileStatus{};
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            int error = last_error();
            return error == ENOENT || error == ENOTDIR ? 0 : error;
        }
        status.kind = kind_of(attributes);
        if (status.kind == FileKind::other) status.kind = FileKind::regular;  // a link's target
        status.mode = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444u : 0666u;
        // The volume and the file's index tell one file from every other.
        HANDLE h = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) return last_error();
        BY_HANDLE_FILE_INFORMATION info{};
        const BOOL known = GetFileInformationByHandle(h, &info);
        const int error = known ? 0 : last_error();
        CloseHandle(h);
        if (!known) return error;
        status.device = info.dwVolumeSerialNumber;
        status.inode = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        status.links = info.nNumberOfLinks;
        status.size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        status.modified = ((static_cast<unsigned long long>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                           info.ftLastWriteTime.dwLowDateTime) *
                          100;
        return 0;
    }

    // Links are not followed on Windows: every name is the file itself.
    int read_link(const std::string&, std::string&) override { return EINVAL; }

    int create_temporary(const std::string& path, unsigned, int& handle) override {
        install_handler();
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return last_error();
        record_temporary(path);
        handle = keep(h);
        return 0;
    }

    int check_writable(const std::string& path) override {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return last_error();
        CloseHandle(h);
        return 0;
    }

    // Each "\n" goes out as CR LF.
    int write(int handle, const char* data, std::size_t size) override {
        HANDLE h = handle_of(handle);
        if (h == INVALID_HANDLE_VALUE) return EBADF;
        crlf_.clear();
        crlf_.reserve(size + size / 16 + 16);
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') crlf_.push_back('\r');
            crlf_.push_back(data[i]);
        }
        const char* p = crlf_.data();
        std::size_t left = crlf_.size();
        while (left > 0) {
            DWORD want = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD put = 0;
            if (!WriteFile(h, p, want, &put, nullptr)) return last_error();
            if (put == 0) return EIO;
            p += put;
            left -= put;
        }
        return 0;
    }

    // Windows files have no POSIX permission bits.
    int set_mode(int, unsigned) override { return 0; }
    // A new file gets the owner that the directory's rights give it.
    int set_owner(int, unsigned long long, unsigned long long) override { return 0; }

    int sync(int handle) override {
        HANDLE h = handle_of(handle);
        if (h == INVALID_HANDLE_VALUE) return EBADF;
        if (!FlushFileBuffers(h) && GetLastError() != ERROR_INVALID_HANDLE) return last_error();
        return 0;
    }

    int close(int handle) override {
        HANDLE h = handle_of(handle);
        if (h == INVALID_HANDLE_VALUE) return EBADF;
        handles_[static_cast<std::size_t>(handle)] = INVALID_HANDLE_VALUE;
        return CloseHandle(h) ? 0 : last_error();
    }

    int rename(const std::string& from, const std::string& to) override {
        if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return last_error();
        forget_temporary(from);
        return 0;
    }

    int remove(const std::string& path) override {
        if (!DeleteFileA(path.c_str())) return last_error();
        forget_temporary(path);
        return 0;
    }

private:
    int keep(HANDLE h) {
        for (std::size_t i = 0; i < handles_.size(); ++i) {
            if (handles_[i] == INVALID_HANDLE_VALUE) {
                handles_[i] = h;
                return static_cast<int>(i);
            }
        }
        handles_.push_back(h);
        return static_cast<int>(handles_.size() - 1);
    }

    HANDLE handle_of(int handle) const {
        if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size()) return INVALID_HANDLE_VALUE;
        return handles_[static_cast<std::size_t>(handle)];
    }

    std::vector<HANDLE> handles_;
    std::vector<char> crlf_;
};

}  // namespace

// Ctrl-C, Ctrl-Break or the console closing ends the run with status -1,
// and no temporary file stays: each is open with delete sharing, so it goes
// when the process ends and closes it.
bool console_control(unsigned long event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        for (int i = 0; i < temp_slots; ++i)
            if (temp_in_use[i]) DeleteFileA(temp_paths[i]);
        ExitProcess(static_cast<UINT>(-1));
    default:
        return false;
    }
}

Disk& real_disk() {
    static WindowsDisk windows_disk;
    return windows_disk;
}

// The module file name, in the ANSI code page that every path of the
// program uses; empty when it does not fit there or cannot be had.
std::string executable_path() {
    std::vector<wchar_t> wide(MAX_PATH + 1);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
        if (n == 0) return {};
        if (n < wide.size()) {
            wide.resize(n);
            break;
        }
        if (wide.size() >= 32768) return {};
        wide.resize(wide.size() * 2);
    }
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, &lossy);
    if (size <= 0 || lossy) return {};
    std::string path(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), path.data(), size,
                        nullptr, &lossy);
    return path;
}

}  // namespace ruz
