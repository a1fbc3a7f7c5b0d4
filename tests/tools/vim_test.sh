#!/bin/sh
# The vim files under editors/vim work in a real vim: the compiler plugin's
# errorformat puts each message form of a captured run into the quickfix list
# with its file, line and type, :make runs the program on the current file,
# the content-based detection tells a ruz950 .cfg from another .cfg, and the
# syntax file gives the example's words their highlight groups.
# Exit status 77: vim is not installed.
set -eu
ruz950=$1
source_dir=$2
command -v vim >/dev/null 2>&1 || { echo "vim not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$source_dir/tests/tools/capture_messages.sh" "$ruz950" "$source_dir" "$work" > run.log
printf '%s\n' '[section]' 'key = value' > other.cfg
printf '%s\n' 'task[] { initial_start = on; context = R0,FB; };' > lower.cfg

cat > qf.vim <<'VIM'
set rtp^=EDITORS
compiler ruz950
cgetfile run.log
let out = []
for e in getqflist()
  call add(out, join([bufname(e.bufnr), e.lnum, e.type, e.text, e.valid], '|'))
endfor
call writefile(out, 'qf.out')
" :make on the file being edited (makeprg is local to the buffer)
edit syntax_error.cfg
compiler ruz950
let $LIB950 = 'SOURCE/lib950'
silent make
let out = []
for e in getqflist()
  call add(out, join([bufname(e.bufnr), e.lnum, e.type, e.text, e.valid], '|'))
endfor
call writefile(out, 'make.out')
qall!
VIM
sed -i "s|EDITORS|$source_dir/editors/vim|; s|SOURCE|$source_dir|" qf.vim
PATH="$(dirname "$ruz950"):$PATH" vim -N -u NONE -i NONE -es -S qf.vim </dev/null >/dev/null 2>&1 || true

status=0
expect() { # file, expected text
  if [ "$(cat "$1" 2>/dev/null)" != "$2" ]; then
    echo "--- $1: expected"; printf '%s\n' "$2"; echo "--- got"; cat "$1" 2>/dev/null || true
    echo "--- run.log"; cat run.log
    status=1
  fi
}
expect qf.out "syntax_error.cfg|3|E|syntax error|1
sub/no_exinf.cfg|0|W|task[1].exinf is not defined|1
|0|W|Initial Start Task not defined|1
|8|E|Can't specify B or F switch when os_int=YES.|1
|0|E|can't open configuration file <missing.cfg>|1
main.c|0|W|can't find \"missing.h\"|1
vec.a77|2|E|can't find missing.inc|1"
expect make.out "syntax_error.cfg|3|E|syntax error|1"

cat > syn.vim <<'VIM'
set rtp^=EDITORS
filetype plugin on
syntax on
let out = []
edit other.cfg
call add(out, 'other.cfg ' . &filetype)
edit SOURCE/examples/sample.cfg
call add(out, 'sample.cfg ' . &filetype . ' ' . &commentstring)
" line, column, word
for [l, c, w] in [[1, 1, '//'], [5, 1, 'system'], [6, 5, 'stack_size'],
      \ [6, 18, '200H'], [19, 5, 'mpu_clock'], [19, 17, '20MHz'],
      \ [24, 1, 'task'], [25, 21, 'console()'], [29, 21, 'ON'],
      \ [42, 1, 'semaphore'], [42, 11, '1'], [59, 1, 'interrupt_vector'],
      \ [61, 5, 'os_int'], [20, 17, 'A0']]
  call add(out, w . ' ' . synIDattr(synID(l, c, 1), 'name') . ' '
        \ . synIDattr(synIDtrans(synID(l, c, 1)), 'name'))
endfor
edit lower.cfg
for [l, c, w] in [[1, 26, 'on'], [1, 40, 'R0']]
  call add(out, w . ' ' . synIDattr(synID(l, c, 1), 'name'))
endfor
call writefile(out, 'syn.out')
qall!
VIM
sed -i "s|EDITORS|$source_dir/editors/vim|; s|SOURCE|$source_dir|" syn.vim
vim -N -u NONE -i NONE -es -S syn.vim </dev/null >/dev/null 2>&1 || true
expect syn.out "other.cfg cfg
sample.cfg ruz950 // %s
// ruz950Comment Comment
system ruz950Definition Type
stack_size ruz950Field Identifier
200H ruz950Number Constant
mpu_clock ruz950Field Identifier
20MHz ruz950Number Constant
task ruz950Definition Type
console() ruz950Function Identifier
ON ruz950Constant Constant
semaphore ruz950Definition Type
1 ruz950Number Constant
interrupt_vector ruz950Definition Type
os_int ruz950Field Identifier
A0 ruz950Constant Constant
on ruz950Constant
R0 ruz950Constant"
exit $status
