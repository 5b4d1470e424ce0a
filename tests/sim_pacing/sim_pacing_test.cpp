// Every camera of the catalogue on a simulated board that paces its frames
// by the registers the library wrote: at a short exposure the frame is the
// sensor's own (its lines, clock and bit depth as programmed), at a long one
// the exposure sets it, and the frames come one such frame time apart. The
// boards whose timing the simulator does not know (or knows only in part)
// are the exception table's, each with what it leaves out and why. Measured
// on the simulator's clock, held and advanced by what the sensor still
// waits, at the smallest resolution, so a frame time costs little real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "models_stream/catalogue_cases.h"
#include "models_stream/sim_models.h"
#include "sim_pacing/catalogue_rows.h"

namespace vantrel::test {
namespace sim_pacing_test {

using catalogue_cases::ModelCase;

// What a board's pace leaves out.
enum class Gap {
  kLibraryRate,    // no frame time from its registers: frames as fast as the library reads them
  kShortOnly,      // its frame time leaves the long exposure out: the short exposure's is checked
  kOutlastsLong,   // its frame outlasts a long exposure by more than the margin: one no shorter is checked
  kLibraryPauses,  // the library waits on the board between frames: no faster than the frame time
  kNotStreamed,    // not streamed here
};

struct Exception {
  Gap gap;
  const char* why;
  std::vector<uint16_t> products;
};

// clang-format off
const Exception kExceptions[] = {
    {Gap::kLibraryRate, "the paged and the monochrome 1280 x 1024 sensors' cameras (UCMOS01300KPA, KPB, KMA, KMB): "
     "their speed is a request of the board's own (the simulator keeps its index, which picks the exposure's line "
     "for the chart), and no frame length is written: the sensor's frame follows its own window and blanking", {
      0x6130, 0x6131, 0xA131, 0xF130}},
    {Gap::kLibraryRate, "the sensors that keep their own window and blanking, of 8-bit register numbers or their own "
     "register set, whose frame length no register holds (UCMOS05100KPD, KPF, KPG, KMA, KPH, KPI, U3CMOS04900KPA and "
     "KPC, UCMOS01900KPA, KPB, KPC, UCMOS03100KPE, KPG, KPH, KPI, KPK, KPL, UCMOS00300KPA, UCMOS02000KPC): the model "
     "writes the window, the blanking and the clock, from which the sensor's own rules, which the library does not "
     "state, make the frame", {
      0x0A51, 0x1186, 0x1187, 0x3510, 0x3511, 0x4510, 0x4511, 0x5002, 0x5003, 0x6035, 0x6200, 0x6201, 0x6310, 0x6510,
      0x6511, 0x6512, 0x6518, 0xA310, 0xA312, 0xC510, 0xD510, 0xF200, 0xF310, 0xF510}},
    {Gap::kLibraryRate, "ATR3CCD05910KMA (both rows): its board times the CCD itself; the model writes it only the "
     "exposure in counts of 4 us, and the readout that follows is the board's own", {0x13B7, 0x13B8}},
    {Gap::kLibraryRate, "MTR3CMOS12580KMA (both rows): its sensor is written a frame length only for a precise rate "
     "(none without one), and its readout otherwise follows the window by rules of its own that no register or "
     "description states", {0x158A, 0x158B}},
    {Gap::kLibraryRate, "UCMOS01200KMA: its clock (24 or 48 MHz) is chosen by the board's speed request, and "
     "its model counts an exposure in lines of 2308 clocks while its start-up gives the sensor lines of 1800 "
     "(0x300C), so a frame timed at the sensor's line would stop short of a long exposure", {0x6121}},
    {Gap::kOutlastsLong, "U3CMOS42930KMA (both rows): its board reads the window out after each exposure, "
     "118 ms of the whole frame on USB 3 and 1.3 s on USB 2.0, so a long exposure's frame outlasts it by that", {
      0x122D, 0x122E}},
    {Gap::kOutlastsLong, "E3CMOS03540KPA (both rows): its model doubles the line for an exposure past 4095 half "
     "lines and grows the frame only past 3194, so a long exposure's frame keeps its 1600 lines of the doubled "
     "line and outlasts the exposure by up to a third (533 ms at 400 ms)", {0x1239, 0x123A}},
    {Gap::kOutlastsLong, "EXCCD05000KPB and EXCCD05100KPA: their longest exposures (103 ms, 77.5 ms) stay "
     "within one period of the front end's frame, while the two or three interlaced fields of a frame take a "
     "period each to read out (212 ms, 233 ms at the fast speed), so the frame outlasts even the longest", {
      0x8500, 0x8510}},
    {Gap::kShortOnly, "GPCMOS02000KMA: on the fast link its model counts an exposure's lines in a line time "
     "rounded to whole microseconds (the binned line's 9.6 as 10), so the frame ticks it writes the board, and "
     "the sensor's exposure, stop short of a long one", {0x14AB}},
    {Gap::kShortOnly, "UCMOS01200KPB: its model stops an exposure at the most lines the sensor's 12-bit count "
     "holds, so the frame of a longer one stops short of it", {0x1207}},
    {Gap::kLibraryPauses, "the ATR3CMOS25940/61040 and MTR3CMOS25940/61040 boards: the library polls the board "
     "between frames on the simulator's clock, so the frames come no faster than the frame time, and later by "
     "as many polls as the host's real time lets pass", {
      0x1529, 0x152A, 0x152B, 0x152C, 0x152D, 0x152E, 0x1537, 0x1538, 0x153F, 0x1540, 0x1542, 0x1544, 0x1543, 0x1545}},
    {Gap::kNotStreamed, "the 557-megapixel sensor (ATR3CMOS557060KMA, both rows): its smallest frame is too "
     "large to stream here; its whole frame has a test of its own", {0x15B6, 0x15B7}},
};
// clang-format on

const Exception* ExceptionOf(uint16_t product) {
  for (const Exception& e : kExceptions)
    if (std::find(e.products.begin(), e.products.end(), product) != e.products.end()) return &e;
  return nullptr;
}

class SimPacing : public SimModels<ModelCase, true> {
 protected:
  // When `frames` + 1 frames were due, in simulator microseconds, after two
  // that may have been timed before the exposure was set.
  std::vector<uint64_t> DueTimes(HNerilux h, uint32_t time, uint32_t frames) {
    auto times = S<decltype(vsim_frame_times)>("vsim_frame_times");
    StartExposed(h, time);
    const uint32_t before = times(id_, nullptr, 0);
    // Held, the clock moves only by the waits the sensor asks for and the
    // library's own pauses, so that the real time the host takes for each
    // frame (the more under the sanitizers and on a loaded machine) counts
    // nothing.
    auto hold = S<decltype(vsim_clock_hold)>("vsim_clock_hold");
    hold(1);
    WaitForFrames(before + frames + 3);
    hold(0);
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
    std::vector<uint64_t> left(frames + 1);
    const uint32_t sent = times(id_, left.data(), frames + 1);
    if (sent < before + frames + 3) {
      ADD_FAILURE() << "frames " << sent - before << " at exposure " << time;
      return {};
    }
    return left;
  }
};

TEST_P(SimPacing, FramesComeAtTheProgrammedFrameTime) {
  const ModelCase& m = GetParam();
  if (const Exception* e = ExceptionOf(m.product); e && e->gap == Gap::kNotStreamed) GTEST_SKIP() << e->why;
  const HNerilux h = Open(m.product, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, uint32_t(resolutions - 1)));
  const HRESULT maxSpeed = L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h);
  if (maxSpeed > 0) L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h, uint16_t(maxSpeed));
  uint32_t shortest = 0, longest = 0, def = 0;
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange")(h, &shortest,
                                                                                                    &longest, &def));
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  const Exception* e = ExceptionOf(m.product);
  const auto listed = [e](Gap gap) { return e && e->gap == gap; };
  // A short exposure, the sensor's own frame; then a long one that
  // outlasts that frame three times over.
  const uint32_t brief = std::max(shortest, 1000u);
  uint32_t held = 0;
  for (uint32_t time : {brief, 0u}) {
    if (!time) time = held;
    const std::vector<uint64_t> due = DueTimes(h, time, time == brief ? 4 : 2);
    const uint64_t programmed = frameTime(id_);
    if (listed(Gap::kLibraryRate)) {
      EXPECT_EQ(programmed, 0u) << "listed as keeping the library's rate: " << e->why;
      if (!held) held = std::min(longest, 400000u);
      continue;
    }
    ASSERT_GT(programmed, 0u) << "no frame time from the registers at exposure " << time;
    if (!held) held = static_cast<uint32_t>(std::min<uint64_t>(longest, std::max<uint64_t>(400000u, 3 * programmed)));
    // No two frames closer than the frame time; a frame the host asked for
    // in time one frame time after the last (the library's own pauses on
    // the simulator's clock may leave the sensor waiting for a read, and it
    // starts again from then).
    ASSERT_FALSE(due.empty());
    uint64_t closest = UINT64_MAX;
    for (size_t i = 1; i < due.size(); ++i) closest = std::min(closest, due[i] - due[i - 1]);
    EXPECT_GE(closest, programmed - programmed / 33) << "exposure " << time;
    if (!listed(Gap::kLibraryPauses)) {
      EXPECT_LE(closest, programmed + programmed / 33) << "exposure " << time;
    }
    if (time == brief || listed(Gap::kShortOnly)) continue;
    EXPECT_GE(programmed, time - time / 100) << "the exposure sets the frame";
    if (!listed(Gap::kOutlastsLong)) {
      EXPECT_LE(programmed, time + time / 5 + 10000) << "the exposure sets the frame";
    }
  }
}

// The boards whose front end holds the whole timing, at the frame time their
// front end's program gives for the speed and exposure the library set: a
// frame period of the program's lines and clocks at the speed's clock (the
// short one at the fast speed, twice it at the slow one), once for each
// period the exposure's whole frames and its shutter line span, and no less
// than the periods the frame's interlaced fields take to read out.
struct FrontEndFrame {
  uint16_t product;
  uint32_t resolution;  // the resolution index streamed (the two-mode board's small mode)
  uint16_t speed;
  uint32_t exposure;  // 0: the camera's default
  uint64_t frameUs;
};

// clang-format off
const FrontEndFrame kFrontEndFrames[] = {
    // 1360 x 1024, 1068 lines of 1790 clocks: 15 fps at its default, one
    // frame; two whole frames and the shutter line's third at 200 ms.
    {0x9142, 0, 1, 0, 66758},       {0x9142, 0, 1, 200000, 200275}, {0x9142, 0, 0, 0, 133516},
    // 640 x 480, 500 lines of 780 clocks.
    {0x8031, 0, 1, 0, 13619},
    // 1360 x 1024 on the 8 MHz board (16 MHz at the fast speed), 1052 lines of 1810 clocks.
    {0x7140, 0, 1, 0, 119007},
    // 2560 x 1920 in two fields, each a period of 1049 lines of 2894 clocks.
    {0x8500, 0, 1, 0, 212024},
    // 2448 x 2040's 816 x 680 mode: 1066 lines of 3226 clocks.
    {0x9520, 1, 1, 0, 120088},
};
// clang-format on

class FrontEndPacing : public SimPacing {};

TEST_P(FrontEndPacing, FramesComeAtTheFrontEndsFrameTime) {
  const ModelCase& m = GetParam();
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  for (const FrontEndFrame& f : kFrontEndFrames) {
    if (f.product != m.product) continue;
    SCOPED_TRACE(testing::Message() << "speed " << f.speed << ", exposure " << f.exposure);
    const HNerilux h = Open(m.product, false);
    ASSERT_NE(h, nullptr);
    const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
    ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, f.resolution));
    L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h, f.speed);
    uint32_t time = f.exposure;
    if (!time) {
      uint32_t shortest = 0, longest = 0;
      ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint32_t*)>("Nerilux_get_ExpTimeRange")(
                          h, &shortest, &longest, &time));
    }
    const std::vector<uint64_t> due = DueTimes(h, time, 3);
    ASSERT_FALSE(due.empty());
    EXPECT_NEAR(double(frameTime(id_)), double(f.frameUs), 1.0);
    for (size_t i = 1; i < due.size(); ++i) {
      EXPECT_GE(due[i] - due[i - 1], f.frameUs - f.frameUs / 33) << "frame " << i;
      EXPECT_LE(due[i] - due[i - 1], f.frameUs + f.frameUs / 33) << "frame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, FrontEndPacing, ::testing::ValuesIn([] {
                           std::vector<ModelCase> cases;
                           for (const ModelCase& m : NamedCatalogueCases()) {
                             const auto named = [&m](const FrontEndFrame& f) { return f.product == m.product; };
                             if (std::any_of(std::begin(kFrontEndFrames), std::end(kFrontEndFrames), named))
                               cases.push_back(m);
                           }
                           return cases;
                         }()),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return i.param.name; });

// Every listed product is a catalogue row's, listed once.
TEST(SimPacingExceptions, NameCatalogueRowsOnce) { ExpectCatalogueRowsListedOnce(kExceptions); }

INSTANTIATE_TEST_SUITE_P(Catalogue, SimPacing, ::testing::ValuesIn(NamedCatalogueCases()),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return i.param.name; });

}  // namespace sim_pacing_test
}  // namespace vantrel::test
