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
// The vector map has colours of its own, none of them a RAM group's.
constexpr Colour owner_colours[] = {
    {"service_call", "service call", "#1b9e77"},
    {"system_timer", "system timer", "#d95f02"},
    {"handler", "handler (kernel-managed)", "#7570b3"},
    {"handler_plain", "handler (not kernel-managed)", "#c9c6ea"},
    {"task_pause", "task pause", "#e7298a"},
    {"reset", "reset", "#66a61e"},
    {"dummy", "dummy handler", "#e6e6e6"},
};
// The stack chart: a stack of the task's own, and one it shares.
constexpr const char* own_stack_fill = "#9c755f";
constexpr const char* shared_stack_fill = "#d7c1b1";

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
    ~TableWriter() { out_ += footer_ ? "</tfoot></table>\n" : "</tbody></table>\n"; }
    // The rows after this one are the table's foot (a total): they stay
    // below the others when the table is sorted.
    void begin_footer() {
        out_ += "</tbody><tfoot>\n";
        footer_ = true;
    }
    // The foot of a table whose last column is summed: "Total", empty cells,
    // the total.
    void total_row(const Json& total) {
        begin_footer();
        begin_row();
        cell("Total");
        for (std::size_t i = 2; i < columns_.size(); ++i) cell("");
        cell(total);
        end_row();
    }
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
    bool footer_ = false;
};

// A table that may be long: past `shown_rows` rows it is folded into a
// <details> whose summary (always visible) gives the rows and the total.
class Fold {
public:
    static constexpr std::size_t shown_rows = 25;
    Fold(std::string& out, std::size_t rows, const std::string& summary) : out_(out), folded_(rows > shown_rows) {
        if (folded_) out_ += "<details><summary>" + std::to_string(rows) + " rows; " + summary + "</summary>\n";
    }
    ~Fold() {
        if (folded_) out_ += "</details>\n";
    }
    Fold(const Fold&) = delete;
    Fold& operator=(const Fold&) = delete;

private:
    std::string& out_;
    bool folded_;
};

struct Bar {
    std::string label;
    std::uint64_t value;
    const char* fill;
    std::string value_note = {};  // after the value, as "(shared)"
};

// A horizontal bar chart, one row per bar in the order given: the name,
// the bar and the value in three columns that the page lays out to the
// window's width; a long name wraps, a long value widens its column, and
// neither is cut.
void write_bar_chart(std::string& out, const std::string& id, const std::string& caption, const std::vector<Bar>& bars,
                     const std::string& note) {
    std::uint64_t largest = 1;
    for (const Bar& b : bars) largest = std::max(largest, b.value);
    out += "<figure id=\"" + id + "\" class=\"chart\"><figcaption>" + esc(caption) + "</figcaption>\n<div class=\"bars\">\n";
    char width[32];
    for (const Bar& b : bars) {
        const double share = b.value == 0 ? 0.0 : std::max(0.2, 100.0 * static_cast<double>(b.value) / static_cast<double>(largest));
        std::snprintf(width, sizeof width, "%.2f%%", share);
        out += "<div class=\"row\" title=\"" + esc(b.label) + ": " + num(b.value) + " bytes" + esc(b.value_note) +
               "\"><span class=\"label\">" + esc(b.label) + "</span><span class=\"track\"><span class=\"bar\" style=\"width:" +
               width + ";background:" + b.fill + "\"></span></span><span class=\"value\">" + num(b.value) + esc(b.value_note) +
               "</span></div>\n";
    }
    out += "</div>";
    if (!note.empty()) out += "<p class=\"note\">" + esc(note) + "</p>";
    out += "</figure>\n";
}

// Stacks per task, a row each in ID order; a stack that tasks share is
// drawn lighter, on each of them.
void write_stack_chart(std::string& out, const Json& stacks) {
    std::vector<Bar> bars;
    bars.reserve(stacks["tasks"].size());
    for (const auto& t : stacks["tasks"]) {
        const bool shared = !t["shared_with"].empty();
        bars.push_back({t["task"].get<std::string>() + " (ID " + esc(t["id"]) + ")", t["bytes"].get<std::uint64_t>(),
                        shared ? shared_stack_fill : own_stack_fill, shared ? " (shared)" : ""});
    }
    write_bar_chart(out, "chart-stacks", "Stack of each task (bytes), in ID order", bars, "");
    out += "<ul class=\"legend\"><li><span style=\"background:" + std::string(own_stack_fill) +
           "\"></span>a stack of its own</li><li><span style=\"background:" + shared_stack_fill +
           "\"></span>a stack shared with other tasks (counted once in the RAM)</li></ul>\n";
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
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"vectors\" viewBox=\"0 0 " + std::to_string(columns * cell_w) + " " +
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
figure{margin:1em 0;max-width:100%}figcaption{font-weight:bold;margin-bottom:.3em}svg text{font-size:12px;fill:#222}
svg text.vn{font-size:11px;font-weight:bold}svg text.vs{font-size:9px}.note{color:#555;font-size:.9em}
ul.legend{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:1em}
ul.legend span{display:inline-block;width:1em;height:1em;margin-right:.3em;vertical-align:middle}
.bars{display:grid;grid-template-columns:minmax(5em,30%) minmax(3em,1fr) max-content;gap:2px .6em;align-items:center}
.bars .row{display:contents}.bars .label{text-align:right;overflow-wrap:anywhere;font-size:.85em}
.bars .track{display:block;height:1em}.bars .bar{display:block;height:100%;min-width:1px}
.bars .value{font-size:.85em;font-variant-numeric:tabular-nums;white-space:nowrap}
svg.vectors{width:100%;max-width:896px;height:auto}
th,td{overflow-wrap:anywhere}table{max-width:100%;font-size:.9em}details{margin:.5em 0}summary{cursor:pointer;font-weight:bold}
nav#contents ol{columns:2 14em}
)";

constexpr const char* script = R"(document.documentElement.className='js';
document.querySelectorAll('table.sortable').forEach(function(table){
  table.querySelectorAll('th').forEach(function(th,col){
    th.addEventListener('click',function(){
      var body=table.tBodies[0],rows=Array.prototype.slice.call(body.rows);  // the foot stays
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
    out.reserve(64 * 1024 + 600 * things);
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Resource report: " +
           esc(r["configuration"]) + "</title>\n<style>" + style + "</style></head>\n<body>\n";
    out += "<h1>Resource report: <span id=\"configuration\">" + esc(r["configuration"]) + "</span></h1>\n";
    out += "<p>" + esc(r["program"]["name"]) + " " + esc(r["program"]["release"]) + " " + esc(r["program"]["date"]) +
           "; kernel library: " + esc(r["library_version"]) + "</p>\n";

    static constexpr std::pair<const char*, const char*> sections[] = {
        {"sec-totals", "Totals"},           {"sec-charts", "Charts"},       {"sec-ram", "RAM"},
        {"sec-rom", "ROM of the generated tables"}, {"sec-costs", "Cost of each object"},
        {"sec-vectors", "Interrupt vectors"}, {"sec-timer", "System timer"}, {"sec-objects", "Objects"},
        {"sec-warnings", "Warnings"}};
    out += "<nav id=\"contents\"><h2>Contents</h2><ol>";
    for (const auto& [id, title] : sections) out += std::string("<li><a href=\"#") + id + "\">" + title + "</a></li>";
    out += "</ol></nav>\n";
    const auto heading = [&out](const char* id) {
        for (const auto& [sid, title] : sections)
            if (std::string(sid) == id) out += std::string("<h2 id=\"") + sid + "\">" + title + "</h2>\n";
    };

    heading("sec-totals");
    out += "<table id=\"totals\">";
    const auto total_row = [&out](const char* id, const std::string& what, const Json& value) {
        out += std::string("<tr><th>") + what + "</th><td class=\"num\" id=\"" + id + "\">" + esc(value) + "</td></tr>";
    };
    total_row("ram-total", "RAM of every area below (bytes)", ram["total"]);
    total_row("management-total", "Kernel management areas, __QX_TOTALRAM", ram["management"]["total"]);
    total_row("stack-total", "Task stacks, __TASK_STACK_SIZ", ram["stacks"]["total"]);
    total_row("system-stack", "System stack, __SYS_STACK_SIZ", ram["stacks"]["system"]);
    if (r.contains("rom")) total_row("rom-total", "ROM of the generated tables (bytes)", r["rom"]["total"]);
    if (r.contains("budgets"))
        for (const char* what : {"ram", "rom"}) {
            const Json& b = r["budgets"][what];
            if (b.is_null()) continue;
            char share[32];
            std::snprintf(share, sizeof share, "%.1f %%", 100.0 * b["share"].get<double>());
            out += std::string("<tr><th>") + (what == std::string("ram") ? "RAM" : "ROM") + " budget " + esc(b["budget"]) +
                   " bytes: share used" + (b["over"].get<bool>() ? " (over the budget)" : "") +
                   "</th><td class=\"num\" id=\"" + what + "-budget-share\">" + share + "</td></tr>";
        }
    out += "</table>\n";

    // RAM by area: the sum of each group, largest first.
    std::map<std::string, std::uint64_t> by_group;
    for (const auto& item : ram["items"]) by_group[item["group"].get<std::string>()] += item["bytes"].get<std::uint64_t>();
    std::vector<Bar> groups;
    for (const Colour& c : group_colours)
        if (by_group.count(c.key) && by_group[c.key] != 0) groups.push_back({c.label, by_group[c.key], c.fill});
    std::stable_sort(groups.begin(), groups.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    heading("sec-charts");
    write_bar_chart(out, "chart-ram-area", "RAM by area (bytes), largest first", groups, "");
    out += "<ul class=\"legend\">";
    for (const Colour& c : group_colours)
        out += std::string("<li><span style=\"background:") + c.fill + "\"></span>" + c.label + "</li>";
    out += "</ul>\n";

    // RAM by object: every management area and every other item that has
    // bytes, largest first.
    std::vector<Bar> objects;
    for (const auto& a : ram["management"]["areas"])
        if (a["bytes"].get<std::uint64_t>() != 0)
            objects.push_back({a["symbol"].get<std::string>(), a["bytes"].get<std::uint64_t>(), group_colours[0].fill});
    for (const auto& item : ram["items"])
        if (item["group"] != "management" && item["bytes"].get<std::uint64_t>() != 0)
            objects.push_back({item["name"].get<std::string>(), item["bytes"].get<std::uint64_t>(),
                               group_colour(item["group"].get<std::string>()).fill});
    std::stable_sort(objects.begin(), objects.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    constexpr std::size_t shown_objects = 30;
    std::string note;
    if (objects.size() > shown_objects) {
        note = "The " + num(shown_objects) + " largest of " + num(objects.size()) + "; the table RAM lists all.";
        objects.resize(shown_objects);
    }
    write_bar_chart(out, "chart-ram-object", "RAM by object (bytes), largest first; areas of 0 bytes left out",
                    objects, note);
    write_vector_chart(out, r["vectors"]);
    write_stack_chart(out, ram["stacks"]);

    heading("sec-ram");
    {
        const std::string total = "total " + esc(ram["total"]) + " bytes";
        Fold fold(out, ram["items"].size(), total);
        TableWriter t(out, "ram-items", {{"Group", false}, {"Name", false}, {"Symbol", false}, {"Bytes", true}});
        for (const auto& item : ram["items"]) {
            t.begin_row();
            t.cell(group_colour(item["group"].get<std::string>()).label);
            t.cell(item["name"]);
            t.cell(item["symbol"]);
            t.cell(item["bytes"]);
            t.end_row();
        }
        t.total_row(ram["total"]);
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
        t.begin_footer();
        t.begin_row();
        t.cell(ram["management"]["total_symbol"]);
        t.cell("Total");
        t.cell(ram["management"]["total"]);
        t.end_row();
    }
    out += "<h3>Task stacks</h3>\n";
    {
        Fold fold(out, ram["stacks"]["tasks"].size(), "__TASK_STACK_SIZ " + esc(ram["stacks"]["total"]) + " bytes");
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
        t.begin_footer();
        t.begin_row();
        t.cell("Total");
        t.cell("");
        t.cell("");
        t.cell(ram["stacks"]["total_symbol"]);
        t.cell(ram["stacks"]["total"]);
        t.cell("");
        t.end_row();
    }
    const auto section_table = [&out](const char* id, const Json& sections) {
        TableWriter t(out, id, {{"Section", false}, {"Bytes", true}});
        for (const auto& s : sections) {
            t.begin_row();
            t.cell(s["section"]);
            t.cell(s["bytes"]);
            t.end_row();
        }
    };
    if (ram.contains("sections")) {
        out += "<h3>RAM per section</h3>\n";
        section_table("ram-sections", ram["sections"]);
    }

    if (r.contains("rom")) {
        heading("sec-rom");
        const Json& rom = r["rom"];
        {
            Fold fold(out, rom["tables"].size(), "total " + esc(rom["total"]) + " bytes");
            TableWriter t(out, "rom-tables", {{"File", false}, {"Table", false}, {"Section", false}, {"Bytes", true}});
            for (const auto& tb : rom["tables"]) {
                t.begin_row();
                for (const char* key : {"file", "label", "section", "bytes"}) t.cell(tb[key]);
                t.end_row();
            }
            t.total_row(rom["total"]);
        }
        out += "<h3>ROM per section</h3>\n";
        section_table("rom-sections", rom["sections"]);
    }

    if (r.contains("costs")) {
        heading("sec-costs");
        const Json& costs = r["costs"];
        Fold fold(out, costs["objects"].size(), "objects " + esc(costs["objects_total"]) + " bytes, shared " +
                                                     esc(costs["shared"]) + " bytes");
        TableWriter t(out, "costs",
                      {{"Kind", false}, {"ID", true}, {"Name", false}, {"Control block", true}, {"Queue heads", true},
                       {"Own area", true}, {"Total", true}});
        for (const auto& o : costs["objects"]) {
            t.begin_row();
            for (const char* key : {"kind", "id", "name", "control_block", "queue_heads", "area", "total"}) t.cell(o[key]);
            t.end_row();
        }
        t.begin_footer();
        t.begin_row();
        for (const char* text : {"Objects", "", "", "", "", ""}) t.cell(text);
        t.cell(costs["objects_total"]);
        t.end_row();
        t.begin_row();
        for (const char* text : {"Shared (no one object's)", "", "", "", "", ""}) t.cell(text);
        t.cell(costs["shared"]);
        t.end_row();
    }

    heading("sec-vectors");
    {
        Fold fold(out, r["vectors"].size(), "the owner of each vector of vector.tpl");
        TableWriter t(out, "vectors",
                      {{"Vector", true}, {"Table", false}, {"Owner", false}, {"Symbol", false},
                       {"Kernel-managed", false}});
        for (const auto& v : r["vectors"]) {
            t.begin_row();
            for (const char* key : {"vector", "table", "owner", "symbol", "kernel_managed"}) t.cell(v[key]);
            t.end_row();
        }
    }

    heading("sec-timer");
    out += "<table id=\"system-timer\">";
    for (const auto& [key, value] : r["system_timer"].items())
        out += "<tr><th>" + esc(key) + "</th><td>" + esc(value) + "</td></tr>";
    out += "</table>\n";

    heading("sec-objects");
    for (const auto& [kind, k] : r["objects"].items()) {
        out += "<h3>" + esc(kind) + ": " + esc(k["count"]) + " of capacity " + esc(k["capacity"]) + "</h3>\n";
        if (k["objects"].empty()) continue;
        std::vector<std::pair<std::string, bool>> columns;
        for (const auto& [key, value] : k["objects"][0].items()) columns.emplace_back(key, value.is_number());
        Fold fold(out, k["objects"].size(), esc(k["count"]) + " objects");
        TableWriter t(out, "objects-" + kind, std::move(columns));
        for (const auto& o : k["objects"]) {
            t.begin_row();
            for (const auto& [key, value] : o.items()) t.cell(value);
            t.end_row();
        }
    }

    heading("sec-warnings");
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
