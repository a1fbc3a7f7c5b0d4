; +-------------------------------------------------------------+
; |			qx950 vector table			|
; +-------------------------------------------------------------+

; QX950 Configuration V.4.00.16 Output
;
; Source Configuration File Name : small.cfg
; Configuration Date : 2023 11/14
; Configuration Time : 22:13:20

		.SECTION	INTERRUPT_VECTOR
;
	.GLB	__INTOS_17	;uart0_rx()
__INTOS_17	.EQU	1
		.GLB	_uart0_rx
		.GLB	_fast_isr
	.GLB	__INTOS_23	;__SYS_STMR_INH
__INTOS_23	.EQU	1
		.GLB	__qx_match_adr
	.GLB	__INTOS_250 ;__qx_match_adr
__INTOS_250	.EQU	1
		.GLB	_wdt
		.GLB	__SYSCALL0
		.GLB	__SYSCALL1
		.GLB	__SYSCALL92
		.GLB	__SYS_DMY_INH
		.GLB	__SYS_STMR_INH
		.GLB	__SYS_INITIAL
		.GLB	__sys_ret_int
		.GLB	__sys_dis_dsp
		.GLB	__sys_loc_cpu
		.GLB	__sys_ext_tsk

		.LWORD	__SYS_DMY_INH	;vector0
		.LWORD	__SYS_DMY_INH	;vector1
		.LWORD	__SYS_DMY_INH	;vector2
		.LWORD	__SYS_DMY_INH	;vector3
		.LWORD	__SYS_DMY_INH	;vector4
		.LWORD	__SYS_DMY_INH	;vector5
		.LWORD	__SYS_DMY_INH	;vector6
		.LWORD	__SYS_DMY_INH	;vector7
		.LWORD	__SYS_DMY_INH	;vector8
		.LWORD	__SYS_DMY_INH	;vector9
		.LWORD	__SYS_DMY_INH	;vector10
		.LWORD	__SYS_DMY_INH	;vector11
		.LWORD	__SYS_DMY_INH	;vector12
		.LWORD	__SYS_DMY_INH	;vector13
		.LWORD	__SYS_DMY_INH	;vector14
		.LWORD	__SYS_DMY_INH	;vector15
		.LWORD	__SYS_DMY_INH	;vector16
		.LWORD	_uart0_rx	;vector17
		.LWORD	_fast_isr	;vector18
		.LWORD	__SYS_DMY_INH	;vector19
		.LWORD	__SYS_DMY_INH	;vector20
		.LWORD	__SYS_DMY_INH	;vector21
		.LWORD	__SYS_DMY_INH	;vector22
		.LWORD	__SYS_STMR_INH	;vector23
		.LWORD	__SYS_DMY_INH	;vector24
		.LWORD	__SYS_DMY_INH	;vector25
		.LWORD	__SYS_DMY_INH	;vector26
		.LWORD	__SYS_DMY_INH	;vector27
		.LWORD	__SYS_DMY_INH	;vector28
		.LWORD	__SYS_DMY_INH	;vector29
		.LWORD	__SYS_DMY_INH	;vector30
		.LWORD	__SYS_DMY_INH	;vector31
		.LWORD	__SYS_DMY_INH	;vector32
		.LWORD	__SYS_DMY_INH	;vector33
		.LWORD	__SYS_DMY_INH	;vector34
		.LWORD	__SYS_DMY_INH	;vector35
		.LWORD	__SYS_DMY_INH	;vector36
		.LWORD	__SYS_DMY_INH	;vector37
		.LWORD	__SYS_DMY_INH	;vector38
		.LWORD	__SYS_DMY_INH	;vector39
		.LWORD	__SYSCALL92	;vector40
		.LWORD	__sys_ext_tsk	;vector41
		.LWORD	__sys_loc_cpu	;vector42
		.LWORD	__sys_dis_dsp	;vector43
		.LWORD	__sys_ret_int	;vector44
		.LWORD	__SYSCALL1	;vector45
		.LWORD	__SYSCALL0	;vector46
		.LWORD	__SYS_DMY_INH	;vector47
		.LWORD	__SYS_DMY_INH	;vector48
		.LWORD	__SYS_DMY_INH	;vector49
		.LWORD	__SYS_DMY_INH	;vector50
		.LWORD	__SYS_DMY_INH	;vector51
		.LWORD	__SYS_DMY_INH	;vector52
		.LWORD	__SYS_DMY_INH	;vector53
		.LWORD	__SYS_DMY_INH	;vector54
		.LWORD	__SYS_DMY_INH	;vector55
		.LWORD	__SYS_DMY_INH	;vector56
		.LWORD	__SYS_DMY_INH	;vector57
		.LWORD	__SYS_DMY_INH	;vector58
		.LWORD	__SYS_DMY_INH	;vector59
		.LWORD	__SYS_DMY_INH	;vector60
		.LWORD	__SYS_DMY_INH	;vector61
		.LWORD	__SYS_DMY_INH	;vector62
		.LWORD	__SYS_DMY_INH	;vector63


		.SECTION	FIX_INTERRUPT_VECTOR

		.LWORD	__SYS_DMY_INH	;vector247
		.LWORD	__SYS_DMY_INH	;vector248
		.LWORD	__SYS_DMY_INH	;vector249
		.LWORD	__qx_match_adr	;vector250
		.LWORD	__SYS_DMY_INH	;vector251
		.LWORD	_wdt	;vector252
		.LWORD	__SYS_DMY_INH	;vector253
		.LWORD	__SYS_DMY_INH	;vector254
		.LWORD	__SYS_INITIAL	;vector255

		.END

