// The later monochrome 1600 x 1100 camera with and without a GPS unit: a
// unit that answered board register 0x6F00 at the start makes the frame
// memory take 4 more blocks of 16 bytes a frame (0x5A00) and every frame end
// in the 132-byte trailer with its UTC times and position; no unit, or one
// that answers 0x9999, leaves the 68-byte trailer.
#include "models_group2/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kMono = 0x14DF;
// The simulated unit's fix: 2026-12-17 12:00:00 UTC plus one second per
// frame number, 13.4 degrees east, 52.5 degrees north.
constexpr uint64_t kNoonNs = 1797508800ull * 1000000000u;

// The last packet-words write of the start: (1600 x 1100 / 16 + 4 (+ 4)) mod 64, shifted by 8.
uint16_t LastPacketWords(const CmosCamera& cam) {
  uint16_t last = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x5A00) last = r.value;
  return last;
}

TEST(Atr3cmos01760Gps, TheUnitAtTheStartChoosesTrailerAndFrameMemory) {
  const struct {
    uint16_t unit;
    bool answers;
  } cases[] = {{1, true}, {0, false}, {0x9999, false}};
  for (const auto& [unit, answers] : cases) {
    SCOPED_TRACE(testing::Message() << "unit word 0x" << std::hex << unit);
    static uint16_t word;
    word = unit;
    CmosCamera cam(kMono, [](VsimConfig& c) {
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

    // 110,000 blocks + 8 = 56 mod 64; + 4 = 52.
    EXPECT_EQ(answers ? 0x3800 : 0x3400, LastPacketWords(cam));
    EXPECT_EQ(1600u, info.width);
    ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
    EXPECT_EQ(answers, (info.flag & NX_FRAMEINFO_FLAG_GPS) != 0);
    if (!answers) continue;
    EXPECT_EQ(kNoonNs + uint64_t{info.seq} * 1000000000u, info.utcstart);
    EXPECT_EQ(13400000, info.longitude);
    EXPECT_EQ(52500000, info.latitude);
  }
}

}  // namespace
}  // namespace vantrel::test
