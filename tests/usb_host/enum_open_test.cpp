/*
 * Checks how simulated cameras are listed and what opening them gives, for both bindings. It also
 * registers the SimEnvironment that sets VANTREL_SIM before the tests run. Cameras of earlier
 * tests can still be plugged in, so the tests search the lists for their own paths with Contains
 * and do not compare whole lists or counts.
 */
#include <algorithm>

#include "sim_fixture.h"

namespace vantrel::host {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// Returns one path per present device that has the class. If no device set can be made, the list
// is empty.
std::vector<std::u16string> ListPaths(const GUID& interfaceClass) {
  std::vector<std::u16string> paths;
  HDEVINFO set = SetupDiGetClassDevsW(&interfaceClass, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return paths;
  SP_DEVINFO_DATA device{};
  for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
    SP_DEVICE_INTERFACE_DATA data{};
    // Index 0 takes a device's first interface of the class; a device without one is skipped and
    // the walk goes on.
    if (!SetupDiEnumDeviceInterfaces(set, &device, &interfaceClass, 0, &data)) continue;
    alignas(4) uint8_t buffer[1032];
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer);
    // cbSize is the size of the structure's fixed part, a four-byte DWORD and one two-byte
    // character, not that of the buffer, which is passed separately.
    detail->cbSize = 6;
    if (SetupDiGetDeviceInterfaceDetailW(set, &data, detail, sizeof buffer, nullptr, nullptr))
      paths.push_back(detail->DevicePath);
  }
  // Checked before the set is destroyed, since that call could replace the last error. Any other
  // number would mean the walk broke off early.
  EXPECT_EQ(kErrorNoMoreItems, GetLastError());
  SetupDiDestroyDeviceInfoList(set);
  return paths;
}

bool Contains(const std::vector<std::u16string>& list, const std::u16string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SimEnumeration, InterfaceListsAndDriverNamesFollowTheBinding) {
  SimCamera winusb(0x132A);
  SimCamera driver(0x8306, true);
  const auto generic = ListPaths(kUsbDeviceClass);
  const auto maker = ListPaths(kDriverClass);
  EXPECT_TRUE(Contains(generic, winusb.Path()));
  EXPECT_TRUE(Contains(generic, driver.Path()));
  // The WinUSB camera is listed under both classes, the kernel-driver one under the general class
  // only. Device names are the reverse: the 132a camera has none.
  EXPECT_TRUE(Contains(maker, winusb.Path(kDriverClassText)));
  EXPECT_FALSE(Contains(maker, driver.Path(kDriverClassText)));

  char16_t target[260];
  EXPECT_GT(QueryDosDeviceW(u"nerilux-0-8306", target, 260), 0u);
  EXPECT_EQ(0u, QueryDosDeviceW(u"nerilux-0-132a", target, 260));
  EXPECT_EQ(kErrorFileNotFound, GetLastError());
}

TEST(SimEnumeration, UnpluggedDevicesLeaveTheLists) {
  SimCamera camera(0x110F);
  vsim_unplug(camera.id);
  // Path only formats the product and id, so it still yields the old name after the removal.
  EXPECT_FALSE(Contains(ListPaths(kUsbDeviceClass), camera.Path()));
  EXPECT_EQ(INVALID_HANDLE_VALUE, OpenFile(camera.Path()));
  EXPECT_EQ(kErrorFileNotFound, GetLastError());
}

TEST(SimEnumeration, DetailReportsTheSizeItNeeds) {
  SimCamera camera(0x132A);
  HDEVINFO set = SetupDiGetClassDevsW(&kUsbDeviceClass, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  SP_DEVINFO_DATA device{};
  SP_DEVICE_INTERFACE_DATA data{};
  // Whichever device comes first will do, as only the size handling is tested.
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &device));
  ASSERT_TRUE(SetupDiEnumDeviceInterfaces(set, &device, &kUsbDeviceClass, 0, &data));
  DWORD required = 0;
  alignas(4) uint8_t small[8];
  EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailW(set, &data, reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(small),
                                                sizeof small, &required, nullptr));
  EXPECT_EQ(kErrorInsufficientBuffer, GetLastError());
  // The needed size is reported although the call fails, so a caller can allocate and ask again.
  EXPECT_GT(required, sizeof small);
  SetupDiDestroyDeviceInfoList(set);
}

TEST(SimOpen, DevicesAreExclusiveAndPathsMatchInEitherCase) {
  SimCamera camera(0x132A);
  std::u16string upper = camera.Path();
  // Upper-case ASCII letters lie 32 below lower-case ones: 'a' is 97, 'A' is 65. This changes the
  // hex digits and the class text as well.
  for (char16_t& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  HANDLE first = OpenFile(upper);
  ASSERT_NE(INVALID_HANDLE_VALUE, first);
  EXPECT_EQ(INVALID_HANDLE_VALUE, OpenFile(camera.Path()));
  EXPECT_EQ(kErrorAccessDenied, GetLastError());
  EXPECT_TRUE(CloseHandle(first));
  // The same camera opens through its other class path once the first handle is closed.
  HANDLE again = OpenFile(camera.Path(kDriverClassText));
  EXPECT_NE(INVALID_HANDLE_VALUE, again);
  CloseHandle(again);
}

TEST(SimOpen, FailuresReportTheirWin32Numbers) {
  SimCamera camera(0x132A);
  vsim_fault(camera.id, VSIM_FAULT_BUSY, 1, 0);
  // Every open here is expected to fail, so no handle needs closing. The camera stays busy through
  // the whole loop.
  const struct {
    std::u16string path;
    DWORD error;
  } cases[] = {
      {camera.Path(), kErrorAccessDenied},  // held by another process
      {camera.Path(u"{00000000-0000-0000-0000-000000000000}"), kErrorFileNotFound},
      {u"\\\\?\\usb#vid_0547&pid_ffff#sim9999#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", kErrorFileNotFound},
      {u"\\\\.\\nerilux-7-132a", kErrorFileNotFound},
      {u"not a path", kErrorFileNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(INVALID_HANDLE_VALUE, OpenFile(c.path));
    EXPECT_EQ(c.error, GetLastError());
  }
}

TEST(SimOpen, WinUsbRefusesKernelDriverDevices) {
  SimCamera driver(0x8306, true);
  WinUsbSession session(driver.Path());
  // Opening the file succeeds and only WinUsb_Initialize fails. The session makes no further call
  // after that, so its error can still be read here.
  ASSERT_NE(INVALID_HANDLE_VALUE, session.file);
  EXPECT_EQ(nullptr, session.usb);
  EXPECT_EQ(kErrorNotSupported, GetLastError());
}

}  // namespace
}  // namespace vantrel::host
