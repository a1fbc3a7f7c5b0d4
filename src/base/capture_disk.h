// A file system that reads through to another and keeps every file written
// in memory: a run on it writes nothing, and its files can be read back.
#pragma once
#include <map>
#include <string>

#include "base/disk.h"

namespace ruz {

class CaptureDisk final : public Disk {
public:
    explicit CaptureDisk(Disk& under) : under_(under) {}

    int read_file(const std::string& path, std::string& text) override;
    int read_into(const std::string& path, ReadBuffer& buffer, std::size_t& size, bool listed_regular,
                  const ReadEnough* enough) override;
    int list_directory(const std::string& path, std::vector<DirEntry>& entries) override;
    int stat(const std::string& path, FileStatus& status) override;
    int read_link(const std::string& path, std::string& target) override;
    int create_temporary(const std::string& path, unsigned mode, int& handle) override;
    int check_writable(const std::string& path) override;
    int write(int handle, const char* data, std::size_t size) override;
    int set_mode(int handle, unsigned mode) override;
    int set_owner(int handle, unsigned long long owner, unsigned long long group) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;

private:
    // Whether `path` is a file the run writes (or its temporary), which the
    // run must not see on the disk below: it starts as if none were there.
    bool written_here(const std::string& path) const;

    Disk& under_;
    std::map<std::string, std::string> files_;  // written and put in place
    std::map<std::string, std::string> temps_;  // temporary name: text so far
    std::map<int, std::string> handles_;        // handle: temporary name
    int next_handle_ = 1;
};

}  // namespace ruz
