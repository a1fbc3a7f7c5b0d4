// Scratch directories and run-state handling shared by the fuzz targets.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <unistd.h>

#include "driver/diag.h"
#include "driver/run.h"
#include "model/defaults.h"

namespace fuzz {

namespace fs = std::filesystem;

// A scratch directory with lib/ (the shipped kernel library) and work/ (the
// current directory from now on); LIB950 points at lib/.
inline fs::path setup_scratch() {
    const char* lib = std::getenv("RUZ950_FUZZ_LIB");
    fs::path lib_dir = lib ? lib : RUZ950_SOURCE_DIR "/lib950";
    char tmpl[] = "/tmp/ruz950-fuzz-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::copy(lib_dir, root / "lib");
    fs::create_directories(root / "work");
    setenv("LIB950", (root / "lib").c_str(), 1);
    if (chdir((root / "work").c_str()) != 0) std::abort();
    ruz::message_out = std::fopen("/dev/null", "w");
    return root;
}

inline void write_bytes(const fs::path& p, const char* data, size_t n) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(n));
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

template <class F>
void catch_end(F f) {
    try {
        f();
    } catch (const ruz::RunEnd&) {
    }
}

}  // namespace fuzz
