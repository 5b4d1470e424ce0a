/*
 * Reaches simulated cameras bound to the kernel driver by device name, with DeviceIoControl and
 * ReadFile in place of WinUSB calls. Each test adds a camera, finds its index with NewestIndex and
 * opens a DriverFile on it. The index is looked up because a SimCamera is not unplugged when it
 * goes out of scope, so earlier ones of the product may still hold lower numbers.
 */
#include <cstring>

#include "sim_fixture.h"
#include "usb/mask.h"

namespace vantrel::host {
namespace {

// Owns the handle for one test. A failed open leaves INVALID_HANDLE_VALUE, which callers check
// before the first Ioctl.
struct DriverFile {
  explicit DriverFile(uint32_t index, uint16_t product) {
    char name[40];
    std::snprintf(name, sizeof name, "\\\\.\\nerilux-%u-%04x", index, product);
    file = OpenFile(ToU16(name));
  }
  ~DriverFile() {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  BOOL Ioctl(DWORD code, void* in, DWORD inLength, void* out, DWORD outLength, DWORD* returned) {
    return DeviceIoControl(file, code, in, inLength, out, outLength, returned, nullptr);
  }
  HANDLE file;
};

// Index of the newest kernel-driver device of the product: the highest one present.
uint32_t NewestIndex(uint16_t product) {
  // The scan runs through all 20 indexes, so a gap left by an unplugged camera does not end it.
  // With no device found the result is also 0, and the open that follows then fails.
  uint32_t newest = 0;
  for (uint32_t i = 0; i < 20; ++i) {
    char16_t target[260];
    if (QueryDosDeviceW(FormatDriverName(i, product).c_str(), target, 260)) newest = i;
  }
  return newest;
}

TEST(SimDriver, VendorRequestsDescriptorAndInterfaceState) {
  SimCamera camera(0x8306, true);
  DriverFile f(NewestIndex(0x8306), 0x8306);
  ASSERT_NE(INVALID_HANDLE_VALUE, f.file);

  uint8_t descriptor[18] = {};
  DWORD n = 0;
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_GET_DESCRIPTOR, nullptr, 0, descriptor, 18, &n));
  EXPECT_EQ(0x8306, descriptor[10] | descriptor[11] << 8);

  // Starting at -1 keeps a call that wrote nothing from passing as setting 0.
  int32_t state = -1;
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_GET_INTERFACE, nullptr, 0, &state, 4, &n));
  EXPECT_EQ(0, state);  // asks for the alternate setting
  uint8_t select[2] = {0, 1};
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_SET_INTERFACE, select, 2, nullptr, 0, &n));
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_GET_INTERFACE, nullptr, 0, &state, 4, &n));
  EXPECT_GT(state, 0);

  ASSERT_TRUE(SetDeviceMaskWord(f.file, 0x1357));
  // Value and index are masked with the word just set on this handle, 0x1357, as for a WinUSB
  // transfer.
  NeriluxVendorRequest request{1, 2, 0, 0x0A, 0, MaskField(0, 0x1357), MaskField(0xFE00, 0x1357)};
  uint8_t reply[2] = {};
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_VENDOR_REQUEST, &request, sizeof request, reply, 2, &n));
  EXPECT_EQ(camera.config.boardVersion, reply[0] << 8 | reply[1]);
  EXPECT_FALSE(f.Ioctl(0x222000, nullptr, 0, nullptr, 0, &n));
  EXPECT_EQ(kErrorInvalidFunction, GetLastError());
}

TEST(SimDriver, OverlappedReadFileAndDeviceGone) {
  SimCamera camera(0x8306, true, 32, 16);  // 512 bytes a frame
  DriverFile f(NewestIndex(0x8306), 0x8306);
  ASSERT_NE(INVALID_HANDLE_VALUE, f.file);
  Event done(true, false);
  OVERLAPPED ov{};
  // The event field takes the address of the host layer's Event object. That object, ov and block
  // must all outlive the pending read.
  ov.hEvent = &done;
  uint8_t block[1024];
  EXPECT_FALSE(ReadFile(f.file, block, sizeof block, nullptr, &ov));
  EXPECT_EQ(kErrorIoPending, GetLastError());
  ASSERT_TRUE(done.Wait(5000));
  DWORD n = 0;
  ASSERT_TRUE(GetOverlappedResult(f.file, &ov, &n, false));
  EXPECT_EQ(512u, n);  // a short read ends the frame

  uint8_t gone = 1;
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_DEVICE_GONE, nullptr, 0, &gone, 1, &n));
  EXPECT_EQ(0, gone);
  vsim_unplug(camera.id);
  ASSERT_TRUE(f.Ioctl(IOCTL_NERILUX_DEVICE_GONE, nullptr, 0, &gone, 1, &n));
  EXPECT_EQ(1, gone);
  // The first read has completed, so ov can be used again. This one fails at once instead of going
  // pending.
  EXPECT_FALSE(ReadFile(f.file, block, sizeof block, nullptr, &ov));
  EXPECT_EQ(kErrorGenFailure, GetLastError());
}

}  // namespace
}  // namespace vantrel::host
