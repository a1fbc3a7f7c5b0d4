// Runs a fuzz target's entry once over each seed, outside libFuzzer, and
// tells for how many of them the stage under test ran to its end.
// Usage: replay PERCENT PATH...; the status is 0 when at least PERCENT per
// cent of the seeds (files, or the files of directories) reached the end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PERCENT PATH...\n", argv[0]);
        return 2;
    }
    const long percent = std::strtol(argv[1], nullptr, 10);
    std::vector<fuzz::fs::path> seeds;
    for (int i = 2; i < argc; ++i) {
        const fuzz::fs::path p = fuzz::fs::absolute(argv[i]);
        if (fuzz::fs::is_directory(p)) {
            for (const auto& e : fuzz::fs::directory_iterator(p))
                if (e.is_regular_file()) seeds.push_back(e.path());
        } else {
            seeds.push_back(p);
        }
    }
    std::size_t completed = 0;
    for (const fuzz::fs::path& seed : seeds) {
        const std::string bytes = fuzz::read_bytes(seed);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        std::printf("%s: %s\n", seed.c_str(), fuzz::stage_completed ? "ran to its end" : "ended early");
        if (fuzz::stage_completed) ++completed;
    }
    std::printf("%zu of %zu seeds ran the stage to its end\n", completed, seeds.size());
    return !seeds.empty() && completed * 100 >= static_cast<std::size_t>(percent) * seeds.size() ? 0 : 1;
}
