#include "model/model.h"

namespace ruz {

Model model;

namespace {
std::deque<std::string> texts;
// Where each text is, by its reference: a text is looked up far more often
// than one is made.
std::vector<std::string*> text_index;
std::deque<ObjectDef> objects;
}  // namespace

Word new_text(std::string s) {
    if (texts.empty()) {  // slot 0 is the null text
        texts.emplace_back();
        text_index.assign(1, nullptr);
    }
    text_index.push_back(&texts.emplace_back(std::move(s)));
    return static_cast<Word>(texts.size() - 1);
}

std::string* text_of(Word ref) { return ref < text_index.size() ? text_index[ref] : nullptr; }

const char* text_or_null(Word ref) {
    std::string* t = text_of(ref);
    return t ? t->c_str() : nullptr;
}

bool text_is(Word ref, const char* text) {
    const std::string* t = text_of(ref);
    return t != nullptr && *t == text;
}

void reset_texts() {
    texts.clear();
    std::vector<std::string*>().swap(text_index);
}

ObjectDef* new_object(const ObjectDef& from) {
    objects.push_back(from);
    return &objects.back();
}

void reset_objects() { objects.clear(); }

}  // namespace ruz
