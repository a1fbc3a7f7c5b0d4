/*
 * Computes the expected result of the source scan. reference_scan lists the current directory
 * through scan_disk(), keeps the regular files and, on POSIX, orders them by case-insensitive name
 * with the start-up file last. Scanner::add keeps each .c and .a77 source and follows its include
 * lines through follow() and scan(), recording per-source dependencies and the distinct local and
 * external headers in `out`. Scanner's depth and met are reset for each source, and nest_reported
 * is kept per file being read. A start-up file not among the sources is copied from LIB950 into
 * the current directory and scanned last.
 */
#include "reference_scan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <string_view>

#include "base/diag.h"
#include "base/disk.h"
#include "base/files.h"
#include "base/platform.h"

namespace ruz::test {
namespace {

// Only ASCII letters are changed.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

char lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII comparison ignoring case; strings of different lengths are never the same.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower_char(a[i]) != lower_char(b[i])) return false;
    return true;
}

bool white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string extension(const std::string& name) {
    std::size_t dot = name.rfind('.');
    // From the last dot on, in lower case: "a.B.C" gives ".c", "x." gives ".", and a name without
    // a dot gives "".
    return dot == std::string::npos ? "" : lower(name.substr(dot));
}

// The real scan lists and reads the directory's sources and headers through
// scan_disk() and looks up include directories and the library through
// disk(); the reference does the same.
bool regular_file(Disk& d, const std::string& path) {
    FileStatus st;
    return d.stat(path, st) == 0 && st.kind == FileKind::regular;
}

// A library file through LIB950; on POSIX also one whose name differs only
// in case (the smallest such name of the first directory that has one).
std::optional<std::string> library_file(const std::string& name) {
    if (!posix_names) return find_file(name, "LIB950");
    const char* value = std::getenv("LIB950");
    if (!value) return std::nullopt;
    std::string list = value;
    // Walks the semicolon-separated list in order. An empty entry, as in "a;;b", is looked up at
    // "/", while join_library_path still receives the empty directory.
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(';', start);
        const std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string where = dir.empty() ? "/" : dir;
        if (regular_file(disk(), where + "/" + name)) return join_library_path(dir, name);
        std::vector<std::string> matches;
        std::vector<DirEntry> entries;
        if (disk().list_directory(where, entries) == 0)
            for (const DirEntry& e : entries)
                if (same(e.name, name)) matches.push_back(e.name);
        // Sorted so the byte-wise smallest of several case-variant names is chosen.
        std::sort(matches.begin(), matches.end());
        // The chosen name must itself be a regular file; otherwise the search moves on to the next
        // directory.
        if (!matches.empty() && regular_file(disk(), where + "/" + matches[0]))
            return join_library_path(dir, matches[0]);
        if (end == std::string::npos) return std::nullopt;
        start = end + 1;
    }
}

void copy(const std::string& from, const std::string& to) {
    std::string text;
    if (disk().read_file(from, text) != 0) return;
    // The copy is written beside `to` and renamed onto it, so `to` is replaced only by a complete
    // copy.
    const std::string temporary = to + ".reference-copy";
    int handle = -1;
    // A failed read or create returns without leaving any file behind.
    if (disk().create_temporary(temporary, 0666, handle) != 0) return;
    const bool written = disk().write(handle, text.data(), text.size()) == 0;
    // The handle is closed even when the write failed; any failure after creation removes the
    // temporary file.
    if (disk().close(handle) == 0 && written && disk().rename(temporary, to) == 0) return;
    disk().remove(temporary);
}

// The lines of a file: a leading byte-order mark passed over, lines ended
// by LF, CR LF or CR, read whole; each cut at its first NUL. False when the
// file cannot be opened.
bool read_lines(const std::string& path, std::string& text, std::vector<std::string_view>& lines) {
    if (!regular_file(scan_disk(), path) || scan_disk().read_file(path, text) != 0) return false;
    // The mark is passed over only at the very start of the file.
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < text.size()) {
        std::size_t length = 0;
        while (at + length < text.size()) {
            const char c = text[at + length++];
            if (c == '\n') break;
            if (c == '\r') {
                // CR LF counts as one line end, while a lone CR ends a line by itself. Example:
                // "a\r\nb" gives "a\r\n" and "b".
                if (at + length < text.size() && text[at + length] == '\n') ++length;
                break;
            }
        }
        // The view keeps the line's ending characters and points into `text`, which must outlive
        // `lines`.
        const std::string_view piece = std::string_view(text).substr(at, length);
        lines.push_back(piece.substr(0, piece.find('\0')));
        at += length;
    }
    return true;
}

struct Scanner {
    ReferenceScan& out;
    // Files open at once, the source included; follow() stops nesting at 8.
    int depth = 1;
    // The headers met for the source being scanned: whether each was read.
    std::map<std::string, bool> met;
    bool nest_reported = false;  // warning 12 given for the file being read

    void record(ReferenceSource& source, const std::string& path, bool external) {
        // Each header met for the first time is listed for the source, while the shared lists
        // below hold each path once, compared without case.
        source.dependencies.push_back(path);
        auto& set = external ? out.external_headers : out.local_headers;
        for (const std::string& h : set)
            if (same(h, path)) return;
        set.push_back(path);
    }

    // Each header is listed once for a source, the first time it is met, and
    // read once: at that time, or later from nearer the source when it was
    // first met below the nesting limit.
    void follow(ReferenceSource& source, const std::string& from, const std::string& path, bool assembler,
                bool external) {
        auto it = met.find(path);
        // Only the first meeting records the header; one met but not yet read may still be read
        // now from a shallower depth.
        if (it == met.end()) {
            record(source, path, external);
            it = met.emplace(path, false).first;
        } else if (it->second) {
            return;
        }
        if (depth == 8) {
            // Warning 12 is given once per file being read, however many of its includes hit the
            // limit.
            if (!nest_reported) emit_warning(12, 0, from);
            nest_reported = true;
            return;
        }
        // Marked as read before descending, so a header that includes itself or an ancestor is not
        // read again.
        it->second = true;
        ++depth;
        scan(source, path, assembler, external);
        --depth;
    }

    // `external`: the file came through an include directory variable.
    void scan(ReferenceSource& source, const std::string& path, bool assembler, bool external = false) {
        std::string text;
        std::vector<std::string_view> lines;
        if (!read_lines(path, text, lines)) {
            // An unreadable file gives error 177 and adds nothing.
            emit_error(177, 0, 0, path);
            return;
        }
        long number = 0;
        // The flag is saved and restored so each nested file starts without a warning and the
        // outer file's flag returns afterwards.
        const bool outer_reported = nest_reported;
        nest_reported = false;
        for (const std::string_view line : lines) {
            ++number;
            if (assembler) asm_line(source, path, line, number);
            else c_line(source, path, line, external);
        }
        nest_reported = outer_reported;
    }

    void c_line(ReferenceSource& source, const std::string& path, std::string_view line, bool including_external) {
        std::size_t i = 0;
        while (i < line.size() && white(line[i])) ++i;
        if (i == line.size() || line[i] != '#') return;
        ++i;
        while (i < line.size() && white(line[i])) ++i;
        // Unlike the assembler form, "include" must be lower case here. Other directives are
        // ignored without a warning.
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
        const std::string name(line.substr(start, i - start));
        std::optional<std::string> found;
        bool external = false;
        // A quoted name: beside the including file first, then in the
        // current directory, then through INC950.
        const std::size_t slash = path.find_last_of(path_separators);
        if (open == '"' && slash != std::string::npos && regular_file(scan_disk(), path.substr(0, slash + 1) + name)) {
            found = path.substr(0, slash + 1) + name;
            // A header found beside the including file is external only if the including file was.
            external = including_external;
        }
        if (!found && open == '"') found = find_file(name, nullptr);
        if (!found) {
            found = find_file(name, "INC950");
            external = true;
        }
        // Warning 9 is for an angle-bracket name and 10 for a quoted one.
        if (!found) return (void)emit_warning(open == '<' ? 9 : 10, 0, path, name);
        follow(source, path, *found, false, external);
    }

    void asm_line(ReferenceSource& source, const std::string& path, std::string_view line, long number) {
        std::size_t i = 0;
        while (i < line.size() && white(line[i])) ++i;
        if (i == line.size() || line[i] != '.') return;
        ++i;
        while (i < line.size() && white(line[i])) ++i;
        // ".include" is matched without case, and white space may stand after the dot.
        if (!same(line.substr(i, 7), "include")) return;
        i += 7;
        while (i < line.size() && white(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !white(line[i]) && line[i] != ';') ++i;
        if (i == start) return (void)emit_warning(11, 0, path);
        const std::string name(line.substr(start, i - start));
        while (i < line.size() && white(line[i])) ++i;
        // Only a ';' comment may follow the name.
        if (i < line.size() && line[i] != ';') return (void)emit_warning(11, 0, path);
        std::optional<std::string> found = find_file(name, nullptr);
        bool external = false;
        // Only a header found through INC is external.
        if (!found && (found = find_file(name, "INC"))) external = true;
        // These three names, found nowhere else, are copied from the library into the current
        // directory and then read under their bare name.
        if (!found && (same(name, "c_sec.inc") || same(name, "asm_sec.inc") || same(name, "sys_ram.inc"))) {
            if (auto lib = library_file(name)) {
                copy(*lib, name);
                found = name;
            }
        }
        // Error 180 carries the 1-based line number.
        if (!found) return (void)emit_error(180, 0, 0, path, number, name);
        follow(source, path, *found, true, external);
    }

    void add(std::list<ReferenceSource>& list, const std::string& name) {
        depth = 1;
        const std::string ext = extension(name);
        // Names without a dot and qxtable.a77 are never sources.
        if (name.find('.') == std::string::npos || same(name, "qxtable.a77")) return;
        // The extension is compared in lower case, so "MAIN.C" counts as C.
        if (ext != ".c" && ext != ".a77") return;
        ReferenceSource source;
        source.name = name;
        source.kind = ext == ".c" ? SourceKind::c_source : SourceKind::asm_source;
        met.clear();
        // The source counts as met and read under its own name, so it is not listed as its own
        // header.
        met.emplace(name, true);
        scan(source, name, ext == ".a77");
        auto less = [](const std::string& a, const std::string& b) { return lower(a) < lower(b); };
        // Keeps `list` ordered by lowercased name: a new name goes in front of a larger head, or
        // else before the first later element that is not smaller.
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
    Scanner scanner{out, 1, {}, false};
    std::list<ReferenceSource> list;
    std::vector<std::string> names;
    std::vector<DirEntry> entries;
    // An unlistable directory gives error 131 and leaves `out` untouched.
    if (scan_disk().list_directory(".", entries) != 0) return (void)emit_error(131, 0, 0);
    for (const DirEntry& entry : entries)
        if (regular_file(scan_disk(), entry.name))  // only files, or links to them, can be sources
            names.push_back(entry.name);
    bool c_seen = false;
    for (const auto& name : names)
        if (extension(name) == ".c") c_seen = true;
    // Any C source selects CRT0QX.A77 as the start-up file; otherwise START.A77 is used.
    const std::string startup = c_seen ? "CRT0QX.A77" : "START.A77";
    if (posix_names) {
        // Name order, and the start-up file last.
        std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            const bool sa = same(a, startup), sb = same(b, startup);
            // The start-up file sorts after every other name.
            if (sa != sb) return sb;
            // Names equal apart from case fall back to byte order, so the sort is total.
            return lower(a) != lower(b) ? lower(a) < lower(b) : a < b;
        });
    }
    bool startup_seen = false;
    for (const auto& name : names) {
        scanner.add(list, name);
        if (same(name, startup)) startup_seen = true;
    }
    // Error 131 with 1 when no name in the directory was a source.
    if (list.empty()) emit_error(131, 1, 0);
    if (!startup_seen) {
        auto found = library_file(startup);
        if (!found) emit_error(169, 1, 0, startup);
        // The library copy lands in the current directory under the start-up name, which add()
        // then scans like any other source.
        copy(*found, startup);
        scanner.add(list, startup);
    }
    out.sources.assign(list.begin(), list.end());
}

}  // namespace ruz::test
