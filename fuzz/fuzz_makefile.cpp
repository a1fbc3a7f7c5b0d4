// Makefile template rewriting: the input is the application's makefile, over
// a fixed small source tree (a C source, an assembler source, headers) in
// which a configuration run has written the kernel's files, as it would
// before the makefile stage; the shipped start-up file includes them. The
// tree is a file system held in memory (the current directory /work, the
// kernel library in /lib).
//
// Every line before the "####" marker that assigns none of the seven
// rewritten variables must come back byte for byte, in its place, with its
// continuation lines; a rewritten assignment must keep its head; the marker
// starts a line and ends with the section's line end.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "fuzz_common.h"
#include "makefile/makefile.h"

namespace {

// The template's lines, each up to and with its line end, whatever its
// length and whatever bytes (NUL too) it holds.
std::vector<std::string_view> template_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t n = text.find('\n');
        n = n == std::string_view::npos ? text.size() : n + 1;
        lines.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return lines;
}

std::string_view line_end(std::string_view line);

// The line's last backslash is followed by exactly the line end.
bool continues(std::string_view line) {
    const std::string_view end = line_end(line);
    return !end.empty() && line.size() > end.size() && line[line.size() - end.size() - 1] == '\\';
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The head ("name =" and a blank) of a line that assigns one of the seven
// variables that are rewritten, or empty for any other line.
std::string rewritten_head(std::string_view line) {
    std::size_t p = 0;
    while (p < line.size() && is_blank(line[p])) ++p;
    const std::size_t start = p;
    while (p < line.size() && is_alnum(line[p])) ++p;
    const std::string_view name = line.substr(start, p - start);
    while (p < line.size() && is_blank(line[p])) ++p;
    if (name.empty() || p >= line.size() || line[p] != '=') return {};
    const std::string head = std::string(line.substr(0, p)) + "= ";
    if (name == "PROGRAM") {
        std::size_t q = p + 1;
        while (q < line.size() && is_blank(line[q])) ++q;
        return line.substr(q) == line_end(line) ? head : std::string();
    }
    for (const char* v : {"EXTHDRS", "HDRS", "SRCS", "LIBS", "MSGFLAG"})
        if (name == v) return head;
    // OBJS, and OBJS followed by digits only; OBJSDIR and the like are the user's.
    if (name.substr(0, 4) != "OBJS") return {};
    for (char c : name.substr(4))
        if (c < '0' || c > '9') return {};
    return head;
}

// The line end a template line ends with: "\r\n", "\n" or none.
std::string_view line_end(std::string_view line) {
    if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") return "\r\n";
    if (!line.empty() && line.back() == '\n') return "\n";
    return {};
}

bool is_marker(std::string_view line) { return line == "####\n" || line == "####\r\n"; }

void check_kept_lines(std::string_view tpl, std::string_view out) {
    const std::vector<std::string_view> lines = template_lines(tpl);
    std::size_t at = 0;  // position in the output
    auto expect = [&](std::string_view text, const char* what) {
        if (out.substr(at, text.size()) != text)
            fuzz::finding(std::string(what) + " not kept at offset " + std::to_string(at));
        at += text.size();
    };
    // The section's line end: the marker's, else that of the last line read
    // that has one.
    std::string_view eol = "\n";
    bool marker = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!line_end(lines[i]).empty()) eol = line_end(lines[i]);
        if (is_marker(lines[i])) {
            marker = true;
            break;
        }
        const std::string head = rewritten_head(lines[i]);
        if (head.empty()) {
            expect(lines[i], "template line");
            while (continues(lines[i]) && i + 1 < lines.size()) {
                expect(lines[++i], "continuation line");
                if (!line_end(lines[i]).empty()) eol = line_end(lines[i]);
            }
            continue;
        }
        expect(head, "head of a rewritten line");
        // The new value ends at the first line end that does not continue.
        std::size_t end = out.find('\n', at);
        auto joined = [&](std::size_t e) {
            return (e >= 1 && out[e - 1] == '\\') || (e >= 2 && out[e - 1] == '\r' && out[e - 2] == '\\');
        };
        while (end != std::string_view::npos && joined(end)) end = out.find('\n', end + 1);
        if (end == std::string_view::npos) fuzz::finding("rewritten value without a line end");
        at = end + 1;
        while (continues(lines[i]) && i + 1 < lines.size()) {
            ++i;
            if (!line_end(lines[i]).empty()) eol = line_end(lines[i]);
        }
    }
    // Without a marker the section starts on a line of its own.
    if (!marker && at > 0 && out[at - 1] != '\n') expect(eol, "line end before the dependency marker");
    expect(std::string("####") + std::string(eol), "dependency marker");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ruz::test::MemoryDisk& tree = [] () -> ruz::test::MemoryDisk& {
        ruz::test::MemoryDisk& t = fuzz::memory_tree();
        t.add_file("main.c", "#include \"a.h\"\nint main(void){return 0;}\n");
        t.add_file("a.h", "#include \"b.h\"\n");
        t.add_file("b.h", "\n");
        t.add_file("io.a77", "\t.include a.inc\n");
        t.add_file("a.inc", "; nothing\n");
        t.add_file("u.cfg", fuzz::read_bytes(RUZ950_SOURCE_DIR "/tests/golden/input/small.cfg"));
        // The kernel's files of a small configuration, which the start-up
        // file includes.
        char a0[] = "ruz950", a1[] = "-s", a2[] = "u";
        char* argv[] = {a0, a1, a2, nullptr};
        if (ruz::run(3, argv) != 0) fuzz::finding("the configuration run of the source tree failed");
        return t;
    }();
    const fuzz::ReleaseRunAtEnd release;
    fuzz::stage_completed = false;
    fuzz::fresh_run();
    const std::string_view tpl(reinterpret_cast<const char*>(data), size);
    tree.add_file("makefile", std::string(tpl));
    bool ended = false;
    try {
        ruz::write_makefile();
    } catch (const ruz::RunEnd&) {
        ended = true;
    }
    if (ended) return 0;
    fuzz::stage_completed = true;
    check_kept_lines(tpl, tree.text("makefile"));
    return 0;
}
