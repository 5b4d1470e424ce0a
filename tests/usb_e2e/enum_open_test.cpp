// Enumeration of simulated cameras in the library's own process: every
// identifier it hands out names its device, opens through the USB transport,
// and does not yet build a camera object.
#include <string>

#include "api/enum.h"
#include "camera/icam.h"
#include "usb/discovery.h"
#include "usb_camera.h"

extern "C" uint32_t DllEnumCamera(NxCamDevice* list);

namespace vantrel::test {
namespace enum_open_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

std::u16string Text(const char16_t* s) { return s; }

TEST(UsbEnumOpen, EveryIdentifierOpensItsOwnDevice) {
  vsim_reset();  // only the devices of this test are present
  SimDevice a(0x132A), b(0x110F), c(0x132A), d(0x117E, true);
  a.Add();
  b.Add();
  c.Add();
  d.Add();
  NxCamDevice list[128] = {};
  ASSERT_EQ(4u, DllEnumCamera(list));

  // Kernel-driver names come first, then the interface paths in device order.
  const SimDevice* order[] = {&d, &a, &b, &c};
  const char16_t* names[] = {u"E3CMOS00390KMA", u"UCMOS00390KMA #1", u"UCMOS01200KPA", u"UCMOS00390KMA #2"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const SimDevice& dev = *order[i];
    EXPECT_EQ(Text(names[i]), Text(list[i].displayname));
    EXPECT_EQ(dev.Id(), Text(list[i].id));
    ASSERT_EQ(ModelOf(dev.config.product), static_cast<const CamModel*>(list[i].model));

    // A model with a camera object builds it (its open takes the device);
    // the others build none and leave the device closed.
    ICam* object = OpenUsb(list[i].id, u"");
    EXPECT_EQ(SlotOf(ModelOf(dev.config.product))->factory != nullptr, object != nullptr);
    if (object) object->Delete();

    UsbCamera<CSonyCmos> cam(ModelOf(dev.config.product), list[i].id, 4, dev.config.frameEndpoint);
    vsim_clear_transcript(dev.id);
    ASSERT_EQ(0, cam.bOpenUSB(true, false));
    EXPECT_EQ(dev.config.product, cam.pid);
    EXPECT_EQ(dev.config.vendor, cam.vid);
    EXPECT_EQ(dev.config.revision, cam.revision);
    EXPECT_EQ(dev.config.kernelDriver ? 1 : 0, cam.kernelDriver);
    ASSERT_EQ(0, cam.bWriteReg(0xE000, static_cast<uint16_t>(0x100 + i)));
    uint16_t value = 0;
    ASSERT_TRUE(vsim_register(dev.id, 0xE000, &value));
    EXPECT_EQ(0x100 + i, value) << "the write reached another device";
  }
}

TEST(UsbEnumOpen, AnOpenCameraHoldsItsDeviceUntilItIsGone) {
  SimDevice dev(0x132A);
  dev.Add();
  const std::u16string id = dev.Id();
  {
    UsbCamera<CSonyCmos> first(ModelOf(0x132A), id.c_str(), 4, 2);
    ASSERT_EQ(0, first.bOpenUSB(true, false));
    UsbCamera<CSonyCmos> second(ModelOf(0x132A), id.c_str(), 4, 2);
    EXPECT_EQ(static_cast<HRESULT>(0x800700AAu), second.bOpenUSB(true, false));
    EXPECT_EQ(host::INVALID_HANDLE_VALUE, second.device);
  }
  UsbCamera<CSonyCmos> again(ModelOf(0x132A), id.c_str(), 4, 2);
  EXPECT_EQ(0, again.bOpenUSB(true, false));
}

TEST(UsbEnumOpen, IdentifiersThatNameNoDeviceFailToOpen) {
  const struct {
    const char16_t* id;
    HRESULT expected;
  } cases[] = {
      {u"\\\\?\\usb#vid_0547&pid_132a#nosuchdevice", static_cast<HRESULT>(0x80070002u)},
      {u"\\\\?\\usb#vid_0547&pid_0000#sim0001", static_cast<HRESULT>(0x80070002u)},
      {u"7-132a", static_cast<HRESULT>(0x80070002u)},
      {u"", E_FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id, c.id + Text(c.id).size()));
    UsbCamera<CSonyCmos> cam(ModelOf(0x132A), c.id, 4, 2);
    EXPECT_EQ(c.expected, cam.bOpenUSB(true, false));
    EXPECT_EQ(host::INVALID_HANDLE_VALUE, cam.device);
  }
}

}  // namespace enum_open_test
}  // namespace vantrel::test
