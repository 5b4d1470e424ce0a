// E3CMOS01230KPA's start-up where its sensor differs from the simulator's
// usual one: a sensor that never answers 0x67 in its register 0x3054 fails
// the start after more than 2 s, nothing programmed; one that answers at
// once is read once. Waits run on the simulator's clock.
#include <gtest/gtest.h>

#include "support/cmos_camera.h"
#include "support/held_clock.h"

namespace vantrel::test {
namespace e3cmos01230kpa_test {

constexpr uint16_t kR1 = 0x110D, kR2 = 0x11F8;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// The sensor's identifier reads (request 0x27 of register 0x3054) and its
// register writes over the I2C master (request 0x26).
size_t IdReads(const CmosCamera& cam) {
  size_t n = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x27 && r.index == 0x3054) ++n;
  return n;
}
size_t SensorWrites(const CmosCamera& cam) {
  size_t n = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x26) ++n;
  return n;
}

void Silent(VsimConfig& c) { c.chipId = 0x66; }

TEST(Sensor1280x960StartUp, SensorThatNeverAnswersFailsTheStart) {
  for (const uint16_t product : {kR1, kR2}) {
    SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << product);
    CmosCamera cam(product, Silent);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    cam.Clear();
    const uint32_t before = vsim_clock_ms();
    {
      // The 2 s are the polls' pauses alone, not the reads' real time too.
      HeldClock held;
      EXPECT_EQ(kTimeout, cam.Api()->StartCamera(0));
    }
    EXPECT_GT(vsim_clock_ms() - before, 2000u);
    EXPECT_GE(IdReads(cam), 2000u / 30u);  // a read every 30 ms
    EXPECT_EQ(0u, SensorWrites(cam));
  }
}

TEST(Sensor1280x960StartUp, SensorThatAnswersAtOnceIsReadOnce) {
  CmosCamera cam(kR1);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(0));
  EXPECT_EQ(1u, IdReads(cam));
  EXPECT_GT(SensorWrites(cam), 40u);
  cam.Api()->StopCamera();
}

}  // namespace e3cmos01230kpa_test
}  // namespace vantrel::test
