/*
 * A program that does nothing, made only of two includes.
 */
#include "kernel_id.h"
#include "missing.h"
/* The body is empty and main returns void. */
void main(void) { }
