// The application's sources in the current directory and the headers they
// include, as the makefile needs them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruz {

enum class SourceKind { c_source = 1, asm_source = 2 };

struct ScanIndex;  // the scan's files, lookups and records (scan_index.h)

// The dependencies of one source, read as texts. The texts
// live in the scan's index, once for every distinct path.
struct PathList {
    const ScanIndex* index = nullptr;
    std::uint32_t record = 0;  // the source's record in the index

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const std::string& operator[](std::size_t i) const;
    std::vector<std::string> texts() const;
};

bool operator==(const PathList& a, const std::vector<std::string>& b);

struct SourceFile {
    std::string name;  // as the directory listing gives it
    SourceKind kind = SourceKind::c_source;
    PathList dependencies;  // every header met, at any depth, each once in first-met order
    // Where inserting it into a list in case-ignoring name order placed it
    // among names equal to it; see order_sources().
    std::uint64_t rank_among_equals = 0;
};

struct SourceSet {
    SourceSet();
    ~SourceSet();
    SourceSet(const SourceSet&) = delete;  // the sources' lists refer to its index
    SourceSet& operator=(const SourceSet&) = delete;

    // Ascending name order, case ignored, once order_sources() has run
    // (scan_sources() does so at its end).
    std::vector<SourceFile> sources;
    std::vector<std::string> external_headers;  // found through INC950 or INC, first-met order
    std::vector<std::string> local_headers;     // found in the current directory
    std::unique_ptr<ScanIndex> index;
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
// The makefile's form of a name or path: every "\\" becomes "/"; on Windows
// every letter also becomes lower case.
void normalise_name(std::string& name);
// Normalises every text of the set: source names, dependencies and both
// header sets.
void normalise_names(SourceSet& set);
// Finds a kernel library file through LIB950; on POSIX a file whose name
// differs from `name` only in case is found too.
std::optional<std::string> find_library_file(const std::string& name);
// Copies a text file into a new file `to`; errors 133 / 132 (fatal) when the
// source cannot be read or the target cannot be written.
void copy_text_file(const std::string& from, const std::string& to);

class OutputFile;

// The dependencies of a source as its makefile rule lists them: each path
// after `joiner`, made once for every distinct path.
struct DependencyText {
    DependencyText(const SourceSet& set, std::string_view joiner);
    // Writes the dependencies of `source` to `out`.
    void write(const SourceFile& source, OutputFile& out);

    const SourceSet& set;
    std::string pieces;                       // joiner and path of every distinct path
    std::vector<std::size_t> piece_at;        // by path number, with the end after the last
};

// Case-ignoring text helpers shared with the makefile writer.
std::string lower_key(const std::string& s);
bool same_name(std::string_view a, std::string_view b);

}  // namespace ruz
