/***************************************************
; Source Configuration File Name : sample.cfg
 **************************************************/

#include "kernel_sysint.h" 

/* Gives numbers to the objects of sample.cfg: task IDs for console and worker, one semaphore ID
   and one cyclic handler ID. It declares their entry functions and the interrupt handler uart0_rx,
   which has no ID macro, and sets every unused object kind's count to zero. */
#define TIC_NUME	10
#define TIC_DENO	1
#define ID_console	1
#define ID_worker	2
#define _NUM_TSK	4
#define _NUM_FLG	0
#define ID_buffer	1
#define _NUM_SEM	1
#define _NUM_MBX	0
#define _NUM_MPF	0
#define _NUM_MPL	0
#define ID_tick100	1
#define _NUM_CYH	1
#define _NUM_ALH	0
#define _NUM_DTQ	0
#define _NUM_VDTQ	0
#define _NUM_PRI	8
#pragma TASK /V4	console
void console( VP_INT );
#pragma TASK /V4	worker
void worker( VP_INT );
#pragma CYCHANDLER /V4	tick100
void tick100( VP_INT );
#pragma INTHANDLER /V4	uart0_rx
void uart0_rx( void );


