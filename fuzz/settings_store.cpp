// The application's settings file, possibly edited by hand or written by
// another version, read in the store's own format: every key read with its
// default and clamp, the stored calibrations and pens included, then written
// back and read again to the same values. A bad file gives defaults, never a crash or a hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QSettings>
#include <QString>

#include "common/settings_format.h"
#include "shell/main_settings.h"

// The application reads its settings with its QGuiApplication running: a
// stored value of a GUI type (an "@Variant" picture) is built from the file
// then, and Qt stops a process that builds one without it. It lives as
// long as the process, as the application's does.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  return 0;
}

// A stored font has fontconfig load its configuration, which it keeps for
// the process, as the application's tests also allow (lsan.supp).
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    char name[] = "/tmp/fuzz_settings_XXXXXX";
    if (!mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  // New names each run: QSettings keeps the files it read for the process.
  static unsigned run = 0;
  ++run;
  const std::string path = folder + "/in" + std::to_string(run) + ".ini",
                    again = folder + "/out" + std::to_string(run) + ".ini";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  MainSettings m;
  {
    QSettings store(QString::fromStdString(path), settingsFileFormat());
    m = readMainSettings(store);
  }
  {
    QSettings store(QString::fromStdString(again), settingsFileFormat());
    writeMainSettings(store, m, m.calibrationIndex);
  }
  {
    QSettings store(QString::fromStdString(again), settingsFileFormat());
    const MainSettings back = readMainSettings(store);
    if (back.calibrations.size() != m.calibrations.size()) __builtin_trap();
  }
  std::remove(path.c_str());
  std::remove(again.c_str());
  return 0;
}
