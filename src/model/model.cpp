#include "model/model.h"

namespace ruz {

Model model;

namespace {
std::deque<std::string> texts;
std::deque<ObjectDef> objects;

constexpr const char* keywords[kind_count] = {
    "system", "maxdefine", "chg_service_call_vector", "clock",
    "task", "flag", "semaphore", "mailbox", "memorypool", "variable_memorypool",
    "cyclic_hand", "alarm_hand", "dataqueue", "vdataqueue",
    "interrupt_vector",
};
constexpr int counts[kind_count] = {8, 13, 8, 8, 12, 5, 4, 4, 6, 4, 7, 3, 4, 4, 3};
}  // namespace

Word new_text(std::string s) {
    if (texts.empty()) texts.emplace_back();  // slot 0 is the null text
    texts.push_back(std::move(s));
    return static_cast<Word>(texts.size() - 1);
}

std::string* text_of(Word ref) {
    if (ref == 0 || ref >= texts.size()) return nullptr;
    return &texts[ref];
}

const char* text_or_null(Word ref) {
    std::string* t = text_of(ref);
    return t ? t->c_str() : nullptr;
}

bool text_is(Word ref, const char* text) {
    const std::string* t = text_of(ref);
    return t != nullptr && *t == text;
}

void reset_texts() { texts.clear(); }

const char* kind_keyword(Kind k) { return keywords[static_cast<int>(k)]; }
int field_count(Kind k) { return counts[static_cast<int>(k)]; }

int name_field(Kind k) {
    switch (k) {
        case Kind::task: return taskf::name;
        case Kind::variable_memorypool: return mplf::name;
        case Kind::cyclic_hand: return cyhf::name;
        default: return 0;  // every other numbered kind keeps its name in field 0
    }
}

FixedBlock& Model::fixed(Kind k) {
    switch (k) {
        case Kind::maxdefine: return maxdefine;
        case Kind::chgvec: return chgvec;
        case Kind::clock: return clock;
        default: return system;
    }
}

ObjectDef* new_object(const ObjectDef& from) {
    objects.push_back(from);
    return &objects.back();
}

void reset_objects() { objects.clear(); }

}  // namespace ruz
