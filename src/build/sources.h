// The application's sources in the current directory and the headers they
// include, as the makefile needs them.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ruz {

enum class SourceKind { c_source = 1, asm_source = 2 };

struct SourceFile {
    std::string name;                       // as the directory listing gives it
    SourceKind kind = SourceKind::c_source;
    std::vector<std::string> dependencies;  // every header met, at any depth, duplicates kept

    // Where the name-order insertion would have put this source; see order_sources().
    std::uint32_t insert_class = 0;
    std::uint64_t insert_seq = 0;
};

// One include line of a file, as parsed: either a malformed line (warning 11)
// or a header name with its form and line number.
struct IncludeLine {
    bool malformed = false;
    char opener = 0;  // '<' or '"' in C; 0 in assembler
    std::string name;
    std::uint32_t line = 0;
};

// Where a header name led: the path recorded and whether it came through an
// include directory variable.
struct HeaderLookup {
    bool found = false;
    bool external = false;
    std::string path;
};

struct SourceSet {
    // Ascending name order, case ignored, once order_sources() has run
    // (scan_sources() does so at its end).
    std::vector<SourceFile> sources;
    std::vector<std::string> external_headers;  // found through INC950 or INC, first-met order
    std::vector<std::string> local_headers;     // found in the current directory

    // Bookkeeping: lower-case keys of the header sets, the insertion state of
    // the name order, and caches of parsed include lines and name lookups.
    // The caches only spare re-reading a header each time it is included;
    // they are dropped whenever the scan creates a file in the directory.
    std::unordered_set<std::string> external_keys;
    std::unordered_set<std::string> local_keys;
    std::unordered_set<std::string> source_keys;
    std::string smallest_key;
    std::uint64_t next_seq = 0;
    struct Parsed {
        bool opened = false;
        std::vector<IncludeLine> lines;
    };
    std::unordered_map<std::string, Parsed> parsed_c;
    std::unordered_map<std::string, Parsed> parsed_asm;
    std::unordered_map<std::string, HeaderLookup> lookups;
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
