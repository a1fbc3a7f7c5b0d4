// Helpers shared by the tests: scratch directories, running the binary,
// reading and writing files, and for in-process tests the captured
// messages, the current directory and environment variables.
#pragma once
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/diag.h"
#include "memory_disk.h"

namespace ruz::test {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed at the end.
struct ScratchDir {
    fs::path path;
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    fs::path operator/(const std::string& name) const { return path / name; }
    // Creates the subdirectory `name` and returns its path.
    fs::path subdir(const std::string& name) const;
};

// A stream into memory.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::FILE* stream() const { return file_; }
    std::string text();  // everything written so far
    void clear();        // starts again with nothing written

private:
    void open();
    void close();
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

// The run's messages (message_out) go into memory while this lives, and to
// standard output again afterwards.
class MessageCapture {
public:
    MessageCapture() { message_out = file_.stream(); }
    ~MessageCapture() { message_out = stdout; }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;
    std::string text() { return file_.text(); }
    // Forgets the messages so far.
    void clear() {
        file_.clear();
        message_out = file_.stream();
    }

private:
    MemoryFile file_;
};

// Runs one stage of the program in-process: the status of the RunEnd that
// ended the run, or -1 when the stage returned.
template <class F>
int run_end_status(F&& stage) {
    try {
        stage();
    } catch (const RunEnd& end) {
        return end.status;
    }
    return -1;
}

// Makes `dir` the current directory while this lives.
class ScopedCwd {
public:
    explicit ScopedCwd(const fs::path& dir);
    ~ScopedCwd();
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
    fs::path previous_;
};

// Sets the environment variable `name` to `value` (unsets it for nullptr)
// while this lives; afterwards it is as it was before.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// The process's number.
int process_id();
// Whether the tests run with the rights of the POSIX superuser.
bool running_as_root();
// Sets the environment variable `name` to `value`, or removes it (nullptr).
void set_env(const char* name, const char* value);

// Tests of what only a POSIX system has (symbolic links, file modes, other
// users, signals, resource limits) are skipped on Windows with the reason.
#ifdef _WIN32
#define RUZ_POSIX_ONLY(why) GTEST_SKIP() << "POSIX only: " << (why)
#else
#define RUZ_POSIX_ONLY(why) static_cast<void>(0)
#endif

struct RunResult {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// Runs the built ruz950 in `dir` with `args`; `env` entries are set (an
// empty value unsets the variable). LIB950 is unset unless `env` names it.
// The output is read as text: on Windows each CR LF is taken as a line end.
RunResult run_ruz(const fs::path& dir, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env = {});
// The same, as an unprivileged user when the tests run as root, so that file
// permissions take effect (the scratch directory is then not writable).
// POSIX only.
RunResult run_ruz_unprivileged(const fs::path& dir, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env = {});

#ifndef _WIN32
// Starts the built ruz950 in `dir` with `args` and LIB950 set to `lib`, its
// standard output a pipe that is already full, so that the run waits when
// it first writes out a message. Once the file `temporary` in `dir`
// exists, sends the process `sig`. Returns its exit status, or 1000 plus
// the signal that ended it; -1 when the file never appeared.
int signal_while_writing(const fs::path& dir, const std::vector<std::string>& args, const fs::path& lib,
                         const std::string& temporary, int sig);
#endif

// The text of a file; on Windows, where text files end their lines with
// CR LF, each CR LF is read as a line end ("\n").
std::string read_file(const fs::path& p);
// `bytes` read as text: on Windows each CR LF becomes "\n"; elsewhere as it is.
std::string text_lines(std::string bytes);
// The bytes of a file, as they are.
std::string read_bytes(const fs::path& p);
void write_file(const fs::path& p, const std::string& text);
std::vector<std::string> split_lines(const std::string& text);
// Whether `made`, a makefile the program wrote (read as text), is `golden`,
// the makefile a POSIX run gives: the same text on POSIX. On Windows its
// names are in lower case and its header lists follow the order in which the
// directory listing gave the sources (name order there): the same number of
// lines and the same words but for their case, in other places.
bool same_makefile(const std::string& made, const std::string& golden);

// The files a complete configuration run writes into the current directory.
inline const std::vector<std::string> generated_files = {"sys_rom.inc", "kernel_sysint.h", "vector.tpl",
                                                         "sys_ram.inc", "qx950.inc",       "kernel_id.h"};

// The project's own kernel library and examples.
fs::path source_dir();
fs::path shipped_library();

// The shipped example's configuration in /work of `d` and the shipped
// library in /lib, as a run on `d` with LIB950=/lib sees them.
void add_example(MemoryDisk& d);

// Runs the program in-process with `args` (the program name is added) on the
// file system `d`, with LIB950 set to `lib950`, no INC950 or INC, and
// SOURCE_DATE_EPOCH as the golden outputs have it. Returns the status; the
// messages go to `messages`.
int run_on(Disk& d, std::vector<std::string> args, std::string& messages, const char* lib950 = "/lib");

// A minimal library fixture for end-to-end tests: a version file, templates,
// start-up files and a complete default.cfg (the one the project ships).
// Returns the library directory.
fs::path make_library(const fs::path& dir);

}  // namespace ruz::test
