// The test helpers that depend on a POSIX system.
#include "test_support.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ruz::test {

int process_id() { return static_cast<int>(::getpid()); }

bool running_as_root() { return ::geteuid() == 0; }

void set_env(const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

// POSIX text files use plain LF line ends, so the bytes are already the text.
std::string text_lines(std::string bytes) { return bytes; }

// The golden makefiles come from a POSIX run, so here they must match byte for byte.
bool same_makefile(const std::string& made, const std::string& golden) { return made == golden; }

// open_memstream allocates and grows buffer_ itself, and updates buffer_ and size_ on each fflush
// or fclose. They are therefore only valid after a flush, which text() performs.
void MemoryFile::open() { file_ = ::open_memstream(&buffer_, &size_); }

void MemoryFile::close() {
    std::fclose(file_);
    // After fclose the stream's buffer belongs to the caller and must be released with free.
    std::free(buffer_);
    file_ = nullptr;
    buffer_ = nullptr;
    size_ = 0;
}

std::string MemoryFile::text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
}

namespace {

// Single quotes stop the shell from expanding anything. An embedded quote closes the quoting, adds
// an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

RunResult run_command(const fs::path& dir, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& env, const std::string& prefix) {
    // env -u first removes the three library variables. The entries of env are then appended: an
    // empty value adds another -u, and any other value adds a quoted NAME=value assignment.
    std::string cmd = "cd " + shell_quote(dir.string()) + " && env -u LIB950 -u INC950 -u INC";
    for (const auto& [k, v] : env) {
        if (v.empty()) cmd += " -u " + k;
        else cmd += " " + shell_quote(k + "=" + v);
    }
    // The prefix sits between the env assignments and the binary, so setpriv runs under the
    // prepared environment and then starts the program.
    cmd += prefix + " " + shell_quote(RUZ950_BIN);
    for (const auto& a : args) cmd += " " + shell_quote(a);
    // Standard error is merged into the pipe, so output interleaves both streams as the program
    // wrote them.
    cmd += " 2>&1";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = ::pclose(p);
    // A run ended by a signal, rather than an exit, is reported as status -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

RunResult run_ruz(const fs::path& dir, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env) {
    return run_command(dir, args, env, "");
}

RunResult run_ruz_unprivileged(const fs::path& dir, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env) {
    // When the tests run as root, the command goes through setpriv with user and group 65534 and
    // no supplementary groups. Otherwise the prefix is empty and the run is unchanged.
    std::string prefix = running_as_root() ? " setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    return run_command(dir, args, env, prefix);
}

int signal_while_writing(const fs::path& dir, const std::vector<std::string>& args, const fs::path& lib,
                         const std::string& temporary, int sig) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    // Filled up without waiting; the child's writes then wait.
    ::fcntl(out[1], F_SETFL, O_NONBLOCK);
    const std::string filler(4096, 'f');
    while (::write(out[1], filler.data(), filler.size()) > 0) {
    }
    ::fcntl(out[1], F_SETFL, 0);
    // Flushes stdio before fork, so buffered test output is not written a second time by the
    // child.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Exit codes 99 and 98 mark a failed chdir and a failed execv in the child.
        if (::chdir(dir.c_str()) != 0) ::_exit(99);
        ::setenv("LIB950", lib.c_str(), 1);
        ::unsetenv("INC950");
        ::unsetenv("INC");
        ::dup2(out[1], 1);
        ::close(out[0]);
        std::vector<char*> argv{const_cast<char*>("ruz950")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(RUZ950_BIN, argv.data());
        ::_exit(98);
    }
    ::close(out[1]);
    // Waits for the file (asserting nothing about time: the run waits).
    bool seen = false;
    // At most 4000 polls 5 ms apart, roughly 20 seconds in all.
    for (int i = 0; i < 4000 && !seen; ++i) {
        seen = fs::exists(dir / temporary);
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, seen ? sig : SIGKILL);
    int st = 0;
    // Retries while waitpid is interrupted by a signal delivered to the test process.
    while (::waitpid(child, &st, 0) < 0 && errno == EINTR) {
    }
    ::close(out[0]);
    if (!seen) return -1;
    // A child ended by a signal reports 1000 plus its number; SIGTERM (15) gives 1015.
    return WIFEXITED(st) ? WEXITSTATUS(st) : 1000 + WTERMSIG(st);
}

}  // namespace ruz::test
