// Starts `ruz950 --lsp` for ruz950 configuration files: the program's own
// messages as you type, completion, hover, the outline and go to definition.
// The program is found on PATH, or at the setting "ruz950.serverPath"; a
// change of the setting restarts the server with the new program.
'use strict';
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function serverCommand() {
    return vscode.workspace.getConfiguration('ruz950').get('serverPath') || 'ruz950';
}

function startClient() {
    client = new LanguageClient('ruz950', 'ruz950 language server',
        { command: serverCommand(), args: ['--lsp'] },
        { documentSelector: [{ scheme: 'file', language: 'ruz950' }, { scheme: 'untitled', language: 'ruz950' }] });
    client.start();
}

async function stopClient() {
    const running = client;
    client = undefined;
    if (running) await running.stop();
}

function activate(context) {
    startClient();
    context.subscriptions.push(vscode.workspace.onDidChangeConfiguration(async (event) => {
        if (!event.affectsConfiguration('ruz950.serverPath')) return;
        await stopClient();
        startClient();
    }));
    context.subscriptions.push({ dispose: () => { stopClient(); } });
}

function deactivate() {
    return stopClient();
}

module.exports = { activate, deactivate };
