#include "makefile/sources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/diag.h"
#include "driver/files.h"

namespace ruz {

namespace {

// The file being read is at this depth; the source itself is at 1. Shared by
// every scan and set back to 1 for each source.
int include_depth = 1;
constexpr int max_include_depth = 8;

// Messages printed by the scan so far; a header scan that printed none can
// be replayed.
std::uint64_t scan_messages = 0;

// Source and header lines are read at most 255 characters at a time; the
// rest of a longer line is read, and counted, as a line of its own.
constexpr int line_buffer_size = 256;

// Include lines are kept in blocks of this many.
constexpr std::size_t line_chunk_size = 1024;

// Files are read whole, into a buffer of at least this size.
constexpr std::size_t read_block = 65536;

constexpr const char* c_startup = "CRT0QX.A77";
constexpr const char* asm_startup = "START.A77";
constexpr const char* never_a_source = "qxtable.a77";
constexpr const char* library_includes[] = {"c_sec.inc", "asm_sec.inc", "sys_ram.inc"};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// " ", or one of "\t\n\v\f\r" (consecutive codes).
bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char* skip_white(const char* p) {
    while (is_white(*p)) ++p;
    return p;
}

bool starts_with_nocase(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if (*p == '\0' || lower(*p) != lower(*word)) return false;
    return true;
}

// Whether the text of `name` from `at` on equals `word`, case ignored.
bool same_name_at(const std::string& name, std::size_t at, const char* word) {
    std::size_t n = std::strlen(word);
    if (name.size() - at != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (lower(name[at + i]) != lower(word[i])) return false;
    return true;
}

// What an include line holds, as parsed; the name points into the line.
struct LineParse {
    bool malformed = false;
    char opener = 0;
    const char* name = nullptr;
    std::size_t length = 0;
};

// "#include <name>" / "#include \"name\"": white space allowed around "#",
// "include" in exact case.
bool parse_c_line(const char* text, LineParse& inc) {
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
    // The name ends at NUL, white space or the closing character; most
    // of its characters are printable and need a single test.
    for (;; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c > ' ') {
            if (c == static_cast<unsigned char>(close)) break;
            continue;
        }
        if (c == '\0' || is_white(*p)) break;
    }
    if (p == start || *p != close) {
        inc.malformed = true;
        return true;
    }
    inc.name = start;
    inc.length = static_cast<std::size_t>(p - start);
    return true;
}

// ".include name" in any case, optionally followed by a ";" comment.
bool parse_asm_line(const char* text, LineParse& inc) {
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
    const char* end = p;
    p = skip_white(p);
    if (*p != '\0' && *p != ';') {
        inc.malformed = true;
        return true;
    }
    inc.name = start;
    inc.length = static_cast<std::size_t>(end - start);
    return true;
}

// Reads the whole of `path` into `buf` with as few system calls as the
// file allows; false when it cannot be opened or is a directory. A read
// error ends the text where it occurred, as it ends a line-by-line read.
// `known_regular`: the directory listing has just shown a regular file.
bool read_whole_file(const std::string& path, bool known_regular, std::vector<char>& buf, std::size_t& size) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool regular = known_regular;
    std::size_t want = 0;
    if (!known_regular) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return false;
        }
        regular = S_ISREG(st.st_mode);
        if (regular) want = static_cast<std::size_t>(st.st_size) + 1;
    }
    // A regular file is read in one call when the buffer holds more than
    // the file: a short read of a regular file is its end.
    if (buf.size() < want || buf.size() < read_block) buf.resize(std::max(want, read_block));
    size = 0;
    for (;;) {
        if (size == buf.size()) buf.resize(buf.size() * 2);
        std::size_t room = buf.size() - size;
        ssize_t n = ::read(fd, buf.data() + size, room);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
        if (regular && static_cast<std::size_t>(n) < room) break;
    }
    ::close(fd);
    return true;
}

// The interned copy of an include name.
const IncludeName* intern_name(SourceSet& set, const char* text, std::size_t length) {
    // Most names were met before: looked up without making a text first.
    const std::string_view key(text, length);
    auto it = set.include_names.find(key);
    if (it != set.include_names.end()) return &it->second;
    auto added = set.include_names.try_emplace(std::string(key)).first;
    added->second.text = added->first;
    return &added->second;
}

// Splits a file's text into the lines a 256-byte line buffer would give
// (at most 255 characters, a line feed ending a line early) and keeps the
// include lines of both languages, each list in a block of its own size.
void parse_text(SourceSet& set, const char* text, std::size_t size, ScanPath& file) {
    std::vector<IncludeLine>* found = set.scratch_lines;
    found[0].clear();
    found[1].clear();
    char buf[line_buffer_size];
    std::uint32_t line = 0;
    std::size_t pos = 0;
    while (pos < size) {
        const char* start = text + pos;
        std::size_t limit = std::min<std::size_t>(size - pos, line_buffer_size - 1);
        const void* nl = std::memchr(start, '\n', limit);
        std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) + 1 : limit;
        pos += len;
        ++line;
        // Only a line whose first non-blank character is "#" or "." can be an
        // include line; the text stops at a NUL byte as a C string would.
        const char* p = start;
        const char* end = start + len;
        while (p < end && is_white(*p)) ++p;
        if (p == end || (*p != '#' && *p != '.')) continue;
        std::memcpy(buf, start, len);
        buf[len] = '\0';
        LineParse parsed;
        const bool assembler = *p == '.';
        if (!(assembler ? parse_asm_line(buf, parsed) : parse_c_line(buf, parsed))) continue;
        IncludeLine inc;
        inc.line = line;
        inc.malformed = parsed.malformed;
        inc.opener = parsed.opener;
        if (!parsed.malformed) inc.name = intern_name(set, parsed.name, parsed.length);
        found[assembler].push_back(inc);
    }
    for (int k = 0; k < 2; ++k) {
        const std::size_t n = found[k].size();
        file.line_count[k] = static_cast<std::uint32_t>(n);
        if (n == 0) continue;
        auto& chunks = set.line_chunks;
        if (chunks.empty() || chunks.back().capacity() - chunks.back().size() < n) {
            chunks.emplace_back();
            chunks.back().reserve(std::max(n, line_chunk_size));
        }
        std::vector<IncludeLine>& chunk = chunks.back();
        file.lines[k] = chunk.data() + chunk.size();
        chunk.insert(chunk.end(), found[k].begin(), found[k].end());  // within its capacity
    }
}

// The entry of a path text, made on first use.
ScanPath* intern(SourceSet& set, const std::string& text) {
    auto [it, added] = set.path_index.try_emplace(text, nullptr);
    if (added) {
        ScanPath& path = set.paths.emplace_back();
        path.text = text;
        path.id = static_cast<std::uint32_t>(set.path_table.size());
        set.path_table.push_back(&path);
        it->second = &path;
    }
    return it->second;
}

// Reads the file once; false when it cannot be opened.
bool ensure_read(SourceSet& set, ScanPath& file, bool known_regular = false) {
    if (file.state == ReadState::unread) {
        std::size_t size = 0;
        if (read_whole_file(file.text, known_regular, set.read_buffer, size)) {
            parse_text(set, set.read_buffer.data(), size, file);
            file.state = ReadState::read;
        } else {
            file.state = ReadState::unopenable;
        }
    }
    return file.state == ReadState::read;
}

// The entry of `path` when that file can be opened, else null.
ScanPath* existing(SourceSet& set, const std::string& path) {
    ScanPath* file = intern(set, path);
    bool regular = false;
    if (file->state == ReadState::unread && path.find('/') == std::string::npos) {
        // A name in the current directory: the listing tells whether it
        // is there at all, and whether it is a regular file.
        auto it = set.listed.find(path);
        if (it != set.listed.end()) {
            regular = it->second;
        } else if (set.listing_complete) {
            file->state = ReadState::unopenable;
            return nullptr;
        }
    }
    return ensure_read(set, *file, regular) ? file : nullptr;
}

// The first directory listed in `var` that holds `name`, as the library
// directory search makes its path.
ScanPath* search_variable(SourceSet& set, const std::string& name, const char* var) {
    const char* value = std::getenv(var);
    if (value == nullptr) return nullptr;
    for (const char* entry = value;;) {
        const char* stop = std::strchr(entry, ';');
        std::string dir = stop ? std::string(entry, stop) : std::string(entry);
        if (ScanPath* file = existing(set, join_library_path(dir, name))) return file;
        if (!stop) return nullptr;
        entry = stop + 1;
    }
}

// A file was created in the current directory: earlier lookups, and files
// that could not be opened, may no longer hold.
void forget_directory_state(SourceSet& set) {
    set.listing_complete = false;  // the listing no longer shows every file
    ++set.generation;  // every remembered lookup is from an earlier one
    for (ScanPath& p : set.paths)
        if (p.state == ReadState::unopenable) p.state = ReadState::unread;
}

HeaderLookup lookup_c(SourceSet& set, char opener, const IncludeName& entry) {
    const int form = opener == '"' ? 0 : 1;
    if (entry.found_in[form] == set.generation) return entry.found[form];
    const std::string& name = entry.text;
    HeaderLookup h;
    ScanPath* file = nullptr;
    if (opener == '"' && (file = existing(set, name))) {
        h = {true, false, file};
    } else if ((file = search_variable(set, name, "INC950"))) {
        h = {true, true, file};
    }
    entry.found_in[form] = set.generation;
    entry.found[form] = h;
    return h;
}

bool is_library_include(const std::string& name) {
    for (const char* lib : library_includes)
        if (same_name(name, lib)) return true;
    return false;
}

HeaderLookup lookup_asm(SourceSet& set, const IncludeName& entry) {
    if (entry.found_in[2] == set.generation) return entry.found[2];
    const std::string& name = entry.text;
    HeaderLookup h;
    ScanPath* file = nullptr;
    if ((file = existing(set, name))) {
        h = {true, false, file};
    } else if ((file = search_variable(set, name, "INC"))) {
        h = {true, true, file};
    } else if (is_library_include(name)) {
        if (auto lib = find_file(name, "LIB950")) {
            copy_text_file(*lib, name);
            forget_directory_state(set);
            h = {true, false, intern(set, name)};
        }
    }
    entry.found_in[2] = set.generation;  // the generation after any copy
    entry.found[2] = h;
    return h;
}

void record_header(SourceSet& set, SourceFile& source, ScanPath* path, bool external) {
    source.dependencies.ids.push_back(path->id);
    if (path->offered[external]) return;
    path->offered[external] = true;
    auto& keys = external ? set.external_keys : set.local_keys;
    auto& list = external ? set.external_headers : set.local_headers;
    if (keys.insert(lower_key(path->text)).second) list.push_back(path->text);
}

// Reads `file` (once per run) and follows its include lines of the given
// language: 0 for C, 1 for assembler.
void scan_file(SourceSet& set, SourceFile& source, ScanPath& file, int language) {
    // A header met again at the same depth, in the same language and with
    // the directory unchanged, records what it recorded before; only scans
    // that printed nothing are replayed this way.
    std::vector<std::uint32_t>& deps = source.dependencies.ids;
    const bool header = include_depth > 1;
    if (header) {
        for (std::uint32_t number : file.expansions) {
            const Expansion& e = set.expansions[number];
            if (e.generation == set.generation && e.language == language && e.depth == include_depth) {
                if (e.count == 0) return;
                source.replays.push_back({static_cast<std::uint32_t>(deps.size()), number});
                const std::uint32_t* from = set.expansion_pool.data() + e.first;
                deps.insert(deps.end(), from, from + e.count);
                return;
            }
        }
    }
    const std::size_t first_dep = deps.size();
    const std::uint64_t messages_before = scan_messages;
    const std::uint32_t generation_before = set.generation;

    if (!ensure_read(set, file)) {
        ++scan_messages;
        emit_error(177, 0, 0, file.text);
        return;
    }
    for (IncludeLine *at = file.lines[language], *end = at + file.line_count[language]; at != end; ++at) {
        IncludeLine& inc = *at;
        if (inc.malformed) {
            ++scan_messages;
            emit_warning(11, 0, file.text);
            continue;
        }
        if (inc.resolved_in != set.generation) {
            HeaderLookup h = language == 0 ? lookup_c(set, inc.opener, *inc.name) : lookup_asm(set, *inc.name);
            inc.target = h.found ? h.path : nullptr;
            inc.target_external = h.external;
            inc.resolved_in = set.generation;
        }
        if (!inc.target) {
            ++scan_messages;
            if (language == 1) emit_error(180, 0, 0, file.text, static_cast<long>(inc.line), inc.name->text);
            else emit_warning(inc.opener == '<' ? 9 : 10, 0, file.text, inc.name->text);
            continue;
        }
        record_header(set, source, inc.target, inc.target_external);
        if (include_depth == max_include_depth) {
            ++scan_messages;
            emit_warning(12, 0, file.text);
            continue;
        }
        ++include_depth;
        scan_file(set, source, *inc.target, language);
        --include_depth;
    }
    if (header && scan_messages == messages_before && set.generation == generation_before) {
        Expansion e;
        e.generation = set.generation;
        e.language = static_cast<std::uint8_t>(language);
        e.depth = static_cast<std::uint8_t>(include_depth);
        e.first = static_cast<std::uint32_t>(set.expansion_pool.size());
        e.count = static_cast<std::uint32_t>(deps.size() - first_dep);
        set.expansion_pool.insert(set.expansion_pool.end(), deps.begin() + static_cast<std::ptrdiff_t>(first_dep), deps.end());
        file.expansions.push_back(static_cast<std::uint32_t>(set.expansions.size()));
        set.expansions.push_back(e);
    }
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
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) emit_error(132, 1, 0, to);
    bool ok = copy_file_data(fileno(in.get()), out);
    if (::close(out) != 0) ok = false;
    if (!ok) emit_error(132, 1, 0, to);
}

bool operator==(const PathList& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void scan_c_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    source.dependencies.table = &set.path_table;
    scan_file(set, source, *intern(set, path), 0);
}

void scan_asm_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    source.dependencies.table = &set.path_table;
    scan_file(set, source, *intern(set, path), 1);
}

namespace {

// Adds a source; `listed_regular` when the directory listing showed it as a
// regular file.
void add_listed_source(SourceSet& set, const std::string& name, bool listed_regular) {
    include_depth = 1;
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || same_name(name, never_a_source)) return;
    SourceFile source;
    if (same_name_at(name, dot, ".c")) source.kind = SourceKind::c_source;
    else if (same_name_at(name, dot, ".a77")) source.kind = SourceKind::asm_source;
    else return;
    source.name = name;

    // The dependencies gather in a block kept for every source and are then
    // copied into one of their own size.
    ScanPath* file = intern(set, name);
    if (listed_regular) ensure_read(set, *file, true);
    source.dependencies.table = &set.path_table;
    source.dependencies.ids.swap(set.scratch_deps);
    source.replays.swap(set.scratch_replays);
    scan_file(set, source, *file, source.kind == SourceKind::c_source ? 0 : 1);
    set.scratch_deps.swap(source.dependencies.ids);
    source.dependencies.ids.assign(set.scratch_deps.begin(), set.scratch_deps.end());
    set.scratch_deps.clear();
    set.scratch_replays.swap(source.replays);
    source.replays.assign(set.scratch_replays.begin(), set.scratch_replays.end());
    set.scratch_replays.clear();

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

}  // namespace

void add_source(SourceSet& set, const std::string& name) { add_listed_source(set, name, false); }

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
    struct Entry {
        std::string name;
        bool listed_regular;  // rather than reached through a link
    };
    std::vector<Entry> names;
    DIR* dir = ::opendir(".");
    if (!dir) {
        emit_error(131, 0, 0);
        return;
    }
    // Only regular files (or links to them) can be sources; directories,
    // dangling links and the like are passed over. Every entry is
    // remembered: a header name missing from the listing needs no open.
    std::vector<std::string> others;
    while (const dirent* e = ::readdir(dir)) {
        bool regular = e->d_type == DT_REG;
        if (!regular) {
            bool source_candidate = e->d_type == DT_LNK || e->d_type == DT_UNKNOWN;
            struct stat st {};
            if (!source_candidate || ::stat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode)) {
                others.emplace_back(e->d_name);
                continue;
            }
        }
        names.push_back({e->d_name, regular});
    }
    ::closedir(dir);
    set.listed.reserve(names.size() + others.size());
    for (const Entry& entry : names) set.listed.emplace(entry.name, entry.listed_regular);
    for (const std::string& other : others) set.listed.emplace(other, false);
    set.listing_complete = true;
    set.path_index.reserve(names.size() * 2);

    bool c_seen = false, c_startup_seen = false, asm_startup_seen = false;
    for (const Entry& entry : names) {
        const std::string& name = entry.name;
        add_listed_source(set, name, entry.listed_regular);
        std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && same_name_at(name, dot, ".c")) c_seen = true;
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
