#include "lsp/server.h"

#include "driver/diag.h"

namespace ruz {


bool language_server_built() { return false; }
int run_language_server() {
    print_message("%s: --lsp is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    return 128;
}


}  // namespace ruz
