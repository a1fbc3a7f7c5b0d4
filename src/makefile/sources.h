// The application's sources in the current directory and the headers they
// include, as the makefile needs them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ruz {

enum class SourceKind { c_source = 1, asm_source = 2 };

struct ScanPath;
struct IncludeName;

// One include line of a file, as parsed: either a malformed line (warning 11)
// or a header name with its form and line number. Where the name led is
// remembered here until the directory changes (`resolved_in`, see
// SourceSet::generation), so that a header met again costs no lookup.
struct IncludeLine {
    bool malformed = false;
    char opener = 0;  // '<' or '"' in C; 0 in assembler
    bool target_external = false;
    const IncludeName* name = nullptr;  // one shared entry for each distinct name
    std::uint32_t line = 0;
    std::uint32_t resolved_in = 0;  // the generation of `target`; 0: not looked up yet
    ScanPath* target = nullptr;     // null: found nowhere
};

enum class ReadState : std::uint8_t { unread, read, unopenable };

// What following a header's include lines recorded, at one depth and in one
// language, when doing so printed nothing: the dependencies are a range of
// SourceSet::expansion_pool. Valid while the directory is unchanged.
struct Expansion {
    std::uint32_t generation = 0;
    std::uint8_t language = 0;
    std::uint8_t depth = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// One distinct path text met by the scan, sources and headers alike, kept
// once for the whole run; dependencies refer to it instead of copying it.
// The makefile writer normalises `text` in place, once for all its uses.
struct ScanPath {
    std::string text;
    std::uint32_t id = 0;  // its place in SourceSet::path_table
    // Whether this very text was already offered to the local [0] and the
    // external [1] header set; later recordings cannot add it again.
    bool offered[2] = {false, false};
    // The file is read once, and its include lines kept both as C [0] and
    // as assembler [1] lines, whichever scan meets it.
    ReadState state = ReadState::unread;
    // In SourceSet::line_chunks; they stay where they are while the scan
    // follows them and reads more files.
    IncludeLine* lines[2] = {nullptr, nullptr};
    std::uint32_t line_count[2] = {0, 0};
    std::vector<std::uint32_t> expansions;  // numbers in SourceSet::expansions
};

// A list of paths, duplicates kept, that reads like a list of texts. It
// holds the paths' numbers (4 bytes each: a large tree records hundreds of
// thousands of dependencies) and reads them through the set's table.
struct PathList {
    std::vector<std::uint32_t> ids;
    const std::vector<ScanPath*>* table = nullptr;

    struct const_iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;
        const std::uint32_t* at = nullptr;
        const std::vector<ScanPath*>* table = nullptr;
        reference operator*() const { return (*table)[*at]->text; }
        pointer operator->() const { return &(*table)[*at]->text; }
        const_iterator& operator++() { ++at; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++at; return old; }
        bool operator==(const const_iterator& o) const { return at == o.at; }
    };
    using iterator = const_iterator;
    using value_type = std::string;
    using size_type = std::size_t;

    const_iterator begin() const { return {ids.data(), table}; }
    const_iterator end() const { return {ids.data() + ids.size(), table}; }
    std::size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }
    const std::string& operator[](std::size_t i) const { return (*table)[ids[i]]->text; }
};

bool operator==(const PathList& a, const std::vector<std::string>& b);

// Dependencies `at` onwards of a source are the whole of expansion number
// `expansion` (SourceSet::expansions), replayed; the makefile writer writes
// such a run's text once and copies it.
struct Replay {
    std::uint32_t at = 0;
    std::uint32_t expansion = 0;
};

struct SourceFile {
    std::string name;                       // as the directory listing gives it
    SourceKind kind = SourceKind::c_source;
    PathList dependencies;                  // every header met, at any depth, duplicates kept
    std::vector<Replay> replays;            // in ascending `at` order, none empty

    // Where the name-order insertion would have put this source; see order_sources().
    std::uint32_t insert_class = 0;
    std::uint64_t insert_seq = 0;
};

// Where a header name led: the path recorded and whether it came through an
// include directory variable.
struct HeaderLookup {
    bool found = false;
    bool external = false;
    ScanPath* path = nullptr;
};

// A distinct header name of the include lines, with where it led in each
// form: [0] "name", [1] <name>, [2] an assembler line. A result holds while
// the directory generation it was found in lasts.
struct IncludeName {
    std::string text;
    mutable std::uint32_t found_in[3] = {0, 0, 0};
    mutable HeaderLookup found[3];
};

// A short-text hash (FNV-1a) for the include names, which are looked up by
// their text within the line read, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        std::uint64_t h = 14695981039346656037ULL;
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
        return static_cast<std::size_t>(h);
    }
};

struct SourceSet {
    SourceSet() = default;
    SourceSet(const SourceSet&) = delete;  // the sources' lists refer to its path table
    SourceSet& operator=(const SourceSet&) = delete;

    // Ascending name order, case ignored, once order_sources() has run
    // (scan_sources() does so at its end).
    std::vector<SourceFile> sources;
    std::vector<std::string> external_headers;  // found through INC950 or INC, first-met order
    std::vector<std::string> local_headers;     // found in the current directory

    // Bookkeeping: lower-case keys of the header sets, the insertion state of
    // the name order, every distinct path met (with the include lines of the
    // files read) and the include names with their lookups. A file is read once; the
    // lookups and the record of files that could not be opened are dropped
    // whenever the scan creates a file in the directory (a new generation).
    std::unordered_set<std::string> external_keys;
    std::unordered_set<std::string> local_keys;
    std::string smallest_key;
    std::uint64_t next_seq = 0;
    std::deque<ScanPath> paths;
    std::vector<ScanPath*> path_table;  // by number
    std::unordered_map<std::string, ScanPath*> path_index;
    std::unordered_map<std::string, IncludeName, NameHash, std::equal_to<>> include_names;
    // Every entry of the directory listing: whether it showed a regular
    // file. While the listing is complete (until the scan creates a file),
    // a plain name missing from it is not opened.
    std::unordered_map<std::string, bool> listed;
    bool listing_complete = false;
    std::uint32_t generation = 1;
    // Working space reused for every file read and every source scanned.
    std::vector<char> read_buffer;
    std::vector<IncludeLine> scratch_lines[2];
    // Storage of the files' include lines: blocks filled up to their
    // capacity and never reallocated, so the lines never move.
    std::vector<std::vector<IncludeLine>> line_chunks;
    std::vector<std::uint32_t> scratch_deps;
    std::vector<Replay> scratch_replays;
    std::vector<Expansion> expansions;
    std::vector<std::uint32_t> expansion_pool;
};

// Lists the current directory, adds every source and makes sure the right
// start-up file is there. Counted errors are left for the caller.
void scan_sources(SourceSet& set);
// Adds one directory entry when it is a source: scans it and places it in
// the name order.
void add_source(SourceSet& set, const std::string& name);
// Puts `sources` into the order that inserting each source, as it was added,
// into a list kept in case-ignoring name order gives.
void order_sources(SourceSet& set);
// Read one file and follow its include lines; everything found goes into
// `source.dependencies` and the header sets.
void scan_c_includes(SourceSet& set, SourceFile& source, const std::string& path);
void scan_asm_includes(SourceSet& set, SourceFile& source, const std::string& path);
// Copies a text file into a new file `to`; errors 133 / 132 (fatal) when the
// source cannot be read or the target cannot be written.
void copy_text_file(const std::string& from, const std::string& to);

// Case-ignoring text helpers shared with the makefile writer.
std::string lower_key(const std::string& s);
bool same_name(const std::string& a, const std::string& b);

}  // namespace ruz
