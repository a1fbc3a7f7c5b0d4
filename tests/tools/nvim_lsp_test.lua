-- Run by nvim_lsp_test.sh in a headless neovim: opens the file $RUZ950_FILE,
-- attaches the built-in LSP client running `$RUZ950_BIN --lsp`, and checks
-- the diagnostic the server publishes for it, then a hover and a completion.
-- Quits with status 1 on a failure.
local file, program = os.getenv('RUZ950_FILE'), os.getenv('RUZ950_BIN')
vim.cmd('edit ' .. vim.fn.fnameescape(file))
local client = vim.lsp.start_client({
  name = 'ruz950',
  cmd = { program, '--lsp' },
  root_dir = vim.fn.fnamemodify(file, ':h'),
})
local function fail(text)
  io.stderr:write(text .. '\n')
  vim.cmd('cquit 1')
end
if not client then fail('the client did not start') end
vim.lsp.buf_attach_client(0, client)
if not vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end, 50) then
  fail('no diagnostic arrived')
end
local d = vim.diagnostic.get(0)[1]
local got = string.format('%d:%d-%d:%d severity %d: %s', d.lnum, d.col, d.end_lnum, d.end_col, d.severity, d.message)
-- "999" on the second line, columns 13 to 16: out of system.priority's range.
local want = '1:13-1:16 severity 1: illegal system.priority --> <999>'
if got ~= want then fail('diagnostic ' .. got .. ', expected ' .. want) end

-- A hover and a completion read back through the same client.
local uri = vim.uri_from_bufnr(0)
local lsp_client = vim.lsp.get_client_by_id(client)
local hover = lsp_client.request_sync('textDocument/hover',
  { textDocument = { uri = uri }, position = { line = 1, character = 4 } }, 10000, 0)
local text = hover and hover.result and hover.result.contents and hover.result.contents.value or ''
-- The field's own name in the text, and the range of the word under the cursor.
if not text:find('priority', 1, true) then fail('hover on priority: ' .. vim.inspect(hover)) end
local r = hover.result.range
if not r or r.start.line ~= 1 or r.start.character ~= 2 or r['end'].character ~= 10 then
  fail('hover range ' .. vim.inspect(r) .. ', expected line 1, columns 2 to 10')
end
local completion = lsp_client.request_sync('textDocument/completion',
  { textDocument = { uri = uri }, position = { line = 1, character = 2 } }, 10000, 0)
local items = completion and completion.result and (completion.result.items or completion.result) or {}
local labels = {}
for _, item in ipairs(items) do labels[item.label] = true end
-- Fields of the system block, where the cursor is.
if not (labels['stack_size'] and labels['system_IPL']) then
  fail('completion in system {}: ' .. vim.inspect(vim.tbl_keys(labels)))
end
vim.lsp.stop_client(client)
io.stdout:write('neovim ok\n')
vim.cmd('qall!')
