-- Run by nvim_lsp_test.sh in a headless neovim: opens the file $RUZ950_FILE,
-- attaches the built-in LSP client running `$RUZ950_BIN --lsp`, and checks
-- the diagnostic the server publishes for it. Quits with status 1 on a failure.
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
vim.lsp.stop_client(client)
io.stdout:write('neovim ok\n')
vim.cmd('qall!')
