// Built only with the JSON library (RUZ950_HAVE_JSON).
#ifdef RUZ950_HAVE_JSON
#include "report/report_page.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace ruz {

namespace {

using Json = nlohmann::ordered_json;

// Colours of the RAM groups and of the vector owners; the charts and the
// legends take them from here.
struct Colour {
    const char* key;
    const char* label;
    const char* fill;
};
constexpr Colour group_colours[] = {
    {"management", "kernel management areas", "#4e79a7"},
    {"task_stack", "task stacks", "#f28e2b"},
    {"system_stack", "system stack", "#e15759"},
    {"memorypool", "fixed-size memory pools", "#76b7b2"},
    {"variable_memorypool", "variable-size memory pools", "#59a14f"},
    {"dataqueue", "data queue buffers", "#edc948"},
    {"vdataqueue", "short data queue buffers", "#b07aa1"},
};
constexpr Colour owner_colours[] = {
    {"service_call", "service call", "#4e79a7"},
    {"system_timer", "system timer", "#e15759"},
    {"handler", "handler (kernel-managed)", "#59a14f"},
    {"handler_plain", "handler (not kernel-managed)", "#a0cbe8"},
    {"task_pause", "task pause", "#b07aa1"},
    {"reset", "reset", "#f28e2b"},
    {"dummy", "dummy handler", "#d4d4d4"},
};

const Colour& colour_of(const Colour* table, std::size_t n, const std::string& key) {
    for (std::size_t i = 0; i < n; ++i)
        if (key == table[i].key) return table[i];
    return table[n - 1];
}
const Colour& group_colour(const std::string& key) {
    return colour_of(group_colours, std::size(group_colours), key);
}
const Colour& owner_colour(const Json& vector) {
    std::string key = vector["owner"].get<std::string>();
    if (key == "handler" && !vector["kernel_managed"].get<bool>()) key = "handler_plain";
    return colour_of(owner_colours, std::size(owner_colours), key);
}

// The length of the well-formed UTF-8 sequence at text[i], 0 when the bytes
// there are not one.
std::size_t utf8_length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Text for the page: the HTML specials escaped, and each byte that is not
// part of well-formed UTF-8 replaced by U+FFFD, as the JSON report does.
void escape_into(std::string& out, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x80) {
                    out += c;
                } else if (const std::size_t n = utf8_length(text, i); n == 0) {
                    out += "\xEF\xBF\xBD";
                } else {
                    out.append(text, i, n);
                    i += n;
                    continue;
                }
        }
        ++i;
    }
}
std::string esc(const std::string& text) {
    std::string out;
    escape_into(out, text);
    return out;
}
// A value of the report as the page shows it, escaped, appended to `out`.
void put_value(std::string& out, const Json& value) {
    if (value.is_string()) escape_into(out, value.get_ref<const std::string&>());
    else if (value.is_boolean()) out += value.get<bool>() ? "yes" : "no";
    else if (value.is_number_unsigned()) out += std::to_string(value.get<std::uint64_t>());
    else if (value.is_number_integer()) out += std::to_string(value.get<std::int64_t>());
    else if (value.is_null()) out += "not applicable";
    else out += value.dump();
}
std::string esc(const Json& value) {
    std::string out;
    put_value(out, value);
    return out;
}
std::string num(std::uint64_t n) { return std::to_string(n); }

// A table of the page, written row by row; the columns marked numeric are
// aligned right and sort as numbers.
class TableWriter {
public:
    TableWriter(std::string& out, const std::string& id, std::vector<std::pair<std::string, bool>> columns)
        : out_(out), columns_(std::move(columns)) {
        out_ += "<table class=\"sortable\" id=\"";
        escape_into(out_, id);
        out_ += "\"><thead><tr>";
        for (const auto& [name, numeric] : columns_) {
            out_ += numeric ? "<th class=\"num\">" : "<th>";
            escape_into(out_, name);
            out_ += "</th>";
        }
        out_ += "</tr></thead><tbody>\n";
    }
    ~TableWriter() { out_ += "</tbody></table>\n"; }
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void begin_row() {
        out_ += "<tr>";
        column_ = 0;
    }
    void end_row() { out_ += "</tr>\n"; }
    // A cell: a value of the report, or a text (escaped here).
    void cell(const Json& value) {
        open_cell();
        put_value(out_, value);
        out_ += "</td>";
    }
    void cell(const std::string& text) {
        open_cell();
        escape_into(out_, text);
        out_ += "</td>";
    }
    void cell(const char* text) { cell(std::string(text)); }

private:
    void open_cell() {
        const bool numeric = column_ < columns_.size() && columns_[column_].second;
        out_ += numeric ? "<td class=\"num\">" : "<td>";
        ++column_;
    }
    std::string& out_;
    std::vector<std::pair<std::string, bool>> columns_;
    std::size_t column_ = 0;
};

struct Bar {
    std::string label;
    std::uint64_t value;
    const char* fill;
};

// A horizontal bar chart, one row per bar, in the order given.
void write_bar_chart(std::string& out, const std::string& id, const std::string& caption, const std::vector<Bar>& bars,
                     const std::string& note) {
    constexpr int row = 20, label_width = 260, bar_width = 560, top = 6;
    std::uint64_t largest = 1;
    for (const Bar& b : bars) largest = std::max(largest, b.value);
    const int height = top * 2 + row * static_cast<int>(bars.size());
    out += "<figure id=\"" + id + "\"><figcaption>" + esc(caption) + "</figcaption>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"" + std::to_string(height) +
           "\" viewBox=\"0 0 900 " + std::to_string(height) + "\" role=\"img\">\n";
    int y = top;
    for (const Bar& b : bars) {
        const int w = b.value == 0 ? 0 : std::max(1, static_cast<int>(b.value * bar_width / largest));
        out += "<text x=\"" + std::to_string(label_width - 6) + "\" y=\"" + std::to_string(y + 14) +
               "\" text-anchor=\"end\">" + esc(b.label) + "</text>";
        out += "<rect x=\"" + std::to_string(label_width) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(row - 4) + "\" fill=\"" + b.fill + "\"><title>" +
               esc(b.label) + ": " + num(b.value) + " bytes</title></rect>";
        out += "<text x=\"" + std::to_string(label_width + w + 6) + "\" y=\"" + std::to_string(y + 14) + "\">" +
               num(b.value) + "</text>\n";
        y += row;
    }
    out += "</svg>";
    if (!note.empty()) out += "<p class=\"note\">" + esc(note) + "</p>";
    out += "</figure>\n";
}

// Stacks per task: one column per task in ID order.
void write_stack_chart(std::string& out, const Json& stacks) {
    const auto& tasks = stacks["tasks"];
    constexpr int width = 880, height = 180, left = 50;
    std::uint64_t largest = 1;
    for (const auto& t : tasks) largest = std::max<std::uint64_t>(largest, t["bytes"].get<std::uint64_t>());
    const double column = tasks.empty() ? 0 : static_cast<double>(width - left) / static_cast<double>(tasks.size());
    out += "<figure id=\"chart-stacks\"><figcaption>Stack of each task (bytes), in ID order; lighter: a shared "
           "stack</figcaption>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"" + std::to_string(height + 24) +
           "\" viewBox=\"0 0 900 " + std::to_string(height + 24) + "\" role=\"img\">\n";
    out += "<text x=\"0\" y=\"14\">" + num(largest) + "</text><text x=\"0\" y=\"" + std::to_string(height) +
           "\">0</text>";
    out += "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(height) + "\" x2=\"" +
           std::to_string(width) + "\" y2=\"" + std::to_string(height) + "\" stroke=\"#555\"/>\n";
    double x = left;
    for (const auto& t : tasks) {
        const std::uint64_t bytes = t["bytes"].get<std::uint64_t>();
        const int h = bytes == 0 ? 0 : std::max(1, static_cast<int>(bytes * (height - 10) / largest));
        const bool shared = !t["shared_with"].empty();
        char geometry[96];
        std::snprintf(geometry, sizeof geometry, "x=\"%.2f\" y=\"%d\" width=\"%.2f\" height=\"%d\"", x,
                      height - h, std::max(column - 1.0, 0.8), h);
        out += std::string("<rect ") + geometry + " fill=\"" + (shared ? "#ffbe7d" : "#f28e2b") + "\"><title>" +
               esc(t["task"]) + " (ID " + esc(t["id"]) + "): " + num(bytes) + " bytes</title></rect>\n";
        // Names under the columns while there is room for them.
        if (column >= 60) {
            std::snprintf(geometry, sizeof geometry, "x=\"%.2f\" y=\"%d\"", x + 2, height + 16);
            out += std::string("<text ") + geometry + ">" + esc(t["task"]) + "</text>\n";
        }
        x += column;
    }
    out += "</svg></figure>\n";
}

// The vector map: sixteen cells a row, the variable table then the fixed one.
void write_vector_chart(std::string& out, const Json& vectors) {
    constexpr int columns = 16, cell_w = 56, cell_h = 34;
    int rows = 0;
    std::string cells;
    int index = 0;
    std::string table;
    for (const auto& v : vectors) {
        const std::string t = v["table"].get<std::string>();
        if (t != table) {  // each table starts a row
            if (index % columns != 0) index += columns - index % columns;
            table = t;
        }
        const int x = (index % columns) * cell_w, y = (index / columns) * cell_h;
        rows = index / columns + 1;
        const Colour& c = owner_colour(v);
        std::string symbol = v["symbol"].get<std::string>();
        std::string shown = symbol.size() > 8 ? symbol.substr(0, 7) + "\xE2\x80\xA6" : symbol;
        cells += "<g><rect x=\"" + std::to_string(x + 1) + "\" y=\"" + std::to_string(y + 1) + "\" width=\"" +
                 std::to_string(cell_w - 2) + "\" height=\"" + std::to_string(cell_h - 2) + "\" fill=\"" + c.fill +
                 "\"/><text x=\"" + std::to_string(x + 4) + "\" y=\"" + std::to_string(y + 13) +
                 "\" class=\"vn\">" + esc(v["vector"]) + "</text><text x=\"" + std::to_string(x + 4) + "\" y=\"" +
                 std::to_string(y + 27) + "\" class=\"vs\">" + esc(shown) + "</text><title>vector " +
                 esc(v["vector"]) + ": " + esc(symbol) + " (" + c.label + ")</title></g>\n";
        ++index;
    }
    const int height = rows * cell_h;
    out += "<figure id=\"chart-vectors\"><figcaption>Interrupt vectors: 0 to 63, then 247 to 255</figcaption>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(columns * cell_w) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(columns * cell_w) + " " +
           std::to_string(height) + "\" role=\"img\">\n" + cells + "</svg>\n<ul class=\"legend\">";
    for (const Colour& c : owner_colours)
        out += std::string("<li><span style=\"background:") + c.fill + "\"></span>" + c.label + "</li>";
    out += "</ul></figure>\n";
}

constexpr const char* style = R"(body{font-family:sans-serif;margin:1.5em;color:#222;background:#fff;max-width:70em}
h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em;border-bottom:1px solid #ccc}
table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid #ccc;padding:.15em .5em;text-align:left}
th{background:#f0f0f0}td.num,th.num{text-align:right}table.sortable th{cursor:default}
.js table.sortable th{cursor:pointer}.js table.sortable th::after{content:" \2195";color:#999}
figure{margin:1em 0}figcaption{font-weight:bold;margin-bottom:.3em}svg text{font-size:12px;fill:#222}
svg text.vn{font-size:11px;font-weight:bold}svg text.vs{font-size:9px}.note{color:#555;font-size:.9em}
ul.legend{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:1em}
ul.legend span{display:inline-block;width:1em;height:1em;margin-right:.3em;vertical-align:middle}
)";

constexpr const char* script = R"(document.documentElement.className='js';
document.querySelectorAll('table.sortable').forEach(function(table){
  table.querySelectorAll('th').forEach(function(th,col){
    th.addEventListener('click',function(){
      var body=table.tBodies[0],rows=Array.prototype.slice.call(body.rows);
      var numeric=th.classList.contains('num'),up=th.getAttribute('data-order')!=='up';
      rows.sort(function(a,b){
        var x=a.cells[col].textContent,y=b.cells[col].textContent;
        var r=numeric?(parseFloat(x)||0)-(parseFloat(y)||0):x.localeCompare(y);
        return up?r:-r;});
      table.querySelectorAll('th').forEach(function(h){h.removeAttribute('data-order');});
      th.setAttribute('data-order',up?'up':'down');
      rows.forEach(function(r){body.appendChild(r);});});});});
)";

}  // namespace

std::string report_page(const Json& r) {
    const Json& ram = r["ram"];
    std::string out;
    // About 300 bytes for each object and vector: one growth at most.
    std::size_t things = r["vectors"].size();
    for (const auto& [kind, k] : r["objects"].items()) things += k["objects"].size();
    out.reserve(64 * 1024 + 300 * things);
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Resource report: " +
           esc(r["configuration"]) + "</title>\n<style>" + style + "</style></head>\n<body>\n";
    out += "<h1>Resource report: <span id=\"configuration\">" + esc(r["configuration"]) + "</span></h1>\n";
    out += "<p>" + esc(r["program"]["name"]) + " " + esc(r["program"]["release"]) + " " + esc(r["program"]["date"]) +
           "; kernel library: " + esc(r["library_version"]) + "</p>\n";

    out += "<h2>Totals</h2>\n<table id=\"totals\">";
    const auto total_row = [&out](const char* id, const std::string& what, const Json& value) {
        out += std::string("<tr><th>") + what + "</th><td class=\"num\" id=\"" + id + "\">" + esc(value) + "</td></tr>";
    };
    total_row("ram-total", "RAM of every area below (bytes)", ram["total"]);
    total_row("management-total", "Kernel management areas, __QX_TOTALRAM", ram["management"]["total"]);
    total_row("stack-total", "Task stacks, __TASK_STACK_SIZ", ram["stacks"]["total"]);
    total_row("system-stack", "System stack, __SYS_STACK_SIZ", ram["stacks"]["system"]);
    out += "</table>\n";

    // RAM by area: the sum of each group, largest first.
    std::map<std::string, std::uint64_t> by_group;
    for (const auto& item : ram["items"]) by_group[item["group"].get<std::string>()] += item["bytes"].get<std::uint64_t>();
    std::vector<Bar> groups;
    for (const Colour& c : group_colours)
        if (by_group.count(c.key)) groups.push_back({c.label, by_group[c.key], c.fill});
    std::stable_sort(groups.begin(), groups.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    out += "<h2>Charts</h2>\n";
    write_bar_chart(out, "chart-ram-area", "RAM by area (bytes), largest first", groups, "");

    // RAM by object: every management area and every other item, largest first.
    std::vector<Bar> objects;
    for (const auto& a : ram["management"]["areas"])
        objects.push_back({a["symbol"].get<std::string>(), a["bytes"].get<std::uint64_t>(), group_colours[0].fill});
    for (const auto& item : ram["items"])
        if (item["group"] != "management")
            objects.push_back({item["name"].get<std::string>(), item["bytes"].get<std::uint64_t>(),
                               group_colour(item["group"].get<std::string>()).fill});
    std::stable_sort(objects.begin(), objects.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    constexpr std::size_t shown_objects = 30;
    std::string note;
    if (objects.size() > shown_objects) {
        note = "The " + num(shown_objects) + " largest of " + num(objects.size()) + "; the table RAM lists all.";
        objects.resize(shown_objects);
    }
    write_bar_chart(out, "chart-ram-object", "RAM by object (bytes), largest first", objects, note);
    write_stack_chart(out, ram["stacks"]);
    write_vector_chart(out, r["vectors"]);

    out += "<h2>RAM</h2>\n";
    {
        TableWriter t(out, "ram-items", {{"Group", false}, {"Name", false}, {"Symbol", false}, {"Bytes", true}});
        for (const auto& item : ram["items"]) {
            t.begin_row();
            t.cell(group_colour(item["group"].get<std::string>()).label);
            t.cell(item["name"]);
            t.cell(item["symbol"]);
            t.cell(item["bytes"]);
            t.end_row();
        }
    }
    out += "<h3>Kernel management areas</h3>\n";
    {
        TableWriter t(out, "ram-management", {{"Symbol", false}, {"Area", false}, {"Bytes", true}});
        for (const auto& a : ram["management"]["areas"]) {
            t.begin_row();
            t.cell(a["symbol"]);
            t.cell(a["description"]);
            t.cell(a["bytes"]);
            t.end_row();
        }
        t.begin_row();
        t.cell(ram["management"]["total_symbol"]);
        t.cell("Total");
        t.cell(ram["management"]["total"]);
        t.end_row();
    }
    out += "<h3>Task stacks</h3>\n";
    {
        TableWriter t(out, "ram-stacks",
                      {{"Task", false}, {"ID", true}, {"Stack bytes", true}, {"Area", false}, {"Area bytes", true},
                       {"Shared with", false}});
        for (const auto& task : ram["stacks"]["tasks"]) {
            t.begin_row();
            t.cell(task["task"]);
            t.cell(task["id"]);
            t.cell(task["bytes"]);
            t.cell(task["area"]);
            t.cell(task["area_bytes"]);
            std::string shared;
            for (const auto& s : task["shared_with"])
                shared += (shared.empty() ? "" : ", ") + s.get<std::string>();
            t.cell(shared);
            t.end_row();
        }
    }

    out += "<h2>Interrupt vectors</h2>\n";
    {
        TableWriter t(out, "vectors",
                      {{"Vector", true}, {"Table", false}, {"Owner", false}, {"Symbol", false},
                       {"Kernel-managed", false}});
        for (const auto& v : r["vectors"]) {
            t.begin_row();
            for (const char* key : {"vector", "table", "owner", "symbol", "kernel_managed"}) t.cell(v[key]);
            t.end_row();
        }
    }

    out += "<h2>System timer</h2>\n<table id=\"system-timer\">";
    for (const auto& [key, value] : r["system_timer"].items())
        out += "<tr><th>" + esc(key) + "</th><td>" + esc(value) + "</td></tr>";
    out += "</table>\n";

    out += "<h2>Objects</h2>\n";
    for (const auto& [kind, k] : r["objects"].items()) {
        out += "<h3>" + esc(kind) + ": " + esc(k["count"]) + " of capacity " + esc(k["capacity"]) + "</h3>\n";
        if (k["objects"].empty()) continue;
        std::vector<std::pair<std::string, bool>> columns;
        for (const auto& [key, value] : k["objects"][0].items()) columns.emplace_back(key, value.is_number());
        TableWriter t(out, "objects-" + kind, std::move(columns));
        for (const auto& o : k["objects"]) {
            t.begin_row();
            for (const auto& [key, value] : o.items()) t.cell(value);
            t.end_row();
        }
    }

    out += "<h2>Warnings</h2>\n";
    if (r["warnings"].empty()) out += "<p id=\"warnings\">None.</p>\n";
    else {
        out += "<ul id=\"warnings\">";
        for (const auto& w : r["warnings"]) out += "<li>Warning " + esc(w["number"]) + ": " + esc(w["text"]) + "</li>";
        out += "</ul>\n";
    }
    out += std::string("<script>") + script + "</script>\n</body></html>\n";
    return out;
}

}  // namespace ruz
#endif
