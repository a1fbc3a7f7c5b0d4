// Whole configuration pipeline in-process: default file and user file from
// the fuzzer's bytes, through the checks and every generator, into a scratch
// directory. An input holding the line "%%" is split there into default.cfg
// (before) and the user's file (after); otherwise the shipped default.cfg is
// used and the whole input is the user's file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "driver/diag.h"
#include "driver/run.h"

namespace fs = std::filesystem;

namespace {

std::string shipped_default;
fs::path work;

void write(const fs::path& p, const char* data, size_t n) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(n));
}

void setup() {
    const char* lib = std::getenv("RUZ950_FUZZ_LIB");
    fs::path lib_dir = lib ? lib : RUZ950_SOURCE_DIR "/lib950";
    char tmpl[] = "/tmp/ruz950-fuzz-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::copy(lib_dir, root / "lib");
    {
        std::ifstream in(lib_dir / "default.cfg", std::ios::binary);
        shipped_default.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(root / "lib" / "default.cfg");
    work = root / "work";
    fs::create_directories(work);
    setenv("LIB950", (root / "lib").c_str(), 1);
    if (chdir(work.c_str()) != 0) std::abort();
    ruz::message_out = std::fopen("/dev/null", "w");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setup(), true);
    (void)ready;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find("\n%%\n");
    if (split != std::string::npos) {
        write(work / "default.cfg", input.data(), split + 1);
        write(work / "u.cfg", input.data() + split + 4, input.size() - split - 4);
    } else {
        write(work / "default.cfg", shipped_default.data(), shipped_default.size());
        write(work / "u.cfg", input.data(), input.size());
    }
    char a0[] = "ruz950", a1[] = "-s", a2[] = "u";
    char* argv[] = {a0, a1, a2, nullptr};
    ruz::run(3, argv);
    return 0;
}
