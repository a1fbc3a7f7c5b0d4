#include "reference_scan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <sys/stat.h>

#include "driver/diag.h"
#include "driver/files.h"

namespace ruz::test {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool same(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

bool white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string extension(const std::string& name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : lower(name.substr(dot));
}

bool regular_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// The lines of a file as fgets with a 256-byte buffer gives them, each cut
// at its first NUL; false when the file cannot be opened.
bool read_lines(const std::string& path, std::vector<std::string>& lines) {
    if (!regular_file(path)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[256];
    while (std::fgets(buf, sizeof buf, f)) lines.emplace_back(buf);
    std::fclose(f);
    return true;
}

struct Scanner {
    ReferenceScan& out;
    int depth = 1;

    void record(ReferenceSource& source, const std::string& path, bool external) {
        source.dependencies.push_back(path);
        auto& set = external ? out.external_headers : out.local_headers;
        for (const std::string& h : set)
            if (same(h, path)) return;
        set.push_back(path);
    }

    void follow(ReferenceSource& source, const std::string& from, const std::string& path, bool assembler) {
        if (depth == 8) {
            emit_warning(12, 0, from);
            return;
        }
        ++depth;
        scan(source, path, assembler);
        --depth;
    }

    void scan(ReferenceSource& source, const std::string& path, bool assembler) {
        std::vector<std::string> lines;
        if (!read_lines(path, lines)) {
            emit_error(177, 0, 0, path);
            return;
        }
        long number = 0;
        for (const std::string& line : lines) {
            ++number;
            if (assembler) asm_line(source, path, line, number);
            else c_line(source, path, line);
        }
    }

    void c_line(ReferenceSource& source, const std::string& path, const std::string& line) {
        std::size_t i = 0;
        while (i < line.size() && white(line[i])) ++i;
        if (i == line.size() || line[i] != '#') return;
        ++i;
        while (i < line.size() && white(line[i])) ++i;
        if (line.compare(i, 7, "include") != 0) return;
        i += 7;
        while (i < line.size() && white(line[i])) ++i;
        char close;
        if (i < line.size() && line[i] == '<') close = '>';
        else if (i < line.size() && line[i] == '"') close = '"';
        else return (void)emit_warning(11, 0, path);
        const char open = line[i++];
        std::size_t start = i;
        while (i < line.size() && !white(line[i]) && line[i] != close) ++i;
        if (i == start || i == line.size() || line[i] != close) return (void)emit_warning(11, 0, path);
        const std::string name = line.substr(start, i - start);
        std::optional<std::string> found;
        bool external = false;
        if (open == '"') found = find_file(name, nullptr);
        if (!found) {
            found = find_file(name, "INC950");
            external = true;
        }
        if (!found) return (void)emit_warning(open == '<' ? 9 : 10, 0, path, name);
        record(source, *found, external);
        follow(source, path, *found, false);
    }

    void asm_line(ReferenceSource& source, const std::string& path, const std::string& line, long number) {
        std::size_t i = 0;
        while (i < line.size() && white(line[i])) ++i;
        if (i == line.size() || line[i] != '.') return;
        ++i;
        while (i < line.size() && white(line[i])) ++i;
        if (lower(line.substr(i, 7)) != "include") return;
        i += 7;
        while (i < line.size() && white(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !white(line[i]) && line[i] != ';') ++i;
        if (i == start) return (void)emit_warning(11, 0, path);
        const std::string name = line.substr(start, i - start);
        while (i < line.size() && white(line[i])) ++i;
        if (i < line.size() && line[i] != ';') return (void)emit_warning(11, 0, path);
        std::optional<std::string> found = find_file(name, nullptr);
        bool external = false;
        if (!found && (found = find_file(name, "INC"))) external = true;
        if (!found && (same(name, "c_sec.inc") || same(name, "asm_sec.inc") || same(name, "sys_ram.inc"))) {
            if (auto lib = find_file(name, "LIB950")) {
                copy(*lib, name);
                found = name;
            }
        }
        if (!found) return (void)emit_error(180, 0, 0, path, number, name);
        record(source, *found, external);
        follow(source, path, *found, true);
    }

    void add(std::list<ReferenceSource>& list, const std::string& name) {
        depth = 1;
        const std::string ext = extension(name);
        if (name.find('.') == std::string::npos || same(name, "qxtable.a77")) return;
        if (ext != ".c" && ext != ".a77") return;
        ReferenceSource source;
        source.name = name;
        source.kind = ext == ".c" ? SourceKind::c_source : SourceKind::asm_source;
        scan(source, name, ext == ".a77");
        auto less = [](const std::string& a, const std::string& b) { return lower(a) < lower(b); };
        if (list.empty() || less(name, list.front().name)) {
            list.push_front(source);
            return;
        }
        auto it = std::next(list.begin());
        while (it != list.end() && less(it->name, name)) ++it;
        list.insert(it, source);
    }
};

}  // namespace

void reference_scan(ReferenceScan& out) {
    Scanner scanner{out};
    std::list<ReferenceSource> list;
    bool c_seen = false, c_startup = false, asm_startup = false;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (!regular_file(name)) continue;  // only files, or links to them, can be sources
        scanner.add(list, name);
        if (extension(name) == ".c") c_seen = true;
        if (same(name, "CRT0QX.A77")) c_startup = true;
        if (same(name, "START.A77")) asm_startup = true;
    }
    if (list.empty()) emit_error(131, 1, 0);
    const std::string startup = c_seen ? "CRT0QX.A77" : "START.A77";
    if (!(c_seen ? c_startup : asm_startup)) {
        auto found = find_file(startup, "LIB950");
        if (!found) emit_error(169, 1, 0, startup);
        copy(*found, startup);
        scanner.add(list, startup);
    }
    out.sources.assign(list.begin(), list.end());
}

}  // namespace ruz::test
