// The base protocol's framing: headers, lengths and what a malformed header
// does to the messages after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/framing.h"

namespace ruz::lsp {
namespace {

// Every frame of `input`, read `chunk` bytes at a time; a body as itself,
// a malformed header as "!", the end as "$".
std::vector<std::string> frames(const std::string& input, std::size_t chunk) {
    // at is the read position in input, shared with the callback by reference; each call copies
    // the smallest of the requested size, chunk and what is left, so a return of 0 means the input
    // is used up.
    std::size_t at = 0;
    FrameReader reader([&](char* into, std::size_t size) {
        const std::size_t n = std::min({size, chunk, input.size() - at});
        input.copy(into, n, at);
        at += n;
        return n;
    });
    std::vector<std::string> out;
    std::string body;
    // The guard caps a case at 100 frames, so a reader that never reports the end fails the
    // comparison instead of hanging the test.
    for (int guard = 0; guard < 100; ++guard) {
        const Frame f = reader.next(body);
        if (f == Frame::end) {
            out.push_back("$");
            break;
        }
        // body is reused across calls; for a malformed frame its content is ignored and "!" is
        // recorded in its place.
        out.push_back(f == Frame::malformed ? "!" : body);
    }
    return out;
}

// expected lists the frames in the form frames() returns them, so it always ends with "$".
struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
};

TEST(Framing, ReadsBodiesAndSkipsMalformedHeaders) {
    const Case cases[] = {
        {"two in a row", "Content-Length: 2\r\n\r\n{}Content-Length: 3\r\n\r\n[1]", {"{}", "[1]", "$"}},
        {"any case, other headers",
         "content-LENGTH:  4 \r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\nnull",
         {"null", "$"}},
        {"bare line feeds", "Content-Length: 1\n\n1", {"1", "$"}},
        {"no length", "Content-Type: x\r\n\r\nContent-Length: 1\r\n\r\n7", {"!", "7", "$"}},
        {"length not a number", "Content-Length: 1x\r\n\r\nContent-Length: 1\r\n\r\n8", {"!", "8", "$"}},
        {"two lengths", "Content-Length: 1\r\nContent-Length: 2\r\n\r\nContent-Length: 1\r\n\r\n9", {"!", "9", "$"}},
        {"the same length twice", "Content-Length: 1\r\nContent-Length: 1\r\n\r\n6", {"6", "$"}},
        {"too long", "Content-Length: 99999999999\r\n\r\n", {"!", "$"}},
        {"no length, a body, then a message",
         "Content-Type: x\r\n\r\n{\"id\":1}Content-Length: 1\r\n\r\n7", {"!", "7", "$"}},
        {"a length of 10^12, a short body, then messages",
         "Content-Length: 1000000000000\r\n\r\n{}Content-Length: 1\r\n\r\n5Content-Length: 1\r\n\r\n6",
         {"!", "5", "6", "$"}},
        {"a length over the limit, then a message",
         "Content-Length: 67108865\r\n\r\n[]Content-Length: 1\r\n\r\n4", {"!", "4", "$"}},
        {"near misses passed over while seeking",
         "Content-Length: x\r\n\r\ncontent-length 3\r\nContent-Length: 1 x\r\nContent-Length:\r\n"
         "Content-Length: 99999999999\r\nCONTENT-LENGTH:\t2\r\n\r\n[]",
         {"!", "[]", "$"}},
        {"a body longer than its length: the next header within the rest",
         "Content-Length: 1\r\n\r\n12}Content-Length: 1\r\n\r\n3", {"1", "!", "3", "$"}},
        {"a long run of bytes that are no header", std::string(70000, 'x') + "Content-Length: 1\r\n\r\n3",
         {"!", "3", "$"}},
        {"body cut short", "Content-Length: 10\r\n\r\n{}", {"$"}},
        {"empty body", "Content-Length: 0\r\n\r\n", {"", "$"}},
        {"nothing", "", {"$"}},
    };
    for (const Case& c : cases) {
        // The same case is read in chunks of 1, 3 and 4096 bytes, so a header or body split at any
        // byte must give the same frames as a single read.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            EXPECT_EQ(frames(c.input, chunk), c.expected);
        }
    }
}

TEST(Framing, BodyOverTheLimitIsPassedOverWithoutKeepingIt) {
    // huge is one byte over max_message_size; the reader must report it as malformed and still
    // find the framed "[2]" that follows it.
    const std::string huge(max_message_size + 1, '"');
    EXPECT_EQ(frames("Content-Length: " + std::to_string(huge.size()) + "\r\n\r\n" + huge + frame("[2]"), 65536),
              (std::vector<std::string>{"!", "[2]", "$"}));
}

TEST(Framing, FramedMessageCountsBytesNotCharacters) {
    // "é" is two bytes in UTF-8, so the quoted string is four bytes, not three characters; chunks
    // of 5 also split the multibyte body across reads.
    EXPECT_EQ(frame("\"\xc3\xa9\""), "Content-Length: 4\r\n\r\n\"\xc3\xa9\"");
    EXPECT_EQ(frames(frame("{\"a\":\"\xc3\xa9\"}") + frame("[]"), 5),
              (std::vector<std::string>{"{\"a\":\"\xc3\xa9\"}", "[]", "$"}));
}

}  // namespace
}  // namespace ruz::lsp
