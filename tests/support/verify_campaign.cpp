// A long campaign of random valid configurations: each one is run in-process
// and its files go through the verifier, every `compile_every`-th one
// through the C compiler too. Prints the first failing configuration and
// its problems and exits 1; exits 0 when every one passes.
//
//   verify_campaign FIRST_SEED COUNT [COMPILE_EVERY]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"
#include "verify_outputs.h"

using namespace ruz::test;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: verify_campaign FIRST_SEED COUNT [COMPILE_EVERY]\n");
        return 2;
    }
    const unsigned long first = std::strtoul(argv[1], nullptr, 10), count = std::strtoul(argv[2], nullptr, 10);
    const unsigned long compile_every = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 0;
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (unsigned long seed = first; seed < first + count; ++seed) {
        const std::string config = random_configuration(static_cast<std::uint32_t>(seed));
        disk.add_file("/work/u.cfg", config);
        std::string messages;
        std::vector<std::string> problems;
        if (run_on(disk, {"-s", "u"}, messages) != 0) problems.push_back("refused: " + messages);
        OutputTexts files;
        for (const std::string& name : generated_files) files[name] = disk.text("/work/" + name);
        if (problems.empty()) problems = verify_outputs(files);
        if (problems.empty() && compile_every != 0 && seed % compile_every == 0) {
            ScratchDir dir;
            for (const char* header : {"kernel_id.h", "kernel_sysint.h"}) write_file(dir / header, files[header]);
            problems = compile_headers(dir.path);
        }
        if (!problems.empty()) {
            std::printf("seed %lu:\n%s", seed, config.c_str());
            for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
            return 1;
        }
    }
    std::printf("%lu configurations from seed %lu: sound\n", count, first);
    return 0;
}
