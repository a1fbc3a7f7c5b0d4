// The program's own messages for a document's text: default.cfg and the text
// read and checked as a run would, in this process, without writing a file.
#pragma once
#include <string>
#include <vector>

#include "lsp/document.h"

namespace ruz::lsp {

struct Diagnostic {
    Position start, end;
    bool error = true;  // else a warning
    int number = 0;
    std::string message;
};

// The messages of a run on `text`, the configuration file `path`. Relative
// names, default.cfg first, are looked up in the file's directory; for a
// document that is no file here (`path` ""), in none: default.cfg is then
// the library's.
std::vector<Diagnostic> check_document(const std::string& text, const std::string& path);

// The text of default.cfg as a check of the document `path` finds it; ""
// when there is none.
std::string find_default_configuration(const std::string& path);

}  // namespace ruz::lsp
