/*
 * Writes the six generated files in sequence without any progress lines.
 */
#include "generate/generators.h"

namespace ruz {

void write_generated_files() {
    write_sys_rom();
    write_kernel_sysint();
    write_vector_tpl();
    write_sys_ram();
    write_qx950_inc();
    write_kernel_id();
}

}  // namespace ruz
