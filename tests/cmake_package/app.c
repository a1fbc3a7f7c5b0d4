/*
 * Sums two IDs from kernel_id.h and defines console, which ignores its argument.
 */
#include "kernel_id.h"

int app_ids(void)
{
    return ID_console + ID_lock;
}

void console(VP_INT exinf)
{
    (void)exinf;
}
