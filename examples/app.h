/*
 * Declares the buffer and counter shared by the tasks and receive handler.
 */
#ifndef APP_H
#define APP_H

#include "kernel_id.h"

#define BUFFER_SIZE 32

extern char shared_buffer[BUFFER_SIZE];
extern volatile int received;

#endif
