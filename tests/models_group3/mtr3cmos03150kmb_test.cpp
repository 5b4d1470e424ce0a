// MTR3CMOS03150KMB on a simulated board beside its tables of writes: the
// sensor's temperature and the registers it reads, the frame-rate limits,
// and the open's reads of the chip and the board's version.
#include "models_group3/bridge_rows.h"

namespace vantrel::test {
namespace mtr3cmos03150kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15E1;

TEST(Mtr3cmos03150kmb, Temperature) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  int16_t t = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
  ExpectRows(SonyWrites(cam), {Sen(0x021D, 1), Sen(0x021D, 0)});
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(0x111E, reads.front());
  EXPECT_EQ(0x111F, reads.back());
}

// Line 846, shortest frame 1536 + 46 lines: 55.4 frames a second; in trigger
// mode the 1596-line trigger frame bounds it (54.9) and the slowest rounds
// to 0; the longest frame gives 1 outside it.
TEST(Mtr3cmos03150kmb, FrameRateLimits) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // From another level: the same level again changes nothing.
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(2000));
  EXPECT_EQ(554u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 1;
  EXPECT_EQ(549u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
  cam.Dev().triggerMode = 0;
  EXPECT_EQ(0x40u, cam.Dev().GetCaps() & 0x40u);
}

TEST(Mtr3cmos03150kmb, OpenReadsChipThenVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, cam.config.boardVersion);
}

}  // namespace mtr3cmos03150kmb_test
}  // namespace vantrel::test
