// Start-up state of the model and the handling of default.cfg.
#pragma once

namespace ruz {

// Every record takes its initial value; default_mode is set.
void init_model();
// After default.cfg: every required default must be there.
void complete_defaults();
// With -Eipl, error 194 when system.system_IPL is not 7; else with -Wipl, warning 21.
void check_ipl_options();
// Before the user's file: clears the marks that default.cfg left.
void reset_for_user_file();

}  // namespace ruz
