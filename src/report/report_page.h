// The resource report as one self-contained HTML page: the figures of the
// JSON report, with SVG charts and tables (sortable where JavaScript runs).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace ruz {

// The page for a report built by report.cpp.
std::string report_page(const nlohmann::ordered_json& report);

}  // namespace ruz
