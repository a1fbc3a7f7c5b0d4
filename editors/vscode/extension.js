// Starts `ruz950 --lsp` for ruz950 configuration files: the program's own
// messages as you type, completion, hover, the outline and go to definition.
// The program is found on PATH, or at the setting "ruz950.serverPath".
'use strict';
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
    const command = vscode.workspace.getConfiguration('ruz950').get('serverPath') || 'ruz950';
    client = new LanguageClient('ruz950', 'ruz950 language server',
        { command, args: ['--lsp'] },
        { documentSelector: [{ scheme: 'file', language: 'ruz950' }, { scheme: 'untitled', language: 'ruz950' }] });
    context.subscriptions.push(client);
    client.start();
}

function deactivate() {
    return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
