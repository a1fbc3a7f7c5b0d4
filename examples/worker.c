/*
 * uart0_rx counts each call and wakes the worker, which clears the count under the semaphore.
 */
#include "app.h"

void worker(VP_INT exinf)
{
    (void)exinf;
    for (;;) {
        slp_tsk();
        wai_sem(ID_buffer);
        received = 0;
        sig_sem(ID_buffer);
    }
}

void uart0_rx(void)
{
    received++;
    iwup_tsk(ID_worker);
}
