/*
 * Hands the command line to applicationMain and returns its result as exit code.
 */
#include "shell/app_main.h"

int main(int argc, char** argv) { return applicationMain(argc, argv); }
