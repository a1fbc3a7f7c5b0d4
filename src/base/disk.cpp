/*
 * Keeps the file systems that tests install for disk() and scan_disk(), each falling back to the
 * real one, and gives Disk's defaults: read_into goes through read_file, and reading in pieces
 * answers ENOSYS.
 */
#include "base/disk.h"

#include <cerrno>
#include <cstring>

namespace ruz {

namespace {
Disk* installed = nullptr;
// Separate from `installed`, so use_disk() leaves the scan's reads on the real disk.
Disk* installed_for_scan = nullptr;
}  // namespace

// Only grows; new room is not cleared, and just the first `keep` bytes are copied over.
void ReadBuffer::reserve(std::size_t n, std::size_t keep) {
    if (n <= capacity_) return;
    auto bigger = std::make_unique_for_overwrite<char[]>(n);
    if (keep > 0) std::memcpy(bigger.get(), data_.get(), keep);
    data_ = std::move(bigger);
    capacity_ = n;
}

// Ignores `listed_regular` and `enough`, so this read never stops early.
int Disk::read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool, const ReadEnough*) {
    std::string text;
    if (int error = read_file(path, text)) return error;
    buffer.reserve(text.size());
    if (!text.empty()) std::memcpy(buffer.data(), text.data(), text.size());
    size = text.size();
    return 0;
}

int Disk::open_to_read(const std::string&, int&) { return ENOSYS; }

int Disk::read_some(int, char*, std::size_t, std::size_t&) { return ENOSYS; }

Disk& disk() { return installed ? *installed : real_disk(); }

Disk* use_disk(Disk* d) {
    Disk* previous = installed;
    installed = d;
    return previous;
}

Disk& scan_disk() { return installed_for_scan ? *installed_for_scan : real_disk(); }

Disk* use_scan_disk(Disk* d) {
    Disk* previous = installed_for_scan;
    installed_for_scan = d;
    return previous;
}

}  // namespace ruz
