// The language server in this process: the protocol's answers, and the
// program's messages, completion, hover, outline and definition for a text.
#include <gtest/gtest.h>

#ifdef RUZ950_HAVE_JSON
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lsp/dispatch.h"
#include "lsp/fixes.h"
#include "test_support.h"

namespace ruz::lsp {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A server with a client's session begun; the documents live in a scratch
// directory that holds the library's default.cfg, and LIB950 names the
// shipped library, whose templates the files made for the messages need.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(RUZ950_SOURCE_DIR) / "lib950" / "default.cfg", dir / "default.cfg");
        const auto replies = send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
        ASSERT_EQ(replies.size(), 1u);
        capabilities = replies[0]["result"]["capabilities"];
    }

    std::vector<json> send(const json& message) { return send_text(message.dump()); }
    std::vector<json> send_text(const std::string& body) {
        std::vector<json> out;
        for (const std::string& reply : server.handle(body)) out.push_back(json::parse(reply));
        return out;
    }
    json request(const std::string& method, json params) {
        const auto replies = send({{"jsonrpc", "2.0"}, {"id", ++last_id}, {"method", method}, {"params", params}});
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.at(0)["id"], last_id);
        return replies.at(0);
    }
    // Opens `text` as app.cfg; the diagnostics published for it.
    json open(const std::string& text) {
        const auto replies = send({{"jsonrpc", "2.0"},
                                   {"method", "textDocument/didOpen"},
                                   {"params", {{"textDocument", {{"uri", uri}, {"languageId", "ruz950"},
                                                                 {"version", 1}, {"text", text}}}}}});
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.at(0)["method"], "textDocument/publishDiagnostics");
        return replies.at(0)["params"]["diagnostics"];
    }
    json at(int line, int character) {
        return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
    }

    test::ScratchDir scratch;
    const std::string library = test::shipped_library().string();
    test::ScopedEnv lib950{"LIB950", library.c_str()};
    fs::path dir = scratch.path;
    // A path with a drive ("Z:/...") stands after a third "/".
    std::string uri = (dir.generic_string().starts_with("/") ? "file://" : "file:///") + (dir / "app.cfg").generic_string();
    Server server;
    json capabilities;
    int last_id = 1;
};

json range(int l1, int c1, int l2, int c2) {
    return {{"start", {{"line", l1}, {"character", c1}}}, {"end", {{"line", l2}, {"character", c2}}}};
}

// The diagnostic of message `code`, or null.
json find_code(const json& diagnostics, int code) {
    for (const json& d : diagnostics)
        if (d["code"] == code) return d;
    return nullptr;
}

TEST_F(Session, AnnouncesWhatItServes) {
    EXPECT_EQ(capabilities["textDocumentSync"]["change"], 1);
    EXPECT_EQ(capabilities["hoverProvider"], true);
    EXPECT_EQ(capabilities["documentSymbolProvider"], true);
    EXPECT_EQ(capabilities["definitionProvider"], true);
    EXPECT_TRUE(capabilities["completionProvider"].is_object());
}

TEST_F(Session, ProtocolErrors) {
    auto r = send({{"jsonrpc", "2.0"}, {"id", "x"}, {"method", "workspace/frobnicate"}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["id"], "x");
    EXPECT_EQ(r[0]["error"]["code"], -32601);

    EXPECT_TRUE(send({{"jsonrpc", "2.0"}, {"method", "$/somethingElse"}}).empty());

    r = send_text("{\"jsonrpc\": \"2.0\", \"id\": 3, \"method\": ");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["error"]["code"], -32700);
    EXPECT_TRUE(r[0]["id"].is_null());

    r = send_text("[1, 2]");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["error"]["code"], -32600);

    r = send_text(std::string(200, '[') + std::string(200, ']'));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["error"]["code"], -32600);

    // A request about a document never opened, and one with params of the wrong shape.
    EXPECT_EQ(request("textDocument/hover", at(0, 0))["error"]["code"], -32602);
    EXPECT_EQ(request("textDocument/hover", {{"textDocument", 5}})["error"]["code"], -32602);
}

TEST(Server, RefusesRequestsBeforeInitializeAndAfterShutdown) {
    Server server;
    auto reply = json::parse(server.handle(R"({"jsonrpc":"2.0","id":1,"method":"textDocument/hover","params":{}})").at(0));
    EXPECT_EQ(reply["error"]["code"], -32002);
    server.handle(R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":{}})");
    reply = json::parse(server.handle(R"({"jsonrpc":"2.0","id":3,"method":"shutdown"})").at(0));
    EXPECT_TRUE(reply.contains("result") && reply["result"].is_null());
    reply = json::parse(server.handle(R"({"jsonrpc":"2.0","id":4,"method":"textDocument/hover","params":{}})").at(0));
    EXPECT_EQ(reply["error"]["code"], -32600);
    EXPECT_FALSE(server.exited());
    EXPECT_TRUE(server.handle(R"({"jsonrpc":"2.0","method":"exit"})").empty());
    EXPECT_TRUE(server.exited());
    EXPECT_EQ(server.exit_status(), 0);

    Server abrupt;
    abrupt.handle(R"({"jsonrpc":"2.0","method":"exit"})");
    EXPECT_TRUE(abrupt.exited());
    EXPECT_EQ(abrupt.exit_status(), 1);
}

// default.cfg is kept between checks only while it is the same file: a
// change shows at the next check; one far larger than any real default.cfg
// is refused as unreadable (135) rather than read.
TEST_F(Session, DefaultConfigurationFollowedAndBounded) {
    const std::string text = "system {\n  priority = 8;\n};\n";
    EXPECT_TRUE(find_code(open(text), 141).is_null());
    {
        std::ofstream(dir / "default.cfg", std::ios::trunc) << "CHANGEDWORD\n";
    }
    const json changed = find_code(open(text), 141);
    ASSERT_FALSE(changed.is_null());
    EXPECT_NE(changed["message"].get<std::string>().find("CHANGEDWORD"), std::string::npos);
    {
        std::ofstream big(dir / "default.cfg", std::ios::trunc);
        std::ifstream real(fs::path(RUZ950_SOURCE_DIR) / "lib950" / "default.cfg");
        big << real.rdbuf();
        const std::string comment = "// " + std::string(1020, '-') + "\n";
        for (int i = 0; i < 1100; ++i) big << comment;
    }
    const json diagnostics = open(text);
    EXPECT_FALSE(find_code(diagnostics, 135).is_null()) << diagnostics.dump();
}

TEST_F(Session, ReadingErrorsAtTheirTokens) {
    // "999" is out of system.priority's range 1 to 255: error 139 on the
    // number, at line 2 columns 13 to 16.
    json d = open("system {\n  priority = 999;\n};\n");
    json e = find_code(d, 139);
    ASSERT_FALSE(e.is_null()) << d;
    EXPECT_EQ(e["range"], range(1, 13, 1, 16));
    EXPECT_EQ(e["severity"], 1);
    EXPECT_EQ(e["message"], "illegal system.priority --> <999>");

    // An unknown word outside any block: 141 on the word itself.
    d = open("// notes\n  tsk[1] {};\n");
    e = find_code(d, 141);
    ASSERT_FALSE(e.is_null()) << d;
    EXPECT_EQ(e["range"], range(1, 2, 1, 5));
    EXPECT_EQ(e["message"], "unknown token --> <tsk>");
}

TEST_F(Session, CheckMessagesOnTheirBlock) {
    // The task has no entry address: error 148 from the checks, which have
    // no line, is placed on "task[1]" on the third line.
    const json d = open("system { priority = 16; };\n\ntask[1] {\n  name = ID_first;\n};\n");
    const json e = find_code(d, 148);
    ASSERT_FALSE(e.is_null()) << d;
    EXPECT_EQ(e["message"], "task[1].entry_address not defined");
    EXPECT_EQ(e["range"], range(2, 0, 2, 7));
}

// Warning 8 comes while a run writes its files, which the server does not:
// it is given all the same, for the example without its one task started at
// start-up, and not for the example itself.
TEST_F(Session, NoTaskStartedAtStartUpIsWarned) {
    std::ifstream in(fs::path(RUZ950_SOURCE_DIR) / "examples" / "sample.cfg", std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string on = "initial_start = ON;";
    const std::size_t at = sample.find(on);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(find_code(open(sample), 8).is_null());
    std::string without = sample;
    without.erase(at, on.size());
    const json w = find_code(open(without), 8);
    ASSERT_FALSE(w.is_null());
    EXPECT_EQ(w["message"], "Initial Start Task not defined");
    EXPECT_EQ(w["severity"], 2);
}

// A stray character outside ASCII is marked whole: one UTF-16 unit for "é"
// and "€", two for "😀", which lies outside the Basic Multilingual Plane.
TEST_F(Session, StrayCharacterMarkedWhole) {
    const struct {
        const char* character;
        int width;
    } cases[] = {{"\xc3\xa9", 1}, {"\xe2\x82\xac", 1}, {"\xf0\x9f\x98\x80", 2}};
    for (const auto& c : cases) {
        const json d = open(std::string("system {\n  priority = 16; ") + c.character + "\n};\n");
        const json e = find_code(d, 138);
        ASSERT_FALSE(e.is_null()) << d;
        EXPECT_EQ(e["range"], range(1, 17, 1, 17 + c.width)) << c.character;
    }
}

// A single block given twice: the message, read at the second block's end,
// is on that block's keyword.
TEST_F(Session, DoubleDefinitionOnTheBlock) {
    const json d = open("system {\n  priority = 16;\n};\nsystem {\n  priority = 16;\n};\n");
    const json e = find_code(d, 146);
    ASSERT_FALSE(e.is_null()) << d;
    EXPECT_EQ(e["message"], "double definition <system>");
    EXPECT_EQ(e["range"], range(3, 0, 3, 6));
}

// A ";" left out at a line's end: the syntax error, found at the next
// line's first word, is shown on the value the ";" should follow.
TEST_F(Session, MissingSemicolonOnTheValueBefore) {
    const json d = open("system {\n  priority = 16\n  stack_size = 100H;\n};\n");
    const json e = find_code(d, 138);
    ASSERT_FALSE(e.is_null()) << d;
    EXPECT_EQ(e["range"], range(1, 13, 1, 15));
}

// Messages given after the text is read (the checks, the files' making), each
// on the value of the field it is about; columns counted by hand.
TEST_F(Session, MessagesAfterReadingOnTheirValue) {
    const std::string one_line = "task[1] { entry_address = t1(); name = ID_t1; stack_size = 101; priority = 99; };\n";
    const struct {
        std::string text;
        int code;
        bool error;
        json range;
        const char* message;
    } cases[] = {
        {"system { priority = 8; };\ntask[1] {\n  entry_address = t1();\n  name = ID_t1;\n  priority = 9;\n};\n",
         165, true, range(4, 13, 4, 14), "too big task[1]'s priority --> <9>"},
        {"task[1] {\n  entry_address = t1();\n  name = ID_t1;\n  stack_size = 101;\n};\n", 19, false,
         range(3, 15, 3, 18), "task[1].stack_size is an uneven number"},
        {"system {\n  stack_size = 401;\n};\ntask[1] { entry_address = t1(); name = ID_t1; };\n", 18, false,
         range(1, 15, 1, 18), "system.stack_size is an uneven number"},
        // default.cfg's context saves all eight registers: 6 + 24 bytes at least.
        {"task[1] {\n  entry_address = t1();\n  name = ID_t1;\n  stack_size = 12;\n};\n", 182, true,
         range(3, 15, 3, 17), "task[1].stack_size must set 30 or more"},
        {"task[1] { entry_address = t1(); name = ID_t1; };\nsemaphore[1] {\n  name = ID_s1;\n"
         "  initial_count = 5;\n  max_count = 3;\n};\n",
         184, true, range(3, 18, 3, 19), "\"initial_count\" must set \"max_count\" or less in semaphore definition"},
        // Two messages on one line, each on its own value.
        {one_line, 165, true, range(0, 75, 0, 77), "too big task[1]'s priority --> <99>"},
        {one_line, 19, false, range(0, 59, 0, 62), "task[1].stack_size is an uneven number"},
        // Without a line of their own.
        {"task[1] {\n  entry_address = t1();\n  name = ID_t1;\n  stack_size = nothere;\n};\n", 141, true,
         range(3, 15, 3, 22), "unknown common stack --> <nothere>"},
        {"task[1] { entry_address = t1(); name = ID_t1; initial_start = ON; };\ninterrupt_vector[10] {\n"
         "  entry_address = h();\n  os_int = YES;\n  pragma_switch = B;\n};\n",
         191, true, range(4, 18, 4, 19), "interrupt_vector[line 5]:Can't specify B or F switch when os_int=YES."},
        // Two tasks on each other's stack: the stack walk while sys_rom.inc is
        // made starts at task[1], whose shared stack names t2().
        {"task[1] {\n  entry_address = t1();\n  name = ID_t1;\n  initial_start = ON;\n  stack_size = t2();\n};\n"
         "task[2] {\n  entry_address = t2();\n  name = ID_t2;\n  stack_size = t1();\n};\n",
         141, true, range(4, 15, 4, 19), "unknown common stack --> <t2()>"},
        // Given while the files are made: 1.5 MHz gives 151500 cycles for a
        // tick of 101 ms, no multiple of the prescaler 8.
        {"system { tic_nume = 101; };\nclock { mpu_clock = 1.5MHz; };\n"
         "task[1] { entry_address = t1(); name = ID_t1; initial_start = ON; };\n",
         13, false, range(0, 20, 0, 23), "setting timer count is less than your settimg time"},
        {"system { task_pause = YES; };\ntask[1] { entry_address = t1(); name = ID_t1; initial_start = ON; };\n"
         "interrupt_vector[250] {\n  entry_address = h();\n  os_int = YES;\n};\n",
         183, true, range(3, 18, 3, 21), "can't define address match interrupt definition for Task Pause Function"},
        {"task[1] { entry_address = t1(); name = ID_t1; };\n", 8, false, range(0, 0, 0, 7),
         "Initial Start Task not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const json d = open(c.text);
        json found = nullptr;
        for (const json& e : d)
            if (e["code"] == c.code && e["message"] == c.message) found = e;
        ASSERT_FALSE(found.is_null()) << d.dump(1);
        EXPECT_EQ(found["range"], c.range);
        EXPECT_EQ(found["severity"], c.error ? 1 : 2);
    }
}

TEST_F(Session, ChangedTextIsCheckedUnsaved) {
    open("system { priority = 16; };\n");
    const auto replies = send({{"jsonrpc", "2.0"},
                               {"method", "textDocument/didChange"},
                               {"params", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                           {"contentChanges", {{{"text", "system { priority = 0; };\n"}}}}}}});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["params"]["version"], 2);
    const json e = find_code(replies[0]["params"]["diagnostics"], 139);
    ASSERT_FALSE(e.is_null()) << replies[0];
    EXPECT_EQ(e["range"], range(0, 20, 0, 21));
}

std::vector<std::string> labels(const json& reply) {
    std::vector<std::string> out;
    for (const json& item : reply["result"]["items"]) out.push_back(item["label"]);
    return out;
}

json item(const json& reply, const std::string& label) {
    for (const json& i : reply["result"]["items"])
        if (i["label"] == label) return i;
    return nullptr;
}

TEST_F(Session, CompletesBlocksFieldsAndWords) {
    open("\ntask[1] {\n  \n  initial_start = \n};\n");
    json top = request("textDocument/completion", at(0, 0));
    EXPECT_EQ(item(top, "task")["insertText"], "task[]");
    EXPECT_FALSE(item(top, "system").is_null());
    EXPECT_FALSE(item(top, "system").contains("insertText"));

    json fields = request("textDocument/completion", at(2, 2));
    const json stack = item(fields, "stack_size");
    ASSERT_FALSE(stack.is_null()) << fields;
    // The smallest stack the checks let pass with default.cfg's context (all
    // eight registers, 24 bytes) is 6 + 24 bytes, not the table's 12.
    EXPECT_NE(stack["detail"].get<std::string>().find("30 to 16777215 bytes"), std::string::npos) << stack;
    EXPECT_NE(stack["detail"].get<std::string>().find("default.cfg: 100H"), std::string::npos) << stack;
    EXPECT_TRUE(item(fields, "max_task").is_null());

    const json words = request("textDocument/completion", at(3, 18));
    EXPECT_EQ(labels(words), (std::vector<std::string>{"ON", "OFF", "on", "off"}));
}

// A task's context is a list of registers: they are offered after "=".
TEST_F(Session, CompletesContextRegisters) {
    open("task[1] {\n  context = \n};\n");
    const std::vector<std::string> got = labels(request("textDocument/completion", at(1, 12)));
    for (const char* r : {"R0", "R1", "R2", "R3", "A0", "A1", "SB", "FB", "NONE"})
        EXPECT_NE(std::find(got.begin(), got.end(), r), got.end()) << r;
}

// What the text already has is not offered again: a single block defined,
// a field given in the block; a numbered block and the field being written
// are.
TEST_F(Session, CompletionLeavesOutWhatIsGiven) {
    open("system {\n  priority = 16;\n  stack_size = 100H;\n  sta\n};\ntask[1] { priority = 1; };\n"
         "interrupt_vector[0] { };\ninterrupt_vector[01H] { };\n\n");
    const json top = request("textDocument/completion", at(8, 0));
    EXPECT_TRUE(item(top, "system").is_null()) << top;
    // A vector needs its number: the first one the text leaves free.
    EXPECT_EQ(item(top, "interrupt_vector")["insertText"], "interrupt_vector[${1:2}]");
    EXPECT_EQ(item(top, "interrupt_vector")["insertTextFormat"], 2);
    // Blocks with the fields whose absence is an error, one tab stop each
    // (task.entry_address and task.name; a vector's entry_address and os_int).
    EXPECT_EQ(item(top, "task { required fields }")["insertText"],
              "task[${1}] {\n\tentry_address = ${2};\n\tname = ${3};\n};");
    EXPECT_EQ(item(top, "interrupt_vector { required fields }")["insertText"],
              "interrupt_vector[${1:2}] {\n\tentry_address = ${2};\n\tos_int = ${3};\n};");
    EXPECT_EQ(item(top, "task { required fields }")["insertTextFormat"], 2);
    EXPECT_FALSE(item(top, "clock").is_null());
    EXPECT_FALSE(item(top, "task").is_null());

    const json fields = request("textDocument/completion", at(3, 5));
    EXPECT_TRUE(item(fields, "priority").is_null()) << fields;
    EXPECT_TRUE(item(fields, "stack_size").is_null()) << fields;
    EXPECT_FALSE(item(fields, "system_IPL").is_null()) << fields;
    // On the word of a given field, that field is offered (it is being changed).
    EXPECT_FALSE(item(request("textDocument/completion", at(1, 4)), "priority").is_null());
}

TEST_F(Session, HoverTellsRangeDefaultAndOmission) {
    open("system {\n  priority = 16;\n};\n");
    json h = request("textDocument/hover", at(1, 4));
    const std::string text = h["result"]["contents"]["value"];
    EXPECT_NE(text.find("1 to 255"), std::string::npos) << text;
    EXPECT_NE(text.find("default.cfg: 16."), std::string::npos) << text;
    EXPECT_NE(text.find("Left out: a warning."), std::string::npos) << text;
    EXPECT_EQ(h["result"]["range"], range(1, 2, 1, 10));
    EXPECT_TRUE(request("textDocument/hover", at(1, 1))["result"].is_null());
}

// A number, in whichever form it is written: its value in decimal and hex.
TEST_F(Session, HoverOnNumbers) {
    open("system {\n  priority = 16;\n  stack_size = 200H;\n  message_pri = 0xff;\n};\n");
    const struct {
        int line, character;
        const char* text;
    } cases[] = {{1, 13, "`16` = 16 = `10H`"}, {2, 16, "`200H` = 512 = `200H`"}, {3, 18, "`0xff` = 255 = `0FFH`"}};
    for (const auto& c : cases)
        EXPECT_EQ(request("textDocument/hover", at(c.line, c.character))["result"]["contents"]["value"], c.text);
}

// Limits that the checks apply through another field, stated with that
// field's value where it stands (this block, the text's block, default.cfg),
// in the field's unit.
TEST_F(Session, HoverStatesTheChecksLimits) {
    open("system { priority = 8; system_IPL = 5; };\n"
         "clock { timer = A1; IPL = 4; mpu_clock = 24.576MHz; };\n"
         "task[1] {\n  entry_address = t1();\n  name = ID_one;\n  priority = 3;\n  context = R0,R1,A0;\n"
         "  stack_size = 100H;\n};\n"
         "task[2] {\n  name = ID_two;\n  stack_size = t1();\n  priority = 2;\n};\n"
         "semaphore[1] {\n  initial_count = 0;\n  max_count = 3;\n  wait_queue = TA_TPRI;\n};\n"
         "task[3] { stack_size = nowhere; };\n");
    const struct {
        int line, character;
        std::vector<std::string> parts;
    } cases[] = {
        // task.priority: at most system.priority of this file.
        {5, 4, {"a number, 1 to 8.", "`system.priority`, `8` (this file)", "error 165"}},
        // 6 + R0 2 + R1 2 + A0 4.
        {7, 4, {"a number, 14 to 16777215 bytes", "6 + 8 bytes", "`R0,R1,A0` (this block)", "error 182", "warning 19"}},
        // No context in the block: default.cfg's eight registers, 24 bytes.
        {11, 4, {"a number, 30 to 16777215 bytes", "`FB,SB,A1,A0,R3,R2,R1,R0` (default.cfg)", "shares"}},
        {15, 4, {"a number, 0 to 3.", "`max_count`, `3` (this block)", "error 184"}},
        {16, 4, {"a number, 1 to 65535.", "`initial_count`, `0` (this block)"}},
        {1, 21, {"a number, 1 to 5.", "`system.system_IPL`, `5` (this file)", "error 166"}},
        {0, 10, {"a number, 3 to 255.", "The largest in this file: 3 (`task[1]`)"}},
        {0, 25, {"a number, 4 to 7.", "`clock.IPL`, `4` (this file)"}},
        // Values: a timer, registers of a context, a shared stack, a keyword, a frequency.
        {1, 16, {"timer A1 drives the tick", "interrupt vector 13", "error 167"}},
        {6, 16, {"`R1`", "register R1", "2 bytes"}},
        {6, 18, {"`A0`", "4 bytes"}},
        {11, 16, {"the stack of `task[1]` (`ID_one`), whose `stack_size` is `100H`"}},
        {19, 25, {"`nowhere`", "error 141"}},
        {17, 17, {"`TA_TPRI` (semaphore.wait_queue)", "by their priority"}},
        {1, 43, {"`24.576MHz` = 24576000 Hz"}},
    };
    for (const auto& c : cases) {
        const json h = request("textDocument/hover", at(c.line, c.character));
        ASSERT_TRUE(h["result"].is_object()) << c.line << ":" << c.character << " " << h;
        const std::string text = h["result"]["contents"]["value"];
        for (const std::string& part : c.parts)
            EXPECT_NE(text.find(part), std::string::npos) << c.line << ":" << c.character << " " << part << " in: " << text;
    }
    // The range is what the text is about: one register of the list, the
    // whole frequency (the word under the cursor ends at its ".").
    EXPECT_EQ(request("textDocument/hover", at(6, 16))["result"]["range"], range(6, 15, 6, 17));
    EXPECT_EQ(request("textDocument/hover", at(1, 43))["result"]["range"], range(1, 41, 1, 50));
}

// Completion gives a field's limits as they stand in the block.
TEST_F(Session, CompletionStatesTheChecksLimits) {
    open("semaphore[2] {\n  max_count = 2;\n  \n};\n");
    const json initial = item(request("textDocument/completion", at(2, 2)), "initial_count");
    ASSERT_FALSE(initial.is_null());
    EXPECT_NE(initial["detail"].get<std::string>().find("a number, 0 to 2 (default.cfg: 1)"), std::string::npos)
        << initial;
}

TEST_F(Session, OutlineAndSharedStackDefinition) {
    open("task[1] {\n  entry_address = t1();\n  name = ID_one;\n};\n"
         "task[] {\n  name = ID_two;\n  stack_size = t1();\n};\nsystem { priority = 16; };\n");
    const json symbols = request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
    ASSERT_EQ(symbols.size(), 3u) << symbols;
    EXPECT_EQ(symbols[0]["name"], "task[1]");
    EXPECT_EQ(symbols[0]["detail"], "ID_one");
    EXPECT_EQ(symbols[0]["range"], range(0, 0, 3, 2));
    EXPECT_EQ(symbols[1]["name"], "task[]");
    EXPECT_EQ(symbols[2]["name"], "system");
    EXPECT_EQ(symbols[0]["children"][0]["name"], "entry_address");
    EXPECT_EQ(symbols[0]["children"][0]["detail"], "t1()");

    const json def = request("textDocument/definition", at(6, 16))["result"];
    EXPECT_EQ(def["uri"], uri);
    EXPECT_EQ(def["range"], range(0, 0, 3, 2));
    EXPECT_TRUE(request("textDocument/definition", at(5, 10))["result"].is_null());
}


// textDocument/formatting: the layout of --format as one edit of the whole
// document; none when it has it already; null for a text that does not read.
TEST_F(Session, FormattingAsTheCommandLineFormats) {
    EXPECT_EQ(capabilities["documentFormattingProvider"], true);
    EXPECT_EQ(capabilities["codeActionProvider"]["codeActionKinds"], json::array({"quickfix"}));
    const struct {
        const char* what;
        std::string text;
        json result;
    } cases[] = {
        {"one edit", "clock{IPL=3;};",
         json::array({{{"range", range(0, 0, 0, 14)}, {"newText", "clock {\n    IPL = 3;\n};\n"}}})},
        {"over several lines", "clock {\n IPL=3; // c\n};",
         json::array({{{"range", range(0, 0, 2, 2)}, {"newText", "clock {\n    IPL = 3; // c\n};\n"}}})},
        {"already in its layout", "clock {\n    IPL = 3;\n};\n", json::array()},
        {"a syntax error", "clock {\n  IPL = 3\n};\n", nullptr},
        {"a value of a form the field does not take", "task[1] { priority = high; };", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.text);
        const json r = request("textDocument/formatting",
                               {{"textDocument", {{"uri", uri}}}, {"options", {{"tabSize", 2}, {"insertSpaces", true}}}});
        EXPECT_EQ(r["result"], c.result);
    }
}

// textDocument/codeAction: for a diagnostic the client sends back, the quick
// fix that the message calls for.
TEST_F(Session, QuickFixesForTheCommonestMessages) {
    const struct {
        const char* what;
        std::string text;
        int code;
        std::string title;
        json edit_range;
        std::string new_text;
    } cases[] = {
        {"a misspelt field", "system {\n  prioity = 12;\n};\n", 141, "Replace 'prioity' with 'priority'",
         range(1, 2, 1, 9), "priority"},
        {"a misspelt block keyword", "sytem {\n  priority = 12;\n};\n", 141, "Replace 'sytem' with 'system'",
         range(0, 0, 0, 5), "system"},
        {"a ; missing before the next statement", "system {\n  priority = 12\n  timeout = NO;\n};\n", 138,
         "Add the missing ';'", range(1, 15, 1, 15), ";"},
        {"a ; missing before the }", "clock {\n  IPL = 3\n};\n", 138, "Add the missing ';'", range(1, 9, 1, 9),
         ";"},
        {"a ; missing before a comment", "clock {\n  IPL = 3 // three\n};\n", 138, "Add the missing ';'",
         range(1, 9, 1, 9), ";"},
        {"a required field left out", "task[1] {\n    name = ID_one;\n};\n", 148,
         "Add entry_address = task1();", range(2, 0, 2, 0), "    entry_address = task1();\n"},
        {"a required field left out, block on one line", "task[1] { entry_address = t1(); };\n", 148,
         "Add name = ID_task1;", range(0, 32, 0, 32), "name = ID_task1; "},
        {"a word the field does not accept", "system {\n  timeout = NOO;\n};\n", 141,
         "Replace 'NOO' with 'NO'", range(1, 12, 1, 15), "NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json diagnostics = open(c.text);
        const json d = find_code(diagnostics, c.code);
        ASSERT_FALSE(d.is_null()) << diagnostics;
        const json actions = request("textDocument/codeAction",
                                     {{"textDocument", {{"uri", uri}}},
                                      {"range", d["range"]},
                                      {"context", {{"diagnostics", json::array({d})}}}})["result"];
        ASSERT_GE(actions.size(), 1u) << d;
        const json& a = actions[0];
        EXPECT_EQ(a["title"], c.title);
        EXPECT_EQ(a["kind"], "quickfix");
        EXPECT_EQ(a["isPreferred"], true);
        EXPECT_EQ(a["diagnostics"], json::array({d}));
        const json edits = a["edit"]["changes"][uri];
        ASSERT_EQ(edits.size(), 1u) << a;
        EXPECT_EQ(edits[0]["range"], c.edit_range);
        EXPECT_EQ(edits[0]["newText"], c.new_text);
    }
    // A message with no fix, and no diagnostics at all: no actions.
    open("system {\n  priority = 300;\n};\n");
    EXPECT_EQ(request("textDocument/codeAction", {{"textDocument", {{"uri", uri}}},
                                                 {"range", range(0, 0, 0, 0)},
                                                 {"context", {{"diagnostics", json::array()}}}})["result"],
              json::array());
}

// The nearest word is the one fewest single-byte edits away.
TEST(QuickFix, EditDistance) {
    EXPECT_EQ(edit_distance("", ""), 0u);
    EXPECT_EQ(edit_distance("abc", ""), 3u);
    EXPECT_EQ(edit_distance("prioity", "priority"), 1u);
    EXPECT_EQ(edit_distance("kitten", "sitting"), 3u);
    EXPECT_EQ(edit_distance("NOO", "NO"), 1u);
}

}  // namespace
}  // namespace ruz::lsp

#else
TEST(Server, NotBuiltWithoutTheJsonLibrary) { GTEST_SKIP() << "built without the JSON library"; }
#endif
