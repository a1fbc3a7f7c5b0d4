; +-------------------------------------------------------------+
; |			qx950 vector table			|
; +-------------------------------------------------------------+

; Source Configuration File Name : sample.cfg
		.SECTION	INTERRUPT_VECTOR
;
	.GLB	__INTOS_12	;__SYS_STMR_INH
__INTOS_12	.EQU	1
	.GLB	__INTOS_17	;uart0_rx()
__INTOS_17	.EQU	1
		.GLB	_uart0_rx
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
		.LWORD	__SYS_STMR_INH	;vector12
		.LWORD	__SYS_DMY_INH	;vector13
		.LWORD	__SYS_DMY_INH	;vector14
		.LWORD	__SYS_DMY_INH	;vector15
		.LWORD	__SYS_DMY_INH	;vector16
		.LWORD	_uart0_rx	;vector17
		.LWORD	__SYS_DMY_INH	;vector18
		.LWORD	__SYS_DMY_INH	;vector19
		.LWORD	__SYS_DMY_INH	;vector20
		.LWORD	__SYS_DMY_INH	;vector21
		.LWORD	__SYS_DMY_INH	;vector22
		.LWORD	__SYS_DMY_INH	;vector23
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
		.LWORD	__SYS_DMY_INH	;vector40
		.LWORD	__SYS_DMY_INH	;vector41
		.LWORD	__SYS_DMY_INH	;vector42
		.LWORD	__SYS_DMY_INH	;vector43
		.LWORD	__SYS_DMY_INH	;vector44
		.LWORD	__SYS_DMY_INH	;vector45
		.LWORD	__SYS_DMY_INH	;vector46
		.LWORD	__SYS_DMY_INH	;vector47
		.LWORD	__SYS_DMY_INH	;vector48
		.LWORD	__SYS_DMY_INH	;vector49
		.LWORD	__SYS_DMY_INH	;vector50
		.LWORD	__SYS_DMY_INH	;vector51
		.LWORD	__SYS_DMY_INH	;vector52
		.LWORD	__SYS_DMY_INH	;vector53
		.LWORD	__SYS_DMY_INH	;vector54
		.LWORD	__SYSCALL92	;vector55
		.LWORD	__SYS_DMY_INH	;vector56
		.LWORD	__SYS_DMY_INH	;vector57
		.LWORD	__sys_ext_tsk	;vector58
		.LWORD	__sys_loc_cpu	;vector59
		.LWORD	__sys_dis_dsp	;vector60
		.LWORD	__sys_ret_int	;vector61
		.LWORD	__SYSCALL1	;vector62
		.LWORD	__SYSCALL0	;vector63


		.SECTION	FIX_INTERRUPT_VECTOR

		.LWORD	__SYS_DMY_INH	;vector247
		.LWORD	__SYS_DMY_INH	;vector248
		.LWORD	__SYS_DMY_INH	;vector249
		.LWORD	__SYS_DMY_INH	;vector250
		.LWORD	__SYS_DMY_INH	;vector251
		.LWORD	__SYS_DMY_INH	;vector252
		.LWORD	__SYS_DMY_INH	;vector253
		.LWORD	__SYS_DMY_INH	;vector254
		.LWORD	__SYS_INITIAL	;vector255

		.END

