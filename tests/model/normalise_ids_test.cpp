// ID normalisation: named IDs are kept, empty brackets take the free IDs in
// definition order, and the list ends in ID order with misfits behind.
#include <vector>

#include "model_fixture.h"

namespace ruz::test {
namespace {

// One row of the table: the IDs given to tasks in the order they are defined, and what
// normalise_ids must leave behind.
struct IdCase {
    const char* what;
    std::vector<Word> ids;        // in definition order; 0 = empty brackets
    std::vector<int> order;       // definition index of each list element afterwards
    std::vector<Word> final_ids;  // the IDs of the list elements afterwards
    // The exact error text expected; empty means normalise_ids must also return true.
    std::string messages;
};

// Every expected message ends with the file name SetUp puts in current_file_name, and has no line
// number.
const std::string pos = "  (user.cfg)\n";

// Example, "empty ones fill gaps smallest first": IDs {3, 0, 0} leave 1 and 2 free, so definitions
// 1 and 2 take them in that order, and sorting by ID gives definitions {1, 2, 0} with IDs {1, 2,
// 3}. With {5, 0}, 5 is above the two objects and is reported, the empty one takes 1, and ID 2 is
// reported as not defined.
const IdCase id_cases[] = {
    {"named ids kept, empty takes the free one", {2, 0, 1}, {2, 0, 1}, {1, 2, 3}, ""},
    {"all empty keep definition order", {0, 0, 0}, {0, 1, 2}, {1, 2, 3}, ""},
    {"empty ones fill gaps smallest first", {3, 0, 0}, {1, 2, 0}, {1, 2, 3}, ""},
    {"reverse order sorted", {3, 2, 1}, {2, 1, 0}, {1, 2, 3}, ""},
    {"duplicate leaves a hole",
     {1, 1},
     {0, 1},
     {1, 1},
     "ruz950 Error : double definition task[1]" + pos + "ruz950 Error : task[2] not defined" + pos},
    {"too big id stays behind",
     {5, 0},
     {1, 0},
     {1, 5},
     "ruz950 Error : too big task's ID number --> <5>" + pos + "ruz950 Error : task[2] not defined" + pos},
    {"too big id among named and empty",
     {9, 0, 1},
     {2, 1, 0},
     {1, 2, 9},
     "ruz950 Error : too big task's ID number --> <9>" + pos + "ruz950 Error : task[3] not defined" + pos},
    {"duplicate with an empty one",
     {2, 2, 0},
     {2, 0, 1},
     {1, 2, 2},
     "ruz950 Error : double definition task[2]" + pos + "ruz950 Error : task[3] not defined" + pos},
    {"gap reported at its id",
     {1, 3},
     {0, 1},
     {1, 3},
     "ruz950 Error : too big task's ID number --> <3>" + pos + "ruz950 Error : task[2] not defined" + pos},
    {"too big and duplicate reported position by position",
     {0, 5, 2, 2},
     {0, 2, 1, 3},
     {1, 2, 5, 2},
     "ruz950 Error : too big task's ID number --> <5>" + pos + "ruz950 Error : double definition task[2]" + pos +
         "ruz950 Error : task[3] not defined" + pos + "ruz950 Error : task[4] not defined" + pos},
    {"empty list", {}, {}, {}, ""},
};

class NormaliseIds : public ModelTest {};

TEST_F(NormaliseIds, Table) {
    for (const IdCase& c : id_cases) {
        SCOPED_TRACE(c.what);
        // Resets the model and the captured messages so each row starts from an empty task list.
        TearDown();
        SetUp();
        std::vector<ObjectDef*> defined;
        for (Word id : c.ids) defined.push_back(add_object(Kind::task, id, {}));
        KindState& ks = model.kind(Kind::task);
        // The list is reordered in place; the last argument is only the word the messages use.
        bool ok = normalise_ids(ks.list, ks.count, "task");
        EXPECT_EQ(ok, c.messages.empty());
        EXPECT_EQ(messages(), c.messages);
        ASSERT_EQ(ks.list.size(), c.order.size());
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            // Pointers are compared, so the same definitions must be moved, not copied.
            EXPECT_EQ(ks.list[i], defined[static_cast<std::size_t>(c.order[i])]) << "position " << i;
            EXPECT_EQ(ks.list[i]->id, c.final_ids[i]) << "position " << i;
        }
    }
}

// Only one double definition is reported for the shared ID; each of the two holes it leaves gets
// its own message.
TEST_F(NormaliseIds, ThreeObjectsOnOneIdGiveOneMessage) {
    for (Word id : {1u, 1u, 1u}) add_object(Kind::flag, id, {});
    KindState& ks = model.kind(Kind::flag);
    EXPECT_FALSE(normalise_ids(ks.list, ks.count, "flag"));
    EXPECT_EQ(messages(),
              "ruz950 Error : double definition flag[1]" + pos + "ruz950 Error : flag[2] not defined" + pos +
                  "ruz950 Error : flag[3] not defined" + pos);
}

TEST_F(NormaliseIds, KeywordNamesTheKindInEveryMessage) {
    add_object(Kind::semaphore, 7, {});
    KindState& ks = model.kind(Kind::semaphore);
    normalise_ids(ks.list, ks.count, "semaphore");
    EXPECT_EQ(messages(), "ruz950 Error : too big semaphore's ID number --> <7>" + pos +
                              "ruz950 Error : semaphore[1] not defined" + pos);
}

// An error counted before the call makes the result false even though this list is sound, and the
// empty brackets still receive ID 1.
TEST_F(NormaliseIds, FalseWhenAnEarlierErrorWasCounted) {
    emit_error(166, 0, 0, 5);
    add_object(Kind::task, 0, {});
    KindState& ks = model.kind(Kind::task);
    EXPECT_FALSE(normalise_ids(ks.list, ks.count, "task"));
    EXPECT_EQ(ks.list[0]->id, 1u);
}

}  // namespace
}  // namespace ruz::test
