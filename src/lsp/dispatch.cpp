/*
 * Implements one step of a JSON-RPC language server. Server::handle takes one message body, parses
 * it with a nesting limit and checks the protocol state (initialized_, shutdown_, exited_), then
 * routes the method to a static helper of Server::Impl. It returns the serialized messages to
 * send: replies, errors and publishDiagnostics notifications. Open documents live in documents_ by
 * uri. Each edit re-runs check_document through diagnose, which either publishes at once or, when
 * defer_ is set, queues the uri in pending_ until publish_pending. Answers are mostly
 * nlohmann::json trees, but the outline is written as text by hand, and for large documents it is
 * streamed straight to direct_out_.
 */
#include "lsp/dispatch.h"

// Built only with the JSON library.
#ifdef RUZ950_HAVE_JSON
#include <nlohmann/json.hpp>

#include <charconv>

#include "base/run_options.h"
#include "lsp/diagnostics.h"
#include "lsp/fixes.h"
#include "lsp/language.h"
#include "lsp/outline.h"
#include "model/kinds.h"
#include "reader/format.h"

namespace ruz::lsp {

using json = nlohmann::json;

namespace {

// A failure answered with a protocol error instead of a result.
struct Failure {
    // A protocol error code such as invalid_request or invalid_params. It is caught at the end of
    // handle and turned into an error reply.
    int code;
    std::string message;
};

constexpr int max_depth = 64;

// Parses a message body; deeper nesting than any message of the protocol
// needs is refused.
json parse_body(const std::string& body) {
    // The depth check throws Failure rather than a json::exception, so it passes through handle's
    // parse-error catch to the outer Failure catch. Because the code is invalid_request, it is
    // answered even for a notification, with a null id.
    const json::parser_callback_t limit = [](int depth, json::parse_event_t, json&) {
        if (depth > max_depth) throw Failure{invalid_request, "message nested too deeply"};
        return true;
    };
    return json::parse(body, limit);
}

// Compact output with no indentation, and non-ASCII bytes are kept as UTF-8. The replace handler
// substitutes U+FFFD for invalid UTF-8 in strings instead of throwing, so a document with broken
// bytes still gets an answer.
std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json position_json(Position p) { return {{"line", p.line}, {"character", p.character}}; }
json range_json(Position a, Position b) { return {{"start", position_json(a)}, {"end", position_json(b)}}; }

// Converts byte offsets in the document to line/character pairs through LineIndex.
json range_of(const LineIndex& index, std::size_t begin, std::size_t end) {
    return range_json(index.position(begin), index.position(end));
}

// A missing or non-integer field throws a json exception, which handle answers with invalid_params
// when the message is a request.
Position position_param(const json& params) {
    const json& p = params.at("position");
    return {p.at("line").get<int>(), p.at("character").get<int>()};
}

// The block's keyword, followed by its id in brackets when it has one; a block with id "a" gets
// its keyword plus "[a]".
std::string block_title(const Block& b) {
    std::string s = kind_keyword(b.kind);
    if (b.id) s += "[" + *b.id + "]";
    return s;
}

// A JSON string of `s`, appended to `out`; bytes that are no UTF-8 become
// U+FFFD, as the JSON library's own output has them.
// Where JSON text goes: a string, a count of its bytes, or a file. Each
// takes characters and string views with +=.
struct ByteCount {
    // Counts the bytes without keeping them, so a first pass of symbols_text yields the exact
    // Content-Length before anything is written.
    std::size_t size = 0;
    void operator+=(char) { ++size; }
    void operator+=(std::string_view s) { size += s.size(); }
};

// Collects output in buffer_ and writes it to the FILE once the buffer reaches limit; the
// destructor writes any remainder. Copying is deleted so the same buffered bytes cannot be written
// twice by two objects.
class FileText {
public:
    explicit FileText(std::FILE* file) : file_(file) {}
    ~FileText() { flush(); }
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;
    void operator+=(char c) {
        buffer_ += c;
        if (buffer_.size() >= limit) flush();
    }
    void operator+=(std::string_view s) {
        buffer_ += s;
        if (buffer_.size() >= limit) flush();
    }
    void flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }

private:
    // 65536 bytes. The check runs after appending, so one long string view can push the buffer
    // past this before it is written.
    static constexpr std::size_t limit = 1 << 16;
    std::FILE* file_;
    std::string buffer_;
};

// Works for any Out that accepts char and string_view with +=, so the same code fills a
// std::string, a ByteCount and a FileText byte for byte.
template <typename Out>
void append_string(Out& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        static constexpr char hex[] = "0123456789abcdef";
                        out += "\\u00";
                        out += hex[c >> 4];
                        out += hex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // The length of a well-formed sequence here, 0 when there is none.
        std::size_t n = 0;
        // Checks that byte i+k exists and lies in [lo, hi]. The bound check keeps a sequence cut
        // off at the end of s from reading past it.
        const auto next = [&](std::size_t k, unsigned lo, unsigned hi) {
            return i + k < s.size() && static_cast<unsigned char>(s[i + k]) >= lo &&
                   static_cast<unsigned char>(s[i + k]) <= hi;
        };
        // The lead/continuation ranges of well-formed UTF-8. C0, C1 and F5..FF never start a
        // sequence. E0 needs A0..BF so overlong forms fail, ED is limited to 80..9F so surrogates
        // fail, and F0 and F4 restrict the second byte so values stay within U+0800..U+10FFFF as
        // appropriate.
        if (c >= 0xC2 && c <= 0xDF && next(1, 0x80, 0xBF)) n = 2;
        else if (c == 0xE0 && next(1, 0xA0, 0xBF) && next(2, 0x80, 0xBF)) n = 3;
        else if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && next(1, 0x80, 0xBF) && next(2, 0x80, 0xBF)) n = 3;
        else if (c == 0xED && next(1, 0x80, 0x9F) && next(2, 0x80, 0xBF)) n = 3;
        else if (c == 0xF0 && next(1, 0x90, 0xBF) && next(2, 0x80, 0xBF) && next(3, 0x80, 0xBF)) n = 4;
        else if (c >= 0xF1 && c <= 0xF3 && next(1, 0x80, 0xBF) && next(2, 0x80, 0xBF) && next(3, 0x80, 0xBF)) n = 4;
        else if (c == 0xF4 && next(1, 0x80, 0x8F) && next(2, 0x80, 0xBF) && next(3, 0x80, 0xBF)) n = 4;
        // A bad sequence costs one byte at a time. For E2 82 followed by 'a', the E2 fails on the
        // 'a', the 82 fails as a lead byte, and the output is two U+FFFD then "a".
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out += s.substr(i, n);
            i += n;
        }
    }
    out += '"';
}

template <typename Out>
void append_number(Out& out, int n) {
    char digits[16];
    // A 32-bit int needs at most 11 characters ("-2147483648"), so 16 bytes cannot overflow.
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

template <typename Out>
void append_position(Out& out, Position p) {
    out += "{\"line\":";
    append_number(out, p.line);
    out += ",\"character\":";
    append_number(out, p.character);
    out += '}';
}

// The text form of range_of, with the same offset-to-position conversion through LineIndex.
template <typename Out>
void append_range(Out& out, const LineIndex& index, std::size_t begin, std::size_t end) {
    out += "{\"start\":";
    append_position(out, index.position(begin));
    out += ",\"end\":";
    append_position(out, index.position(end));
    out += '}';
}

// A document larger than this has its outline written out as it is made
// (in two passes, the first counting) rather than built whole first.
constexpr std::size_t direct_answer_size = std::size_t{1} << 20;

// LSP SymbolKind and CompletionItemKind numbers.
constexpr int symbol_struct = 23, symbol_field = 8;
constexpr int item_module = 9, item_field = 5, item_value = 12;

}  // namespace

// Static helpers nested in Server, so they can reach its private members. Document state is passed
// in explicitly, and each helper builds one answer.
struct Server::Impl {
    // A uri never opened, or already closed, throws Failure invalid_params. handle answers it only
    // when the message is a request.
    static Document& document(Server& s, const json& params) {
        const std::string uri = params.at("textDocument").at("uri").get<std::string>();
        auto it = s.documents_.find(uri);
        if (it == s.documents_.end()) throw Failure{invalid_params, "unknown document " + uri};
        return it->second;
    }

    // Runs the full check on the current text each time. Severity 1 marks an error and 2 a
    // warning, and the document version lets the client match the messages to the text they
    // describe.
    static json publish(const std::string& uri, const Document& doc) {
        json list = json::array();
        for (const Diagnostic& d : check_document(doc.text, doc.path)) {
            list.push_back({{"range", range_json(d.start, d.end)},
                            {"severity", d.error ? 1 : 2},
                            {"code", d.number},
                            {"source", "ruz950"},
                            {"message", d.message}});
        }
        return {{"jsonrpc", "2.0"},
                {"method", "textDocument/publishDiagnostics"},
                {"params", {{"uri", uri}, {"version", doc.version}, {"diagnostics", list}}}};
    }

    // Change kind 1 asks the client for whole texts, though change() also applies ranged edits if
    // a client sends them. Completion is triggered by "=" and "{".
    static json initialize() {
        return {{"capabilities",
                 {{"textDocumentSync", {{"openClose", true}, {"change", 1}, {"save", {{"includeText", false}}}}},
                  {"completionProvider", {{"triggerCharacters", {"=", "{"}}}},
                  {"hoverProvider", true},
                  {"documentSymbolProvider", true},
                  {"definitionProvider", true},
                  {"documentFormattingProvider", true},
                  {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}}},
                {"serverInfo", {{"name", "ruz950"}, {"version", release}}}};
    }

    // Changes apply in the order sent, each to the text left by the ones before. That is why a new
    // LineIndex is built for each ranged change: an earlier edit shifts later offsets. A change
    // without a range replaces the whole text.
    static void change(Document& doc, const json& changes) {
        for (const json& c : changes) {
            const std::string& text = c.at("text").get_ref<const std::string&>();
            if (!c.contains("range")) {
                doc.text = text;
                continue;
            }
            const LineIndex index(doc.text);
            const json& r = c.at("range");
            std::size_t b = index.offset({r.at("start").at("line").get<int>(), r.at("start").at("character").get<int>()});
            std::size_t e = index.offset({r.at("end").at("line").get<int>(), r.at("end").at("character").get<int>()});
            // A reversed range (end before start) is treated as the same span.
            if (e < b) std::swap(b, e);
            doc.text.replace(b, e - b, text);
        }
    }

    // The cursor becomes a byte offset, and completion sees the outline plus the default values of
    // the default.cfg found for the document's path. Empty detail, documentation and insert text
    // are left out; insertTextFormat 2 tells the client that insert_text uses snippet syntax.
    static json completion(const Document& doc, const json& params) {
        const LineIndex index(doc.text);
        const Outline outline = make_outline(doc.text);
        const DefaultValues defaults(find_default_configuration(doc.path));
        json items = json::array();
        for (const CompletionItem& c : complete(doc.text, index.offset(position_param(params)), outline, defaults)) {
            json item = {{"label", c.label},
                         {"kind", c.kind == ItemKind::block   ? item_module
                                  : c.kind == ItemKind::field ? item_field
                                                              : item_value}};
            if (!c.detail.empty()) item["detail"] = c.detail;
            if (!c.documentation.empty()) item["documentation"] = {{"kind", "markdown"}, {"value", c.documentation}};
            if (!c.insert_text.empty()) item["insertText"] = c.insert_text;
            if (c.snippet) item["insertTextFormat"] = 2;
            items.push_back(std::move(item));
        }
        return {{"isIncomplete", false}, {"items", items}};
    }

    static json hover(const Document& doc, const json& params) {
        const LineIndex index(doc.text);
        const std::size_t at = index.offset(position_param(params));
        const auto text = lsp::hover(doc.text, at, make_outline(doc.text),
                                     DefaultValues(find_default_configuration(doc.path)));
        // No hover text gives a null result, which the client reads as nothing to show.
        if (!text) return nullptr;
        return {{"contents", {{"kind", "markdown"}, {"value", text->markdown}}},
                {"range", range_of(index, text->range.begin, text->range.end)}};
    }

    // The outline as JSON text: a large document has tens of thousands of
    // symbols, which the JSON library's tree takes many times longer to build.
    template <typename Out>
    static void symbols_text(const Outline& outline, const LineIndex& index, Out& out) {
        // Every byte written must be the same on both passes, because the ByteCount pass fixes the
        // Content-Length of the streamed pass. Each block becomes a struct symbol spanning the
        // whole block, selected from its start to header_end, with the non-empty value of its name
        // statement as detail. Only statements with keyword set become field children.
        out += '[';
        bool first_block = true;
        for (const Block& b : outline.blocks) {
            if (!first_block) out += ',';
            first_block = false;
            out += "{\"name\":";
            append_string(out, block_title(b));
            out += ",\"kind\":" + std::to_string(symbol_struct) + ",\"range\":";
            append_range(out, index, b.begin, b.end);
            out += ",\"selectionRange\":";
            append_range(out, index, b.begin, b.header_end);
            if (const Statement* name = b.find("name"); name && !name->value.empty()) {
                out += ",\"detail\":";
                append_string(out, name->value);
            }
            out += ",\"children\":[";
            bool first = true;
            for (const Statement& s : b.statements) {
                if (!s.keyword) continue;
                if (!first) out += ',';
                first = false;
                out += "{\"name\":";
                append_string(out, s.word);
                out += ",\"kind\":" + std::to_string(symbol_field) + ",\"range\":";
                // With a value, the child range runs to the end of the value. For example,
                // value_begin 16 and value "abc" give an end offset of 19; otherwise it ends at
                // the statement's end.
                append_range(out, index, s.begin, s.has_value ? s.value_begin + s.value.size() : s.end);
                out += ",\"selectionRange\":";
                append_range(out, index, s.begin, s.end);
                if (s.has_value) {
                    out += ",\"detail\":";
                    append_string(out, s.value);
                }
                out += '}';
            }
            out += "]}";
        }
        out += ']';
    }

    // The whole document in its canonical layout, as --format writes it:
    // one edit, none when it is so already, null for a text that does not
    // scan or parse (its messages say why).
    static json formatting(const Document& doc) {
        const FormatResult r = format_configuration(doc.text);
        if (!r.ok) return nullptr;
        // Even when the formatter succeeds, an error message that stops_formatting accepts makes
        // the answer null. Warnings never do.
        for (const Diagnostic& d : check_document(doc.text, doc.path))
            if (d.error && stops_formatting(d.number, d.message)) return nullptr;
        if (r.text == doc.text) return json::array();
        const LineIndex index(doc.text);
        // The edit spans offset 0 to the text's size, so it replaces the entire document.
        return json::array({{{"range", range_of(index, 0, doc.text.size())}, {"newText", r.text}}});
    }

    // Quick fixes for the messages the client sends back with the request.
    static json code_actions(const std::string& uri, const Document& doc, const json& params) {
        json actions = json::array();
        const json& context = params.at("context");
        if (!context.contains("diagnostics")) return actions;
        const LineIndex index(doc.text);
        std::optional<DefaultValues> defaults;
        for (const json& d : context.at("diagnostics")) {
            // Messages without an integer code or a range cannot be matched to a fix and are
            // skipped. A missing severity counts as an error, and only severity 1 does otherwise.
            if (!d.contains("code") || !d["code"].is_number_integer() || !d.contains("range")) continue;
            const json& r = d.at("range");
            Message m;
            m.number = d["code"].get<int>();
            m.error = !d.contains("severity") || d["severity"] == 1;
            m.text = d.value("message", "");
            m.begin = index.offset({r.at("start").at("line").get<int>(), r.at("start").at("character").get<int>()});
            m.end = index.offset({r.at("end").at("line").get<int>(), r.at("end").at("character").get<int>()});
            if (m.end < m.begin) std::swap(m.begin, m.end);
            // default.cfg is looked up at most once per request, and only when a message text
            // contains "not defined". All other messages get an empty DefaultValues.
            if (!defaults && m.text.find("not defined") != std::string::npos)
                defaults.emplace(find_default_configuration(doc.path));
            for (const QuickFix& f : quick_fixes(doc.text, m, defaults ? *defaults : DefaultValues())) {
                json edit = {{"range", range_of(index, f.edit.begin, f.edit.end)}, {"newText", f.edit.text}};
                json action = {{"title", f.title},
                               {"kind", "quickfix"},
                               {"diagnostics", json::array({d})},
                               {"edit", {{"changes", {{uri, json::array({edit})}}}}}};
                if (f.preferred) action["isPreferred"] = true;
                actions.push_back(std::move(action));
            }
        }
        return actions;
    }

    // From the value of a task's stack_size that names another task's entry
    // address (a shared stack) to that task's block.
    static json definition(const std::string& uri, const Document& doc, const json& params) {
        const LineIndex index(doc.text);
        const std::size_t at = index.offset(position_param(params));
        const Outline outline = make_outline(doc.text);
        const Block* b = outline.block_at(at);
        if (!b || b->kind != Kind::task) return nullptr;
        const WordRange w = word_at(doc.text, at);
        const std::string word = doc.text.substr(w.begin, w.end - w.begin);
        const Statement* stack = b->find("stack_size");
        // The word under the cursor must be non-empty, start at or after the start of the task's
        // stack_size value, and equal that value exactly.
        if (word.empty() || !stack || !stack->has_value || w.begin < stack->value_begin || stack->value != word)
            return nullptr;
        // The first other task whose entry_address value equals the word is the target, and its
        // whole block is the range; no match gives null.
        for (const Block& other : outline.blocks) {
            if (other.kind != Kind::task || &other == b) continue;
            if (const Statement* entry = other.find("entry_address"); entry && entry->value == word)
                return {{"uri", uri}, {"range", range_of(index, other.begin, other.end)}};
        }
        return nullptr;
    }
};

// With defer_ set, the uri is only queued. pending_ is filled with insert, so several edits before
// publish_pending give one notification. Otherwise the notification is appended to out at once.
void Server::diagnose(const std::string& uri, std::vector<std::string>& out) {
    if (defer_) {
        pending_.insert(uri);
        return;
    }
    out.push_back(dump(Impl::publish(uri, documents_.at(uri))));
}

// A uri closed since it was queued is skipped; didClose also removes it from pending_.
std::vector<std::string> Server::publish_pending() {
    std::vector<std::string> out;
    for (const std::string& uri : pending_)
        if (auto it = documents_.find(uri); it != documents_.end()) out.push_back(dump(Impl::publish(uri, it->second)));
    pending_.clear();
    return out;
}

std::vector<std::string> Server::handle(const std::string& body) {
    std::vector<std::string> out;
    // Stays null until a valid id is read, so parse errors and malformed messages are answered
    // with id null.
    json id = nullptr;
    const auto reply_error = [&](int code, const std::string& message) {
        out.push_back(dump({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}}));
    };
    bool request = false;
    try {
        json msg;
        // Only the library's parse errors are caught here. The depth-limit Failure goes to the
        // outer catch.
        try {
            msg = parse_body(body);
        } catch (const json::exception& e) {
            reply_error(parse_error, e.what());
            return out;
        }
        if (!msg.is_object() || !msg.contains("method") || !msg["method"].is_string()) {
            // A response to a request of ours (the server sends none) is ignored.
            if (msg.is_object() && (msg.contains("result") || msg.contains("error"))) return out;
            reply_error(invalid_request, "not a request or notification");
            return out;
        }
        // A message with an id is a request and gets exactly one reply. Without an id it is a
        // notification, answered only for parse errors and invalid_request failures.
        if (msg.contains("id")) {
            const json& given = msg["id"];
            if (!given.is_number_integer() && !given.is_string()) {
                reply_error(invalid_request, "the id must be a number or a string");
                return out;
            }
            id = given;
            request = true;
        }
        const std::string method = msg["method"].get<std::string>();
        // Taken from the message, not copied: a document's text may be megabytes.
        json params = msg.contains("params") ? std::move(msg["params"]) : json::object();
        const auto reply = [&](json result) {
            out.push_back(dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}));
        };

        // Handled before the initialization check, so exit is honoured in any state. It sets
        // exited_ and gets no reply.
        if (method == "exit") {
            exited_ = true;
            return out;
        }
        // Before initialize, requests get server_not_initialized and notifications are dropped.
        if (!initialized_ && method != "initialize") {
            if (request) reply_error(server_not_initialized, "the server is not initialized");
            return out;
        }
        // After shutdown, requests are refused, but notifications are still processed.
        if (shutdown_ && request) {
            reply_error(invalid_request, "the server has been shut down");
            return out;
        }
        try {
            // An initialize sent as a notification is ignored. A repeated initialize request is
            // answered again.
            if (method == "initialize") {
                if (!request) return out;
                initialized_ = true;
                reply(Impl::initialize());
            } else if (method == "shutdown") {
                shutdown_ = true;
                if (request) reply(nullptr);
            } else if (method == "textDocument/didOpen") {
                const json& td = params.at("textDocument");
                const std::string uri = td.at("uri").get<std::string>();
                // Opening a uri that is already open replaces its document. The text is moved out
                // of params rather than copied, and the version defaults to 0 when none is sent.
                Document& doc = documents_[uri];
                doc = Document{std::move(params["textDocument"].at("text").get_ref<std::string&>()), uri_path(uri),
                               td.contains("version") ? td["version"].get<long long>() : 0};
                diagnose(uri, out);
            } else if (method == "textDocument/didChange") {
                Document& doc = Impl::document(*this, params);
                Impl::change(doc, params.at("contentChanges"));
                // The version is updated only when the client sends one; otherwise the old number
                // is published with the new text.
                if (params["textDocument"].contains("version"))
                    doc.version = params["textDocument"]["version"].get<long long>();
                diagnose(params["textDocument"]["uri"].get<std::string>(), out);
            } else if (method == "textDocument/didSave") {
                Document& doc = Impl::document(*this, params);
                // The capabilities ask for saves without text, but a text the client sends anyway
                // replaces the stored one.
                if (params.contains("text")) doc.text = params["text"].get<std::string>();
                diagnose(params["textDocument"]["uri"].get<std::string>(), out);
            } else if (method == "textDocument/didClose") {
                const std::string uri = params.at("textDocument").at("uri").get<std::string>();
                documents_.erase(uri);
                pending_.erase(uri);
                // Clearing the client's messages is sent at once, whatever defer_ says, since the
                // uri was just removed from pending_.
                out.push_back(dump({{"jsonrpc", "2.0"},
                                    {"method", "textDocument/publishDiagnostics"},
                                    {"params", {{"uri", uri}, {"diagnostics", json::array()}}}}));
            } else if (method == "textDocument/completion") {
                reply(Impl::completion(Impl::document(*this, params), params));
            } else if (method == "textDocument/hover") {
                reply(Impl::hover(Impl::document(*this, params), params));
            } else if (method == "textDocument/documentSymbol") {
                const Document& doc = Impl::document(*this, params);
                const LineIndex index(doc.text);
                const Outline outline = make_outline(doc.text);
                // The id is serialized with dump, as reply would, because this answer is assembled
                // as text around the outline.
                const std::string head = "{\"jsonrpc\":\"2.0\",\"id\":" + dump(id) + ",\"result\":";
                // In this branch the answer goes straight to direct_out_, framed with its own
                // header, and nothing is added to out for this request.
                if (direct_out_ && doc.text.size() > direct_answer_size) {
                    // Written as it is made: the answer for a large document is
                    // many times its size. Its length is counted first.
                    ByteCount count;
                    Impl::symbols_text(outline, index, count);
                    FileText file(direct_out_);
                    // The length counts head, the outline and the closing brace: a head of 30
                    // bytes and an outline of 100 give 131.
                    file += "Content-Length: " + std::to_string(head.size() + count.size + 1) + "\r\n\r\n";
                    file += head;
                    Impl::symbols_text(outline, index, file);
                    file += '}';
                    // Moves the buffer into the FILE before fflush pushes it to the stream. The
                    // destructor's later flush then finds an empty buffer.
                    file.flush();
                    std::fflush(direct_out_);
                } else {
                    std::string reply_text;
                    // Reserving about twelve bytes of answer per byte of text avoids repeated
                    // growth of a large string.
                    reply_text.reserve(head.size() + doc.text.size() * 12);  // about what an outline takes
                    reply_text += head;
                    Impl::symbols_text(outline, index, reply_text);
                    reply_text += '}';
                    out.push_back(std::move(reply_text));
                }
            } else if (method == "textDocument/formatting") {
                reply(Impl::formatting(Impl::document(*this, params)));
            } else if (method == "textDocument/codeAction") {
                reply(Impl::code_actions(params.at("textDocument").at("uri").get<std::string>(),
                                         Impl::document(*this, params), params));
            } else if (method == "textDocument/definition") {
                reply(Impl::definition(params.at("textDocument").at("uri").get<std::string>(),
                                       Impl::document(*this, params), params));
            } else if (request) {
                // Unknown requests get method_not_found; unknown notifications fall through with
                // no answer.
                reply_error(method_not_found, "unknown method " + method);
            }
            // Other notifications ($/cancelRequest, initialized, ...) need nothing.
        } catch (const json::exception& e) {
            // Missing or mistyped parameters raise json exceptions, which become invalid_params
            // for requests and are silently dropped for notifications.
            if (request) reply_error(invalid_params, e.what());
        }
    } catch (const Failure& f) {
        // Failure is answered for requests, and also for notifications when its code is
        // invalid_request. For example, a didChange for an unknown uri throws invalid_params and
        // gets no reply.
        if (request || f.code == invalid_request) reply_error(f.code, f.message);
    } catch (const std::exception& e) {
        // Any other standard exception becomes internal_error, for requests only.
        if (request) reply_error(internal_error, e.what());
    }
    return out;
}

}  // namespace ruz::lsp

#endif  // RUZ950_HAVE_JSON
