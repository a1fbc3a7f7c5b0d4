#!/usr/bin/env python3
"""Time of the language server's diagnostics of one document: `ruz950 --lsp`
gets tests/golden/input/largest.cfg opened, then changed N times (the text
each time whole, as an editor sends it); each change is timed from the
notification's sending to its publishDiagnostics arriving, and the server's
CPU time (user and system, from its resource usage) is divided among the
documents: on a shared machine the CPU time is the figure to trust.
Usage: bench/lsp_diagnostics.py RUZ950 [N]   (LIB950 = the repository's lib950)"""
import json, os, statistics, subprocess, sys, time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program, n = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 50
path = os.path.join(root, 'tests', 'golden', 'input', 'largest.cfg')
text = open(path, encoding='latin-1').read()
uri = 'file://' + path
env = dict(os.environ, LIB950=os.path.join(root, 'lib950'))
server = subprocess.Popen([program, '--lsp'], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)

def send(message):
    body = json.dumps(message).encode()
    server.stdin.write(b'Content-Length: %d\r\n\r\n' % len(body) + body)
    server.stdin.flush()

def receive():
    length = None
    while True:
        line = server.stdout.readline().strip()
        if not line:
            break
        if line.lower().startswith(b'content-length:'):
            length = int(line.split(b':')[1])
    return json.loads(server.stdout.read(length))

send({'jsonrpc': '2.0', 'id': 1, 'method': 'initialize', 'params': {'capabilities': {}}})
receive()
send({'jsonrpc': '2.0', 'method': 'textDocument/didOpen',
      'params': {'textDocument': {'uri': uri, 'languageId': 'ruz950', 'version': 1, 'text': text}}})
first = receive()
times = []
for version in range(2, n + 2):
    start = time.perf_counter()
    send({'jsonrpc': '2.0', 'method': 'textDocument/didChange',
          'params': {'textDocument': {'uri': uri, 'version': version}, 'contentChanges': [{'text': text}]}})
    reply = receive()
    times.append(time.perf_counter() - start)
    assert reply['params']['version'] == version
send({'jsonrpc': '2.0', 'id': 2, 'method': 'shutdown'})
receive()
send({'jsonrpc': '2.0', 'method': 'exit'})
_, status, usage = os.wait4(server.pid, 0)
ms = sorted(t * 1000 for t in times)
cpu = (usage.ru_utime + usage.ru_stime) * 1000 / (n + 1)
print('largest.cfg (%d bytes, %d diagnostics): %d changes, wall median %.2f ms, mean %.2f ms, max %.2f ms; '
      'server CPU per document %.2f ms' % (len(text), len(first['params']['diagnostics']), n,
                                           statistics.median(ms), statistics.mean(ms), ms[-1], cpu))
