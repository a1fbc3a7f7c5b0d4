// Makefile template rewriting: the input is the application's makefile,
// over a fixed small source tree (a C source, an assembler source, headers).
#include <cstdint>

#include "makefile/makefile.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::fs::path root = [] {
        fuzz::fs::path r = fuzz::setup_scratch();
        fuzz::write_files({{"main.c", "#include \"a.h\"\nint main(void){return 0;}\n"},
                           {"a.h", "#include \"b.h\"\n"},
                           {"b.h", "\n"},
                           {"io.a77", "\t.include a.inc\n"},
                           {"a.inc", "; nothing\n"}});
        return r;
    }();
    (void)root;
    fuzz::fresh_run();
    fuzz::write_bytes("makefile", reinterpret_cast<const char*>(data), size);
    fuzz::catch_end([] { ruz::write_makefile(); });
    return 0;
}
