// The CMOS board models' register writes as the simulated camera receives
// them, compared row by row with the transcripts of their register
// descriptions.
#include <algorithm>
#include <vector>

#include "models_cmos_boards/transcripts.h"

namespace vantrel::test {
namespace transcripts_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace cmos;

template <typename F>
std::vector<Stamped> After(CmosCamera& cam, F&& f) {
  cam.Clear();
  f(cam.Dev());
  return cam.Writes();
}

TEST(CmosBoardTranscripts, Ucmos05100kpb) {
  CmosCamera cam(0x128C);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos05100kpbStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoTime(165194); }), kUcmos05100kpbExposure);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kOffsetGain200);
  cam.Pl().speed = 0;
  ExpectProgram(After(cam,
                      [](CUsb& d) {
                        const RECT r{0, 0, 1296, 1944};
                        d.WriteRoi(&r);
                      }),
                kUcmos05100kpbCrop);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos05100kpbStop);
}

TEST(CmosBoardTranscripts, Ucmos05300kpa) {
  CmosCamera cam(0x1108);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos05300kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kOffsetGain200);
  cam.Pl().speed = 0;
  ExpectProgram(After(cam,
                      [](CUsb& d) {
                        const RECT r{0, 0, 1536, 1728};
                        d.WriteRoi(&r);
                      }),
                kUcmos05300kpaCrop);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos05300kpaStop);
}

TEST(CmosBoardTranscripts, Ucmos06600kpa) {
  CmosCamera cam(0x117D);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos06600kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoTime(190348); }), kUcmos06600kpaExposure);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kUcmos06600kpaGain200);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(100); }), kUcmos06600kpaGain100);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kPagedStop);
}

TEST(CmosBoardTranscripts, Ucmos08300kpa) {
  CmosCamera cam(0x117C);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos08300kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(150); }), kUcmos08300kpaGain150);
}

TEST(CmosBoardTranscripts, Ucmos05100kpa) {
  CmosCamera cam(0x1208);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos05100kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kUcmos05100kpaGain200);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos05100kpaStop);
}

TEST(CmosBoardTranscripts, Ucmos03100kpa) {
  CmosCamera cam(0x1107);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos03100kpaStart);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoTime(90861); }), kUcmos03100kpaExposure);
  ExpectProgram(After(cam, [](CUsb& d) { d.SetExpoGain(200); }), kHeldGain200);
  cam.Clear();
  cam.Api()->StopCamera();
  ExpectProgram(cam.Writes(), kUcmos03100kpaStop);
}

TEST(CmosBoardTranscripts, Ucmos03100kpaLaterBoard) {
  CmosCamera cam(0x1381);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  uint16_t version = 0;
  ASSERT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
  EXPECT_EQ(259, version);
  cam.Pl().speed = 2;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectProgram(cam.Writes(), kUcmos03100kpbStart);
}

// The timed chip polls of the open: an identifier that never shows fails
// after 2 s of the simulator's clock.
TEST(CmosBoardTranscripts, ChipIdentifierThatNeverShowsFailsTheOpen) {
  for (const uint16_t product : {uint16_t{0x1208}, uint16_t{0x117D}, uint16_t{0x117C}}) {
    SCOPED_TRACE(product);
    const uint64_t virtualStart = vsim_clock_us();
    CmosCamera cam(product, [](VsimConfig& c) { c.chipId = static_cast<uint16_t>(c.chipId ^ 0x5A5A); });
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
    EXPECT_GE(vsim_clock_us() - virtualStart, 2000000u);
  }
}

// UCMOS05100KPB's open polls its sensor's identifier (0x10, 0x00 in 0x3011,
// a read every 50 ms, 30 at most) and opens whether the sensor answers or
// not.
TEST(CmosBoardTranscripts, Ucmos05100kpbOpenPollsTheSensorAndOpensRegardless) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    size_t reads;
  } cases[] = {{"answering", nullptr, 1},
               {"silent", [](VsimConfig& c) { c.chipId = static_cast<uint16_t>(c.chipId ^ 0x5A5A); }, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x128C, c.tweak);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const std::vector<VsimRecord> records = cam.Records();
    const auto reads = std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
      return r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && r.index == 0x3011;
    });
    EXPECT_EQ(c.reads, static_cast<size_t>(reads));
  }
}

// UCMOS03100KPA's later board keeps its real-time switch inverted in 0xB600,
// and each speed's frame-size rows carry the switch last made: 1 while not
// in real time. Version 259's line at speed 2 is 1336; the window before the
// first is the whole 2048 x 1536 (393,216 eight-pixel units).
TEST(CmosBoardTranscripts, Ucmos03100kpbSpeedRowsCarryTheRealtimeSwitch) {
  CmosCamera cam(0x1381);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    const uint16_t notRealtime = on ? 0 : 1;
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetRealtime(on));
    EXPECT_EQ(std::vector<W>({{'F', 0xB600, notRealtime}}), cam.Plain());
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(2));
    EXPECT_EQ(std::vector<W>({{'F', 0xB600, notRealtime},
                              {'F', 0x5A00, 0},
                              {'F', 0x5C00, 12288},
                              {'F', 0x5E00, 0},
                              {'F', 0x8000, 1336}}),
              cam.Plain());
  }
}

}  // namespace transcripts_test
}  // namespace vantrel::test
