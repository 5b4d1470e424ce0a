#include <gtest/gtest.h>
#include <libusb.h>

#include "host/overlapped.h"
#include "host/usb.h"
#include "host/usb_libusb_wire.h"
#include "host/usb_path.h"

namespace vantrel::host {
namespace {

TEST(LibusbWire, ErrorsMapToTheWin32NumbersTheTransportBranchesOn) {
  const struct {
    int libusb;
    DWORD win32;
  } cases[] = {
      {LIBUSB_SUCCESS, 0},
      {LIBUSB_ERROR_ACCESS, kErrorAccessDenied},
      {LIBUSB_ERROR_BUSY, kErrorAccessDenied},
      {LIBUSB_ERROR_NOT_FOUND, kErrorFileNotFound},
      {LIBUSB_ERROR_TIMEOUT, kErrorSemTimeout},
      {LIBUSB_ERROR_PIPE, kErrorGenFailure},
      {LIBUSB_ERROR_NO_DEVICE, kErrorGenFailure},
      {LIBUSB_ERROR_IO, kErrorGenFailure},
      {LIBUSB_ERROR_INTERRUPTED, kErrorOperationAborted},
      {LIBUSB_ERROR_OVERFLOW, kErrorMoreData},
  };
  for (const auto& c : cases) EXPECT_EQ(Win32FromLibusbError(c.libusb), c.win32) << c.libusb;
}

TEST(LibusbWire, TransferStatusesMapToCompletionErrors) {
  const struct {
    int status;
    DWORD win32;
  } cases[] = {
      {LIBUSB_TRANSFER_COMPLETED, 0},
      {LIBUSB_TRANSFER_TIMED_OUT, kErrorSemTimeout},
      {LIBUSB_TRANSFER_CANCELLED, kErrorOperationAborted},
      {LIBUSB_TRANSFER_NO_DEVICE, kErrorGenFailure},
      {LIBUSB_TRANSFER_STALL, kErrorGenFailure},
      {LIBUSB_TRANSFER_ERROR, kErrorGenFailure},
  };
  for (const auto& c : cases) EXPECT_EQ(Win32FromTransferStatus(c.status), c.win32) << c.status;
}

TEST(LibusbWire, DescriptorRequestIsAStandardInRequest) {
  uint8_t setup[8];
  DescriptorSetup(USB_DEVICE_DESCRIPTOR_TYPE, 0, 0x0409, 18, setup);
  const uint8_t expected[8] = {0x80, 6, 0, 1, 0x09, 0x04, 18, 0};
  EXPECT_EQ(0, memcmp(setup, expected, 8));
}

TEST(LibusbWire, InstanceNamesBusAndPortChain) {
  const uint8_t ports[] = {4, 2, 11};
  char text[48];
  FormatUsbInstance(3, ports, 3, text, sizeof text);
  EXPECT_STREQ("3-4.2.11", text);
  char tiny[4];
  FormatUsbInstance(3, ports, 3, tiny, sizeof tiny);  // cut, never overrun
  EXPECT_EQ(3u, strlen(tiny));
}

TEST(UsbPath, InterfacePathsParseInEitherCaseAndRejectDamage) {
  InterfacePath p;
  ASSERT_TRUE(ParseInterfacePath(u"\\\\?\\USB#VID_0547&PID_132A#sim0001#{A5DCBF10-6530-11D2-901F-00C04FB951ED}", &p));
  EXPECT_EQ(0x0547, p.vendor);
  EXPECT_EQ(0x132A, p.product);
  EXPECT_EQ("sim0001", p.instance);
  EXPECT_TRUE(EqualsIgnoringCase(p.classText, kUsbDeviceClassText));
  // clang-format off
  const char16_t* bad[] = {
      u"\\\\?\\usb#vid_0547&pid_13#x#{c}",   u"\\\\?\\usb#vid_05g7&pid_132a#x#{c}",
      u"\\\\?\\usb#vid_0547&pid_132a#nohash", u"\\\\.\\nerilux-0-132a", u"",
  };
  // clang-format on
  for (const char16_t* path : bad) EXPECT_FALSE(ParseInterfacePath(path, &p));
}

TEST(UsbPath, DriverNamesRoundTrip) {
  uint32_t index = 0;
  uint16_t product = 0;
  ASSERT_TRUE(ParseDriverPath(u"\\\\.\\" + FormatDriverName(19, 0x8306), &index, &product));
  EXPECT_EQ(19u, index);
  EXPECT_EQ(0x8306, product);
  EXPECT_EQ(u"nerilux-19-8306", FormatDriverName(19, 0x8306));
  EXPECT_FALSE(ParseDriverPath(u"\\\\.\\nerilux-x-8306", &index, &product));
  EXPECT_FALSE(ParseDriverPath(u"\\\\.\\nerilux-1-83061", &index, &product));
}

TEST(WinUsbBinding, TenFunctionsResolveByNameFromWinUsbOnly) {
  void* module = LoadUsbLibrary("WinUsb.dll");
  ASSERT_NE(nullptr, module);
  // clang-format off
  const char* names[] = {"WinUsb_Initialize",    "WinUsb_Free",      "WinUsb_GetOverlappedResult",
                         "WinUsb_AbortPipe",     "WinUsb_ResetPipe", "WinUsb_ControlTransfer",
                         "WinUsb_ReadPipe",      "WinUsb_WritePipe", "WinUsb_SetPipePolicy",
                         "WinUsb_GetDescriptor"};
  // clang-format on
  for (const char* name : names) EXPECT_NE(nullptr, GetUsbProcAddress(module, name)) << name;
  EXPECT_EQ(nullptr, GetUsbProcAddress(module, "WinUsb_QueryPipe"));
  EXPECT_EQ(nullptr, LoadUsbLibrary("hid.dll"));
}

TEST(WaitForEvents, ReportsTheSignalledEventOrTheTimeOut) {
  Event stop(true, false), slot(true, false);
  Event* both[] = {&stop, &slot};
  EXPECT_EQ(WAIT_TIMEOUT, WaitForEvents(both, 2, false, 5));
  slot.Set();
  EXPECT_EQ(WAIT_OBJECT_0 + 1, WaitForEvents(both, 2, false, INFINITE));
  EXPECT_EQ(WAIT_TIMEOUT, WaitForEvents(both, 2, true, 5));
  stop.Set();
  EXPECT_EQ(WAIT_OBJECT_0, WaitForEvents(both, 2, true, 5));
  EXPECT_EQ(WAIT_FAILED, WaitForEvents(nullptr, 0, false, 5));
}

}  // namespace
}  // namespace vantrel::host
