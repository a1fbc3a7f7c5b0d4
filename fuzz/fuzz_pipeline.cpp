// Whole configuration pipeline in-process: default file and user file from
// the fuzzer's bytes, through the checks and every generator, on a file
// system held in memory (the shipped library in /lib, the run in /work). An
// input holding the line "%%" is split there into default.cfg (before) and
// the user's file (after); otherwise the shipped default.cfg is used and the
// whole input is the user's file.
//
// Every run that ends with status 0 must have written files that their
// consumers accept, and the same files however often it runs:
// - no label or .EQU symbol defined twice in a generated assembler file;
// - each #define name once in kernel_id.h;
// - every entry function kernel_id.h declares is the C name of a symbol that
//   sys_rom.inc or vector.tpl declares global;
// - the verifier of generated files (tests/support/verify_outputs.h) finds
//   nothing: every symbol defined once and every use defined or declared,
//   tables as long as their counts, stack and pool areas as the tables give
//   them, vector tables as the files' own settings, numbers the assembler
//   reads;
// - a second run on the same input, with the current directory first in
//   LIB950 (so that the first run's files lie in a library directory), and a
//   third such run give byte-identical files.
// The checks refuse two objects of one name and names that are the
// kernel's symbols; the configured names are still left out of the first
// two checks, so that a finding there is the generators' doing.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/run.h"
#include "fuzz_common.h"
#include "model/kinds.h"
#include "model/model.h"
#include "verify_outputs.h"

namespace {

constexpr std::array<const char*, 6> outputs = {"sys_rom.inc", "kernel_sysint.h", "vector.tpl",
                                                "sys_ram.inc", "qx950.inc",       "kernel_id.h"};
using Files = std::array<std::string, outputs.size()>;

std::string shipped_default;
const std::string lib = "/lib";  // the shipped library, without default.cfg

void setup() {
    shipped_default = fuzz::memory_tree().text(lib + "/default.cfg");
    fuzz::memory_tree().remove(lib + "/default.cfg");
}

// The two library settings of a run. putenv keeps the given text, so that
// a run allocates nothing that outlives it (setenv would leave a copy per
// call, and a run that ends with more allocations than releases is run again
// by the fuzzer for a leak check).
char library_only[] = "LIB950=/lib";
char current_first[] = "LIB950=.;/lib";

int run_with_library(char* setting) {
    if (putenv(setting) != 0) std::abort();
    char a0[] = "ruz950", a1[] = "-s", a2[] = "u";
    char* argv[] = {a0, a1, a2, nullptr};
    return ruz::run(3, argv);
}

Files read_outputs() {
    Files texts;
    for (std::size_t i = 0; i < outputs.size(); ++i) texts[i] = fuzz::memory_tree().text(outputs[i]);
    return texts;
}

// Calls f for each line of the text, without its "\n".
template <class F>
void for_each_line(std::string_view text, F f) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        f(text.substr(0, end));
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view next_word(std::string_view line, std::size_t& at) {
    while (at < line.size() && blank(line[at])) ++at;
    std::size_t start = at;
    while (at < line.size() && !blank(line[at])) ++at;
    return line.substr(start, at - start);
}

// The names the configuration gave its objects, with the symbols that the
// files derive from them; a symbol among these may be defined twice by the
// configuration's own choice.
using Names = std::set<std::string, std::less<>>;
using Symbols = std::unordered_set<std::string_view>;  // words of the files read

Names configured_names() {
    Names names;
    for (int i = 0; i < ruz::numbered_kind_count; ++i) {
        const ruz::Kind k = static_cast<ruz::Kind>(ruz::first_numbered + i);
        const int name_field = ruz::kind_info(k).name_field;
        if (name_field < 0) continue;
        for (const ruz::ObjectDef* o : ruz::model.kind(k).list) {
            const char* n = ruz::text_or_null(o->fields[static_cast<std::size_t>(name_field)]);
            if (n == nullptr) continue;
            names.insert(n);
            names.insert(std::string("_FPOOL_") + n);
            names.insert(std::string("_VPOOL_") + n);
        }
    }
    return names;
}

// Labels ("name:" at the start of a line) and equates ("name .EQU value").
void check_assembler_definitions(const char* file, const std::string& text, const Names& excused) {
    std::unordered_map<std::string_view, int> defined;
    for_each_line(text, [&](std::string_view line) {
        if (line.empty() || blank(line[0]) || line[0] == ';' || line[0] == '.') return;
        std::size_t end = 0;
        while (end < line.size() && !blank(line[end]) && line[end] != ':' && line[end] != ';') ++end;
        const std::string_view name = line.substr(0, end);
        bool definition = end < line.size() && line[end] == ':';
        if (!definition) {
            std::size_t at = end;
            std::string_view word = next_word(line, at);
            definition = word == ".EQU" || word == ".equ";
        }
        if (definition && ++defined[name] == 2 && excused.count(name) == 0)
            fuzz::finding(std::string(file) + ": symbol " + std::string(name) + " defined twice");
    });
}

// The last tab-separated word of a pragma line: the function's C name.
std::string_view pragma_name(std::string_view line) {
    std::size_t tab = line.rfind('\t');
    return tab == std::string_view::npos ? line : line.substr(tab + 1);
}

// The C names of the symbols that the text declares global.
void collect_c_names(const std::string& text, Symbols& c_names) {
    for_each_line(text, [&](std::string_view line) {
        std::size_t at = 0;
        if (next_word(line, at) != ".GLB") return;
        std::string_view sym = next_word(line, at);
        sym = sym.substr(0, sym.find(';'));
        if (!sym.empty() && sym[0] == '_') sym.remove_prefix(1);
        c_names.insert(sym);
    });
}

void check_kernel_id(const Files& f, const Names& excused) {
    Symbols defines;
    Symbols c_names;
    collect_c_names(f[0], c_names);
    collect_c_names(f[2], c_names);
    for_each_line(f[5], [&](std::string_view line) {
        if (line.substr(0, 8) == "#define ") {
            std::size_t at = 8;
            const std::string_view name = next_word(line, at);
            if (!defines.insert(name).second && excused.count(name) == 0)
                fuzz::finding("kernel_id.h: " + std::string(name) + " defined twice");
        } else if (line.substr(0, 8) == "#pragma ") {
            const std::string_view name = pragma_name(line);
            if (c_names.count(name) == 0)
                fuzz::finding("kernel_id.h: " + std::string(name) + " is no symbol of sys_rom.inc or vector.tpl");
        }
    });
}

void check_same(const Files& first, const Files& again, const char* what) {
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (first[i] != again[i]) fuzz::finding(std::string(outputs[i]) + " differs in " + what);
}

// Takes the run's files out of the file system when an execution ends, so
// that each execution frees what it allocated (see fuzz::ReleaseRunAtEnd).
struct RemoveRunFiles {
    RemoveRunFiles() = default;
    RemoveRunFiles(const RemoveRunFiles&) = delete;
    RemoveRunFiles& operator=(const RemoveRunFiles&) = delete;
    ~RemoveRunFiles() {
        for (const char* name : {"default.cfg", "u.cfg"}) fuzz::memory_tree().remove(name);
        for (const char* name : outputs) fuzz::memory_tree().remove(name);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setup(), true);
    (void)ready;
    const fuzz::ReleaseRunAtEnd release;
    const RemoveRunFiles remove_files;
    fuzz::stage_completed = false;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find("\n%%\n");
    if (split != std::string_view::npos) {
        fuzz::memory_tree().add_file("default.cfg", std::string(input.substr(0, split + 1)));
        fuzz::memory_tree().add_file("u.cfg", std::string(input.substr(split + 4)));
    } else {
        fuzz::memory_tree().add_file("default.cfg", shipped_default);
        fuzz::memory_tree().add_file("u.cfg", std::string(input));
    }
    if (run_with_library(library_only) != 0) return 0;
    fuzz::stage_completed = true;

    const Files first = read_outputs();
    const Names excused = configured_names();
    for (std::size_t i : {0u, 2u, 3u, 4u}) check_assembler_definitions(outputs[i], first[i], excused);
    check_kernel_id(first, excused);
    ruz::test::OutputTexts texts;
    for (std::size_t i = 0; i < outputs.size(); ++i) texts[outputs[i]] = first[i];
    for (const std::string& problem : ruz::test::verify_outputs(texts)) fuzz::finding(problem);

    // The first run's files now lie in the current directory, which is the
    // first library directory from here on.
    for (const char* what : {"a second run with . first in LIB950", "a third run with . first in LIB950"}) {
        if (run_with_library(current_first) != 0) fuzz::finding(std::string(what) + " failed");
        check_same(first, read_outputs(), what);
    }
    return 0;
}
