// The C and assembler include line scanners: the input is split at its
// first NUL into a C source and an assembler source, which the source scan
// reads with the headers x.h, y.h and x.inc beside them (each of which
// includes the next, and the last includes itself). The tree is a file
// system held in memory (the current directory /work, the kernel library's
// files in /lib), for the scan and for the library lookups and copies alike.
//
// The scan must agree with the plain reference scan on the same tree: the
// same sources, dependencies and header sets, the same messages and status,
// and the same files copied into the tree.
//
// The sources may include themselves and the headers include themselves and
// each other: each file is read at most once per source, so any input scans
// in time that grows with the tree, not with the paths through it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "fuzz_common.h"
#include "makefile/sources.h"
#include "reference_scan.h"

namespace {

const std::set<std::string> tree_files = {"x.h", "y.h", "x.inc", "CRT0QX.A77", "src.c", "src.a77"};

struct Outcome {
    int status = -1;
    std::string messages;
    std::vector<std::string> result;  // sources, kinds, dependencies, header sets
    std::vector<std::string> copied;  // files the scan added to the tree
};

template <class Set>
void describe(const Set& set, Outcome& o) {
    for (const auto& s : set.sources) {
        std::string line = s.name + (s.kind == ruz::SourceKind::c_source ? " c:" : " asm:");
        for (std::size_t i = 0; i < s.dependencies.size(); ++i) line += " " + s.dependencies[i];
        o.result.push_back(line);
    }
    for (const std::string& h : set.external_headers) o.result.push_back("external " + h);
    for (const std::string& h : set.local_headers) o.result.push_back("local " + h);
}

// Runs one scan from a fresh run state with its messages in memory, and
// takes the files it added out of the tree again.
template <class Scan>
Outcome outcome(Scan scan) {
    Outcome o;
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* messages = open_memstream(&text, &length);
    if (messages == nullptr) std::abort();
    fuzz::fresh_run();
    ruz::message_out = messages;
    try {
        const fuzz::ReleaseRunAtEnd release;
        scan(o);
    } catch (const ruz::RunEnd& end) {
        o.status = end.status;
    }
    std::fclose(messages);
    o.messages.assign(text, length);
    std::free(text);
    ruz::test::MemoryDisk& tree = fuzz::memory_tree();
    for (const std::string& name : tree.names_in(".")) {  // sorted
        if (tree_files.count(name) != 0) continue;
        o.copied.push_back(name);
        tree.remove(name);
    }
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ruz::test::MemoryDisk& tree = [] () -> ruz::test::MemoryDisk& {
        ruz::test::MemoryDisk& t = fuzz::memory_tree();
        t.add_file("x.h", "#include \"y.h\"\n");
        t.add_file("y.h", "#include <y.h>\n#include \"x.h\"\n");
        t.add_file("x.inc", ".include x.inc ; again\n");
        t.add_file("CRT0QX.A77", "\t.include x.inc\n");
        // Set once: setenv keeps a copy per call.
        setenv("INC950", ".", 1);
        setenv("INC", ".", 1);
        return t;
    }();
    const char* text = reinterpret_cast<const char*>(data);
    std::FILE* quiet = ruz::message_out;
    const void* nul = std::memchr(text, 0, size);
    size_t c_size = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : size;
    tree.add_file("src.c", std::string(text, c_size));
    size_t rest = nul ? c_size + 1 : size;
    tree.add_file("src.a77", std::string(text + rest, size - rest));

    fuzz::stage_completed = false;
    const Outcome real = outcome([](Outcome& o) {
        ruz::SourceSet set;
        ruz::scan_sources(set);
        fuzz::stage_completed = true;
        describe(set, o);
    });
    const Outcome plain = outcome([](Outcome& o) {
        ruz::test::ReferenceScan set;
        ruz::test::reference_scan(set);
        describe(set, o);
    });
    ruz::message_out = quiet;
    if (real.status != plain.status) fuzz::finding("status differs from the reference scan");
    if (real.messages != plain.messages) fuzz::finding("messages differ from the reference scan");
    if (real.result != plain.result) fuzz::finding("result differs from the reference scan");
    if (real.copied != plain.copied) fuzz::finding("copied files differ from the reference scan");
    return 0;
}
