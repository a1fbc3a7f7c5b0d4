// The base protocol's framing: a message is a header ("Content-Length: N",
// lines ending in CR LF, an empty line) followed by N bytes of JSON.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace ruz::lsp {

// The longest message body taken; a longer one is skipped as malformed.
inline constexpr std::size_t max_message_size = std::size_t{64} << 20;

enum class Frame {
    message,    // a body was read
    malformed,  // a header without a usable length, or a body too long; skipped
    end,        // the input ended
};

// Reads framed messages from a byte source: `read` fills up to `size` bytes
// of `into` and returns how many it gave, 0 at the end of the input.
//
// After a malformed header nothing of what follows can be trusted to be a
// header (a body of unknown length comes next), so the reader passes over
// bytes up to the next well-formed "Content-Length: N" line, wherever it
// begins, and reads on from there.
class FrameReader {
public:
    using Read = std::function<std::size_t(char* into, std::size_t size)>;
    explicit FrameReader(Read read) : read_(std::move(read)) {}
    Frame next(std::string& body);
    // Whether bytes that no message has taken yet, other than blank lines,
    // are held.
    bool holds_input() const;

private:
    bool fill();  // more bytes into the buffer; false at the end
    bool read_line(std::string& line);
    bool seek_header();
    int header_at(std::size_t at) const;
    Read read_;
    std::string buffer_;
    std::size_t at_ = 0;
    std::size_t keep_ = 0;     // bytes from here on stay in the buffer when it is refilled
    std::size_t dropped_ = 0;  // bytes of the input no longer in the buffer
    bool ended_ = false;
    bool lost_ = false;  // a malformed header was read: the next one is sought
};

// The framed form of a message body.
std::string frame(const std::string& body);

}  // namespace ruz::lsp
