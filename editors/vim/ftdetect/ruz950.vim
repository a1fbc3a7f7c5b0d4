" Configuration files of the ruz950 kernel configurator.  The extension .cfg
" is shared with many other formats, so the content decides: a file is taken
" as ruz950 when, before anything else, it holds a definition keyword followed
" by "{" or "[" (comments, blank lines and lone ";" may come first).

function! s:Ruz950Detect() abort
  let l:n = 1
  let l:last = min([line('$'), 200])
  while l:n <= l:last
    let l:text = substitute(getline(l:n), '//.*', '', '')
    if l:text =~# '^[[:space:];]*$'
      let l:n += 1
      continue
    endif
    if l:text =~# '^\s*\%(system\|maxdefine\|chg_service_call_vector\|clock\|task\|flag\|semaphore\|mailbox\|memorypool\|variable_memorypool\|cyclic_hand\|alarm_hand\|dataqueue\|vdataqueue\|interrupt_vector\)\s*\%([{[]\|$\)'
      set filetype=ruz950
    endif
    return
  endwhile
endfunction

autocmd BufNewFile,BufRead *.cfg,*.CFG call s:Ruz950Detect()
