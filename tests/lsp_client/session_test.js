// A whole session with `ruz950 --lsp` through the protocol client library of
// VS Code (vscode-languageserver-protocol over vscode-jsonrpc): initialize,
// open, change, completion, hover, symbols, definition, shutdown, exit.
// Arguments: the program, the library directory (its default.cfg), a scratch
// directory for the document.
'use strict';
const assert = require('assert');
const cp = require('child_process');
const fs = require('fs');
const path = require('path');
const url = require('url');
const lsp = require('vscode-languageserver-protocol/node');

const [program, library, scratch] = process.argv.slice(2);

async function main() {
    fs.copyFileSync(path.join(library, 'default.cfg'), path.join(scratch, 'default.cfg'));
    const file = path.join(scratch, 'app.cfg');
    const uri = url.pathToFileURL(file).href;
    // The file on disk differs from the text sent: the unsaved text counts.
    fs.writeFileSync(file, 'system { priority = 16; };\n');

    const child = cp.spawn(program, ['--lsp'], { stdio: ['pipe', 'pipe', 'inherit'], cwd: '/' });
    const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
    const connection = lsp.createProtocolConnection(
        new lsp.StreamMessageReader(child.stdout), new lsp.StreamMessageWriter(child.stdin));
    const published = [];
    let notify = () => {};
    connection.onNotification(lsp.PublishDiagnosticsNotification.type, (params) => {
        published.push(params);
        notify();
    });
    connection.listen();
    const nextDiagnostics = (count) => new Promise((resolve) => {
        notify = () => { if (published.length >= count) resolve(published[count - 1]); };
        notify();
    });

    const init = await connection.sendRequest(lsp.InitializeRequest.type, {
        processId: process.pid, rootUri: url.pathToFileURL(scratch).href, capabilities: {},
    });
    assert.strictEqual(init.capabilities.textDocumentSync.change, lsp.TextDocumentSyncKind.Full);
    assert.strictEqual(init.capabilities.hoverProvider, true);
    await connection.sendNotification(lsp.InitializedNotification.type, {});

    // Line 3 refers to a task that does not exist: error 141 after the checks,
    // placed on the block "task[2]".
    const text = [
        'task[1] {',                    // 0
        '    entry_address = t1();',    // 1
        '    name = ID_one;',           // 2
        '};',                           // 3
        'task[2] {',                    // 4
        '    entry_address = t2();',    // 5
        '    name = ID_two;',           // 6
        '    stack_size = t1();',       // 7
        '    initial_start = ',         // 8
        '};',                           // 9
    ].join('\n') + '\n';
    await connection.sendNotification(lsp.DidOpenTextDocumentNotification.type, {
        textDocument: { uri, languageId: 'ruz950', version: 1, text },
    });
    let diags = await nextDiagnostics(1);
    assert.strictEqual(diags.uri, uri);
    // "initial_start = };" is a syntax error at "}" on line 9.
    const syntax = diags.diagnostics.find((d) => d.code === 138);
    assert.ok(syntax, JSON.stringify(diags));
    assert.deepStrictEqual(syntax.range, { start: { line: 9, character: 0 }, end: { line: 9, character: 1 } });
    assert.strictEqual(syntax.severity, lsp.DiagnosticSeverity.Error);
    assert.strictEqual(syntax.message, 'syntax error');

    // The change completes the statement: no syntax error any more; a
    // priority above system.priority (16 in default.cfg) is error 165.
    const changed = text.replace('initial_start = \n', 'initial_start = ON;\n    priority = 20;\n');
    await connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
        textDocument: { uri, version: 2 }, contentChanges: [{ text: changed }],
    });
    diags = await nextDiagnostics(2);
    assert.strictEqual(diags.version, 2);
    assert.ok(!diags.diagnostics.some((d) => d.code === 138), JSON.stringify(diags));
    const priority = diags.diagnostics.find((d) => d.code === 165);
    assert.ok(priority, JSON.stringify(diags));
    assert.strictEqual(priority.message, "too big task[2]'s priority --> <20>");
    assert.strictEqual(priority.range.start.line, 9);

    const completion = await connection.sendRequest(lsp.CompletionRequest.type, {
        textDocument: { uri }, position: { line: 8, character: 20 },
    });
    assert.deepStrictEqual(completion.items.map((i) => i.label), ['ON', 'OFF', 'on', 'off']);

    const hover = await connection.sendRequest(lsp.HoverRequest.type, {
        textDocument: { uri }, position: { line: 7, character: 6 },
    });
    // The least stack the checks let pass: 6 bytes + 24 for the eight
    // registers of default.cfg's context.
    assert.match(hover.contents.value,
        /^\*\*task\.stack_size\*\*: a number, 30 to 16777215 bytes; or the `entry_address` of another task/);
    assert.match(hover.contents.value, /default\.cfg: 100H\. Left out: a warning\./);

    const symbols = await connection.sendRequest(lsp.DocumentSymbolRequest.type, { textDocument: { uri } });
    assert.deepStrictEqual(symbols.map((s) => [s.name, s.detail]), [['task[1]', 'ID_one'], ['task[2]', 'ID_two']]);

    const definition = await connection.sendRequest(lsp.DefinitionRequest.type, {
        textDocument: { uri }, position: { line: 7, character: 19 },
    });
    assert.deepStrictEqual(definition, {
        uri, range: { start: { line: 0, character: 0 }, end: { line: 3, character: 2 } },
    });

    await assert.rejects(connection.sendRequest('ruz950/unknown', {}), (e) => e.code === -32601);

    await connection.sendRequest(lsp.ShutdownRequest.type);
    await connection.sendNotification(lsp.ExitNotification.type);
    assert.strictEqual(await exited, 0);
    connection.dispose();
    console.log('session ok');
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
