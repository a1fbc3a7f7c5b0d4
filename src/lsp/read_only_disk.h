// The file system as the language server lets the program see it: the real
// one for reading, relative names taken from a document's directory, and no
// operation that creates, changes or removes a file.
#pragma once
#include <optional>
#include <string>

#include "base/disk.h"

namespace ruz::lsp {

// default.cfg is read for every check, hover and completion: its text is
// kept and given again while the file's size and time of change stay the
// same. One larger than this is no real default.cfg and is not read.
inline constexpr unsigned long long max_default_configuration_size = 1ull << 20;

class ReadOnlyDisk final : public Disk {
public:
    // `directory`: what relative names are relative to ("": the process's);
    // none for a document that is no file here, for which no relative name
    // names a file.
    explicit ReadOnlyDisk(std::optional<std::string> directory) : directory_(std::move(directory)) {}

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

    // `path` as the real file system is asked for it; nullopt for a relative
    // name without a directory.
    std::optional<std::string> resolve(const std::string& path) const;

private:
    std::optional<std::string> directory_;
};

// Whether `path` names a file without regard to a current directory.
bool is_absolute_path(const std::string& path);

}  // namespace ruz::lsp
