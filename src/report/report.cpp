#include "report/report.h"

#include "driver/diag.h"
#include "driver/options.h"

namespace ruz {


bool report_built() { return false; }
void write_reports() {
    if (options.report_files.empty()) return;
    print_message("%s: --report is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    end_run(128);
}


}  // namespace ruz
