" Vim compiler file
" Compiler:    ruz950 kernel configurator
" Usage:       :compiler ruz950, then :make runs ruz950 -s on the current file
"              (options given to :make go before the file name), or
"              :cgetfile reads a saved run.  The same 'errorformat' reads the
"              messages in the output of a make or cmake build that runs it.

if exists("current_compiler")
  finish
endif
let current_compiler = "ruz950"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

let s:cpo_save = &cpo
set cpo&vim

" The configuration file must be the last argument; options given to :make
" go before it.
CompilerSet makeprg=ruz950\ -s\ $*\ %:S

" Message forms, most specific first:
"   ruz950 Error : syntax error near line 44 (t1.cfg)
"   ruz950 Warning : task[1].exinf is not defined  (t1.cfg)
"   ruz950 Error : interrupt_vector[line 8]:Can't specify ...  (line only)
"   ruz950 Error : crt0.a77[line 12]: can't find x.inc   (file and line first)
"   ruz950 Warning : main.c : can't find <x.h>          (source scan, no line)
"   ruz950 Error : can't open configuration file <x.cfg> (no position)
" Any other line (banner, usage, the too-many-errors line) is dropped.
CompilerSet errorformat=
      \ruz950\ %trror\ :\ %m\ near\ line\ %l\ (%f),
      \ruz950\ %tarning\ :\ %m\ near\ line\ %l\ (%f),
      \ruz950\ %trror\ :\ interrupt_vector[line\ %l]:%m,
      \ruz950\ %trror\ :\ %f[line\ %l]:\ %#%m,
      \ruz950\ %trror\ :\ %m\ \ (%f),
      \ruz950\ %tarning\ :\ %m\ \ (%f),
      \ruz950\ %tarning\ :\ %f\ :\ %m,
      \ruz950\ %trror\ :\ %m,
      \ruz950\ %tarning\ :\ %m,
      \%-G%.%#

let &cpo = s:cpo_save
unlet s:cpo_save
