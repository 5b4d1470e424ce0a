// The test program's folder holds neither camera library: applicationMain
// must return -1 without building a window. A window would run the event
// loop, which nothing here ends, so returning at all shows there was none;
// the test's time limit catches the other case.
#include <cstdio>

#include "shell/app_main.h"

int main(int argc, char** argv) {
  const int code = applicationMain(argc, argv);
  if (code != -1) {
    std::fprintf(stderr, "applicationMain returned %d\n", code);
    return 1;
  }
  return 0;
}
