// kernel_sysint.h template rewriting: the input's first seven bytes choose
// the service-call vectors (or leave them unchanged), the rest is the template
// (the library's kernel_sysint.h on the file system in memory).
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "generate/generators.h"
#include "model/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ruz::test::MemoryDisk& tree = fuzz::memory_tree();
    const fuzz::ReleaseRunAtEnd release;
    fuzz::fresh_run();
    size_t head = size < 7 ? size : 7;
    for (size_t i = 0; i < head; ++i)
        ruz::model.chgvec.values[i] = data[i] < 64 ? data[i] : static_cast<ruz::Word>(-1);
    tree.add_file("/lib/kernel_sysint.h", std::string(reinterpret_cast<const char*>(data) + head, size - head));
    fuzz::stage_completed = false;
    fuzz::catch_end([] {
        ruz::write_kernel_sysint();
        fuzz::stage_completed = true;
    });
    return 0;
}
