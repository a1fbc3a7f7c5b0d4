// The source scan's memory, so that a large tree costs one read per file:
// every distinct path met, with the include lines of the files read; the
// include names with where each led; the directory listing; and the
// dependencies of each source. What an include line means and where a
// header is looked for is decided by the scan (sources.cpp); this only
// remembers.
//
// Everything remembered about the directory holds while the directory is
// unchanged: when the scan creates a file there (a start-up file or a
// library include copied in), directory_changed() starts a new generation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/disk.h"
#include "makefile/include_lines.h"
#include "makefile/sources.h"

namespace ruz {

struct IncludeName;
struct ScanPath;

// One include line of a file: a malformed line (warning 11), or a header
// name with its form and line number.
struct IncludeLine {
    bool malformed = false;
    char opener = 0;                    // '<' or '"' in C; 0 in assembler
    const IncludeName* name = nullptr;  // one shared entry for each distinct name
    std::uint32_t line = 0;
    // Where a quoted name led beside the including file (which lies in
    // another directory), during generation `beside_in`.
    mutable std::uint32_t beside_in = 0;
    mutable ScanPath* beside = nullptr;
};

enum class ReadState : std::uint8_t { unread, read, unopenable };

// One distinct path text met by the scan, sources and headers alike, kept
// once for the whole run; dependencies refer to it by number.
struct ScanPath {
    std::string text;
    std::uint32_t id = 0;  // its place in ScanIndex::path_table
    // Whether this very text was already offered to the local [0] and the
    // external [1] header set; later recordings cannot add it again.
    bool offered[2] = {false, false};
    // The file is read once, and its include lines kept both as C [0] and
    // as assembler [1] lines, whichever scan meets it.
    ReadState state = ReadState::unread;
    const IncludeLine* lines[2] = {nullptr, nullptr};
    std::uint32_t line_count[2] = {0, 0};
    // The source being scanned when this file was last met, and what that
    // scan did with it: each file is read at most once for a source.
    std::uint32_t met_for = 0;
    bool followed = false;  // read for that source (not only listed at the nesting limit)
};

// Where a header name led: the path (null: found nowhere) and whether it
// came through an include directory variable.
struct HeaderLookup {
    ScanPath* path = nullptr;
    bool external = false;
};

// The forms a header name is looked up in: "name", <name>, an assembler line.
enum LookupForm { quoted_form = 0, angle_form = 1, asm_form = 2 };

// A distinct header name of the include lines, with where it led in each
// form during generation `found_in[form]`.
struct IncludeName {
    std::string text;
    mutable std::uint32_t found_in[3] = {0, 0, 0};
    mutable HeaderLookup found[3];
};

// The dependencies of one source: path numbers, each path at most once, in
// the order in which the scan first met them.
struct SourceRecord {
    std::vector<std::uint32_t> deps;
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

struct ScanIndex {
    std::deque<ScanPath> paths;
    std::vector<ScanPath*> path_table;  // by number
    std::unordered_map<std::string, ScanPath*> path_index;
    std::unordered_map<std::string, IncludeName, NameHash, std::equal_to<>> include_names;
    // Every entry of the directory listing (by its name, in lower case
    // where file names ignore case): whether it showed a regular file.
    // While the listing is complete (until the scan creates a file), a
    // plain name missing from it is not opened.
    std::unordered_map<std::string, bool> listed;
    bool listing_complete = false;
    std::uint32_t generation = 1;
    // Lower-case keys of the local [0] and external [1] header sets.
    std::unordered_set<std::string> header_keys[2];

    // The name order's insertion state: the smallest key so far, and how
    // many sources were added.
    std::string smallest_key;
    std::uint64_t sources_added = 0;

    std::deque<SourceRecord> records;  // by SourceFile::dependencies.record
    std::uint32_t source_number = 0;   // of the source being scanned, from 1

    // Working space reused for every file read and every source scanned.
    ReadBuffer read_buffer;
    std::vector<FoundInclude> scratch_found;
    std::vector<IncludeLine> scratch_lines[2];
    SourceRecord scratch;
    // Storage of the files' include lines: blocks filled up to their
    // capacity and never reallocated, so the lines never move.
    std::vector<std::vector<IncludeLine>> line_chunks;
};

// The entry of a path text, made on first use.
ScanPath* intern_path(ScanIndex& index, const std::string& text);
// Reads the file once and keeps its include lines; false when it cannot be
// opened. `listed_regular`: the directory listing showed a regular file.
bool read_once(ScanIndex& index, ScanPath& file, bool listed_regular = false);
// The entry of `path` when that file can be opened, else null.
ScanPath* open_path(ScanIndex& index, const std::string& path);

// An entry of the directory listing that is a file, or a link to one.
struct ListedFile {
    std::string name;
    bool regular = false;  // the listing showed a regular file, not a link
};

// Remembers the directory listing: files and every other entry.
void remember_listing(ScanIndex& index, const std::vector<ListedFile>& files, const std::vector<std::string>& others);
// The scan created a file in the current directory: earlier lookups, and
// files that could not be opened, may no longer hold.
void directory_changed(ScanIndex& index);

// Where `name` led in `form` during this generation, or null.
inline const HeaderLookup* known_lookup(const ScanIndex& index, const IncludeName& name, LookupForm form) {
    return name.found_in[form] == index.generation ? &name.found[form] : nullptr;
}
HeaderLookup remember_lookup(const ScanIndex& index, const IncludeName& name, LookupForm form, HeaderLookup found);

// Starts the record of a new source in index.scratch; finish_record() gives
// it its place and returns its number.
void start_record(ScanIndex& index);
std::uint32_t finish_record(ScanIndex& index);

}  // namespace ruz
