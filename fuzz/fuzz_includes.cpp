// The C and assembler include line scanners: the input is split at its
// first NUL into a C source and an assembler source, which the source scan
// reads with the headers x.h, y.h and x.inc beside them (each of which
// includes the next, and the last includes itself).
#include <cstdint>
#include <cstring>

#include "makefile/sources.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::fs::path root = [] {
        fuzz::fs::path r = fuzz::setup_scratch();
        fuzz::write_files({{"x.h", "#include \"y.h\"\n"},
                           {"y.h", "#include <y.h>\n#include \"x.h\"\n"},
                           {"x.inc", ".include x.inc ; again\n"},
                           {"CRT0QX.A77", "\t.include x.inc\n"}});
        setenv("INC950", ".", 1);
        setenv("INC", ".", 1);
        return r;
    }();
    (void)root;
    fuzz::fresh_run();
    const char* text = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(text, 0, size);
    size_t c_size = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : size;
    fuzz::write_bytes("src.c", text, c_size);
    size_t rest = nul ? c_size + 1 : size;
    fuzz::write_bytes("src.a77", text + rest, size - rest);
    fuzz::catch_end([] {
        ruz::SourceSet set;
        ruz::scan_sources(set);
    });
    return 0;
}
