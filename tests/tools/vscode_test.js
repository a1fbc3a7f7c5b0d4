// The VS Code extension under editors/vscode, checked with the engines VS
// Code uses: the TextMate grammar tokenised by vscode-textmate with the
// Oniguruma regular expressions of vscode-oniguruma, and the problem
// matchers' patterns run as JavaScript regular expressions, like VS Code
// runs them, on captured messages.
// Usage: node vscode_test.js <extension dir> <example .cfg> <captured messages>
'use strict';
const fs = require('fs');
const path = require('path');
const vsctm = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const [extDir, examplePath, logPath] = process.argv.slice(2);
let failures = 0;
function fail(text) { console.log(text); failures++; }

const manifest = JSON.parse(fs.readFileSync(path.join(extDir, 'package.json'), 'utf8'));

async function checkGrammar() {
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve('vscode-oniguruma')), 'onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const contributed = manifest.contributes.grammars[0];
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (sources) => new oniguruma.OnigScanner(sources),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scopeName) => {
      if (scopeName !== contributed.scopeName) return null;
      const file = path.join(extDir, contributed.path);
      return vsctm.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
    },
  });
  const grammar = await registry.loadGrammar(contributed.scopeName);

  // Tokens of each line: text -> innermost scope, and all scopes.
  function tokenise(lines) {
    let state = vsctm.INITIAL;
    return lines.map((line) => {
      const result = grammar.tokenizeLine(line, state);
      state = result.ruleStack;
      return result.tokens.map((t) => ({ text: line.substring(t.startIndex, t.endIndex), scopes: t.scopes }));
    });
  }
  function expectScopes(tokens, where, cases) {
    for (const [line, text, scope] of cases) {
      const token = tokens[line - 1].find((t) => t.text === text);
      const got = token ? token.scopes.join(' ') : '(no token)';
      if (!token || token.scopes[token.scopes.length - 1] !== scope)
        fail(`${where}:${line}: "${text}" has ${got}, expected ${scope}`);
    }
  }

  const example = tokenise(fs.readFileSync(examplePath, 'utf8').split('\n'));
  // The lower-case words that the language accepts, and the registers.
  expectScopes(tokenise(['task[] { initial_start = on; context = R0,FB; };', 'system { timeout = no; };']),
               'lower-case words', [
    [1, 'on', 'constant.language.ruz950'], [1, 'R0', 'constant.language.ruz950'],
    [1, 'FB', 'constant.language.ruz950'], [2, 'no', 'constant.language.ruz950'],
  ]);
  const comment = example[0].find((t) => t.text.startsWith(' A small'));
  if (!comment || !comment.scopes.includes('comment.line.double-slash.ruz950'))
    fail('example:1: the comment text is not in comment.line.double-slash.ruz950');
  expectScopes(example, 'example', [
    [1, '//', 'punctuation.definition.comment.ruz950'],
    [5, 'system', 'keyword.other.definition.ruz950'],
    [6, 'stack_size', 'variable.other.property.field.ruz950'],
    [6, '200H', 'constant.numeric.hex.ruz950'],
    [7, '8', 'constant.numeric.decimal.ruz950'],
    [9, 'timeout', 'variable.other.property.field.ruz950'],
    [9, 'YES', 'constant.language.ruz950'],
    [14, 'maxdefine', 'keyword.other.definition.ruz950'],
    [15, 'max_task', 'variable.other.property.field.ruz950'],
    [18, 'clock', 'keyword.other.definition.ruz950'],
    [19, '20MHz', 'constant.numeric.frequency.ruz950'],
    [24, 'task', 'keyword.other.definition.ruz950'],
    [25, 'entry_address', 'variable.other.property.field.ruz950'],
    [25, 'console', 'entity.name.function.ruz950'],
    [38, 'context', 'variable.other.property.field.ruz950'],
    [42, 'semaphore', 'keyword.other.definition.ruz950'],
    [42, '1', 'constant.numeric.decimal.ruz950'],
    [49, 'cyclic_hand', 'keyword.other.definition.ruz950'],
    [52, 'interval_counter', 'variable.other.property.field.ruz950'],
    [59, 'interrupt_vector', 'keyword.other.definition.ruz950'],
    [59, '17', 'constant.numeric.decimal.ruz950'],
    [61, 'os_int', 'variable.other.property.field.ruz950'],
    [20, 'A0', 'constant.language.ruz950'],
  ]);

  // The other number forms the configurator reads, and a malformed one.
  const numbers = tokenise(['    IPL = 0x1F + 1fh + 017 + 17o + 101B + 1.5ms + 24.576MHz + 12abc; // n']);
  expectScopes(numbers, 'numbers', [
    [1, 'IPL', 'variable.other.property.field.ruz950'],
    [1, '0x1F', 'constant.numeric.hex.ruz950'],
    [1, '1fh', 'constant.numeric.hex.ruz950'],
    [1, '017', 'constant.numeric.octal.ruz950'],
    [1, '17o', 'constant.numeric.octal.ruz950'],
    [1, '101B', 'constant.numeric.binary.ruz950'],
    [1, '1.5ms', 'constant.numeric.time.ruz950'],
    [1, '24.576MHz', 'constant.numeric.frequency.ruz950'],
    [1, '12abc', 'invalid.illegal.numeric.ruz950'],
    [1, '+', 'keyword.operator.ruz950'],
    [1, ';', 'punctuation.terminator.statement.ruz950'],
  ]);
}

function checkProblemMatchers() {
  const matchers = manifest.contributes.problemMatchers;
  const found = [];
  for (const line of fs.readFileSync(logPath, 'utf8').split('\n')) {
    if (line === '') continue;
    const hits = [];
    for (const m of matchers) {
      const match = new RegExp(m.pattern.regexp).exec(line);
      if (!match) continue;
      const p = m.pattern;
      hits.push([m.name, match[p.severity], match[p.file], match[p.line] || '-', match[p.message]].join('|'));
    }
    if (hits.length > 1) fail(`more than one problem matcher takes: ${line}`);
    found.push(hits.length ? hits[0] : `none|${line}`);
  }
  const expected = [
    'ruz950|Error|syntax_error.cfg|3|syntax error',
    'ruz950|Warning|sub/no_exinf.cfg|-|task[1].exinf is not defined',
    'none|ruz950 Warning : Initial Start Task not defined',
    "none|ruz950 Error : interrupt_vector[line 8]:Can't specify B or F switch when os_int=YES.",
    "none|ruz950 Error : can't open configuration file <missing.cfg>",
    'ruz950-sources|Warning|main.c|-|can\'t find "missing.h"',
    "ruz950-sources|Error|vec.a77|2|can't find missing.inc",
  ];
  if (found.join('\n') !== expected.join('\n'))
    fail(`problem matchers: expected\n${expected.join('\n')}\ngot\n${found.join('\n')}`);
}

// The first line decides whether VS Code takes a file for this language.
function checkFirstLine() {
  const firstLine = new RegExp(manifest.contributes.languages[0].firstLine);
  const cases = [
    ['system {', true], ['task[] {', true], ['interrupt_vector[17] {', true], ['maxdefine', true],
    ['// kernel objects for ruz950', true],
    ['[section]', false], ['task_pause = 1', false], ['// A small application', false], ['key = value', false],
  ];
  // The shipped files: the example and the library's defaults.
  for (const file of [examplePath, path.join(path.dirname(examplePath), '..', 'lib950', 'default.cfg')])
    cases.push([fs.readFileSync(file, 'utf8').split('\n')[0], true]);
  for (const [line, want] of cases)
    if (firstLine.test(line) !== want) fail(`firstLine: "${line}" ${want ? 'not taken' : 'taken'}`);
}

checkGrammar().then(() => {
  checkProblemMatchers();
  checkFirstLine();
  process.exit(failures ? 1 : 0);
}, (error) => { console.log(error); process.exit(1); });
