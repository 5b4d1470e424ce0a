// ATR3CMOS47190KMA through the library: the simulated board sends the nine
// tiles of its mosaic one after the other, and the camera hands out the
// picture the sensors see in pixel order; a frame in which a block came
// short is not handed out. Its two-gain frames come in pairs, the second a
// quarter of the first, and are merged sample by sample. Its links train
// at the start and at a trigger-mode switch; each sensor keeps its own
// black level; a receiver's GPS block and a dated trigger on the
// simulator's clock.
#include <cstring>
#include <string>
#include <vector>

#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test {
namespace atr3cmos47190kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x15BE;
constexpr HRESULT kTrainingTimeout = static_cast<HRESULT>(0x8007001F);

void Unpaced(VsimConfig& c) { c.unpaced = 1; }

// Streams the resolution in raw mode and pulls one frame of `bits`.
void PullRaw(CmosCamera& cam, uint32_t res, int bits, std::vector<uint8_t>& pixels, NxFrameInfoV4& info) {
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, res));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  const uint32_t w = res ? 3840 : 7680, h = res ? 3072 : 6144;
  pixels.assign(size_t{w} * h * (bits > 8 ? 2 : 1), 0);
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_TRUE(images.WaitForOne());
  EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, bits, 0, &info));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  EXPECT_EQ(w, info.width);
  EXPECT_EQ(h, info.height);
}

// The scene the simulated sensors see, in pixel order, as the device
// would render it now.
std::vector<uint8_t> Scene(const CmosCamera& cam, size_t bytes) {
  std::vector<uint8_t> frame(vsim_frame_bytes(cam.id));
  EXPECT_EQ(1, vsim_render_frame(cam.id, 0, frame.data(), static_cast<uint32_t>(frame.size())));
  frame.resize(bytes);
  return frame;
}

// The first row that differs ("" when none does).
std::string FirstWrongRow(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want, size_t rowBytes) {
  for (size_t r = 0; r * rowBytes < got.size(); ++r)
    if (std::memcmp(got.data() + r * rowBytes, want.data() + r * rowBytes, rowBytes) != 0)
      return "row " + std::to_string(r);
  return "";
}

TEST(Atr3cmos47190kmaFrames, TheNineTilesMakeThePictureInPixelOrder) {
  CmosCamera cam(kUsb3, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  std::vector<uint8_t> pixels;
  NxFrameInfoV4 info{};
  PullRaw(cam, 1, 8, pixels, info);
  EXPECT_EQ("", FirstWrongRow(pixels, Scene(cam, pixels.size()), 3840));
  // The 68-byte trailer: frame number and 74.21875 MHz ticks (the
  // simulator counts 10^6 ticks a frame).
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  EXPECT_EQ(static_cast<uint64_t>(info.seq * 1000000.0 / 74.21875), info.timestamp);
}

TEST(Atr3cmos47190kmaFrames, AFrameWithAShortBlockIsNotHandedOut) {
  CmosCamera cam(kUsb3, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  // The first frame's first block comes 100 bytes short: the rest of that
  // frame would land from the top-left tile on; it is given up, and the
  // next whole one arrives intact.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_BLOCK_LENGTH, 100, 1));
  std::vector<uint8_t> pixels;
  NxFrameInfoV4 info{};
  PullRaw(cam, 1, 8, pixels, info);
  EXPECT_EQ("", FirstWrongRow(pixels, Scene(cam, pixels.size()), 3840));
  ASSERT_TRUE(info.flag & NX_FRAMEINFO_FLAG_SEQ);
  EXPECT_NE(0u, info.seq);
}

// The merge of a pair: m the second (marked) frame's sample, f the first's;
// below the threshold T the output is m, else v = K f - B, 0 when v <= 0,
// v >> 7 below 0x7FFF80, else 0xFFFF.
uint16_t Merged(uint16_t f, uint16_t m, uint32_t k, uint32_t b, uint16_t t) {
  if (m < t) return m;
  const auto v = static_cast<int32_t>(k * f - b);
  return v <= 0 ? 0 : v < 0x7FFF80 ? static_cast<uint16_t>(v >> 7) : 0xFFFF;
}

TEST(Atr3cmos47190kmaFrames, HdrPairsMergeSampleBySample) {
  const struct {
    const char* name;
    uint32_t k, b;
    uint16_t t;
  } cases[] = {
      {"K 128: the first frame again", 128, 0, 0},
      {"threshold above every marked sample: the second frame", 128, 0, 4094},
      {"B past every K f: 0", 1, 0xFFFF, 0},
      {"K f past 0x7FFF80: 0xFFFF", 25500, 0, 0},
  };
  CmosCamera cam(kUsb3, Unpaced);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_HDR12HL));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_HDR_KB, static_cast<int32_t>(c.k << 16 | c.b)), 0);
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_HDR_THRESHOLD, c.t), 0);
    std::vector<uint8_t> pixels;
    NxFrameInfoV4 info{};
    PullRaw(cam, 1, 16, pixels, info);
    const std::vector<uint8_t> first = Scene(cam, pixels.size());
    // Every 16th row, through all nine tiles.
    size_t wrong = 0, at = 0;
    for (size_t row = 0; row < 3072; row += 16)
      for (size_t i = row * 3840 * 2; i < (row + 1) * 3840 * 2; i += 2) {
        const auto f = static_cast<uint16_t>(first[i] | first[i + 1] << 8);
        const uint16_t want = Merged(f, static_cast<uint16_t>(f >> 2), c.k, c.b, c.t);
        if (static_cast<uint16_t>(pixels[i] | pixels[i + 1] << 8) != want && !wrong++) at = i / 2;
      }
    EXPECT_EQ(0u, wrong) << "first at sample " << at;
  }
}

TEST(Atr3cmos47190kma, LinksThatDoNotTrainFailTheStartAndAreReportedAfterATriggerSwitch) {
  {
    // Never trained: the start fails after 30 polls.
    CmosCamera cam(kUsb3, [](VsimConfig& v) {
      v.unpaced = 1;
      v.trainAttempts = VSIM_TRAIN_NEVER;
    });
    ASSERT_NE(nullptr, cam.handle);
    ImageEvents images;
    EXPECT_EQ(kTrainingTimeout, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  }
  // Every second attempt trains: the first start's does not, the second
  // start's does; then the trigger switch's does not, which the trigger
  // option reports once the stream is going again (its restart trains at
  // the next attempt).
  CmosCamera cam(kUsb3, [](VsimConfig& v) {
    v.unpaced = 1;
    v.trainAttempts = 2;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ImageEvents images;
  ASSERT_EQ(kTrainingTimeout, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  EXPECT_EQ(kTrainingTimeout, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

TEST(Atr3cmos47190kma, EachSensorKeepsItsOwnBlackLevelAndAnOtherTypeIsOnlyTraced) {
  // Sensors that report another type than 992 still start.
  CmosCamera cam(kUsb3, [](VsimConfig& v) {
    v.unpaced = 1;
    v.mosaicType = 0x3E1;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  const uint8_t level[9] = {0x58, 0x5A, 0x57, 0x5A, 0x44, 0x58, 0x45, 0x38, 0x3A};
  for (uint32_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    uint8_t v = 0;
    ASSERT_EQ(1, vsim_mosaic_register(cam.id, i, 0x07C0, &v));
    EXPECT_EQ(level[i], v);
    // The common programming reached every sensor.
    ASSERT_EQ(1, vsim_mosaic_register(cam.id, i, 0x1CD1, &v));
    EXPECT_EQ(0xCC, v);
  }
  cam.Api()->StopCamera();
}

// The simulated board's calendar reads 2026-12-17 12:00:00 UTC when it is
// made (nanoseconds since 1970).
constexpr uint64_t kCalendarStartNs = 1797508800ull * 1000000000u;

TEST(Atr3cmos47190kma, AReceiverSendsItsBlockAndATimedTriggerFiresAtItsDate) {
  CmosCamera cam(kUsb3, [](VsimConfig& v) {
    v.unpaced = 1;
    v.gpsWord = 1;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  ImageEvents images;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_NUM, 1));
  // An hour after the calendar's start: the start's own waits are far
  // shorter.
  const uint64_t due = kCalendarStartNs + 3600ull * 1000000000u;
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_LOW, static_cast<int32_t>(due & 0xFFFFFFFFu)));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TIMED_TRIGGER_HIGH, static_cast<int32_t>(due >> 32)));
  {
    std::lock_guard<std::mutex> lock(images.mutex);
    EXPECT_EQ(0u, images.count);
  }
  vsim_clock_advance(3600u * 1000u);
  ASSERT_TRUE(images.WaitForOne());
  std::vector<uint8_t> pixels(size_t{3840} * 3072);
  NxFrameInfoV4 info{};
  EXPECT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, pixels.data(), 0, 8, 0, &info));
  EXPECT_TRUE(info.flag & NX_FRAMEINFO_FLAG_GPS);
  EXPECT_EQ(8u, info.satellite);
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

}  // namespace atr3cmos47190kma_test
}  // namespace vantrel::test
