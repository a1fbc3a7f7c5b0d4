; +-------------------------------------------------------------+
; |			qx950 vector table			|
; +-------------------------------------------------------------+

; QX950 Configuration V.4.00.16 Output
;
; Source Configuration File Name : largest.cfg
; Configuration Date : 2023 11/14
; Configuration Time : 22:13:20

		.SECTION	INTERRUPT_VECTOR
;
	.GLB	__INTOS_0	;inth0()
__INTOS_0	.EQU	1
		.GLB	_inth0
	.GLB	__INTOS_1	;inth1()
__INTOS_1	.EQU	1
		.GLB	_inth1
	.GLB	__INTOS_2	;inth2()
__INTOS_2	.EQU	1
		.GLB	_inth2
	.GLB	__INTOS_3	;inth3()
__INTOS_3	.EQU	1
		.GLB	_inth3
	.GLB	__INTOS_4	;inth4()
__INTOS_4	.EQU	1
		.GLB	_inth4
	.GLB	__INTOS_5	;inth5()
__INTOS_5	.EQU	1
		.GLB	_inth5
	.GLB	__INTOS_6	;inth6()
__INTOS_6	.EQU	1
		.GLB	_inth6
	.GLB	__INTOS_7	;inth7()
__INTOS_7	.EQU	1
		.GLB	_inth7
	.GLB	__INTOS_8	;inth8()
__INTOS_8	.EQU	1
		.GLB	_inth8
	.GLB	__INTOS_9	;inth9()
__INTOS_9	.EQU	1
		.GLB	_inth9
	.GLB	__INTOS_10	;inth10()
__INTOS_10	.EQU	1
		.GLB	_inth10
	.GLB	__INTOS_11	;inth11()
__INTOS_11	.EQU	1
		.GLB	_inth11
	.GLB	__INTOS_12	;inth12()
__INTOS_12	.EQU	1
		.GLB	_inth12
	.GLB	__INTOS_13	;inth13()
__INTOS_13	.EQU	1
		.GLB	_inth13
	.GLB	__INTOS_14	;inth14()
__INTOS_14	.EQU	1
		.GLB	_inth14
	.GLB	__INTOS_15	;inth15()
__INTOS_15	.EQU	1
		.GLB	_inth15
	.GLB	__INTOS_16	;inth16()
__INTOS_16	.EQU	1
		.GLB	_inth16
	.GLB	__INTOS_17	;inth17()
__INTOS_17	.EQU	1
		.GLB	_inth17
	.GLB	__INTOS_18	;inth18()
__INTOS_18	.EQU	1
		.GLB	_inth18
	.GLB	__INTOS_19	;inth19()
__INTOS_19	.EQU	1
		.GLB	_inth19
	.GLB	__INTOS_20	;inth20()
__INTOS_20	.EQU	1
		.GLB	_inth20
	.GLB	__INTOS_21	;inth21()
__INTOS_21	.EQU	1
		.GLB	_inth21
	.GLB	__INTOS_22	;inth22()
__INTOS_22	.EQU	1
		.GLB	_inth22
	.GLB	__INTOS_23	;inth23()
__INTOS_23	.EQU	1
		.GLB	_inth23
	.GLB	__INTOS_24	;inth24()
__INTOS_24	.EQU	1
		.GLB	_inth24
	.GLB	__INTOS_25	;inth25()
__INTOS_25	.EQU	1
		.GLB	_inth25
	.GLB	__INTOS_26	;inth26()
__INTOS_26	.EQU	1
		.GLB	_inth26
	.GLB	__INTOS_27	;inth27()
__INTOS_27	.EQU	1
		.GLB	_inth27
	.GLB	__INTOS_28	;inth28()
__INTOS_28	.EQU	1
		.GLB	_inth28
	.GLB	__INTOS_29	;inth29()
__INTOS_29	.EQU	1
		.GLB	_inth29
	.GLB	__INTOS_30	;inth30()
__INTOS_30	.EQU	1
		.GLB	_inth30
	.GLB	__INTOS_31	;inth31()
__INTOS_31	.EQU	1
		.GLB	_inth31
	.GLB	__INTOS_32	;inth32()
__INTOS_32	.EQU	1
		.GLB	_inth32
	.GLB	__INTOS_33	;inth33()
__INTOS_33	.EQU	1
		.GLB	_inth33
	.GLB	__INTOS_34	;inth34()
__INTOS_34	.EQU	1
		.GLB	_inth34
	.GLB	__INTOS_35	;inth35()
__INTOS_35	.EQU	1
		.GLB	_inth35
	.GLB	__INTOS_36	;inth36()
__INTOS_36	.EQU	1
		.GLB	_inth36
	.GLB	__INTOS_37	;inth37()
__INTOS_37	.EQU	1
		.GLB	_inth37
	.GLB	__INTOS_38	;inth38()
__INTOS_38	.EQU	1
		.GLB	_inth38
	.GLB	__INTOS_39	;inth39()
__INTOS_39	.EQU	1
		.GLB	_inth39
	.GLB	__INTOS_40	;inth40()
__INTOS_40	.EQU	1
		.GLB	_inth40
	.GLB	__INTOS_41	;inth41()
__INTOS_41	.EQU	1
		.GLB	_inth41
	.GLB	__INTOS_42	;inth42()
__INTOS_42	.EQU	1
		.GLB	_inth42
	.GLB	__INTOS_43	;inth43()
__INTOS_43	.EQU	1
		.GLB	_inth43
	.GLB	__INTOS_44	;inth44()
__INTOS_44	.EQU	1
		.GLB	_inth44
	.GLB	__INTOS_45	;inth45()
__INTOS_45	.EQU	1
		.GLB	_inth45
	.GLB	__INTOS_46	;inth46()
__INTOS_46	.EQU	1
		.GLB	_inth46
	.GLB	__INTOS_47	;inth47()
__INTOS_47	.EQU	1
		.GLB	_inth47
	.GLB	__INTOS_48	;inth48()
__INTOS_48	.EQU	1
		.GLB	_inth48
	.GLB	__INTOS_49	;inth49()
__INTOS_49	.EQU	1
		.GLB	_inth49
	.GLB	__INTOS_50	;inth50()
__INTOS_50	.EQU	1
		.GLB	_inth50
	.GLB	__INTOS_51	;inth51()
__INTOS_51	.EQU	1
		.GLB	_inth51
	.GLB	__INTOS_52	;inth52()
__INTOS_52	.EQU	1
		.GLB	_inth52
	.GLB	__INTOS_53	;inth53()
__INTOS_53	.EQU	1
		.GLB	_inth53
	.GLB	__INTOS_54	;inth54()
__INTOS_54	.EQU	1
		.GLB	_inth54
	.GLB	__INTOS_56	;inth56()
__INTOS_56	.EQU	1
		.GLB	_inth56
	.GLB	__INTOS_57	;inth57()
__INTOS_57	.EQU	1
		.GLB	_inth57
	.GLB	__INTOS_247
__INTOS_247	.EQU	1
		.GLB	_inth247
	.GLB	__INTOS_248
__INTOS_248	.EQU	1
		.GLB	_inth248
	.GLB	__INTOS_249
__INTOS_249	.EQU	1
		.GLB	_inth249
	.GLB	__INTOS_250
__INTOS_250	.EQU	1
		.GLB	_inth250
	.GLB	__INTOS_251
__INTOS_251	.EQU	1
		.GLB	_inth251
	.GLB	__INTOS_252
__INTOS_252	.EQU	1
		.GLB	_inth252
	.GLB	__INTOS_253
__INTOS_253	.EQU	1
		.GLB	_inth253
	.GLB	__INTOS_254
__INTOS_254	.EQU	1
		.GLB	_inth254
	.GLB	__INTOS_255
__INTOS_255	.EQU	1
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

		.LWORD	_inth0	;vector0
		.LWORD	_inth1	;vector1
		.LWORD	_inth2	;vector2
		.LWORD	_inth3	;vector3
		.LWORD	_inth4	;vector4
		.LWORD	_inth5	;vector5
		.LWORD	_inth6	;vector6
		.LWORD	_inth7	;vector7
		.LWORD	_inth8	;vector8
		.LWORD	_inth9	;vector9
		.LWORD	_inth10	;vector10
		.LWORD	_inth11	;vector11
		.LWORD	_inth12	;vector12
		.LWORD	_inth13	;vector13
		.LWORD	_inth14	;vector14
		.LWORD	_inth15	;vector15
		.LWORD	_inth16	;vector16
		.LWORD	_inth17	;vector17
		.LWORD	_inth18	;vector18
		.LWORD	_inth19	;vector19
		.LWORD	_inth20	;vector20
		.LWORD	_inth21	;vector21
		.LWORD	_inth22	;vector22
		.LWORD	_inth23	;vector23
		.LWORD	_inth24	;vector24
		.LWORD	_inth25	;vector25
		.LWORD	_inth26	;vector26
		.LWORD	_inth27	;vector27
		.LWORD	_inth28	;vector28
		.LWORD	_inth29	;vector29
		.LWORD	_inth30	;vector30
		.LWORD	_inth31	;vector31
		.LWORD	_inth32	;vector32
		.LWORD	_inth33	;vector33
		.LWORD	_inth34	;vector34
		.LWORD	_inth35	;vector35
		.LWORD	_inth36	;vector36
		.LWORD	_inth37	;vector37
		.LWORD	_inth38	;vector38
		.LWORD	_inth39	;vector39
		.LWORD	_inth40	;vector40
		.LWORD	_inth41	;vector41
		.LWORD	_inth42	;vector42
		.LWORD	_inth43	;vector43
		.LWORD	_inth44	;vector44
		.LWORD	_inth45	;vector45
		.LWORD	_inth46	;vector46
		.LWORD	_inth47	;vector47
		.LWORD	_inth48	;vector48
		.LWORD	_inth49	;vector49
		.LWORD	_inth50	;vector50
		.LWORD	_inth51	;vector51
		.LWORD	_inth52	;vector52
		.LWORD	_inth53	;vector53
		.LWORD	_inth54	;vector54
		.LWORD	__SYSCALL92	;vector55
		.LWORD	_inth56	;vector56
		.LWORD	_inth57	;vector57
		.LWORD	__sys_ext_tsk	;vector58
		.LWORD	__sys_loc_cpu	;vector59
		.LWORD	__sys_dis_dsp	;vector60
		.LWORD	__sys_ret_int	;vector61
		.LWORD	__SYSCALL1	;vector62
		.LWORD	__SYSCALL0	;vector63


		.SECTION	FIX_INTERRUPT_VECTOR

		.LWORD	_inth247	;vector247
		.LWORD	_inth248	;vector248
		.LWORD	_inth249	;vector249
		.LWORD	_inth250	;vector250
		.LWORD	_inth251	;vector251
		.LWORD	_inth252	;vector252
		.LWORD	_inth253	;vector253
		.LWORD	_inth254	;vector254
		.LWORD	__SYS_INITIAL	;vector255

		.END

