#include "makefile/scan_index.h"

#include <algorithm>
#include <cstring>

#include "base/diag.h"
#include "base/disk.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/platform.h"
#include "makefile/include_lines.h"

namespace ruz {

namespace {

// Include lines are kept in blocks of this many.
constexpr std::size_t line_chunk_size = 1024;

// The key under which a name of the current directory is remembered: the
// name, or on a file system that ignores case, its lower-case form.
std::string listing_key(const std::string& name) {
    if constexpr (!file_names_ignore_case) {
        return name;
    } else {
        std::string key = name;
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return key;
    }
}

// The shared entry of an include name.
const IncludeName* intern_name(ScanIndex& index, const char* text, std::size_t length) {
    // Most names were met before: looked up without making a text first.
    const std::string_view key(text, length);
    auto it = index.include_names.find(key);
    if (it != index.include_names.end()) return &it->second;
    auto added = index.include_names.try_emplace(std::string(key)).first;
    added->second.text = added->first;
    return &added->second;
}

// Keeps the include lines of both languages of a file's text, each list
// in a block of its own size.
void keep_include_lines(ScanIndex& index, const char* text, std::size_t size, ScanPath& file) {
    std::vector<IncludeLine>* found = index.scratch_lines;
    found[0].clear();
    found[1].clear();
    index.scratch_found.clear();
    find_include_lines(text, size, index.scratch_found);
    for (const FoundInclude& f : index.scratch_found) {
        IncludeLine inc;
        inc.line = f.line;
        inc.malformed = f.parse.malformed;
        inc.opener = f.parse.opener;
        if (!f.parse.malformed) inc.name = intern_name(index, f.parse.name, f.parse.length);
        found[f.assembler].push_back(inc);
    }
    for (int k = 0; k < 2; ++k) {
        const std::size_t n = found[k].size();
        file.line_count[k] = static_cast<std::uint32_t>(n);
        if (n == 0) continue;
        auto& chunks = index.line_chunks;
        if (chunks.empty() || chunks.back().capacity() - chunks.back().size() < n) {
            chunks.emplace_back();
            chunks.back().reserve(std::max(n, line_chunk_size));
        }
        std::vector<IncludeLine>& chunk = chunks.back();
        file.lines[k] = chunk.data() + chunk.size();
        chunk.insert(chunk.end(), found[k].begin(), found[k].end());  // within its capacity
    }
}

}  // namespace

ScanPath* intern_path(ScanIndex& index, const std::string& text) {
    auto [it, added] = index.path_index.try_emplace(text, nullptr);
    if (added) {
        ScanPath& path = index.paths.emplace_back();
        path.text = text;
        path.id = static_cast<std::uint32_t>(index.path_table.size());
        index.path_table.push_back(&path);
        it->second = &path;
    }
    return it->second;
}

bool read_once(ScanIndex& index, ScanPath& file, bool listed_regular) {
    if (file.state == ReadState::unread) {
        // The sources and headers are read from the scan's file system,
        // where the listing found them (the real one, also while a test puts
        // the configuration run's files in memory).
        std::size_t size = 0;
        const int error = scan_disk().read_into(file.text, index.read_buffer, size, listed_regular, nullptr);
        if (error == 0) {
            keep_include_lines(index, index.read_buffer.data(), size, file);
            file.state = ReadState::read;
        } else {
            // A pipe or a device of that name is there and is refused, as
            // every input that is no regular file: no missing file.
            if (error == not_a_regular_file) emit_error(133, 1, 0, file.text);
            refuse_too_large(error, file.text);
            file.state = ReadState::unopenable;
        }
    }
    return file.state == ReadState::read;
}

ScanPath* open_path(ScanIndex& index, const std::string& path) {
    ScanPath* file = intern_path(index, path);
    bool regular = false;
    if (file->state == ReadState::unread && path.find_first_of(path_separators) == std::string::npos) {
        // A name in the current directory: the listing tells whether it
        // is there at all, and whether it is a regular file.
        auto it = index.listed.find(listing_key(path));
        if (it != index.listed.end()) {
            regular = it->second;
        } else if (index.listing_complete) {
            file->state = ReadState::unopenable;
            return nullptr;
        }
    }
    return read_once(index, *file, regular) ? file : nullptr;
}

void remember_listing(ScanIndex& index, const std::vector<ListedFile>& files, const std::vector<std::string>& others) {
    index.listed.reserve(files.size() + others.size());
    for (const ListedFile& file : files) index.listed.emplace(listing_key(file.name), file.regular);
    for (const std::string& name : others) index.listed.emplace(listing_key(name), false);
    index.listing_complete = true;
    index.path_index.reserve(files.size() * 2);
}

void directory_changed(ScanIndex& index) {
    index.listing_complete = false;  // the listing no longer shows every file
    ++index.generation;              // every remembered lookup is from an earlier one
    for (ScanPath& p : index.paths)
        if (p.state == ReadState::unopenable) p.state = ReadState::unread;
}

HeaderLookup remember_lookup(const ScanIndex& index, const IncludeName& name, LookupForm form, HeaderLookup found) {
    name.found_in[form] = index.generation;
    name.found[form] = found;
    return found;
}

void start_record(ScanIndex& index) {
    index.scratch.deps.clear();
    ++index.source_number;
}

std::uint32_t finish_record(ScanIndex& index) {
    // The dependencies gather in working space kept for every source and are
    // then copied into a list of their own size.
    SourceRecord& record = index.records.emplace_back();
    record.deps.assign(index.scratch.deps.begin(), index.scratch.deps.end());
    return static_cast<std::uint32_t>(index.records.size() - 1);
}

// The dependency lists, read through the index.

std::size_t PathList::size() const { return index ? index->records[record].deps.size() : 0; }

const std::string& PathList::operator[](std::size_t i) const {
    return index->path_table[index->records[record].deps[i]]->text;
}

std::vector<std::string> PathList::texts() const {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < size(); ++i) v.push_back((*this)[i]);
    return v;
}

bool operator==(const PathList& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

DependencyText::DependencyText(const SourceSet& s, std::string_view joiner) : set(s) {
    const ScanIndex& index = *set.index;
    piece_at.reserve(index.path_table.size() + 1);
    for (const ScanPath* p : index.path_table) {
        piece_at.push_back(pieces.size());
        pieces += joiner;
        pieces += p->text;
    }
    piece_at.push_back(pieces.size());
}

void DependencyText::write(const SourceFile& source, OutputFile& out) {
    if (source.dependencies.index == nullptr) return;
    for (const std::uint32_t id : set.index->records[source.dependencies.record].deps)
        out.put(pieces.data() + piece_at[id], piece_at[id + 1] - piece_at[id]);
}

}  // namespace ruz
