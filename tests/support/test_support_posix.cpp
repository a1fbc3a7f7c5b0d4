// The test helpers that depend on a POSIX system.
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace ruz::test {

int process_id() { return static_cast<int>(::getpid()); }

bool running_as_root() { return ::geteuid() == 0; }

void set_env(const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

std::string text_lines(std::string bytes) { return bytes; }

bool same_makefile(const std::string& made, const std::string& golden) { return made == golden; }

void MemoryFile::open() { file_ = ::open_memstream(&buffer_, &size_); }

void MemoryFile::close() {
    std::fclose(file_);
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
    std::string cmd = "cd " + shell_quote(dir.string()) + " && env -u LIB950 -u INC950 -u INC";
    for (const auto& [k, v] : env) {
        if (v.empty()) cmd += " -u " + k;
        else cmd += " " + shell_quote(k + "=" + v);
    }
    cmd += prefix + " " + shell_quote(RUZ950_BIN);
    for (const auto& a : args) cmd += " " + shell_quote(a);
    cmd += " 2>&1";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = ::pclose(p);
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
    std::string prefix = running_as_root() ? " setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    return run_command(dir, args, env, prefix);
}

}  // namespace ruz::test
