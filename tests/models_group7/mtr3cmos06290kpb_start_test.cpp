// MTR3CMOS06290KPB's start-up read from its documentation: the open only
// opens the transport; every start resets the board first and then waits
// for the identifier 7 in sensor register 0x3037 (over the I2C master, 30
// ms apart): a late sensor after misses, an identifier whose status byte
// says the read went wrong all the same; no identifier after 2000 ms fails
// the start, before any sensor write.
#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos06290kpb_start_test {

constexpr uint16_t kUsb3 = 0x4000;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

TEST(Mtr3cmos06290kpbStart, ResetThenTheSensorIdentifier) {
  const struct {
    const char* name;
    uint16_t id;
    uint16_t misses;
    uint8_t status;
    HRESULT start;
  } cases[] = {
      {"at once", 7, 0, 0, S_OK},
      {"late", 7, 3, 0, S_OK},
      {"status not 8", 7, 0, 0x0C, S_OK},
      {"wrong identifier", 6, 0, 0, kTimeout},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint16_t id, misses;
    static uint8_t status;
    id = c.id;
    misses = c.misses;
    status = c.status;
    CmosCamera cam(kUsb3, [](VsimConfig& v) {
      v.chipId = id;
      v.chipMissReads = misses;
      v.i2cStatus = status;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_TRUE(cam.Reads(0x27, 2).empty()) << "the open reads no sensor";
    cam.Clear();
    EXPECT_EQ(c.start, cam.Api()->StartCamera(0));
    // The reset before the first read; the reads until the identifier.
    size_t reset = 0, firstRead = 0, reads = 0, sensorWrites = 0;
    const std::vector<VsimRecord> records = cam.Records();
    for (size_t i = 0; i < records.size(); ++i) {
      const VsimRecord& r = records[i];
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x25 && !reset) reset = i + 1;
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x27 && r.index == 0x3037 && !reads++) firstRead = i + 1;
      if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x26) ++sensorWrites;
    }
    ASSERT_NE(0u, reset);
    EXPECT_LT(reset, firstRead);
    if (c.start == S_OK) {
      EXPECT_EQ(c.misses + 1u, reads);
      EXPECT_NE(0u, sensorWrites);
    } else {
      // 30 ms apart for more than 2000 ms; nothing written to the sensor.
      EXPECT_GE(reads, 60u);
      EXPECT_EQ(0u, sensorWrites);
    }
    cam.Api()->StopCamera();
  }
}

}  // namespace mtr3cmos06290kpb_start_test
}  // namespace vantrel::test
