/***************************************************
; Source Configuration File Name : small.cfg
 **************************************************/

#include "kernel_sysint.h" 

/* Each kind of object here starts its IDs at 1; each _NUM_ count is 2, which equals the highest
   task ID but is one more than the single ID given for every other kind. */
#define TIC_NUME	5
#define TIC_DENO	1
#define ID_main	1
#define ID_idle	2
#define _NUM_TSK	2
#define ID_flg	1
#define _NUM_FLG	2
#define ID_sem	1
#define _NUM_SEM	2
#define ID_mbx	1
#define _NUM_MBX	2
#define ID_mpf	1
#define _NUM_MPF	2
#define ID_mpl	1
#define _NUM_MPL	2
#define ID_cyc	1
#define _NUM_CYH	2
#define ID_alm	1
#define _NUM_ALH	2
#define ID_dtq	1
#define _NUM_DTQ	2
#define ID_vdtq	1
#define _NUM_VDTQ	2
#define _NUM_PRI	12
#pragma TASK /V4	main
void main( VP_INT );
#pragma TASK /V4	idle
void idle( VP_INT );
#pragma CYCHANDLER /V4	cyc
void cyc( VP_INT );
#pragma ALMHANDLER /V4	alm
void alm( VP_INT );
#pragma INTHANDLER /V4	uart0_rx
void uart0_rx( void );
#pragma INTERRUPT	/E	fast_isr
#pragma INTERRUPT	wdt


