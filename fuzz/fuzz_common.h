// Scratch directories and run-state handling shared by the fuzz targets.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <unistd.h>

#include "driver/diag.h"
#include "driver/run.h"
#include "model/defaults.h"
#include "model/model.h"

namespace fuzz {

namespace fs = std::filesystem;

// Set by a target when the stage under test ran to its end for the input;
// the seed replay counts it, so that a target that never reaches its code
// is noticed.
inline bool stage_completed = false;

// Fixes the time zone: with TZ unset the C library takes a new copy of the
// zone's name on every local-time conversion (and releases the old one out
// of the fuzzer's sight), so that each run would look like a leak.
inline void fix_time_zone() {
    if (setenv("TZ", "UTC", 1) != 0) std::abort();
}

// A scratch directory in memory where the system has one (/dev/shm), so that
// the files of an execution cost no disk time.
inline fs::path make_scratch_root() {
    std::error_code ec;
    std::string base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string tmpl = base + "/ruz950-fuzz-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    // Removed when the process ends normally; a crash leaves it for study.
    static std::string made = tmpl;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return tmpl;
}

// The kernel library the targets use.
inline fs::path library_dir() {
    const char* lib = std::getenv("RUZ950_FUZZ_LIB");
    return lib ? fs::path(lib) : fs::path(RUZ950_SOURCE_DIR "/lib950");
}

// A scratch directory with lib/ (the shipped kernel library) and work/ (the
// current directory from now on); LIB950 points at lib/.
inline fs::path setup_scratch() {
    fs::path lib_dir = library_dir();
    fs::path root = make_scratch_root();
    fs::copy(lib_dir, root / "lib");
    fs::create_directories(root / "work");
    fix_time_zone();
    setenv("LIB950", (root / "lib").c_str(), 1);
    if (chdir((root / "work").c_str()) != 0) std::abort();
    ruz::message_out = std::fopen("/dev/null", "w");
    return root;
}

inline void write_bytes(const fs::path& p, const char* data, size_t n) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(n));
}

inline std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends the process as a finding, naming the broken rule.
[[noreturn]] inline void finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

// Writes small fixture files into the current directory.
inline void write_files(std::initializer_list<std::pair<const char*, std::string_view>> files) {
    for (const auto& [name, text] : files) write_bytes(name, text.data(), text.size());
}

// A fresh run state with the start-up model, so that one generator or the
// makefile stage can run alone.
inline void fresh_run() {
    ruz::reset_run_state();
    ruz::init_model();
    ruz::current_file_name = "u.cfg";
    ruz::current_line = 0;
}

// Releases the run's state when an execution ends, so that every execution
// frees what it allocated: the fuzzer runs an execution that ends with more
// allocations than releases a second time, to look for a leak.
struct ReleaseRunAtEnd {
    ReleaseRunAtEnd() = default;
    ReleaseRunAtEnd(const ReleaseRunAtEnd&) = delete;
    ReleaseRunAtEnd& operator=(const ReleaseRunAtEnd&) = delete;
    ~ReleaseRunAtEnd() {
        ruz::model = ruz::Model{};
        ruz::reset_run_state();
    }
};

template <class F>
void catch_end(F f) {
    try {
        f();
    } catch (const ruz::RunEnd&) {
    }
}

}  // namespace fuzz
