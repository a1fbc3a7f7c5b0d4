/*
 * Hands the command line to ruz::run and exits with the status it returns.
 */
#include "app/run.h"

int main(int argc, char** argv) { return ruz::run(argc, argv); }
