// Helpers shared by the tests: scratch directories, running the binary,
// reading and writing files.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
};

struct RunResult {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// Runs the built ruz950 in `dir` with `args`; `env` entries are set (an
// empty value unsets the variable). LIB950 is unset unless `env` names it.
RunResult run_ruz(const fs::path& dir, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env = {});
// The same, as an unprivileged user when the tests run as root, so that file
// permissions take effect (the scratch directory is then not writable).
RunResult run_ruz_unprivileged(const fs::path& dir, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env = {});

std::string read_file(const fs::path& p);
void write_file(const fs::path& p, const std::string& text);
std::vector<std::string> split_lines(const std::string& text);

// The project's own kernel library and examples.
fs::path source_dir();
fs::path shipped_library();

// A minimal library fixture for end-to-end tests: a version file, templates,
// start-up files and a complete default.cfg (the one the project ships).
// Returns the library directory.
fs::path make_library(const fs::path& dir);

}  // namespace ruz::test
