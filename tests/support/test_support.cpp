/*
 * Holds the test helpers that are the same on every platform: scratch directories, guards that
 * restore the current directory and environment variables, file reading and writing, copying the
 * shipped library, and an in-process run. run_on stacks several guards, each destroyed in reverse
 * order once run returns. UseDisk installs the disk, ScopedEnv fixes LIB950, INC950, INC and
 * SOURCE_DATE_EPOCH, and MessageCapture redirects the messages. The messages are read before the
 * guards restore stdout and the environment.
 */
#include "test_support.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/run.h"

namespace ruz::test {

ScratchDir::ScratchDir() {
    // The process ID keeps concurrent test processes apart and the counter keeps directories
    // within one process apart; the second directory made by process 412 is ruz950-test-412-1.
    static std::atomic<int> counter{0};
    path = fs::temp_directory_path() /
           ("ruz950-test-" + std::to_string(process_id()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name by an earlier process that had the same ID, so each
    // test starts with an empty directory.
    fs::remove_all(path);
    fs::create_directories(path);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Owner rights are added back first, so that a test which made the tree unreadable or
    // unwritable can still have it removed. The error_code overloads keep the destructor from
    // throwing.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

fs::path ScratchDir::subdir(const std::string& name) const {
    fs::path p = path / name;
    fs::create_directories(p);
    return p;
}

MemoryFile::MemoryFile() { open(); }
MemoryFile::~MemoryFile() { close(); }

void MemoryFile::clear() {
    close();
    open();
}

ScopedCwd::ScopedCwd(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
ScopedCwd::~ScopedCwd() {
    std::error_code ec;
    fs::current_path(previous_, ec);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // previous_ stays empty when the variable was unset, so the destructor unsets it again rather
    // than leaving it set to an empty value.
    if (const char* v = std::getenv(name)) previous_ = v;
    set_env(name, value);
}

ScopedEnv::~ScopedEnv() { set_env(name_.c_str(), previous_ ? previous_->c_str() : nullptr); }

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string read_file(const fs::path& p) { return text_lines(read_bytes(p)); }

void write_file(const fs::path& p, const std::string& text) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A last line without a newline is still returned, and a trailing newline adds no empty line. For
// example "a\nb\n" gives {"a","b"} and "" gives {}.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

fs::path source_dir() { return RUZ950_SOURCE_DIR; }
fs::path shipped_library() { return source_dir() / "lib950"; }

// Copies only the top level of the shipped library; directory_iterator does not descend into
// subdirectories.
fs::path make_library(const fs::path& dir) {
    fs::path lib = dir / "lib";
    fs::create_directories(lib);
    for (const auto& entry : fs::directory_iterator(shipped_library()))
        fs::copy_file(entry.path(), lib / entry.path().filename(), fs::copy_options::overwrite_existing);
    return lib;
}

void add_example(MemoryDisk& d) {
    d.add_tree(shipped_library().string(), "/lib");
    d.add_file("/work/sample.cfg", read_file(source_dir() / "examples" / "sample.cfg"));
}

int run_on(Disk& d, std::vector<std::string> args, std::string& messages, const char* lib950) {
    UseDisk use(d);
    // LIB950 is set and the two include variables are removed, so that the caller's environment
    // cannot steer which library or headers the run finds.
    ScopedEnv lib("LIB950", lib950), inc950("INC950", nullptr), inc("INC", nullptr);
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    MessageCapture capture;
    args.insert(args.begin(), "ruz950");
    std::vector<char*> argv;
    // argv points into the strings of args, the by-value copy, which lives until run returns; the
    // terminating nullptr follows the C convention for argv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status = run(static_cast<int>(args.size()), argv.data());
    // The capture is read here, while it still owns message_out; after this function returns, its
    // destructor points message_out back at stdout.
    messages = capture.text();
    return status;
}

}  // namespace ruz::test
