// Local paths from URIs: only a file of this machine, named without encoded
// bytes that a file name cannot hold, has one.
#include <gtest/gtest.h>

#include <string>

#include "lsp/document.h"

namespace ruz::lsp {
namespace {

TEST(UriPath, OnlyPlainFilesOfThisMachine) {
    const struct {
        const char* uri;
        const char* path;
    } cases[] = {
        {"file:///home/u/app.cfg", "/home/u/app.cfg"},
        {"file://localhost/home/u/app.cfg", "/home/u/app.cfg"},
        {"FILE://LocalHost/home/u/app.cfg", "/home/u/app.cfg"},
        {"file:/home/u/app.cfg", "/home/u/app.cfg"},
        {"file:///home/u/my%20app.cfg", "/home/u/my app.cfg"},
        {"file:///home/u/%C3%A9.cfg", "/home/u/\xc3\xa9.cfg"},
        {"file:///C:/work/app.cfg", "C:/work/app.cfg"},
        {"file:///c%3A/work/app.cfg", "c:/work/app.cfg"},
        // Encoded NUL or separator: the name would mean another file.
        {"file:///etc/passwd%00/x.cfg", ""},
        {"file:///home/u%2F..%2F..%2Fetc/x.cfg", ""},
        {"file:///home/u%2fx.cfg", ""},
        {"file:///home/u%5Cx.cfg", ""},
        // Another machine, or no path at all.
        {"file://server/share/app.cfg", ""},
        {"file://localhost.example/app.cfg", ""},
        {"file://host", ""},
        {"file:", ""},
        {"file:app.cfg", ""},
        // Other schemes.
        {"untitled:Untitled-1", ""},
        {"untitled:/home/u/app.cfg", ""},
        {"vscode-remote://ssh/home/u/app.cfg", ""},
        {"http://localhost/app.cfg", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(uri_path(c.uri), c.path) << c.uri;
}

// Columns in UTF-16 units, asked for in any order: a line of ASCII only
// beside lines with characters of two, three and four bytes ("é" one unit,
// "€" one, "😀" two).
TEST(LineIndex, PositionsInAnyOrder) {
    const std::string text = "ab\n\xc3\xa9x\n\xe2\x82\xac\xf0\x9f\x98\x80y\r\nlast";
    const LineIndex index(text);
    const struct {
        std::size_t offset;
        int line, character;
    } cases[] = {
        {0, 0, 0},  {2, 0, 2},  {3, 1, 0},  {5, 1, 1},   {6, 1, 2},  {4, 1, 0},  // inside "é": its start
        {7, 2, 0},  {10, 2, 1}, {14, 2, 3}, {15, 2, 4},  {17, 3, 0}, {21, 3, 4},  {99, 3, 4},
        {1, 0, 1},  {12, 2, 1}, {8, 2, 0},
    };
    for (const auto& c : cases) {
        const Position p = index.position(c.offset);
        EXPECT_EQ(p.line, c.line) << c.offset;
        EXPECT_EQ(p.character, c.character) << c.offset;
    }
}

}  // namespace
}  // namespace ruz::lsp
