// The protocol's messages: JSON-RPC 2.0 requests and notifications of the
// Language Server Protocol, answered from the documents the client opened.
#pragma once
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ruz::lsp {

// Error codes of JSON-RPC and the protocol.
enum ErrorCode : int {
    parse_error = -32700,
    invalid_request = -32600,
    method_not_found = -32601,
    invalid_params = -32602,
    internal_error = -32603,
    server_not_initialized = -32002,
};

class Server {
public:
    // Handles one message body; the message bodies to send, in order.
    std::vector<std::string> handle(const std::string& body);
    // The client sent "exit"; the process's status is then exit_status().
    bool exited() const { return exited_; }
    int exit_status() const { return shutdown_ ? 0 : 1; }

    // With deferred diagnostics, a document opened, changed or saved is only
    // marked; publish_pending() then checks each marked document once, in
    // its latest text. The caller asks for them when no message waits, so
    // that a run of quick edits is checked once, not once an edit.
    void defer_diagnostics(bool defer) { defer_ = defer; }
    std::vector<std::string> publish_pending();
    // Large answers (the outline) written framed straight to `file` as they
    // are made, in place of being returned by handle().
    void write_large_answers_to(std::FILE* file) { direct_out_ = file; }

    struct Document {
        std::string text;
        std::string path;  // "" for a URI that is no file
        long long version = 0;
    };

private:
    struct Impl;
    void diagnose(const std::string& uri, std::vector<std::string>& out);
    std::map<std::string, Document> documents_;
    std::set<std::string> pending_;
    bool defer_ = false;
    std::FILE* direct_out_ = nullptr;
    bool initialized_ = false, shutdown_ = false, exited_ = false;
};

}  // namespace ruz::lsp
