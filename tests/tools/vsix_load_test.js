// Loads the extension.js of an unpacked .vsix as VS Code would, with a
// stand-in for the editor's `vscode` module, and records the language server
// its client starts: the program and arguments it spawns, first from the
// setting ruz950.serverPath and then, after the setting changes, from the new
// value. The client library must be inside extension.js: nothing else is
// there to load it from.
// Usage: node vsix_load_test.js <unpacked extension dir> <stand-in server program>
'use strict';
const path = require('path');
const Module = require('module');
const child_process = require('child_process');

const [dir, server] = process.argv.slice(2);
const spawned = [];
const realSpawn = child_process.spawn;
child_process.spawn = function (command, args, options) {
    spawned.push({ command, args: Array.from(args || []) });
    return realSpawn.call(this, command, args, options);
};

// The editor's API as far as this test needs it; anything else is a
// permissive stand-in that can be called, constructed and read further.
function standIn(name) {
    const fn = function () {};
    return new Proxy(fn, {
        get(target, key) {
            if (key === 'then') return undefined;  // not a promise
            if (key === Symbol.toPrimitive) return () => name;
            if (key === 'dispose') return () => {};
            if (!(key in target)) target[key] = standIn(name + '.' + String(key));
            return target[key];
        },
        apply() { return standIn(name + '()'); },
        construct() { return standIn('new ' + name); },
    });
}
let serverPath = server;
const configurationListeners = [];
const event = () => ({ dispose() {} });
const vscode = standIn('vscode');
Object.assign(vscode, {
    version: '1.60.0',
    workspace: Object.assign(standIn('workspace'), {
        getConfiguration: (section) => ({
            get: (key, fallback) => (section === 'ruz950' && key === 'serverPath') ? serverPath : fallback,
            has: () => false,
            inspect: () => undefined,
        }),
        onDidChangeConfiguration: (listener) => { configurationListeners.push(listener); return { dispose() {} }; },
        textDocuments: [],
        workspaceFolders: undefined,
        onDidOpenTextDocument: event, onDidChangeTextDocument: event, onDidCloseTextDocument: event,
        onDidSaveTextDocument: event, onWillSaveTextDocument: event, onDidChangeWorkspaceFolders: event,
    }),
    window: Object.assign(standIn('window'), {
        createOutputChannel: () => ({ append() {}, appendLine() {}, show() {}, clear() {}, dispose() {} }),
        showErrorMessage: async () => undefined,
        showInformationMessage: async () => undefined,
        showWarningMessage: async () => undefined,
        visibleTextEditors: [],
        onDidChangeVisibleTextEditors: event,
    }),
});
const resolve = Module._resolveFilename;
Module._resolveFilename = function (request, ...rest) {
    if (request === 'vscode') return 'vscode';
    return resolve.call(this, request, ...rest);
};
require.cache.vscode = { id: 'vscode', filename: 'vscode', loaded: true, exports: vscode };

const failures = [];
// Stopping the first client races its last write with the end of the
// server's input inside the client library; that is no failure of the
// extension's.
process.on('unhandledRejection', (error) => {
    if (error && error.code === 'ERR_STREAM_WRITE_AFTER_END') return;
    failures.push('unhandled: ' + (error && error.stack || error));
});
const manifest = require(path.join(dir, 'package.json'));
const setting = manifest.contributes && manifest.contributes.configuration &&
    manifest.contributes.configuration.properties && manifest.contributes.configuration.properties['ruz950.serverPath'];
if (!setting || setting.type !== 'string') failures.push('ruz950.serverPath is not declared as a string setting');

const extension = require(path.join(dir, manifest.main));
const context = { subscriptions: [], extensionPath: dir, asAbsolutePath: (p) => path.join(dir, p) };

function waitFor(test, what) {
    const end = Date.now() + 10000;
    return new Promise((resolve) => {
        const poll = () => {
            if (test()) return resolve(true);
            if (Date.now() > end) { failures.push('timed out waiting for ' + what); return resolve(false); }
            setTimeout(poll, 20);
        };
        poll();
    });
}

(async () => {
    extension.activate(context);
    await waitFor(() => spawned.length >= 1, 'the server to be started');
    if (spawned[0] && (spawned[0].command !== server || spawned[0].args.join(' ') !== '--lsp'))
        failures.push('started ' + JSON.stringify(spawned[0]) + ', expected ' + server + ' --lsp');
    // The setting changes: the server is started again from the new program.
    serverPath = server + '-changed';
    for (const listener of configurationListeners)
        listener({ affectsConfiguration: (section) => section === 'ruz950.serverPath' || section === 'ruz950' });
    await waitFor(() => spawned.length >= 2, 'the server to be restarted after the setting changed');
    if (spawned[1] && spawned[1].command !== serverPath)
        failures.push('after the change started ' + JSON.stringify(spawned[1]) + ', expected ' + serverPath);
    if (failures.length) console.log(failures.join('\n'));
    else console.log('started: ' + spawned.map((s) => s.command + ' ' + s.args.join(' ')).join('; '));
    process.exit(failures.length ? 1 : 0);
})();
