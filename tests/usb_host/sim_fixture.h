// Simulated cameras reached through the host layer's USB calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/usb.h"
#include "host/usb_driver.h"
#include "host/usb_path.h"
#include "vantrel_sim.h"

namespace vantrel::host {

// The host layer loads the simulator only when VANTREL_SIM is set.
class SimEnvironment : public ::testing::Environment {
 public:
  // The last argument replaces any value the variable already has.
  void SetUp() override { setenv("VANTREL_SIM", "usb:0547:0001", 1); }
  void TearDown() override { ReleaseUsbAtUnload(); }
};

// Plugs the camera in on construction and has no destructor to unplug it, so it stays until
// vsim_unplug. A test that changes config afterwards must add it again and take the new id; the
// first device remains.
struct SimCamera {
  int id = 0;
  VsimConfig config{};

  explicit SimCamera(uint16_t product, bool kernelDriver = false, uint16_t width = 0, uint16_t height = 0) {
    vsim_default_config(product, &config);
    config.kernelDriver = kernelDriver;
    // Width 0 keeps the product's default format. A given width also means one byte per pixel and
    // no trailer, so 64 x 32 makes 2048 bytes a frame.
    if (width) {
      config.width = width;
      config.height = height;
      config.bytesPerPixel = 1;
      config.trailerBytes = 0;
    }
    id = vsim_add(&config);
  }
  // classText must bring its own braces, as only the '#' before it is added here.
  std::u16string Path(const char16_t* classText = kUsbDeviceClassText) const {
    char text[96];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d#", config.product, id);
    return ToU16(text) + classText;
  }
  std::vector<VsimRecord> Transcript() const {
    // The first call only returns the count; the second fills a list of that size.
    std::vector<VsimRecord> records(vsim_transcript(id, nullptr, 0));
    vsim_transcript(id, records.data(), static_cast<uint32_t>(records.size()));
    return records;
  }
};

// Share mode 0 makes the open exclusive, and the overlapped flag lets reads go pending.
inline HANDLE OpenFile(const std::u16string& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, FILE_FLAG_OVERLAPPED);
}

// An open WinUSB interface, freed and closed at the end of the test.
struct WinUsbSession {
  HANDLE file = INVALID_HANDLE_VALUE;
  WINUSB_INTERFACE_HANDLE usb = nullptr;

  explicit WinUsbSession(const std::u16string& path) {
    file = OpenFile(path);
    if (file != INVALID_HANDLE_VALUE && !WinUsb_Initialize(file, &usb)) usb = nullptr;
  }
  ~WinUsbSession() {
    // The interface was made from the file handle, so it is freed first.
    if (usb) WinUsb_Free(usb);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  static BOOL WinUsb_Initialize(HANDLE f, WINUSB_INTERFACE_HANDLE* u) {
    return Bind<PFN_WinUsb_Initialize>("WinUsb_Initialize")(f, u);
  }
  static BOOL WinUsb_Free(WINUSB_INTERFACE_HANDLE u) { return Bind<PFN_WinUsb_Free>("WinUsb_Free")(u); }
  // Fn must match the named function's signature, because the cast checks nothing.
  template <typename Fn>
  static Fn Bind(const char* name) {
    return reinterpret_cast<Fn>(GetUsbProcAddress(LoadUsbLibrary("WinUsb.dll"), name));
  }
};

}  // namespace vantrel::host
