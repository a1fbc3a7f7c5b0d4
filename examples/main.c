/*
 * The console task starts the worker, then copies the received count into the buffer under the
 * semaphore each time tick100 wakes it.
 */
#include "app.h"

char shared_buffer[BUFFER_SIZE];
volatile int received;

void console(VP_INT exinf)
{
    (void)exinf;
    act_tsk(ID_worker);
    for (;;) {
        wai_sem(ID_buffer);
        shared_buffer[0] = (char)received;
        sig_sem(ID_buffer);
        slp_tsk();
    }
}

void tick100(VP_INT exinf)
{
    (void)exinf;
    iwup_tsk(ID_console);
}
