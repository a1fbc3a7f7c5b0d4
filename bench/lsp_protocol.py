#!/usr/bin/env python3
"""The language server as an editor meets it, timed from a client process.

    python3 bench/lsp_protocol.py RUZ950

Figures (each the median of 20 unless said otherwise, wall clock from the
request's sending to its answer arriving):
  - documentSymbol of tests/golden/input/largest.cfg, until the whole
    answer has arrived (its parsing, the client's own work, not counted);
  - edit to diagnostics of the same file: one character changed with an
    incremental change, until its publishDiagnostics arrives;
  - a 5 MB document (largest.cfg's blocks repeated): open to diagnostics,
    and documentSymbol, once each; the server's peak resident memory;
  - 10,000 quick edits sent at once: publishes received and the time until
    the one for the last edit.
The server's CPU time (user and system, /proc) is given beside the first two,
the quick edits and the 5 MB document's documentSymbol:
on a loaded machine the wall clock includes waiting for a core.
Targets: 20 ms for the first two, 1 s and 100 MB for the 5 MB document.
LIB950 is set to the repository's lib950."""
import json, os, statistics, subprocess, sys, time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program = sys.argv[1]
path = os.path.join(root, 'tests', 'golden', 'input', 'largest.cfg')
text = open(path, encoding='latin-1').read()
uri = 'file://' + path
env = dict(os.environ, LIB950=os.path.join(root, 'lib950'))


class Server:
    def __init__(self):
        self.proc = subprocess.Popen([program, '--lsp'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
        self.id = 0

    def send(self, message):
        body = json.dumps(message).encode()
        self.proc.stdin.write(b'Content-Length: %d\r\n\r\n' % len(body) + body)
        self.proc.stdin.flush()

    def receive(self):
        return json.loads(self.receive_raw())

    # A message's body as it arrived, not yet parsed: the time a client
    # takes to parse it is its own.
    def receive_raw(self):
        length = None
        while True:
            line = self.proc.stdout.readline().strip()
            if not line:
                break
            if line.lower().startswith(b'content-length:'):
                length = int(line.split(b':')[1])
        return self.proc.stdout.read(length)

    def request(self, method, params):
        self.id += 1
        self.send({'jsonrpc': '2.0', 'id': self.id, 'method': method, 'params': params})
        while True:
            m = self.receive()
            if m.get('id') == self.id:
                return m

    def publish(self):
        while True:
            m = self.receive()
            if m.get('method') == 'textDocument/publishDiagnostics':
                return m

    def open(self, uri, text):
        self.send({'jsonrpc': '2.0', 'method': 'textDocument/didOpen',
                   'params': {'textDocument': {'uri': uri, 'languageId': 'ruz950', 'version': 1, 'text': text}}})

    def finish(self):
        self.request('shutdown', None)
        self.send({'jsonrpc': '2.0', 'method': 'exit'})
        _, status, usage = os.wait4(self.proc.pid, 0)
        return usage


def cpu_seconds(pid):
    """The process's user and system time so far (Linux)."""
    fields = open('/proc/%d/stat' % pid).read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def ms(seconds):
    return seconds * 1000


server = Server()
server.request('initialize', {'capabilities': {}})
server.open(uri, text)
server.publish()

symbols = []
cpu_before = cpu_seconds(server.proc.pid)
for _ in range(20):
    server.id += 1
    start = time.perf_counter()
    server.send({'jsonrpc': '2.0', 'id': server.id, 'method': 'textDocument/documentSymbol',
                 'params': {'textDocument': {'uri': uri}}})
    raw = server.receive_raw()
    symbols.append(time.perf_counter() - start)
    reply = json.loads(raw)
    assert reply['id'] == server.id and len(reply['result']) > 100

symbols_cpu = (cpu_seconds(server.proc.pid) - cpu_before) / 20

# One character of the first line's value changed back and forth: "400H" to "401H".
line0 = text.split('\n')[1]
column = line0.index('400H') + 2
edits = []
cpu_before = cpu_seconds(server.proc.pid)
for version in range(2, 22):
    change = {'range': {'start': {'line': 1, 'character': column}, 'end': {'line': 1, 'character': column + 1}},
              'text': '1' if version % 2 == 0 else '0'}
    start = time.perf_counter()
    server.send({'jsonrpc': '2.0', 'method': 'textDocument/didChange',
                 'params': {'textDocument': {'uri': uri, 'version': version}, 'contentChanges': [change]}})
    m = server.publish()
    edits.append(time.perf_counter() - start)
    assert m['params']['version'] == version

edits_cpu = (cpu_seconds(server.proc.pid) - cpu_before) / 20

# 10,000 quick edits at once.
burst = 10000
burst_cpu_before = cpu_seconds(server.proc.pid)
start = time.perf_counter()
data = b''
for version in range(22, 22 + burst):
    change = {'range': {'start': {'line': 1, 'character': column}, 'end': {'line': 1, 'character': column + 1}},
              'text': '1' if version % 2 == 0 else '0'}
    body = json.dumps({'jsonrpc': '2.0', 'method': 'textDocument/didChange',
                       'params': {'textDocument': {'uri': uri, 'version': version},
                                  'contentChanges': [change]}}).encode()
    data += b'Content-Length: %d\r\n\r\n' % len(body) + body
server.proc.stdin.write(data)
server.proc.stdin.flush()
publishes = 0
while True:
    m = server.publish()
    publishes += 1
    if m['params']['version'] == 21 + burst:
        break
burst_time = time.perf_counter() - start
burst_cpu = cpu_seconds(server.proc.pid) - burst_cpu_before
server.finish()

# The 5 MB document: a fresh server, so that its peak memory is this document's.
body = text[text.index('task[1]'):]
big = text[:text.index('task[1]')]
while len(big) < 5 << 20:
    big += body
big_uri = 'file://' + os.path.join(root, 'tests', 'golden', 'input', 'five-megabytes.cfg')
server = Server()
server.request('initialize', {'capabilities': {}})
start = time.perf_counter()
server.open(big_uri, big)
server.publish()
big_open = time.perf_counter() - start
server.id += 1
big_cpu_before = cpu_seconds(server.proc.pid)
start = time.perf_counter()
server.send({'jsonrpc': '2.0', 'id': server.id, 'method': 'textDocument/documentSymbol',
             'params': {'textDocument': {'uri': big_uri}}})
raw = server.receive_raw()
big_symbols = time.perf_counter() - start
big_symbols_cpu = cpu_seconds(server.proc.pid) - big_cpu_before
big_answer = len(raw)
usage = server.finish()

print('largest.cfg: %d bytes, %d lines' % (len(text), text.count('\n')))
print('documentSymbol, median of 20: %.2f ms (max %.2f); server CPU time %.1f ms each'
      % (ms(statistics.median(symbols)), ms(max(symbols)), ms(symbols_cpu)))
print('edit to diagnostics, median of 20: %.2f ms (max %.2f); server CPU time %.1f ms each'
      % (ms(statistics.median(edits)), ms(max(edits)), ms(edits_cpu)))
print('%d quick edits: %d publishes, %.0f ms to the last; server CPU time %.0f ms'
      % (burst, publishes, ms(burst_time), ms(burst_cpu)))
print('%d-byte document: open to diagnostics %.0f ms, documentSymbol %.0f ms (server CPU time %.0f ms; '
      '%d-byte answer), server peak memory %.1f MB'
      % (len(big), ms(big_open), ms(big_symbols), ms(big_symbols_cpu), big_answer, usage.ru_maxrss / 1024))
