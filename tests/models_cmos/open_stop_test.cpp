// Opening the three models (identifier and version reads), their stop, and
// the catalogue rows that build them.
#include <algorithm>
#include <chrono>

#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace open_stop_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUcmos00390kma = 0x132A, kUcmos01200kpa = 0x110F, kUcmos02000kpa = 0x1106;
// The HRESULT form of Win32 error 31, ERROR_GEN_FAILURE.
constexpr HRESULT kNotFunctioning = static_cast<HRESULT>(0x8007001Fu);

TEST(Open, Ucmos00390kmaReadsItsChipThenTheFpgaVersion) {
  CmosCamera cam(kUcmos00390kma, [](VsimConfig& c) { c.boardVersion = 0x0217; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // A single read of 0xFF00 means the first answer matched and the poll ended there; 0xFE00 is the
  // version read that follows.
  EXPECT_EQ((std::vector<uint16_t>{0xFF00, 0xFE00}), cam.Reads(0x0C, 4));
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x0217, version);
  EXPECT_EQ(E_POINTER, cam.Dev().GetFpgaVersion(nullptr));
}

// Thirty misses, 50 ms apart, on the virtual clock: the open fails as a
// device that does not function, and the object stays.
TEST(Open, Ucmos00390kmaWithoutItsChipFailsAfterThePoll) {
  // Two clocks are watched: the virtual one has to advance by the whole poll, 30 x 50 ms = 1500000
  // us, while real time has to stay below those same 1500 ms.
  const auto start = std::chrono::steady_clock::now();
  const uint64_t virtualStart = vsim_clock_us();
  CmosCamera cam(kUcmos00390kma, [](VsimConfig& c) { c.chipId = 0x3079; });
  ASSERT_NE(nullptr, cam.handle);
  EXPECT_EQ(kNotFunctioning, cam.Impl()->EnsureOpen());
  // The exact list also proves that 0xFE00 is not read once the poll has failed.
  EXPECT_EQ(std::vector<uint16_t>(30, 0xFF00), cam.Reads(0x0C, 4));
  EXPECT_GE(vsim_clock_us() - virtualStart, 30 * 50 * 1000ull);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << "slept in real time";
}

TEST(Open, Ucmos01200kpaAndUcmos02000kpaReadNoIdentifier) {
  for (uint16_t pid : {kUcmos01200kpa, kUcmos02000kpa}) {
    SCOPED_TRACE(pid);
    // With an identifier of 0 a model that checked its chip would fail to open, so S_OK here and
    // the empty read lists support each other.
    CmosCamera cam(pid, [](VsimConfig& c) { c.chipId = 0; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_TRUE(cam.Reads(0x0C, 4).empty());
    EXPECT_TRUE(cam.Reads(0x0A, 3).empty());
  }
}

// Checks that each row exists and has a factory set; the factory itself is not called.
TEST(Open, RowsOfTheThreeModelsBuildTheirObjects) {
  for (uint16_t pid : {kUcmos00390kma, kUcmos01200kpa, kUcmos02000kpa}) {
    const ModelSlot* slot = Catalogue().FindSlot(pid);
    ASSERT_NE(nullptr, slot);
    EXPECT_NE(nullptr, slot->factory) << std::hex << pid;
  }
}

// The reset is the same for all three models but takes two routes. By the Bridge rows in
// rules_test.cpp, sensor register 0x3003 with data 1 becomes board register 0x1002 with value
// 0x0301, which is what the first model writes; the others write 0x3003 directly.
TEST(Stop, GateClosedTwiceThenSensorReset) {
  const struct {
    uint16_t pid;
    std::vector<W> writes;
  } cases[] = {
      {kUcmos00390kma, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'F', 0x1002, 0x0301}}},
      {kUcmos01200kpa, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3003, 1}}},
      {kUcmos02000kpa, {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}, {'S', 0x3003, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Clear();
    const uint64_t before = vsim_clock_us();
    cam.Api()->StopCamera();
    EXPECT_EQ(c.writes, cam.Plain());
    EXPECT_GE(vsim_clock_us() - before, 10000u);  // the reset settles
  }
}

// Stop ignores failing writes and still resets the sensor.
TEST(Stop, FailuresDoNotEndTheStop) {
  CmosCamera cam(kUcmos01200kpa);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Clear();
  // Set after the start so that the start-up is spared. The count of 2 covers exactly the two gate
  // writes, which then leave no entry in the transcript, and the reset is the first write to get
  // through.
  vsim_fault(cam.id, VSIM_FAULT_CONTROL, 31, 2);
  cam.Api()->StopCamera();
  EXPECT_EQ((std::vector<W>{{'S', 0x3003, 1}}), cam.Plain());
}

// Frames of the window the start-up wrote: one byte per pixel, no trailer.
TEST(Frames, EachModelReadsWholeFramesOfItsWindow) {
  const struct {
    uint16_t pid;
    uint32_t res, width, height;
  } cases[] = {{kUcmos00390kma, 0, 720, 540}, {kUcmos01200kpa, 1, 640, 480}, {kUcmos02000kpa, 0, 1920, 1080}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    // The 4096 spare bytes let the buffer be larger than the frame, so the frame's length has to
    // come from the window and not from the buffer size.
    std::vector<uint8_t> memory(c.width * c.height + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, c.width, c.height, nullptr));
    std::vector<uint8_t> expected(vsim_frame_bytes(cam.id));
    // Establishes one byte per pixel, 720 x 540 = 388800 for the first model, before the reference
    // is drawn into a buffer of that size.
    ASSERT_EQ(c.width * c.height, expected.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, expected.data(), static_cast<uint32_t>(expected.size())));
    // Compares only the frame's own bytes; the spare room behind them is not looked at.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), memory.begin()));
    cam.Api()->StopCamera();
  }
}

}  // namespace open_stop_test
}  // namespace vantrel::test
