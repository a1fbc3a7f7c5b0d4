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

}  // namespace
}  // namespace ruz::lsp
