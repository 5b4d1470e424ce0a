#pragma once
// The program's entry: binds the libraries, builds and shows the main window
// and runs the event loop. Returns -1 before any window exists when either
// library is missing or has no prefix.
int applicationMain(int argc, char** argv);
