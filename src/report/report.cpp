#include "report/report.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/run_options.h"

#ifdef RUZ950_HAVE_JSON
#include "base/files.h"
#include "base/output_file.h"
#include "model/figures.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"
#include "report/report_page.h"
#endif

namespace ruz {

#ifndef RUZ950_HAVE_JSON

bool report_built() { return false; }

void check_report_names() {
    if (options.report_files.empty()) return;
    print_message("%s: --report is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    end_run(128);
}

void write_reports() {}

#else

namespace {

bool ends_with(const std::string& name, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (name.size() <= n) return false;
    return std::equal(name.end() - static_cast<std::ptrdiff_t>(n), name.end(), suffix, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool is_json_name(const std::string& name) { return ends_with(name, ".json"); }
bool is_html_name(const std::string& name) { return ends_with(name, ".html"); }

using Json = nlohmann::ordered_json;

const char* text_or_empty(Word ref) { return txt(ref); }

// An object with room for `members`; put() adds a member at its end. The
// keys of one object are distinct by construction, so no lookup is made.
Json object(std::size_t members) {
    Json j = Json::object();
    j.get_ref<Json::object_t&>().reserve(members);
    return j;
}
Json array(std::size_t elements) {
    Json j = Json::array();
    j.get_ref<Json::array_t&>().reserve(elements);
    return j;
}
template <class V>
void put(Json& object, const char* key, V&& value) {
    object.get_ref<Json::object_t&>().emplace_back(key, Json(std::forward<V>(value)));
}

// A field of an object as the report shows it.
enum class Show { number, text, on_off };
struct FieldShow {
    const char* key;
    int field;
    Show show;
};

// The fields a reader wants of each kind, besides ID, name and entry address.
std::span<const FieldShow> shown_fields(Kind k) {
    static constexpr FieldShow task[] = {{"priority", taskf::priority, Show::number},
                                         {"stack_size", taskf::stack_size, Show::number},
                                         {"common_stack", taskf::common_stack, Show::text},
                                         {"context", taskf::context, Show::number},
                                         {"initial_start", taskf::initial_start, Show::on_off},
                                         {"stack_section", taskf::stack_section, Show::text},
                                         {"exinf", taskf::exinf, Show::number}};
    static constexpr FieldShow flag[] = {{"wait_queue", flagf::wait_queue, Show::text},
                                         {"wait_multi", flagf::wait_multi, Show::on_off},
                                         {"clear_attribute", flagf::clear_attribute, Show::on_off},
                                         {"initial_pattern", flagf::initial_pattern, Show::number}};
    static constexpr FieldShow semaphore[] = {{"initial_count", semf::initial_count, Show::number},
                                              {"max_count", semf::max_count, Show::number},
                                              {"wait_queue", semf::wait_queue, Show::text}};
    static constexpr FieldShow mailbox[] = {{"wait_queue", mbxf::wait_queue, Show::text},
                                            {"message_queue", mbxf::message_queue, Show::text},
                                            {"max_pri", mbxf::max_pri, Show::number}};
    static constexpr FieldShow memorypool[] = {{"num_block", mpff::num_block, Show::number},
                                               {"siz_block", mpff::siz_block, Show::number},
                                               {"section", mpff::section, Show::text},
                                               {"wait_queue", mpff::wait_queue, Show::text}};
    static constexpr FieldShow variable_memorypool[] = {{"heap_size", mplf::heap_size, Show::number},
                                                        {"max_memsize", mplf::max_memsize, Show::number},
                                                        {"mpl_section", mplf::mpl_section, Show::text}};
    static constexpr FieldShow cyclic[] = {{"interval_counter", cyhf::interval_counter, Show::number},
                                           {"start", cyhf::start, Show::on_off},
                                           {"phsatr", cyhf::phsatr, Show::on_off},
                                           {"phs_counter", cyhf::phs_counter, Show::number},
                                           {"exinf", cyhf::exinf, Show::number}};
    static constexpr FieldShow alarm[] = {{"exinf", alhf::exinf, Show::number}};
    static constexpr FieldShow queue[] = {{"buffer_size", dtqf::buffer_size, Show::number},
                                          {"wait_queue", dtqf::wait_queue, Show::text}};
    switch (k) {
        case Kind::task: return task;
        case Kind::flag: return flag;
        case Kind::semaphore: return semaphore;
        case Kind::mailbox: return mailbox;
        case Kind::memorypool: return memorypool;
        case Kind::variable_memorypool: return variable_memorypool;
        case Kind::cyclic_hand: return cyclic;
        case Kind::alarm_hand: return alarm;
        case Kind::dataqueue:
        case Kind::vdataqueue: return queue;
        default: return {};
    }
}

constexpr Kind object_kinds[] = {Kind::task,       Kind::flag,       Kind::semaphore,
                                 Kind::mailbox,    Kind::memorypool, Kind::variable_memorypool,
                                 Kind::cyclic_hand, Kind::alarm_hand, Kind::dataqueue,
                                 Kind::vdataqueue};

const char* name_of(const ObjectDef* o, Kind k) { return text_or_empty(field(o, kind_info(k).name_field)); }

Json object_entry(const ObjectDef* o, Kind k) {
    Json j = object(3 + shown_fields(k).size());
    put(j, "id", o->id);
    put(j, "name", name_of(o, k));
    const int entry = kind_info(k).entry_field;
    if (entry >= 0) put(j, "entry", text_or_empty(field(o, entry)));
    for (const FieldShow& s : shown_fields(k)) {
        const Word v = field(o, s.field);
        if (s.show == Show::number) put(j, s.key, v);
        else if (s.show == Show::on_off) put(j, s.key, v == 1);
        else put(j, s.key, text_or_empty(v));
    }
    return j;
}

Json objects() {
    Json all = object(std::size(object_kinds));
    for (Kind k : object_kinds) {
        Json kind = object(3);
        put(kind, "capacity", capacity(k));
        put(kind, "count", model.kind(k).count);
        Json list = array(model.kind(k).list.size());
        for (const ObjectDef* o : model.kind(k).list) list.push_back(object_entry(o, k));
        put(kind, "objects", std::move(list));
        put(all, kind_keyword(k), std::move(kind));
    }
    return all;
}

// One RAM item: what it is, its symbol and its bytes.
Json ram_item(const char* group, std::string name, std::string symbol, Word bytes) {
    Json j = object(6);
    put(j, "group", group);
    put(j, "name", std::move(name));
    put(j, "symbol", std::move(symbol));
    put(j, "bytes", bytes);
    return j;
}

Json ram() {
    Json items = Json::array();
    unsigned long long total = 0;
    const auto add = [&](Json item) {
        total += item["bytes"].get<Word>();
        items.push_back(std::move(item));
    };

    const ManagementAreas management = management_areas();
    Json areas = Json::array();
    for (const RamArea& a : management.areas) {
        Json area = object(3);
        put(area, "symbol", a.symbol);
        put(area, "description", a.description);
        put(area, "bytes", a.bytes);
        areas.push_back(std::move(area));
    }
    Json management_json = object(3);
    put(management_json, "total_symbol", "__QX_TOTALRAM");
    put(management_json, "total", management.total);
    put(management_json, "areas", std::move(areas));
    add(ram_item("management", "kernel management areas", "__QX_RAM_TOP", management.total));

    // Each task's stack: the area of its own list position, or the area of the
    // task whose stack it shares (which then holds 0 bytes of its own).
    auto& tasks = model.kind(Kind::task).list;
    std::vector<std::size_t> owner_position;  // 0-based list position of each task's stack owner
    owner_position.reserve(tasks.size());
    for (ObjectDef* t : tasks)
        owner_position.push_back(static_cast<std::size_t>(std::find(tasks.begin(), tasks.end(), stack_owner(t)) -
                                                          tasks.begin()));
    Json stacks = array(tasks.size());
    Word stack_total = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ObjectDef* t = tasks[i];
        Json s = object(7);
        put(s, "task", name_of(t, Kind::task));
        put(s, "id", t->id);
        put(s, "bytes", task_stack_bytes(t));
        put(s, "size_symbol", "__STKSZ_TASK" + std::to_string(i + 1));
        put(s, "area", "__STK_TASK" + std::to_string(owner_position[i] + 1));
        put(s, "area_bytes", field(t, taskf::stack_size));
        Json sharing = Json::array();
        for (std::size_t o = 0; o < tasks.size(); ++o)
            if (o != i && owner_position[o] == owner_position[i]) sharing.push_back(name_of(tasks[o], Kind::task));
        put(s, "shared_with", std::move(sharing));
        stacks.push_back(std::move(s));
        stack_total += field(t, taskf::stack_size);
        if (owner_position[i] == i)
            add(ram_item("task_stack", name_of(t, Kind::task), "__STK_TASK" + std::to_string(i + 1),
                         field(t, taskf::stack_size)));
    }

    const Word system_stack = model.system.values[sysf::stack_size];
    add(ram_item("system_stack", "system stack", "__SYS_STACK_SIZ", system_stack));

    for (const ObjectDef* p : model.kind(Kind::memorypool).list)
        add(ram_item("memorypool", name_of(p, Kind::memorypool), std::string("_FPOOL_") + name_of(p, Kind::memorypool),
                     fixed_pool_bytes(p)));
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list)
        add(ram_item("variable_memorypool", name_of(p, Kind::variable_memorypool),
                     std::string("_VPOOL_") + name_of(p, Kind::variable_memorypool), field(p, mplf::heap_size)));

    for (Kind k : {Kind::dataqueue, Kind::vdataqueue}) {
        const char* buffer = k == Kind::dataqueue ? "__DCB_buffer" : "__VDCB_buffer";
        Word before = 0;
        for (const ObjectDef* q : model.kind(k).list) {
            const Word entries = field(q, dtqf::buffer_size);
            Json item = ram_item(kind_keyword(k), name_of(q, k), buffer, entries * queue_entry_bytes(k));
            put(item, "entries", entries);
            put(item, "offset", before * queue_entry_bytes(k));
            before += entries;
            add(std::move(item));
        }
    }

    Json j = object(12);
    put(j, "total", total);
    put(j, "items", std::move(items));
    put(j, "management", std::move(management_json));
    Json stacks_json = object(4);
    put(stacks_json, "total_symbol", "__TASK_STACK_SIZ");
    put(stacks_json, "total", stack_total);
    put(stacks_json, "system", system_stack);
    put(stacks_json, "tasks", std::move(stacks));
    put(j, "stacks", std::move(stacks_json));
    return j;
}

const char* owner_name(VectorOwnerKind k) {
    switch (k) {
        case VectorOwnerKind::service_call: return "service_call";
        case VectorOwnerKind::system_timer: return "system_timer";
        case VectorOwnerKind::handler: return "handler";
        case VectorOwnerKind::task_pause: return "task_pause";
        case VectorOwnerKind::reset: return "reset";
        case VectorOwnerKind::dummy: return "dummy";
    }
    return "dummy";
}

Json vectors() {
    Json list = Json::array();
    const auto add_range = [&](target::VectorRange range, const char* table) {
        for (Word n = range.first; n <= range.last; ++n) {
            const VectorOwner owner = vector_owner(n);
            Json v = object(5);
            put(v, "vector", n);
            put(v, "table", table);
            put(v, "owner", owner_name(owner.kind));
            put(v, "symbol", owner.symbol);
            put(v, "kernel_managed", owner.kernel_managed);
            list.push_back(std::move(v));
        }
    };
    add_range(target::variable_vectors, "variable");
    add_range(target::fixed_vectors, "fixed");
    return list;
}

const char* timer_name(Word code) {
    for (const target::Timer& t : target::timers)
        if (t.code == code) return t.name;
    return "";
}

Json system_timer() {
    const auto& clk = model.clock.values;
    const Word timer = clk[clkf::timer];
    Json j = object(12);
    put(j, "timer", timer_name(timer));
    put(j, "in_use", model.system_timer_in_use);
    put(j, "vector", timer == target::timer_notimer || timer == target::timer_other ? 0 : target::timer_of(timer).vector);
    put(j, "mpu_clock_hz", clk[clkf::mpu_clock]);
    put(j, "tick_ms", model.system.values[sysf::tic_nume]);
    put(j, "tick_denominator", model.system.values[sysf::tic_deno]);
    const ReloadCount r = system_reload_count();
    put(j, "cycles", r.cycles);
    put(j, "divisor", r.divisor);
    put(j, "reload", r.reload());
    put(j, "tick_us", r.unit_time);
    put(j, "exact", !r.inexact);
    return j;
}

Json warnings() {
    Json list = Json::array();
    for (const RecordedWarning& w : recorded_warnings()) {
        Json j = object(2);
        put(j, "number", w.number);
        put(j, "text", w.text);
        list.push_back(std::move(j));
    }
    return list;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

Json build_report() {
    Json j = object(12);
    put(j, "format", "ruz950 resource report");
    put(j, "format_version", 1);
    put(j, "configuration", current_file_name);
    Json program = object(3);
    put(program, "name", program_name);
    put(program, "release", std::string(release) + release_suffix);
    put(program, "date", release_date);
    put(j, "program", std::move(program));
    put(j, "library_version", first_line(read_version_file()));
    put(j, "ram", ram());
    put(j, "objects", objects());
    put(j, "vectors", vectors());
    put(j, "system_timer", system_timer());
    put(j, "warnings", warnings());
    return j;
}

}  // namespace

bool report_built() { return true; }

void check_report_names() {
    for (const std::string& name : options.report_files)
        if (!is_json_name(name) && !is_html_name(name)) emit_error(130, 1, 0, name);
}

namespace {

// The JSON text goes into the file as the library writes it, without a
// copy of the whole text in memory.
class FileOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit FileOutput(OutputFile& f) : f_(f) {}
    void write_character(char c) override { f_.put(&c, 1); }
    void write_characters(const char* s, std::size_t length) override { f_.put(s, length); }

private:
    OutputFile& f_;
};

void write_json(OutputFile& f, const Json& report) {
    nlohmann::detail::serializer<Json> serializer(std::make_shared<FileOutput>(f), ' ',
                                                  Json::error_handler_t::replace);
    serializer.dump(report, true, false, 2);
    f.put("\n");
}

}  // namespace

void write_reports() {
    if (options.report_files.empty()) return;
    const Json report = build_report();
    for (const std::string& name : options.report_files) {
        OutputFile f(name);
        if (is_json_name(name)) write_json(f, report);
        else f.put(report_page(report));
        f.commit();
    }
}

#endif

}  // namespace ruz
