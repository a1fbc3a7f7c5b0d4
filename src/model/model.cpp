/*
 * Owns the global model and two arenas, texts and objects, held in std::deque, whose push_back
 * never moves stored elements, so the references and pointers handed out stay valid until the
 * reset functions clear them.
 */
#include "model/model.h"

namespace ruz {

Model model;

namespace {
std::deque<std::string> texts;
std::deque<ObjectDef> objects;
}  // namespace

Word new_text(std::string s) {
    // Slot 0 is created on first use, so after reset_texts the first new text is again number 1.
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

ObjectDef* new_object(const ObjectDef& from) {
    objects.push_back(from);
    return &objects.back();
}

void reset_objects() { objects.clear(); }

}  // namespace ruz
