#!/usr/bin/env python3
"""The language server driven byte by byte, as a table of cases.

Usage: lsp_raw_test.py RUZ950 SOURCE_DIR

Each case is a run of the server with its input left open (as an editor
leaves it): what a broken message does to the messages after it, and what
the server makes of URIs that name no plain file on this machine.
"""
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

ruz950, source_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
failures = []


def frame(obj):
    body = json.dumps(obj).encode() if not isinstance(obj, bytes) else obj
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def request(id, method, params=None):
    return frame({"jsonrpc": "2.0", "id": id, "method": method, "params": params or {}})


def notify(method, params=None):
    return frame({"jsonrpc": "2.0", "method": method, "params": params or {}})


class Server:
    def __init__(self, env=None, cwd=None):
        self.proc = subprocess.Popen([ruz950, "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=env, cwd=cwd)
        self.messages = []
        self.lock = threading.Condition()
        self.stderr = b""
        self.threads = [threading.Thread(target=self._read, daemon=True),
                        threading.Thread(target=self._read_stderr, daemon=True)]
        for t in self.threads:
            t.start()

    def _read_stderr(self):
        self.stderr = self.proc.stderr.read()

    def _read(self):
        out = self.proc.stdout
        while True:
            length = None
            while True:
                line = out.readline()
                if not line:
                    return
                line = line.strip()
                if not line:
                    break
                name, _, value = line.partition(b":")
                if name.lower() == b"content-length":
                    length = int(value)
            body = out.read(length)
            with self.lock:
                self.messages.append(json.loads(body))
                self.lock.notify_all()

    def send(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def wait_for(self, test, timeout=20):
        end = time.time() + timeout
        with self.lock:
            while True:
                found = [m for m in self.messages if test(m)]
                if found:
                    return found[-1]
                left = end - time.time()
                if left <= 0:
                    return None
                self.lock.wait(left)

    def wait_exit(self, timeout=20):
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None
        for t in self.threads:  # what it wrote before it ended, all read
            t.join(timeout)
        return status

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()


def check(name, ok, detail=""):
    if not ok:
        failures.append(name + (": " + detail if detail else ""))
        print("FAIL", name, detail)
    else:
        print("ok  ", name)


env = dict(os.environ, LIB950=os.path.join(source_dir, "lib950"))
INIT = request(0, "initialize", {"processId": None, "rootUri": None, "capabilities": {}})
DOC = "file:///nowhere/x.cfg"
OPEN = notify("textDocument/didOpen", {"textDocument": {"uri": DOC, "languageId": "ruz950", "version": 1,
                                                         "text": "system {\n  priority = 8;\n};\n"}})

# A broken message, then 20 requests, "shutdown" and "exit": every request is
# answered and the server ends with status 0, its input still open.
huge = b'"' + b"x" * (64 << 20) + b'"'
broken = [
    ("no Content-Length", b"Content-Type: application/vscode-jsonrpc\r\n\r\n" + json.dumps(
        {"jsonrpc": "2.0", "id": 99, "method": "shutdown"}).encode()),
    ("Content-Length 10^12", b"Content-Length: 1000000000000\r\n\r\n{\"jsonrpc\":\"2.0\",\"id\":98,\"method\":\"x\"}"),
    ("a body over the 64 MB limit", b"Content-Length: %d\r\n\r\n" % len(huge) + huge),
    ("a length shorter than the body", b"Content-Length: 2\r\n\r\n{}}}}garbage"),
    ("a header line of bytes that is no header", b"\x00\x01garbage\r\n\r\n"),
]
for name, bad in broken:
    server = Server(env)
    try:
        data = INIT + OPEN + bad
        data += b"".join(request(i, "textDocument/documentSymbol", {"textDocument": {"uri": DOC}})
                         for i in range(1, 21))
        data += request(21, "shutdown") + notify("exit")
        server.send(data)
        status = server.wait_exit()
        answered = {m.get("id") for m in server.messages if "result" in m}
        check(name + ": every request answered", answered >= set(range(0, 22)),
              "unanswered %s" % sorted(set(range(0, 22)) - answered))
        check(name + ": exit honoured with status 0", status == 0, "status %r" % status)
        check(name + ": the skipped message named on standard error",
              b"Content-Length" in server.stderr or status is None, server.stderr.decode(errors="replace"))
    finally:
        server.close()

# Edits that arrive together are checked once, in the last text: 100
# changes written at once give one publication, for the last version.
server = Server(env)
try:
    server.send(INIT)
    server.wait_for(lambda m: m.get("id") == 0)
    server.send(OPEN)
    server.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics")
    data = b""
    for version in range(2, 102):
        data += notify("textDocument/didChange", {"textDocument": {"uri": DOC, "version": version}, "contentChanges": [
            {"range": {"start": {"line": 1, "character": 13}, "end": {"line": 1, "character": 14}},
             "text": str(version % 10)}]})
    server.send(data)
    last = server.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                           and m["params"].get("version") == 101)
    time.sleep(0.5)
    publishes = [m for m in server.messages if m.get("method") == "textDocument/publishDiagnostics"]
    check("quick edits: the last version published", last is not None)
    check("quick edits: checked once, not once an edit", len(publishes) <= 3, "%d publications" % len(publishes))
    server.send(request(1, "shutdown") + notify("exit"))
    check("quick edits: session ends", server.wait_exit() == 0)
finally:
    server.close()

# Formatting and quick fixes through the protocol, as a table: the text
# opened, the request, and what its result must be.
def rng(l1, c1, l2, c2):
    return {"start": {"line": l1, "character": c1}, "end": {"line": l2, "character": c2}}


def fix_edit(result):
    if not result:
        return None
    change = result[0]["edit"]["changes"][DOC][0]
    return result[0]["title"], change["range"], change["newText"]


requests = [
    ("formatting: one edit of the whole document", "clock{IPL=3; // three\n};", "textDocument/formatting",
     {"options": {"tabSize": 4, "insertSpaces": True}},
     lambda r: r == [{"range": rng(0, 0, 1, 2), "newText": "clock {\n    IPL = 3; // three\n};\n"}]),
    ("formatting: nothing to change", "clock {\n    IPL = 3;\n};\n", "textDocument/formatting", {"options": {}},
     lambda r: r == []),
    ("formatting: a syntax error gives null", "clock {\n    IPL = 3\n};\n", "textDocument/formatting",
     {"options": {}}, lambda r: r is None),
    ("code action: a missing ;", "clock {\n  IPL = 3\n};\n", "textDocument/codeAction",
     {"range": rng(2, 0, 2, 1), "context": {"diagnostics": [
         {"range": rng(2, 0, 2, 1), "severity": 1, "code": 138, "source": "ruz950", "message": "syntax error"}]}},
     lambda r: fix_edit(r) == ("Add the missing ';'", rng(1, 9, 1, 9), ";")),
    ("code action: a misspelt field", "clock {\n  IPLL = 3;\n};\n", "textDocument/codeAction",
     {"range": rng(1, 2, 1, 6), "context": {"diagnostics": [
         {"range": rng(1, 2, 1, 6), "severity": 1, "code": 141, "source": "ruz950",
          "message": "unknown token --> <IPLL>"}]}},
     lambda r: fix_edit(r) == ("Replace 'IPLL' with 'IPL'", rng(1, 2, 1, 6), "IPL")),
    ("code action: no diagnostics, no actions", "clock {\n  IPL = 3;\n};\n", "textDocument/codeAction",
     {"range": rng(0, 0, 0, 0), "context": {"diagnostics": []}}, lambda r: r == []),
]
server = Server(env)
try:
    server.send(INIT)
    caps = server.wait_for(lambda m: m.get("id") == 0)["result"]["capabilities"]
    check("formatting advertised", caps.get("documentFormattingProvider") is True, json.dumps(caps))
    check("code actions advertised", isinstance(caps.get("codeActionProvider"), dict), json.dumps(caps))
    for i, (name, text, method, params, ok) in enumerate(requests, start=1):
        server.send(notify("textDocument/didOpen", {"textDocument": {
            "uri": DOC, "languageId": "ruz950", "version": i, "text": text}}))
        server.send(request(100 + i, method, dict(params, textDocument={"uri": DOC})))
        got = server.wait_for(lambda m, i=i: m.get("id") == 100 + i)
        check(name, got is not None and "result" in got and ok(got["result"]), json.dumps(got))
    server.send(request(1, "shutdown") + notify("exit"))
    check("formatting session ends", server.wait_exit() == 0)
finally:
    server.close()

# URIs that give no path on this machine: such a document is read as an
# unsaved one, with the library's default.cfg only, and nothing next to a
# path the URI might seem to name is read.
with tempfile.TemporaryDirectory() as work:
    # A default.cfg that a wrongly decoded URI would find: its first word
    # comes back as an error message.
    trap_dir = os.path.join(work, "trap")
    os.makedirs(os.path.join(trap_dir, "sub"))
    for d in (trap_dir, os.path.join(trap_dir, "sub")):
        with open(os.path.join(d, "default.cfg"), "w") as f:
            f.write("TRAPWORD\n")
    with open(os.path.join(work, "secret"), "w") as f:
        f.write("SECRETWORD\n")
    uris = [
        ("an encoded NUL", "file://" + work + "/secret%00/x.cfg"),
        ("an encoded separator", "file://" + trap_dir + "%2Fsub%2Fx.cfg"),
        ("an encoded backslash", "file://" + trap_dir + "%5Csub%5Cx.cfg"),
        ("a host other than localhost", "file://otherhost" + trap_dir + "/x.cfg"),
        ("a scheme other than file", "untitled:" + trap_dir + "/x.cfg"),
        ("an unsaved buffer", "untitled:Untitled-1"),
    ]
    # The server's own directory holds a trap too: a document without a path
    # must not take default.cfg from there.
    server = Server(env, cwd=trap_dir)
    try:
        server.send(INIT)
        for i, (name, uri) in enumerate(uris):
            server.send(notify("textDocument/didOpen", {"textDocument": {
                "uri": uri, "languageId": "ruz950", "version": 1, "text": "system {\n  priority = 8;\n};\n"}}))
            got = server.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                                  and m["params"]["uri"] == uri)
            text = json.dumps(got)
            check("URI with " + name + ": diagnosed", got is not None)
            check("URI with " + name + ": no file read through it",
                  got is not None and "TRAPWORD" not in text and "SECRETWORD" not in text, text)
        # The same text as a document in the trap directory does meet its
        # default.cfg: the trap would have shown.
        uri = "file://" + trap_dir + "/x.cfg"
        server.send(notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "ruz950", "version": 1, "text": "system {\n  priority = 8;\n};\n"}}))
        got = server.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                              and m["params"]["uri"] == uri)
        check("a plain file URI reads the default.cfg beside it", "TRAPWORD" in json.dumps(got), json.dumps(got))
        uri = "file://localhost" + trap_dir + "/y.cfg"
        server.send(notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "ruz950", "version": 1, "text": "system {\n  priority = 8;\n};\n"}}))
        got = server.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                              and m["params"]["uri"] == uri)
        check("file://localhost/ names a local file", "TRAPWORD" in json.dumps(got), json.dumps(got))
        server.send(request(1, "shutdown") + notify("exit"))
        check("URI session ends", server.wait_exit() == 0)
    finally:
        server.close()

if failures:
    print("%d failed" % len(failures))
    sys.exit(1)
