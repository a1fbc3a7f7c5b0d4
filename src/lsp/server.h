// The language server (--lsp): the Language Server Protocol on standard
// input and output.
#pragma once

namespace ruz {

// Whether this program was built with the language server (it needs the JSON
// library).
bool language_server_built();
// Serves one client until it asks the server to exit; the exit status.
int run_language_server();

}  // namespace ruz
