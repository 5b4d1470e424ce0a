// MTR3CMOS01840KMA on a simulated board: the start-up waits for the board
// to report it is ready after its two triggered frames; a board that never
// does fails the start with 0x8007001F after 2000 ms of polls (on the
// simulator's clock), before the stream is switched on.
#include <algorithm>

#include "models_group3/bridge_rows.h"
#include "support/held_clock.h"
#include "usb/board_checks.h"

namespace vantrel::test {
namespace mtr3cmos01840kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x158F;
constexpr uint16_t kReady = 0x1F10, kStream = 0xEE00;

// Reads of the readiness register, and whether the stream was switched on.
struct Start {
  HRESULT result;
  size_t readyReads;
  bool streamOn;
};
Start StartOnce(CmosCamera& cam) {
  EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  Start s{cam.Api()->StartCamera(0), 0, false};
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == kReady)
      ++s.readyReads;
    if (r.kind == VSIM_RECORD_REGISTER && r.index == kStream && r.value == 1) s.streamOn = true;
  }
  return s;
}

// The open reads the version byte (56 here: the board's share of the
// capabilities) and keeps the version word of 0xFE00 as the FPGA version.
TEST(Mtr3cmos01840kma, CapabilitiesAndVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(0x30020823u, cam.Dev().GetCaps());
  uint16_t version = 0;
  EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(0x0100, version);
}

TEST(Mtr3cmos01840kma, StartWaitsForTheBoardsReadiness) {
  size_t perRead = 0;
  {
    CmosCamera cam(kUsb3Row);
    const Start s = StartOnce(cam);
    EXPECT_EQ(S_OK, s.result);
    EXPECT_TRUE(s.streamOn);
    perRead = s.readyReads;
    EXPECT_GT(perRead, 0u);
    cam.Api()->StopCamera();
  }
  CmosCamera cam(kUsb3Row, [](VsimConfig& v) { v.readyRegister = 0; });
  // Held, the clock moves only by the start's own pauses between its reads:
  // on a loaded machine the reads' time would otherwise eat into the 2000 ms
  // and leave fewer of them.
  HeldClock held;
  const Start s = StartOnce(cam);
  held.Release();
  EXPECT_EQ(static_cast<HRESULT>(0x8007001F), s.result);
  EXPECT_FALSE(s.streamOn);
  // A read every 100 ms until more than 2000 ms have passed: 20 of them, or
  // 21 when the reads take no time at all.
  EXPECT_GE(s.readyReads, 20 * perRead);
  EXPECT_LE(s.readyReads, 21 * perRead);
}

// A sequencer entry in lines of 1800 clocks in the frame of the precise
// rate (none set: 14.5 fps, 240,000,000 / (1800 x 145) = 919 lines): 10 ms is
// 56 lines and a tail of 863; 20 s (111,111 lines) outgrows the frame, which
// takes the lines and a tail of 8.
TEST(Mtr3cmos01840kma, SequencerExposure) {
  const struct {
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      {10000,
       {Brd(0xEC52, 2), Brd(0xEC44, 1), Brd(0xEC46, 34464), Brd(0xEC48, 863), Brd(0xEC49, 0), Brd(0xEC4A, 919),
        Brd(0xEC40, 23), Brd(0xEC41, 46072)}},
      {20000000,
       {Brd(0xEC52, 2), Brd(0xEC44, 3051), Brd(0xEC46, 49664), Brd(0xEC48, 8), Brd(0xEC49, 1), Brd(0xEC4A, 45583),
        Brd(0xEC40, 0), Brd(0xEC41, 14400)}},
  };
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, StartOnce(cam).result);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(2, c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
  cam.Api()->StopCamera();
}

// The denoise filter's weights in one bulk list: the 1-D table's first
// eleven, every third from 13 to 31 and every fifth from 36 to 51, the 5 x 5
// table's 0, 1, 6, 10, 11 and 12, in the board's registers from 0x8100 on,
// then the control word in 0x8000.
TEST(Mtr3cmos01840kma, DenoiseWeights) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  for (const int32_t strength : {0, 50, 100}) {
    SCOPED_TRACE(strength);
    int16_t p[64] = {}, q[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), p, q);
    sony::Rows want;
    uint16_t reg = 0x8100;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 16, 19, 22, 25, 28, 31, 36, 41, 46, 51}) {
      want.push_back(Brd(reg, static_cast<uint16_t>(p[i])));
      reg = static_cast<uint16_t>(reg + 0x100);
    }
    for (int i : {0, 1, 6, 10, 11, 12}) {
      want.push_back(Brd(reg, static_cast<uint16_t>(q[i])));
      reg = static_cast<uint16_t>(reg + 0x100);
    }
    want.push_back(Brd(0x8000, static_cast<uint16_t>(control)));
    want.push_back(kBulk);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetDenoise(strength));
    ExpectRows(SonyWrites(cam), want);
  }
}

}  // namespace mtr3cmos01840kma_test
}  // namespace vantrel::test
