/*
 * The single shared instances of the run's options and timestamp, starting at their defaults.
 */
#include "base/run_options.h"

namespace ruz {

RunOptions options;
Timestamp config_timestamp;

}  // namespace ruz
