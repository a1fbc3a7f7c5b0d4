" Vim syntax file
" Language:    ruz950 kernel configuration (.cfg)

if exists("b:current_syntax")
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

syn case match
" Words are made of letters, digits, "_" and "$" (and "," and "()" inside
" values, which the keyword groups need not see).
syn iskeyword @,48-57,_,$

" Definition keywords open a block.
syn keyword ruz950Definition system maxdefine chg_service_call_vector clock
syn keyword ruz950Definition task flag semaphore mailbox memorypool
syn keyword ruz950Definition variable_memorypool cyclic_hand alarm_hand
syn keyword ruz950Definition dataqueue vdataqueue interrupt_vector

" Field keywords, of every kind (a field keyword of another kind is only a
" value, but that is the checker's business, not the highlighter's).
syn keyword ruz950Field stack_size priority system_IPL message_pri timeout
syn keyword ruz950Field tic_nume tic_deno task_pause
syn keyword ruz950Field max_task max_flag max_sem max_dtq max_mpf max_cyh
syn keyword ruz950Field max_alh max_mpl max_mbx max_vdtq
syn keyword ruz950Field call_vector_55 call_vector_58 call_vector_59
syn keyword ruz950Field call_vector_60 call_vector_61 call_vector_62
syn keyword ruz950Field call_vector_63
syn keyword ruz950Field mpu_clock timer IPL
syn keyword ruz950Field entry_address context initial_start name
syn keyword ruz950Field stack_section exinf
syn keyword ruz950Field wait_queue wait_multi clear_attribute initial_pattern
syn keyword ruz950Field initial_count max_count message_queue max_pri
syn keyword ruz950Field num_block siz_block section
syn keyword ruz950Field max_memsize heap_size mpl_section
syn keyword ruz950Field interval_counter start phsatr phs_counter
syn keyword ruz950Field buffer_size os_int pragma_switch

" Values that the kernel gives a meaning.
syn keyword ruz950Constant YES NO ON OFF NOTIMER
syn keyword ruz950Constant TA_TFIFO TA_TPRI TA_MFIFO TA_MPRI TA_WSGL TA_WMUL
syn keyword ruz950Constant yes no on off
" Timers (clock.timer) and registers (task.context).
syn keyword ruz950Constant OTHER A0 A1 A2 A3 A4 B0 B1 B2 B3 B4 B5
syn keyword ruz950Constant R0 R1 R2 R3 FB SB

" An entry function written as "name()".
syn match ruz950Function "[A-Za-z_$][A-Za-z0-9_]*()"

" Numbers begin with a digit and run over letters, digits and "." as the
" scanner reads them; the well-formed ones are numbers, the rest errors.
syn match ruz950BadNumber   "\<\d[[:alnum:].]*"
syn match ruz950Number      "\<\d\+\>"
syn match ruz950Number      "\<0[xX]\x\+\>"
syn match ruz950Number      "\<\d\x*[hH]\>"
syn match ruz950Number      "\<\o\+[oO]\>"
syn match ruz950Number      "\<[01]\+[bB]\>"
syn match ruz950Number      "\<\d\+\%(\.\d*\)\=\%(MHz\|ms\)\>"

syn match ruz950Operator    "[-+*/%=:]"
syn match ruz950Delimiter   "[][{};]"

syn match ruz950Comment     "//.*$" contains=ruz950Todo,@Spell
syn keyword ruz950Todo      contained TODO FIXME XXX

hi def link ruz950Definition Structure
hi def link ruz950Field      Identifier
hi def link ruz950Constant   Constant
hi def link ruz950Function   Function
hi def link ruz950Number     Number
hi def link ruz950BadNumber  Error
hi def link ruz950Operator   Operator
hi def link ruz950Delimiter  Delimiter
hi def link ruz950Comment    Comment
hi def link ruz950Todo       Todo

let b:current_syntax = "ruz950"

let &cpo = s:cpo_save
unlet s:cpo_save
