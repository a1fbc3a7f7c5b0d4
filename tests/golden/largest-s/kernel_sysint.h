/*******************************************************************
 *
 *	ruz950 is free software under the MIT licence. 
 *	The files it generates belong to their users; it claims no rights over them.
 *      QX950 V.4.00.16 Definition include file.
 *      kernel_sysint.h
 ******************************************************************/
/*Source Configuration File Name : largest.cfg */
/******************************************************************/

#ifndef __QX950_KERNEL_SYSINT_H
#define __QX950_KERNEL_SYSINT_H

/*
 * Service-call interface of the QX950 kernel.
 *
 * Every service call enters the kernel through a software interrupt. The
 * QXCALL pragmas name the interrupt number of each group of calls; the
 * configurator rewrites these numbers when the configuration moves a
 * service-call vector (chg_service_call_vector).
 */

/* ---- Data types ------------------------------------------------------ */
typedef signed char     B;
typedef signed short    H;
typedef signed long     W;
typedef unsigned char   UB;
typedef unsigned short  UH;
typedef unsigned long   UW;
typedef char            VB;
typedef short           VH;
typedef long            VW;
typedef void           *VP;
typedef void          (*FP)(void);
typedef signed int      INT;
typedef unsigned int    UINT;
typedef int             BOOL;
typedef signed short    FN;
typedef signed short    ER;
typedef signed short    ID;
typedef unsigned short  ATR;
typedef unsigned short  STAT;
typedef unsigned short  MODE;
typedef signed short    PRI;
typedef unsigned long   SIZE;
typedef signed long     TMO;
typedef unsigned long   RELTIM;
typedef struct systim { UH utime; UW ltime; } SYSTIM;
typedef long            VP_INT;
typedef signed short    ER_BOOL;
typedef signed short    ER_ID;
typedef signed int      ER_UINT;
typedef unsigned short  FLGPTN;
typedef unsigned short  INHNO;

#ifndef NULL
#define NULL            ((void *)0)
#endif
#define TRUE            1
#define FALSE           0
#define E_OK            0
#define TSK_SELF        0
#define TMO_POL         0
#define TMO_FEVR        (-1)
#define TA_HLNG         0x00
#define TA_ACT          0x02
#define TWF_ANDW        0x00
#define TWF_ORW         0x01

/* ---- Service calls --------------------------------------------------- */
/* Task management and task-dependent synchronisation */
#pragma QXCALL	63	act_tsk(R0)
#pragma QXCALL	63	can_act(R0)
#pragma QXCALL	63	sta_tsk(R0,R2R3)
#pragma QXCALL	63	ter_tsk(R0)
#pragma QXCALL	63	chg_pri(R0,R1)
#pragma QXCALL	63	get_pri(R0,A0)
#pragma QXCALL	63	slp_tsk()
#pragma QXCALL	63	tslp_tsk(R2R0)
#pragma QXCALL	63	wup_tsk(R0)
#pragma QXCALL	63	rel_wai(R0)
#pragma QXCALL	63	dly_tsk(R2R0)
/* Synchronisation and communication */
#pragma QXCALL	63	sig_sem(R0)
#pragma QXCALL	63	wai_sem(R0)
#pragma QXCALL	63	pol_sem(R0)
#pragma QXCALL	63	set_flg(R0,R1)
#pragma QXCALL	63	clr_flg(R0,R1)
#pragma QXCALL	63	wai_flg(R0,R1,R2,A0)
#pragma QXCALL	63	snd_dtq(R0,R2R1)
#pragma QXCALL	63	rcv_dtq(R0,A0)
#pragma QXCALL	63	snd_mbx(R0,A0)
#pragma QXCALL	63	rcv_mbx(R0,A0)
#pragma QXCALL	63	get_mpf(R0,A0)
#pragma QXCALL	63	rel_mpf(R0,A1)
#pragma QXCALL	63	get_tim(A0)
#pragma QXCALL	63	sta_cyc(R0)
#pragma QXCALL	63	stp_cyc(R0)
#pragma QXCALL	63	sta_alm(R0,R2R1)
#pragma QXCALL	63	stp_alm(R0)
/* Calls from interrupt handlers */
#pragma QXCALL /s=1	62	iwup_tsk(R0)
#pragma QXCALL /s=1	62	isig_sem(R0)
#pragma QXCALL /s=1	62	iset_flg(R0,R1)
#pragma QXCALL /s=1	62	ipsnd_dtq(R0,R2R1)
#pragma QXCALL /s=1	62	irot_rdq(R0)
/* System state */
#pragma QXCALL	55	ref_sys(A0)
#pragma QXCALL	58	ext_tsk()
#pragma QXCALL	59	loc_cpu()
#pragma QXCALL	59	unl_cpu()
#pragma QXCALL	60	dis_dsp()
#pragma QXCALL	60	ena_dsp()
#pragma QXCALL	61	ret_int()

ER act_tsk(ID tskid);
ER_UINT can_act(ID tskid);
ER sta_tsk(ID tskid, VP_INT stacd);
void ext_tsk(void);
ER ter_tsk(ID tskid);
ER chg_pri(ID tskid, PRI tskpri);
ER get_pri(ID tskid, PRI *p_tskpri);
ER slp_tsk(void);
ER tslp_tsk(TMO tmout);
ER wup_tsk(ID tskid);
ER iwup_tsk(ID tskid);
ER rel_wai(ID tskid);
ER dly_tsk(RELTIM dlytim);
ER sig_sem(ID semid);
ER isig_sem(ID semid);
ER wai_sem(ID semid);
ER pol_sem(ID semid);
ER set_flg(ID flgid, FLGPTN setptn);
ER iset_flg(ID flgid, FLGPTN setptn);
ER clr_flg(ID flgid, FLGPTN clrptn);
ER wai_flg(ID flgid, FLGPTN waiptn, MODE wfmode, FLGPTN *p_flgptn);
ER snd_dtq(ID dtqid, VP_INT data);
ER ipsnd_dtq(ID dtqid, VP_INT data);
ER rcv_dtq(ID dtqid, VP_INT *p_data);
ER snd_mbx(ID mbxid, VP pk_msg);
ER rcv_mbx(ID mbxid, VP *ppk_msg);
ER get_mpf(ID mpfid, VP *p_blk);
ER rel_mpf(ID mpfid, VP blk);
ER get_tim(SYSTIM *p_systim);
ER sta_cyc(ID cycid);
ER stp_cyc(ID cycid);
ER sta_alm(ID almid, RELTIM almtim);
ER stp_alm(ID almid);
ER irot_rdq(PRI tskpri);
ER loc_cpu(void);
ER unl_cpu(void);
ER dis_dsp(void);
ER ena_dsp(void);
ER ref_sys(VP pk_rsys);
void ret_int(void);

#endif //__QX950_KERNEL_SYSINT_H
