// The six kernel configuration files, written in this order by the driver.
#pragma once

namespace ruz {

void write_sys_rom();        // sys_rom.inc
void write_kernel_sysint();  // kernel_sysint.h
void write_vector_tpl();     // vector.tpl
void write_sys_ram();        // sys_ram.inc
void write_qx950_inc();      // qx950.inc
void write_kernel_id();      // kernel_id.h
// The six above, in that order: a run without its progress lines (--diff's
// runs and the language server's, on a disk that keeps the files).
void write_generated_files();

// Warning 8 when no task is started at start-up: given while sys_rom.inc is
// written.
void warn_without_start_task();

}  // namespace ruz
