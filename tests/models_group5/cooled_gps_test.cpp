// The cooled cameras that may carry a GPS unit, with and without one: a
// unit that answered board register 0x6F00 at the start makes the frame
// memory take 4 more blocks of 16 bytes a frame (0x5A00) and every frame end
// in the 132-byte trailer with its UTC times and position; no unit, or one
// that answers 0x9999, leaves the 68-byte trailer.
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace cooled_gps_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// The simulated unit's fix: 2026-12-17 12:00:00 UTC plus one second per
// frame number, 13.4 degrees east, 52.5 degrees north.
constexpr uint64_t kNoonNs = 1797508800ull * 1000000000u;

// The last packet-words write of the start: (w x h / 16 + 4 (+ 4)) mod 64, shifted by 8.
uint16_t LastPacketWords(const CmosCamera& cam) {
  uint16_t last = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x5A00) last = r.value;
  return last;
}

TEST(CooledGps, TheUnitAtTheStartChoosesTrailerAndFrameMemory) {
  // 1600 x 1100: 110,000 blocks, + 8 = 56 mod 64, + 4 = 52; 3840 x 2160:
  // 518,400, + 8 = 8 mod 64, + 4 = 4.
  const struct {
    uint16_t product, unit;
    bool answers;
    uint16_t words;
    uint32_t width;
  } cases[] = {{0x14DF, 1, true, 0x3800, 1600},
               {0x14DF, 0, false, 0x3400, 1600},
               {0x14DF, 0x9999, false, 0x3400, 1600},
               {0x1435, 1, true, 0x0800, 3840},
               {0x1435, 0x9999, false, 0x0400, 3840}};
  for (const auto& [product, unit, answers, words, width] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << product << ", unit word 0x" << unit);
    static uint16_t word;
    word = unit;
    CmosCamera cam(product, [](VsimConfig& c) {
      c.unpaced = 1;
      c.gpsWord = word;
    });
    ASSERT_NE(nullptr, cam.handle);
    ImageEvents images;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    ASSERT_TRUE(images.WaitForOne());
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

    EXPECT_EQ(words, LastPacketWords(cam));
    EXPECT_EQ(width, info.width);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    EXPECT_EQ(answers, (info.flag & NX_FRAMEINFO_FLAG_GPS) != 0);
    if (!answers) continue;
    EXPECT_EQ(kNoonNs + uint64_t{info.seq} * 1000000000u, info.utcstart);
    EXPECT_EQ(13400000, info.longitude);
    EXPECT_EQ(52500000, info.latitude);
  }
}

}  // namespace cooled_gps_test
}  // namespace vantrel::test
