// Writing a file whole or not at all. The text goes to a temporary file in
// the same directory as the file it replaces; only when all of it is written
// and the temporary file is closed does a rename put it in place, so that a
// reader sees the old file or the new one, never a mix, and a failed run
// leaves the old file as it was. The first failure of any write, flush,
// close or rename is the fatal error 132 naming the file.
//
// A file whose new text equals the old one byte for byte is left as it is,
// time stamp included, so that a build tool sees nothing to do. A file that
// is replaced keeps its permission bits, owner and group (as far as the
// process may set them); one with several names (hard links) is replaced
// under the name written, and its other names keep the old text.
#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace ruz {

struct OutputOptions {
    // Temporary names: "<prefix><n>" for n from `first_number` on, in the
    // directory of the file replaced; without a prefix "<file name>.tmp<n>".
    // The first `numbers` names are tried whatever stops a name from being
    // created; when all of them are taken by existing files, the numbers
    // after them are tried as long as names are taken.
    const char* temp_prefix = nullptr;
    int first_number = 1;
    int numbers = 100;
    // When no temporary file can be made, error 132 names the last
    // temporary name tried instead of the file.
    bool report_temp_name = false;
    // The text is forced onto the storage device before it replaces the old file.
    bool durable = false;
};

class OutputFile {
public:
    // Creates the temporary file for `name`; error 132 (fatal) when it cannot,
    // when `name` is there but the process may not write it, or when it is
    // something other than a regular file (a directory, a device, a pipe).
    // A link named `name` stays, and the file it leads to is replaced.
    explicit OutputFile(std::string name, const OutputOptions& options = {});
    // Without commit() the temporary file is removed and the old file stays.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void put(const char* text, std::size_t size) {
        if (size > buffer_size - used_) return put_past_buffer(text, size);
        std::memcpy(buffer_.get() + used_, text, size);
        used_ += size;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    // A piece the caller gathered in a buffer of its own: written after
    // what is buffered, without being copied.
    void put_block(const char* text, std::size_t size) {
        flush();
        if (size > 0) write_out(text, size);
    }

    // Writes what is left, closes the file and puts it in place of the old one.
    void commit();

    const std::string& name() const { return name_; }

    static constexpr std::size_t buffer_size = 64 * 1024;

private:
    void put_past_buffer(const char* text, std::size_t size);
    void flush();
    // Writes to the temporary file, comparing with the old text on the way.
    void write_out(const char* text, std::size_t size);
    [[noreturn]] void fail();
    // Whether the old file goes on with these bytes (read in pieces).
    bool old_goes_on_with(const char* text, std::size_t size);
    // The text is no longer the old file's: the start that was equal, not
    // written while it was, goes into the temporary file.
    void differs();
    void close_old();

    std::string name_;        // as the messages show it
    std::string final_path_;  // the file replaced, after following links
    std::string temp_path_;   // empty when writing in place
    int handle_ = -1;
    bool replacing_ = false;  // a regular file of that name is there
    unsigned mode_ = 0;
    unsigned long long owner_ = 0, group_ = 0;
    bool durable_ = false;
    // Whether everything written so far equals the old file's start. The
    // old file is read in pieces as the new text comes (old_handle_, of
    // old_size_ bytes), or, where the file system cannot, whole (old_text_).
    bool same_so_far_ = false;
    std::string old_text_;
    int old_handle_ = -1;
    std::size_t old_size_ = 0;
    std::unique_ptr<char[]> old_piece_;
    std::size_t compared_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace ruz
