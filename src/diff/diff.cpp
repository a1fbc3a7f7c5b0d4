/*
 * Compares two configurations, each given either as a JSON resource report or as a configuration
 * that is read and generated in memory, and prints what changed. run_diff checks the options and
 * loads the old side, then the new one, through load. It builds one diff object with compare,
 * which fills the object, vector, RAM, ROM and budget parts through the compare_ helpers, and
 * prints that object as JSON or through as_text. Loading a configuration resets the shared run
 * state and swaps the current file system for a capturing one, so the two loads run strictly one
 * after the other. Without the JSON library only a stub is built.
 */
#include "diff/diff.h"

#include "base/diag.h"
#include "base/run_options.h"

#ifdef RUZ950_HAVE_JSON
#include <cctype>
#include <cstdint>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/capture_disk.h"
#include "base/disk.h"
#include "base/files.h"
#include "reader/configurations.h"
#include "generate/generators.h"
#include "model/defaults.h"
#include "model/model.h"
#include "report/budget.h"
#include "report/report_json.h"
#endif

namespace ruz {

#ifndef RUZ950_HAVE_JSON

// Built only without the JSON library: every --diff run prints this message and ends with status
// 128.
void run_diff() {
    print_message("%s: --diff is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    end_run(128);
}

#else

namespace {

using Json = nlohmann::ordered_json;

// True only for names longer than ".json" whose last five characters are ".json" in any case, e.g.
// "old.JSON"; a bare ".json" is taken as a configuration name.
bool is_json_name(const std::string& name) {
    if (name.size() <= 5) return false;
    std::string tail = name.substr(name.size() - 5);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".json";
}

// Restores the file system in use when the reading ends, also by an error.
struct DiskInUse {
    // What use_disk returned when this object took over; the destructor hands it back to use_disk.
    Disk* before;
    explicit DiskInUse(Disk* d) : before(use_disk(d)) {}
    ~DiskInUse() { use_disk(before); }
    DiskInUse(const DiskInUse&) = delete;
    DiskInUse& operator=(const DiskInUse&) = delete;
};

// The report of one side: a JSON report as written, or a configuration read,
// checked and generated as a run would, with its files kept in memory.
Json load(const std::string& name) {
    // A report file must parse and carry the format marker and the objects, ram and vectors
    // members the comparisons read; anything else is error 130.
    if (is_json_name(name)) {
        std::string text;
        if (read_text_file(name, text) != 0) emit_error(133, 1, 0, name);
        // The false argument makes a parse failure give a discarded value instead of an exception,
        // which the next test catches.
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("format") ||
            j["format"] != "ruz950 resource report" || !j.contains("objects") || !j.contains("ram") ||
            !j.contains("vectors"))
            emit_error(130, 1, 0, name);
        return j;
    }
    // The options are copied before reset_run_state and put back after it, so the command line's
    // budgets and diff settings hold whatever that call resets; banner and progress are then
    // turned off for this in-memory run.
    const RunOptions given = options;
    reset_run_state();
    options = given;
    options.banner_enabled = false;
    options.progress_enabled = false;
    init_model();
    // Generated files go into the capture rather than onto the disk; in_use is declared after
    // capture, so it is destroyed first and restores the previous disk before the capture goes
    // away.
    CaptureDisk capture(disk());
    DiskInUse in_use(&capture);
    read_configurations(form_config_name(name.c_str()), nullptr);
    write_generated_files();
    // The report of the configuration just read, in the same shape a JSON report has.
    return resource_report();
}

// Null shows as "-", a string without quotes, anything else as its JSON text, e.g. 42 or true.
std::string shown(const Json& v) {
    if (v.is_null()) return "-";
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

// Identifies an object in every list of the diff by its kind, name and ID.
Json entry(const char* kind, const Json& o) {
    Json j = Json::object();
    j["kind"] = kind;
    j["name"] = o["name"];
    j["id"] = o["id"];
    return j;
}

// Objects are the same object when kind and name agree.
void compare_objects(const Json& a, const Json& b, Json& out) {
    // Kinds are taken in the old report's order, then those only the new report has; a kind
    // missing on one side compares against an empty list, so all its objects count as added or
    // removed.
    Json added = Json::array(), removed = Json::array(), changed = Json::array(), moved = Json::array();
    std::vector<std::string> kinds;
    for (const auto& [kind, _] : a["objects"].items()) kinds.push_back(kind);
    for (const auto& [kind, _] : b["objects"].items())
        if (!a["objects"].contains(kind)) kinds.push_back(kind);
    const Json none = Json::array();
    for (const std::string& kind : kinds) {
        const Json& old_list = a["objects"].contains(kind) ? a["objects"][kind]["objects"] : none;
        const Json& new_list = b["objects"].contains(kind) ? b["objects"][kind]["objects"] : none;
        // Within a kind, names index the objects; if a name repeats, the later object stands for
        // it.
        std::map<std::string, const Json*> old_by_name, new_by_name;
        for (const Json& o : old_list) old_by_name[o["name"].get<std::string>()] = &o;
        for (const Json& o : new_list) new_by_name[o["name"].get<std::string>()] = &o;
        for (const Json& o : old_list)
            if (!new_by_name.count(o["name"].get<std::string>())) removed.push_back(entry(kind.c_str(), o));
        for (const Json& o : new_list) {
            const auto it = old_by_name.find(o["name"].get<std::string>());
            if (it == old_by_name.end()) {
                added.push_back(entry(kind.c_str(), o));
                continue;
            }
            const Json& old = *it->second;
            // An ID change is listed under moved_ids; the same object also goes under changed when
            // any other field differs.
            if (old["id"] != o["id"]) {
                Json m = entry(kind.c_str(), o);
                m.erase("id");
                m["old_id"] = old["id"];
                m["new_id"] = o["id"];
                moved.push_back(std::move(m));
            }
            Json fields = Json::array();
            // Fields are the union of both sides' keys, old order first; a key one side lacks
            // compares as null. E.g. old {name A, id 3, stack 256} against new {name A, id 4,
            // stack 512} gives a moved entry 3 -> 4 and a changed entry with stack 256 -> 512.
            std::vector<std::string> keys;
            for (const auto& [key, _] : old.items()) keys.push_back(key);
            for (const auto& [key, _] : o.items())
                if (!old.contains(key)) keys.push_back(key);
            for (const std::string& key : keys) {
                if (key == "id" || key == "name") continue;
                const Json ov = old.contains(key) ? old[key] : Json(), nv = o.contains(key) ? o[key] : Json();
                if (ov != nv) fields.push_back({{"field", key}, {"old", ov}, {"new", nv}});
            }
            if (!fields.empty()) {
                Json c = entry(kind.c_str(), o);
                c["fields"] = std::move(fields);
                changed.push_back(std::move(c));
            }
        }
    }
    out["added"] = std::move(added);
    out["removed"] = std::move(removed);
    out["changed"] = std::move(changed);
    out["moved_ids"] = std::move(moved);
}

void compare_vectors(const Json& a, const Json& b, Json& out) {
    // Walks the new report's vectors by number; owner gives null where the old report has no such
    // number, so a newly owned vector shows "-" on the old side. A row is listed only when owner,
    // symbol or kernel_managed differ.
    std::map<std::uint64_t, const Json*> old_by_number;
    for (const Json& v : a["vectors"]) old_by_number[v["vector"].get<std::uint64_t>()] = &v;
    Json list = Json::array();
    const auto owner = [](const Json* v) -> Json {
        if (v == nullptr) return nullptr;
        return {{"owner", (*v)["owner"]}, {"symbol", (*v)["symbol"]}, {"kernel_managed", (*v)["kernel_managed"]}};
    };
    for (const Json& v : b["vectors"]) {
        const auto it = old_by_number.find(v["vector"].get<std::uint64_t>());
        const Json o = owner(it == old_by_number.end() ? nullptr : it->second), n = owner(&v);
        if (o != n) list.push_back({{"vector", v["vector"]}, {"old", o}, {"new", n}});
    }
    out["vectors"] = std::move(list);
}

// The areas of one side, by name, in the order a reader wants them.
using Areas = std::vector<std::pair<std::string, std::uint64_t>>;

// RAM areas in this order: the total, each management area under its symbol, the other item groups
// summed in first-met order, then any sections. E.g. items tasks 100, tasks 40 and queues 16 give
// rows tasks 140 and queues 16.
Areas ram_areas(const Json& r) {
    Areas areas;
    const Json& ram = r["ram"];
    areas.emplace_back("total", ram["total"].get<std::uint64_t>());
    for (const Json& a : ram["management"]["areas"])
        areas.emplace_back(a["symbol"].get<std::string>(), a["bytes"].get<std::uint64_t>());
    std::map<std::string, std::uint64_t> groups;
    std::vector<std::string> order;
    for (const Json& item : ram["items"]) {
        const std::string g = item["group"].get<std::string>();
        if (g == "management") continue;
        if (!groups.count(g)) order.push_back(g);
        groups[g] += item["bytes"].get<std::uint64_t>();
    }
    for (const std::string& g : order) areas.emplace_back(g, groups[g]);
    if (ram.contains("sections"))
        for (const Json& s : ram["sections"])
            areas.emplace_back("section " + s["section"].get<std::string>(), s["bytes"].get<std::uint64_t>());
    return areas;
}

// An empty list when the report has no rom member; tables are named by file and label.
Areas rom_areas(const Json& r) {
    Areas areas;
    if (!r.contains("rom")) return areas;
    const Json& rom = r["rom"];
    areas.emplace_back("total", rom["total"].get<std::uint64_t>());
    for (const Json& t : rom["tables"])
        areas.emplace_back(t["file"].get<std::string>() + " " + t["label"].get<std::string>(),
                           t["bytes"].get<std::uint64_t>());
    for (const Json& s : rom["sections"])
        areas.emplace_back("section " + s["section"].get<std::string>(), s["bytes"].get<std::uint64_t>());
    return areas;
}

// Every area of either side, old and new bytes (null where a side has none)
// and the change.
Json compare_areas(const Areas& a, const Areas& b) {
    // Building a map from a list keeps the first of any repeated area name.
    std::map<std::string, std::uint64_t> old_bytes(a.begin(), a.end()), new_bytes(b.begin(), b.end());
    std::vector<std::string> names;
    std::set<std::string> seen;
    // Rows follow the old side's order, then the areas only the new side has.
    for (const Areas* side : {&a, &b})
        for (const auto& [name, _] : *side)
            if (seen.insert(name).second) names.push_back(name);
    Json list = Json::array();
    for (const std::string& name : names) {
        const auto o = old_bytes.find(name), n = new_bytes.find(name);
        // A missing side counts as 0 for the change but shows as null: old total 1200 and new 1280
        // give +80; an area only the new side has, with 64 bytes, gives null, 64, +64.
        const std::int64_t ov = o == old_bytes.end() ? 0 : static_cast<std::int64_t>(o->second);
        const std::int64_t nv = n == new_bytes.end() ? 0 : static_cast<std::int64_t>(n->second);
        Json row = Json::object();
        row["area"] = name;
        row["old"] = o == old_bytes.end() ? Json() : Json(o->second);
        row["new"] = n == new_bytes.end() ? Json() : Json(n->second);
        row["delta"] = nv - ov;
        list.push_back(std::move(row));
    }
    return list;
}

// ROM use is 0 for a report without a rom member.
std::uint64_t used(const Json& r, const char* what) {
    if (std::string(what) == "RAM") return r["ram"]["total"].get<std::uint64_t>();
    return r.contains("rom") ? r["rom"]["total"].get<std::uint64_t>() : 0;
}

// A budget of the command line, or else the one the new report was made with.
std::optional<std::uint64_t> budget_for(const Json& b, const char* what) {
    const bool ram = std::string(what) == "RAM";
    // A budget from the command line wins over the one stored in the new report; the old report's
    // budgets are not read.
    if (const auto given = ram ? ram_budget() : rom_budget()) return given;
    const char* key = ram ? "ram" : "rom";
    if (b.contains("budgets") && b["budgets"].contains(key) && b["budgets"][key].is_object())
        return b["budgets"][key]["budget"].get<std::uint64_t>();
    return std::nullopt;
}

Json compare_budgets(const Json& a, const Json& b) {
    Json list = Json::array();
    for (const char* what : {"RAM", "ROM"}) {
        const auto budget = budget_for(b, what);
        // No row without a budget, and no ROM row unless both reports have ROM figures.
        if (!budget || (std::string(what) == "ROM" && (!a.contains("rom") || !b.contains("rom")))) continue;
        const std::uint64_t o = used(a, what), n = used(b, what);
        // crossed records only a change of side: with budget 4096, old 4000 and new 4200 give
        // "over", while 4200 and 4300 give null though both are over.
        const bool was_over = o > *budget, is_over = n > *budget;
        Json row = Json::object();
        row["what"] = what;
        row["budget"] = *budget;
        row["old"] = o;
        row["new"] = n;
        row["crossed"] = was_over == is_over ? Json() : Json(is_over ? "over" : "under");
        row["over"] = is_over;
        list.push_back(std::move(row));
    }
    return list;
}

// The diff's keys are set in this order, and ordered_json keeps that order in the output.
Json compare(const Json& a, const Json& b) {
    Json d = Json::object();
    d["format"] = "ruz950 configuration diff";
    d["old"] = a["configuration"];
    d["new"] = b["configuration"];
    Json objects = Json::object();
    compare_objects(a, b, objects);
    d["objects"] = std::move(objects);
    compare_vectors(a, b, d);
    d["ram"] = compare_areas(ram_areas(a), ram_areas(b));
    d["rom"] = compare_areas(rom_areas(a), rom_areas(b));
    d["budgets"] = compare_budgets(a, b);
    // The diff is equal only with no object, ID or vector change, no area whose bytes changed or
    // that exists on one side only, and no budget crossed; a budget exceeded on both sides does
    // not count.
    bool equal = d["objects"]["added"].empty() && d["objects"]["removed"].empty() &&
                 d["objects"]["changed"].empty() && d["objects"]["moved_ids"].empty() && d["vectors"].empty();
    for (const char* side : {"ram", "rom"})
        for (const Json& row : d[side])
            if (row["delta"] != 0 || row["old"].is_null() != row["new"].is_null()) equal = false;
    for (const Json& row : d["budgets"])
        if (!row["crossed"].is_null()) equal = false;
    d["equal"] = equal;
    return d;
}

// Positive numbers get a "+"; negative ones already carry "-", and zero stays "0".
std::string signed_number(std::int64_t n) { return (n > 0 ? "+" : "") + std::to_string(n); }

std::string owner_text(const Json& o) {
    if (o.is_null()) return "-";
    return o["owner"].get<std::string>() + " " + o["symbol"].get<std::string>();
}

// Text for people (markdown = false) or a pull-request comment.
std::string as_text(const Json& d, bool markdown) {
    std::string out;
    // heading, line and code give the two styles: a ### heading, "- " items and backquoted names
    // in markdown; a titled line, indented items and plain names otherwise.
    const auto heading = [&](const std::string& title) { out += markdown ? "\n### " + title + "\n\n" : "\n" + title + ":\n"; };
    const auto line = [&](const std::string& text) { out += (markdown ? "- " : "  ") + text + "\n"; };
    const auto code = [&](const std::string& text) { return markdown ? "`" + text + "`" : text; };
    out += markdown ? "## Configuration changes: " + code(shown(d["old"])) + " \xE2\x86\x92 " + code(shown(d["new"])) + "\n"
                    : shown(d["old"]) + " -> " + shown(d["new"]) + "\n";
    // An equal diff prints only the header line and the no-difference note.
    if (d["equal"].get<bool>()) {
        out += markdown ? "\nNo differences.\n" : "no differences\n";
        return out;
    }
    const Json& o = d["objects"];
    if (!o["added"].empty()) {
        heading("Objects added");
        for (const Json& e : o["added"]) line(shown(e["kind"]) + " " + code(shown(e["name"])) + " (ID " + shown(e["id"]) + ")");
    }
    if (!o["removed"].empty()) {
        heading("Objects removed");
        for (const Json& e : o["removed"]) line(shown(e["kind"]) + " " + code(shown(e["name"])) + " (ID " + shown(e["id"]) + ")");
    }
    if (!o["changed"].empty()) {
        heading("Objects changed");
        for (const Json& e : o["changed"]) {
            std::string fields;
            for (const Json& f : e["fields"])
                fields += (fields.empty() ? "" : "; ") + shown(f["field"]) + " " + shown(f["old"]) + " -> " + shown(f["new"]);
            line(shown(e["kind"]) + " " + code(shown(e["name"])) + ": " + fields);
        }
    }
    if (!o["moved_ids"].empty()) {
        heading("IDs moved (every user of kernel_id.h is affected)");
        for (const Json& e : o["moved_ids"])
            line(shown(e["kind"]) + " " + code(shown(e["name"])) + ": " + shown(e["old_id"]) + " -> " + shown(e["new_id"]));
    }
    if (!d["vectors"].empty()) {
        heading("Vector owners");
        for (const Json& v : d["vectors"])
            line("vector " + shown(v["vector"]) + ": " + owner_text(v["old"]) + " -> " + owner_text(v["new"]));
    }
    for (const char* side : {"ram", "rom"}) {
        std::vector<const Json*> rows;
        // A RAM or ROM section lists the total and every area whose bytes changed, and is left out
        // when no area in it changed.
        for (const Json& row : d[side])
            if (row["delta"] != 0 || row["area"] == "total") rows.push_back(&row);
        bool any = false;
        for (const Json* row : rows) any = any || (*row)["delta"] != 0;
        if (!any) continue;
        heading(std::string(side == std::string("ram") ? "RAM" : "ROM") + " (bytes)");
        if (markdown) out += "| Area | Old | New | Change |\n|---|--:|--:|--:|\n";
        for (const Json* row : rows) {
            const std::string delta = signed_number((*row)["delta"].get<std::int64_t>());
            if (markdown)
                out += "| " + code(shown((*row)["area"])) + " | " + shown((*row)["old"]) + " | " + shown((*row)["new"]) +
                       " | " + delta + " |\n";
            else
                line(shown((*row)["area"]) + ": " + shown((*row)["old"]) + " -> " + shown((*row)["new"]) + " (" + delta + ")");
        }
    }
    // The budgets heading is written once, before the first crossed budget; the next loop writes
    // one line for each crossed budget.
    for (const Json& b : d["budgets"]) {
        if (b["crossed"].is_null()) continue;
        heading("Budgets crossed");
        break;
    }
    for (const Json& b : d["budgets"])
        if (!b["crossed"].is_null())
            line(shown(b["what"]) + " budget " + shown(b["budget"]) + ": " + shown(b["old"]) + " -> " + shown(b["new"]) +
                 (b["crossed"] == "over" ? ", now over" : ", now within"));
    return out;
}

}  // namespace

void run_diff() {
    const std::string format = options.diff_format;
    // The format is checked before anything is loaded; an unknown one is error 130.
    if (format != "text" && format != "markdown" && format != "json") emit_error(130, 1, 0, "--diff-format=" + format);
    check_budget_options();
    // names[0] is the old side, names[1] the new one.
    const std::vector<std::string> names = options.diff_files;
    // The configurations' messages go where a run's go; with JSON they go to
    // the standard error, so that the standard output is the JSON alone.
    struct MessagesTo {
        // Restores message_out when run_diff ends, also when a load ends the run with an error.
        std::FILE* before = message_out;
        ~MessagesTo() { message_out = before; }
    } restore;
    // With JSON, messages from reading the configurations go to the standard error during loading.
    if (format == "json") message_out = stderr;
    const Json old_report = load(names[0]);
    const Json new_report = load(names[1]);
    // message_out is put back before the result is written, so the diff goes where messages went
    // before.
    message_out = restore.before;
    const Json d = compare(old_report, new_report);
    // Invalid UTF-8 in names is replaced in the JSON text rather than making dump throw.
    const std::string text = format == "json" ? d.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"
                                              : as_text(d, format == "markdown");
    std::fwrite(text.data(), 1, text.size(), message_out);
    // Status 0 when the two sides are equal, 1 when they differ.
    end_run(d["equal"].get<bool>() ? 0 : 1);
}

#endif

}  // namespace ruz
