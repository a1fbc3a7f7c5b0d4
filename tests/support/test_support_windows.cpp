// The test helpers that depend on Windows.
#include "test_support.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>

namespace ruz::test {

int process_id() { return static_cast<int>(GetCurrentProcessId()); }

// Always false here, so run_ruz_unprivileged just runs the program.
bool running_as_root() { return false; }

void set_env(const char* name, const char* value) {
    // An empty value removes the variable; so does nullptr here.
    _putenv_s(name, value ? value : "");
    SetEnvironmentVariableA(name, value);
}

std::string text_lines(std::string bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR is dropped only when an LF follows it, so "a\r\nb\r" becomes "a\nb\r".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

namespace {

// The words of a text in lower case, sorted.
std::vector<std::string> sorted_lower_words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The appended newline ends the last word, so a text without a final blank still yields it.
    for (char c : text + "\n") {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

// Compares the line count and the sorted multiset of lower-case words. Line order, word order
// within the text and letter case are ignored, but every word must appear equally often in both
// texts.
bool same_makefile(const std::string& made, const std::string& golden) {
    return split_lines(made).size() == split_lines(golden).size() &&
           sorted_lower_words(made) == sorted_lower_words(golden);
}

// A file in the temporary directory that is deleted when it is closed.
void MemoryFile::open() {
    static std::atomic<int> counter{0};
    fs::path p = fs::temp_directory_path() /
                 ("ruz950-memory-" + std::to_string(process_id()) + "-" + std::to_string(counter++));
    // The "D" flag makes the file temporary: it is deleted when closed, so clear() starts again
    // with a new, empty file. "w+b" opens it for binary reading and writing.
    file_ = _wfopen(p.wstring().c_str(), L"w+bD");
}

void MemoryFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::string MemoryFile::text() {
    std::fflush(file_);
    // At the end of the file, ftell gives the number of bytes written. After reading from the
    // start, the position is moved back to the end so that later writes append.
    long end = std::ftell(file_);
    std::string text(static_cast<std::size_t>(end < 0 ? 0 : end), '\0');
    std::fseek(file_, 0, SEEK_SET);
    std::size_t n = std::fread(text.data(), 1, text.size(), file_);
    text.resize(n);
    std::fseek(file_, 0, SEEK_END);
    return text;
}

namespace {

// One argument as the C runtime's command-line parser reads it back.
std::string quote_argument(const std::string& arg) {
    // A non-empty argument without blanks or quotes passes as it is. An empty one must be quoted,
    // or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) return arg;
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes only escape when a quote follows them. Before an embedded quote they are
        // doubled and one more is added; elsewhere they are kept as they are. For example a\"b
        // becomes "a\\\"b".
        if (c == '"') q.append(backslashes * 2 + 1, '\\');
        else q.append(backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    q.append(backslashes * 2, '\\');
    return q + "\"";
}

// Windows variable names are compared without regard to case, so "lib950" must also count as
// LIB950.
bool same_variable(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// The environment of the child: this process's, less LIB950, INC950, INC
// and the names in `env`, plus the non-empty values of `env`.
std::string environment_block(const std::map<std::string, std::string>& env) {
    std::vector<std::string> entries;
    char* strings = GetEnvironmentStringsA();
    for (const char* p = strings; p && *p; p += std::strlen(p) + 1) {
        std::string entry = p;
        // The search for '=' starts at position 1 because some Windows entries begin with '=', and
        // that first '=' belongs to the name.
        std::size_t eq = entry.find('=', 1);
        std::string name = entry.substr(0, eq);
        bool dropped = same_variable(name, "LIB950") || same_variable(name, "INC950") || same_variable(name, "INC");
        for (const auto& kv : env) dropped = dropped || same_variable(name, kv.first);
        if (!dropped) entries.push_back(entry);
    }
    if (strings) FreeEnvironmentStringsA(strings);
    for (const auto& [k, v] : env)
        if (!v.empty()) entries.push_back(k + "=" + v);
    // The block is sorted ignoring case, in the order Windows keeps environment blocks.
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return _stricmp(a.c_str(), b.c_str()) < 0;
    });
    std::string block;
    for (const std::string& e : entries) {
        block += e;
        block += '\0';
    }
    // Each entry ends in a NUL, and one extra NUL ends the block.
    block += '\0';
    return block;
}

}  // namespace

RunResult run_ruz(const fs::path& dir, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env) {
    RunResult r;
    std::string command = quote_argument(RUZ950_BIN);
    for (const std::string& a : args) command += " " + quote_argument(a);
    std::string block = environment_block(env);

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return r;
    // Only the write end and NUL are inheritable, so the child gets exactly its standard handles
    // and not the read end.
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nul;
    si.hStdOutput = write_end;
    si.hStdError = write_end;
    PROCESS_INFORMATION pi{};
    std::string cwd = dir.string();
    // command.data() gives a writable buffer, as CreateProcessA requires. TRUE lets the child
    // inherit the pipe and NUL, and block becomes its environment.
    BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, block.data(), cwd.c_str(), &si, &pi);
    // The parent closes its copy of the write end, so ReadFile reports the end once the child has
    // closed its own copy, and the loop below can end.
    CloseHandle(write_end);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!started) {
        CloseHandle(read_end);
        return r;
    }
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(read_end, buf, sizeof buf, &n, nullptr) && n > 0) r.output.append(buf, n);
    CloseHandle(read_end);
    // Waiting only after the pipe is drained: waiting first could leave the child blocked forever
    // on a full pipe.
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(pi.hProcess, &code)) r.status = static_cast<int>(code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Output is converted from CR LF to LF, as run_ruz promises.
    r.output = text_lines(std::move(r.output));
    return r;
}

// Windows has no other user to run as here; the tests that need one are
// skipped, and this runs the program as it is.
RunResult run_ruz_unprivileged(const fs::path& dir, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env) {
    return run_ruz(dir, args, env);
}

}  // namespace ruz::test
