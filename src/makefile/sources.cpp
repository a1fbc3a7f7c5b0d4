// The source scan: which entries of the current directory are sources, how
// include lines are followed and where headers are looked for. Files, their
// include lines and earlier findings come from the scan's index.
#include "makefile/sources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "base/diag.h"
#include "base/disk.h"
#include "base/files.h"
#include "base/platform.h"
#include "makefile/scan_index.h"
#include "model/target.h"

namespace ruz {

namespace {

// The source itself is read at depth 1; a header is read at most at this
// depth, and one that it includes is listed but not read.
constexpr int max_include_depth = 8;

constexpr int c_language = 0;
constexpr int asm_language = 1;

constexpr const char* c_startup = "CRT0QX.A77";
constexpr const char* asm_startup = "START.A77";
constexpr const char* never_a_source = "qxtable.a77";
constexpr const char* library_includes[] = {"c_sec.inc", "asm_sec.inc", "sys_ram.inc"};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the extension of `name` (the text from its last "." on) is `ext`,
// case ignored.
bool has_extension(const std::string& name, const char* ext) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && same_name(std::string_view(name).substr(dot), ext);
}

// The first directory listed in `var` that holds `name`, as the library
// directory search makes its path.
ScanPath* search_variable(ScanIndex& index, const std::string& name, const char* var) {
    for (const std::string& dir : search_directories(var))
        if (ScanPath* file = open_path(index, join_library_path(dir, name))) return file;
    return nullptr;
}

// A C header: a quoted name first unchanged in the current directory (a
// local header), then, like an angle-bracket name, through INC950.
HeaderLookup lookup_c(ScanIndex& index, char opener, const IncludeName& entry) {
    const LookupForm form = opener == '"' ? quoted_form : angle_form;
    if (const HeaderLookup* known = known_lookup(index, entry, form)) return *known;
    HeaderLookup h;
    if (form == quoted_form && (h.path = open_path(index, entry.text))) {
        h.external = false;
    } else if ((h.path = search_variable(index, entry.text, "INC950"))) {
        h.external = true;
    }
    return remember_lookup(index, entry, form, h);
}

bool is_library_include(const std::string& name) {
    for (const char* lib : library_includes)
        if (same_name(name, lib)) return true;
    return false;
}

// An assembler header: first in the current directory, then through INC;
// one of the library's includes found nowhere else is copied here from the
// library directory under the name the line gives.
HeaderLookup lookup_asm(ScanIndex& index, const IncludeName& entry) {
    if (const HeaderLookup* known = known_lookup(index, entry, asm_form)) return *known;
    const std::string& name = entry.text;
    HeaderLookup h;
    if ((h.path = open_path(index, name))) {
        h.external = false;
    } else if ((h.path = search_variable(index, name, "INC"))) {
        h.external = true;
    } else if (is_library_include(name)) {
        if (auto lib = find_library_file(name)) {
            copy_text_file(*lib, name);
            directory_changed(index);
            h.path = intern_path(index, name);
        }
    }
    return remember_lookup(index, entry, asm_form, h);  // in the generation after any copy
}

// A quoted name in a file of another directory is looked for beside that
// file first, as a C compiler does; it counts as external when that file
// came through an include directory variable. A file of the current
// directory has its neighbours found by the lookup above.
HeaderLookup beside(ScanIndex& index, const ScanPath& including, bool external, const IncludeLine& inc) {
    if (inc.beside_in != index.generation) {
        const std::size_t slash = including.text.find_last_of(path_separators);
        inc.beside = slash == std::string::npos
                         ? nullptr
                         : open_path(index, including.text.substr(0, slash + 1) + inc.name->text);
        inc.beside_in = index.generation;
    }
    HeaderLookup h;
    h.path = inc.beside;
    h.external = external;
    return h;
}

void record_header(SourceSet& set, ScanPath* path, bool external) {
    ScanIndex& index = *set.index;
    index.scratch.deps.push_back(path->id);
    if (path->offered[external]) return;
    path->offered[external] = true;
    auto& list = external ? set.external_headers : set.local_headers;
    if (index.header_keys[external].insert(lower_key(path->text)).second) list.push_back(path->text);
}

// Reads `file` at `depth` and follows its include lines of `language`;
// everything found goes into the record of the source being scanned, each
// header once. `external`: the file itself came through an include
// directory variable. A header already met for this source is not read
// again, as a compiler reads a guarded header once, so that headers that
// include each other cost one reading each.
void scan_file(SourceSet& set, ScanPath& file, int language, bool external, int depth) {
    ScanIndex& index = *set.index;
    if (!read_once(index, file)) {
        emit_error(177, 0, 0, file.text);
        return;
    }
    bool nest_reported = false;
    for (const IncludeLine *at = file.lines[language], *end = at + file.line_count[language]; at != end; ++at) {
        const IncludeLine& inc = *at;
        if (inc.malformed) {
            emit_warning(11, 0, file.text);
            continue;
        }
        HeaderLookup h;
        if (inc.opener == '"') h = beside(index, file, external, inc);
        if (!h.path) h = language == c_language ? lookup_c(index, inc.opener, *inc.name) : lookup_asm(index, *inc.name);
        if (!h.path) {
            if (language == asm_language) emit_error(180, 0, 0, file.text, static_cast<long>(inc.line), inc.name->text);
            else emit_warning(inc.opener == '<' ? 9 : 10, 0, file.text, inc.name->text);
            continue;
        }
        ScanPath& header = *h.path;
        if (header.met_for != index.source_number) {
            header.met_for = index.source_number;
            header.followed = false;
            record_header(set, &header, h.external);
        } else if (header.followed) {
            continue;  // listed and read already
        }
        if (depth == max_include_depth) {
            // Listed but not read: said once for the file at the limit. A
            // header left unread here is read when a line nearer the source
            // meets it.
            if (!nest_reported) emit_warning(12, 0, file.text);
            nest_reported = true;
            continue;
        }
        header.followed = true;
        scan_file(set, header, language, h.external, depth + 1);
    }
}

void scan_source_file(SourceSet& set, SourceFile& source, const std::string& path, int language) {
    ScanIndex& index = *set.index;
    start_record(index);
    ScanPath& file = *intern_path(index, path);
    file.met_for = index.source_number;
    file.followed = true;
    scan_file(set, file, language, false, 1);
    source.dependencies.index = &index;
    source.dependencies.record = finish_record(index);
}

// Adds a source; `listed_regular` when the directory listing showed it as a
// regular file.
void add_listed_source(SourceSet& set, const std::string& name, bool listed_regular) {
    if (name.find('.') == std::string::npos || same_name(name, never_a_source)) return;
    SourceFile source;
    if (has_extension(name, ".c")) source.kind = SourceKind::c_source;
    else if (has_extension(name, ".a77")) source.kind = SourceKind::asm_source;
    else return;
    source.name = name;
    if (listed_regular) read_once(*set.index, *intern_path(*set.index, name), true);
    scan_source_file(set, source, name, source.kind == SourceKind::c_source ? c_language : asm_language);

    // Inserting into a list kept in name order puts a new source at the
    // front when it sorts before the first entry, else before the first
    // later entry that is not smaller. Among names that are equal when case
    // is ignored, that means: a name joining the group at the head of the
    // list goes right after the group's first member, a name joining any
    // other group goes to the group's front. The rank says which case
    // applied, later insertions ranking first; order_sources() sorts by it.
    std::string& smallest_key = set.index->smallest_key;
    constexpr std::uint64_t seq_limit = std::uint64_t{1} << 40;
    const std::string key = lower_key(name);
    std::uint64_t rank_class;
    if (set.sources.empty() || key < smallest_key) {
        rank_class = 1;  // first of its group, at the head of the list
        smallest_key = key;
    } else if (key == smallest_key) {
        rank_class = 2;  // behind the head entry
    } else {
        rank_class = 0;  // front of its group
    }
    source.rank_among_equals = (rank_class << 40) | (seq_limit - 1 - set.index->sources_added++);
    set.sources.push_back(std::move(source));
}

}  // namespace

SourceSet::SourceSet() : index(std::make_unique<ScanIndex>()) {}
SourceSet::~SourceSet() = default;

std::string lower_key(const std::string& s) {
    std::string k = s;
    for (char& c : k) c = lower(c);
    return k;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

void normalise_name(std::string& name) {
    for (char& c : name) {
        if (c == '\\') c = '/';
        else if (!posix_names) c = lower(c);
    }
}

std::optional<std::string> find_library_file(const std::string& name) {
    if (!posix_names) return find_file(name, library_variable);
    for (const std::string& dir : search_directories(library_variable)) {
        std::string path = join_library_path(dir, name);
        if (find_file(path, nullptr)) return path;
        // The smallest of the names that differ from `name` only in case.
        std::string match;
        std::vector<DirEntry> entries;
        if (disk().list_directory(dir.empty() ? "/" : dir, entries) == 0)
            for (const DirEntry& e : entries)
                if (same_name(e.name, name) && (match.empty() || e.name < match)) match = e.name;
        if (!match.empty() && find_file(path = join_library_path(dir, match), nullptr)) return path;
    }
    return std::nullopt;
}

void normalise_names(SourceSet& set) {
    // Every dependency refers to one of the index's paths, so normalising
    // each path once normalises every dependency.
    for (std::string& h : set.external_headers) normalise_name(h);
    for (std::string& h : set.local_headers) normalise_name(h);
    for (SourceFile& s : set.sources) normalise_name(s.name);
    for (ScanPath& p : set.index->paths) normalise_name(p.text);
}

void copy_text_file(const std::string& from, const std::string& to) { copy_file(from, to); }

void scan_c_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    scan_source_file(set, source, path, c_language);
}

void scan_asm_includes(SourceSet& set, SourceFile& source, const std::string& path) {
    scan_source_file(set, source, path, asm_language);
}

void add_source(SourceSet& set, const std::string& name) { add_listed_source(set, name, false); }

void order_sources(SourceSet& set) {
    std::vector<std::string> keys;
    keys.reserve(set.sources.size());
    for (const SourceFile& s : set.sources) keys.push_back(lower_key(s.name));
    std::vector<std::size_t> idx(set.sources.size());
    std::iota(idx.begin(), idx.end(), std::size_t{0});
    auto before = [&](std::size_t a, std::size_t b) {
        if (int c = keys[a].compare(keys[b]); c != 0) return c < 0;
        return set.sources[a].rank_among_equals < set.sources[b].rank_among_equals;
    };
    // Sources taken from a listing in name order are in order but for the
    // last one, the start-up file: it only needs moving to its place.
    if (!idx.empty() && std::is_sorted(idx.begin(), idx.end() - 1, before)) {
        auto at = std::upper_bound(idx.begin(), idx.end() - 1, idx.back(), before);
        std::rotate(at, idx.end() - 1, idx.end());
    } else {
        std::sort(idx.begin(), idx.end(), before);
    }
    std::vector<SourceFile> ordered;
    ordered.reserve(idx.size());
    for (std::size_t i : idx) ordered.push_back(std::move(set.sources[i]));
    set.sources = std::move(ordered);
}

void scan_sources(SourceSet& set) {
    // The listing, like the scan's reads, is the scan's file system's.
    std::vector<DirEntry> entries;
    if (scan_disk().list_directory(".", entries) != 0) {
        emit_error(131, 0, 0);
        return;
    }
    // Only regular files (or links to them) can be sources; directories,
    // dangling links and the like are passed over. Every entry is
    // remembered: a header name missing from the listing needs no open.
    std::vector<ListedFile> files;
    std::vector<std::string> others;
    for (DirEntry& e : entries) {
        const bool regular = e.kind == FileKind::regular;
        FileStatus target;
        if (!regular && (e.kind != FileKind::other || scan_disk().stat(e.name, target) != 0 ||
                         target.kind != FileKind::regular)) {
            others.push_back(std::move(e.name));
            continue;
        }
        files.push_back({std::move(e.name), regular});
    }
    remember_listing(*set.index, files, others);

    if (posix_names) {
        std::vector<std::pair<std::string, std::size_t>> keys;  // lower-case name, place in `files`
        keys.reserve(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) keys.emplace_back(lower_key(files[i].name), i);
        std::sort(keys.begin(), keys.end(), [&](const auto& x, const auto& y) {
            if (int c = x.first.compare(y.first); c != 0) return c < 0;
            return files[x.second].name < files[y.second].name;
        });
        std::vector<ListedFile> sorted;
        sorted.reserve(files.size());
        for (const auto& key : keys) sorted.push_back(std::move(files[key.second]));
        files = std::move(sorted);
    }

    bool c_seen = false, startup_seen = false;
    for (const ListedFile& file : files)
        if (has_extension(file.name, ".c")) c_seen = true;
    const char* startup = c_seen ? c_startup : asm_startup;
    // On POSIX the start-up file is scanned after every other source, as
    // when it is copied here, so that a run after the copy meets the
    // headers in the same order.
    std::vector<const ListedFile*> later;
    for (const ListedFile& file : files) {
        if (same_name(file.name, startup)) {
            startup_seen = true;
            if (posix_names) {
                later.push_back(&file);
                continue;
            }
        }
        add_listed_source(set, file.name, file.regular);
    }
    for (const ListedFile* file : later) add_listed_source(set, file->name, file->regular);
    if (set.sources.empty()) emit_error(131, 1, 0);

    if (!startup_seen) {
        auto found = find_library_file(startup);
        if (!found) emit_error(169, 1, 0, startup);
        copy_text_file(*found, startup);
        directory_changed(*set.index);
        add_source(set, startup);
    }
    order_sources(set);
}

}  // namespace ruz
