// The resource report as JSON, for a caller that compares reports (--diff).
// Built only with the JSON library (RUZ950_HAVE_JSON).
#pragma once
#include <nlohmann/json.hpp>

namespace ruz {

// The report of the configuration in the model, after the run has written
// its files (their tables are read back for the ROM figures).
nlohmann::ordered_json resource_report();

}  // namespace ruz
