-- Run by nvim_lsp_test.sh in a headless neovim that has opened the file
-- $RUZ950_FILE with the README's init.lua: checks that the file was taken
-- as ruz950's and a client attached, the diagnostic the server publishes,
-- then a hover and a completion asked for through the buffer's requests.
-- Quits with status 1 on a failure.
--
-- The file (lines from 0):
--   0 system {
--   1   priority = 8;
--   2 };
--   3 task[] {
--   4   entry_address = main();
--   5   priority = 999;
--   6   context = FB,SB,A1,A0;
--   7   (two spaces: the place of the completion)
--   8 };
local function fail(text)
  io.stderr:write(text .. '\n')
  vim.cmd('cquit 1')
end
if vim.api.nvim_buf_get_name(0) ~= os.getenv('RUZ950_FILE') then fail('not the file: ' .. vim.api.nvim_buf_get_name(0)) end
if vim.bo.filetype ~= 'ruz950' then fail('file type ' .. vim.bo.filetype .. ', expected ruz950') end
-- The client the setup started, once the server has answered `initialize`.
local client
vim.wait(20000, function()
  for id, _ in pairs(vim.lsp.buf_get_clients(0)) do client = id end
  return client ~= nil
end, 50)
if not client then fail('no client attached to the file') end
if not vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end, 50) then
  fail('no diagnostic arrived')
end
local got = {}
for _, d in ipairs(vim.diagnostic.get(0)) do
  got[#got + 1] = string.format('%d:%d-%d:%d severity %d: %s', d.lnum, d.col, d.end_lnum, d.end_col, d.severity, d.message)
end
-- "999" on line 5, columns 13 to 16: out of task.priority's own range 1 to
-- 255, the one message a run gives (it stops there).
local want = '5:13-5:16 severity 1: illegal task.priority --> <999>'
if table.concat(got, '\n') ~= want then fail('diagnostics\n' .. table.concat(got, '\n') .. '\nexpected ' .. want) end

-- The one answer of the one client to a request on this buffer.
local uri = vim.uri_from_bufnr(0)
local function ask(method, line, character)
  local answers, err = vim.lsp.buf_request_sync(0, method,
    { textDocument = { uri = uri }, position = { line = line, character = character } }, 10000)
  if not answers then fail(method .. ': no answer (' .. tostring(err) .. ')') end
  local answer = answers[client]
  if not answer or answer.err or answer.error then fail(method .. ': ' .. vim.inspect(answers)) end
  return answer.result
end
local function has(text, words)
  for _, w in ipairs(words) do
    if not text:find(w, 1, true) then return false end
  end
  return true
end

-- Hover on the field name `priority` of the task: the range the checks let
-- it have, 1 (the field's own least) up to system.priority, 8, given in this
-- file; and the range of the word under the cursor, line 5 columns 2 to 10.
local hover = ask('textDocument/hover', 5, 4)
local text = hover and hover.contents and hover.contents.value or ''
if not has(text, { 'task.priority', '1 to 8', 'system.priority', '`8`' }) then
  fail('hover on task.priority: ' .. vim.inspect(hover))
end
local r = hover.range
if not r or r.start.line ~= 5 or r.start.character ~= 2 or r['end'].line ~= 5 or r['end'].character ~= 10 then
  fail('hover range ' .. vim.inspect(r) .. ', expected line 5, columns 2 to 10')
end

-- Completion on the blank line of the task block: the task's fields the block
-- does not give yet, not those it gives.
local completion = ask('textDocument/completion', 7, 2)
local items = completion and (completion.items or completion) or {}
local byname = {}
for _, item in ipairs(items) do byname[item.label] = item end
local function names() return vim.inspect(vim.tbl_keys(byname)) end
for _, given in ipairs({ 'entry_address', 'priority', 'context' }) do
  if byname[given] then fail('completion offers ' .. given .. ', which the block gives: ' .. names()) end
end
for _, missing in ipairs({ 'stack_size', 'initial_start', 'name' }) do
  if not byname[missing] then fail('completion leaves out ' .. missing .. ': ' .. names()) end
end
-- No system field in a task block.
if byname['system_IPL'] then fail('completion offers system_IPL in a task block: ' .. names()) end
-- stack_size with its unit and its least value: the frame's 6 bytes and the
-- 4 + 4 + 4 + 4 bytes that FB, SB, A1 and A0 take, 22; at most 16777215.
local stack = byname['stack_size']
local about = (stack.detail or '') .. '\n' .. (stack.documentation and stack.documentation.value or '')
if not has(about, { '22 to 16777215 bytes', 'error 182' }) then
  fail('completion item stack_size: ' .. vim.inspect(stack))
end
vim.lsp.stop_client(client)
io.stdout:write('neovim ok\n')
vim.cmd('qall!')
