#include "build/sources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "driver/diag.h"
#include "driver/files.h"

namespace ruz {

namespace {

namespace fs = std::filesystem;

// The file being read is at this depth; the source itself is at 1. Shared by
// every scan and set back to 1 for each source.
int include_depth = 1;
constexpr int max_include_depth = 8;

// Source and header lines are read at most 255 characters at a time; the
// rest of a longer line is read, and counted, as a line of its own.
constexpr int line_buffer_size = 256;

constexpr const char* c_startup = "CRT0QX.A77";
constexpr const char* asm_startup = "START.A77";
constexpr const char* never_a_source = "qxtable.a77";
constexpr const char* library_includes[] = {"c_sec.inc", "asm_sec.inc", "sys_ram.inc"};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* skip_white(const char* p) {
    while (is_white(*p)) ++p;
    return p;
}

bool starts_with_nocase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if (*p == '\0' || lower(*p) != lower(*word)) return false;
    return true;
}

// The extension is the text from the last "." on; "" when there is none.
std::string extension_of(const std::string& name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// "#include <name>" / "#include \"name\"": white space allowed around "#",
// "include" in exact case.
bool parse_c_line(const char* text, IncludeLine& inc) {
    const char* p = skip_white(text);
    if (*p != '#') return false;
    p = skip_white(p + 1);
    if (std::strncmp(p, "include", 7) != 0) return false;
    p = skip_white(p + 7);
    char close;
    if (*p == '<') close = '>';
    else if (*p == '"') close = '"';
    else {
        inc.malformed = true;
        return true;
    }
    inc.opener = *p;
    const char* start = ++p;
    while (*p != '\0' && !is_white(*p) && *p != close) ++p;
    if (p == start || *p != close) {
        inc.malformed = true;
        return true;
    }
    inc.name.assign(start, p);
    return true;
}

// ".include name" in any case, optionally followed by a ";" comment.
bool parse_asm_line(const char* text, IncludeLine& inc) {
    const char* p = skip_white(text);
    if (*p != '.') return false;
    p = skip_white(p + 1);
    if (!starts_with_nocase(p, "include")) return false;
    p = skip_white(p + 7);
    const char* start = p;
    while (*p != '\0' && !is_white(*p) && *p != ';') ++p;
    if (p == start) {
        inc.malformed = true;
        return true;
    }
    std::string name(start, p);
    p = skip_white(p);
    if (*p != '\0' && *p != ';') {
        inc.malformed = true;
        return true;
    }
    inc.name = std::move(name);
    return true;
}

// The include lines of `path`, read once and then kept until the directory
// changes.
SourceSet::Parsed parsed_file(SourceSet& set, const std::string& path, bool assembler) {
    auto& cache = assembler ? set.parsed_asm : set.parsed_c;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    SourceSet::Parsed parsed;
    FilePtr f = open_read(path);
    if (f) {
        parsed.opened = true;
        char buf[line_buffer_size];
        std::uint32_t line = 0;
        while (std::fgets(buf, sizeof buf, f.get())) {
            ++line;
            IncludeLine inc;
            inc.line = line;
            if (assembler ? parse_asm_line(buf, inc) : parse_c_line(buf, inc)) parsed.lines.push_back(std::move(inc));
        }
    }
    cache.emplace(path, parsed);
    return parsed;
}

// A file was created in the current directory: earlier lookups and reads
// may no longer hold.
void forget_directory_state(SourceSet& set) {
    set.parsed_c.clear();
    set.parsed_asm.clear();
    set.lookups.clear();
}

HeaderLookup lookup_c(SourceSet& set, char opener, const std::string& name) {
    std::string key = std::string(1, opener) + name;
    auto it = set.lookups.find(key);
    if (it != set.lookups.end()) return it->second;
    HeaderLookup h;
    if (opener == '"' && find_file(name, nullptr)) {
        h = {true, false, name};
    } else if (auto found = find_file(name, "INC950")) {
        h = {true, true, *found};
    }
    set.lookups.emplace(key, h);
    return h;
}

bool is_library_include(const std::string& name) {
    for (const char* lib : library_includes)
        if (same_name(name, lib)) return true;
    return false;
}

HeaderLookup lookup_asm(SourceSet& set, const std::string& name) {
    std::string key = "." + name;
    auto it = set.lookups.find(key);
    if (it != set.lookups.end()) return it->second;
    HeaderLookup h;
    if (find_file(name, nullptr)) {
        h = {true, false, name};
    } else if (auto found = find_file(name, "INC")) {
        h = {true, true, *found};
    } else if (is_library_include(name)) {
        if (auto lib = find_file(name, "LIB950")) {
            copy_text_file(*lib, name);
            forget_directory_state(set);
            h = {true, false, name};
        }
    }
    set.lookups.emplace(key, h);
    return h;
}

void record_header(SourceSet& set, SourceFile& source, const HeaderLookup& h) {
    source.dependencies.push_back(h.path);
    auto& keys = h.external ? set.external_keys : set.local_keys;
    auto& list = h.external ? set.external_headers : set.local_headers;
    if (keys.insert(lower_key(h.path)).second) list.push_back(h.path);
}

// Records a header found and reads it in turn, unless the nesting limit is reached.
template <typename Scan>
void follow_header(SourceSet& set, SourceFile& source, const std::string& path, const HeaderLookup& h, Scan scan) {
    record_header(set, source, h);
    if (include_depth == max_include_depth) {
        emit_warning(12, 0, path);
        return;
    }
    ++include_depth;
    scan(set, source, h.path);
    --include_depth;
}

}  // namespace

std::string lower_key(const std::string& s) {
    std::string k = s;
    for (char& c : k) c = lower(c);
    return k;
}

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

void copy_text_file(const std::string& from, const std::string& to) {
    FilePtr in = open_read(from);
    if (!in) emit_error(133, 1, 0, from);
    FilePtr out(std::fopen(to.c_str(), "wb"));
    if (!out) emit_error(132, 1, 0, to);
    char buf[512];
    std::size_t n;
    bool failed = false;
    while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0)
        if (std::fwrite(buf, 1, n, out.get()) != n) failed = true;
    if (std::fclose(out.release()) != 0) failed = true;
    if (failed) emit_error(132, 1, 0, to);
}

void scan_c_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    SourceSet::Parsed parsed = parsed_file(set, path, false);
    if (!parsed.opened) {
        emit_error(177, 0, 0, path);
        return;
    }
    for (const IncludeLine& inc : parsed.lines) {
        if (inc.malformed) {
            emit_warning(11, 0, path);
            continue;
        }
        HeaderLookup h = lookup_c(set, inc.opener, inc.name);
        if (!h.found) {
            emit_warning(inc.opener == '<' ? 9 : 10, 0, path, inc.name);
            continue;
        }
        follow_header(set, source, path, h, scan_c_includes);
    }
}

void scan_asm_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    SourceSet::Parsed parsed = parsed_file(set, path, true);
    if (!parsed.opened) {
        emit_error(177, 0, 0, path);
        return;
    }
    for (const IncludeLine& inc : parsed.lines) {
        if (inc.malformed) {
            emit_warning(11, 0, path);
            continue;
        }
        HeaderLookup h = lookup_asm(set, inc.name);
        if (!h.found) {
            emit_error(180, 0, 0, path, static_cast<long>(inc.line), inc.name);
            continue;
        }
        follow_header(set, source, path, h, scan_asm_includes);
    }
}

void add_source(SourceSet& set, const std::string& name) {
    include_depth = 1;
    std::string ext = extension_of(name);
    if (ext.empty() || same_name(name, never_a_source)) return;
    SourceFile source;
    if (same_name(ext, ".c")) source.kind = SourceKind::c_source;
    else if (same_name(ext, ".a77")) source.kind = SourceKind::asm_source;
    else return;
    source.name = name;
    if (source.kind == SourceKind::c_source) scan_c_includes(set, source, name);
    else scan_asm_includes(set, source, name);

    // Inserting into a list kept in name order puts a new source at the
    // front when it sorts before the first entry, else before the first
    // later entry that is not smaller. Among names that are equal when case
    // is ignored, that means: a name joining the group at the head of the
    // list goes right after the group's first member, a name joining any
    // other group goes to the group's front. Remember which case applied;
    // order_sources() sorts by it.
    std::string key = lower_key(name);
    if (set.sources.empty() || key < set.smallest_key) {
        source.insert_class = 1;  // first of its group, at the head of the list
        set.smallest_key = key;
    } else if (key == set.smallest_key) {
        source.insert_class = 2;  // behind the head entry
    } else {
        source.insert_class = 0;  // front of its group
    }
    source.insert_seq = set.next_seq++;
    set.sources.push_back(std::move(source));
}

void order_sources(SourceSet& set) {
    std::vector<std::string> keys;
    keys.reserve(set.sources.size());
    for (const SourceFile& s : set.sources) keys.push_back(lower_key(s.name));
    std::vector<std::size_t> idx(set.sources.size());
    std::iota(idx.begin(), idx.end(), std::size_t{0});
    std::sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        if (int c = keys[a].compare(keys[b]); c != 0) return c < 0;
        const SourceFile& x = set.sources[a];
        const SourceFile& y = set.sources[b];
        if (x.insert_class != y.insert_class) return x.insert_class < y.insert_class;
        return x.insert_seq > y.insert_seq;  // later insertions stand first
    });
    std::vector<SourceFile> ordered;
    ordered.reserve(idx.size());
    for (std::size_t i : idx) ordered.push_back(std::move(set.sources[i]));
    set.sources = std::move(ordered);
}

void scan_sources(SourceSet& set) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(".", ec);
    if (ec) {
        emit_error(131, 0, 0);
        return;
    }
    // Only regular files (or links to them) can be sources; directories,
    // dangling links and the like are passed over.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        names.push_back(it->path().filename().string());
    }

    bool c_seen = false, c_startup_seen = false, asm_startup_seen = false;
    for (const std::string& name : names) {
        add_source(set, name);
        if (same_name(extension_of(name), ".c")) c_seen = true;
        if (same_name(name, c_startup)) c_startup_seen = true;
        if (same_name(name, asm_startup)) asm_startup_seen = true;
    }
    if (set.sources.empty()) emit_error(131, 1, 0);

    const char* startup = c_seen ? c_startup : asm_startup;
    if (!(c_seen ? c_startup_seen : asm_startup_seen)) {
        auto found = find_file(startup, "LIB950");
        if (!found) emit_error(169, 1, 0, startup);
        copy_text_file(*found, startup);
        forget_directory_state(set);
        add_source(set, startup);
    }
    order_sources(set);
}

}  // namespace ruz
