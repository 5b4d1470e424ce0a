// The test program's folder holds neither camera library: applicationMain
// must return -1 without building a window.
#include <cstdio>

#include "shell/app_main.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  const int code = applicationMain(argc, argv);
  if (code != -1 || g_mainWindow != nullptr) {
    std::fprintf(stderr, "applicationMain returned %d, window %p\n", code,
                 static_cast<void*>(g_mainWindow));
    return 1;
  }
  return 0;
}
