// The simulated sensors' pace, model by model, for a model of each group and
// board: frames come one frame time apart as the model programmed its
// sensor, the time stretching with a long exposure and shortening with a
// higher speed. Measured on the simulator's clock (VANTREL_SIM_CLOCK=virtual):
// the test advances it while the camera waits for its next frame, so a
// frame time costs no real time; the smallest resolution keeps the real time
// spent on each frame small beside the frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "models_stream/sim_models.h"

namespace vantrel::test {
namespace pacing_test {

struct PaceCase {
  const char* name;
  uint16_t product;
};

constexpr PaceCase kModels[] = {
    {"UCMOS00390KMA", 0x132A},     // group 1: a CMOS board, the sensor written directly
    {"UCMOS01200KPA", 0x110F},     // its binned lines counted at a divided clock
    {"E3CMOS00390KMA", 0x117E},    // group 1: the Sony-sensor board
    {"GPCMOS02000KPB", 0x1487},    // group 1: the conversion-gain board of the bulk lists
    {"SCMOS00390KMA", 0x1541},     // group 2: the frame-counting board
    {"ATR3CMOS01310KMA", 0x152F},  // group 3: the cooled I/O-line board of the bulk lists
    {"ATR3CMOS08290KMA", 0x157C},  // group 2: the cooled conversion-gain board
    {"MTR3CMOS08290KPA", 0x1580},  // group 3: the conversion-gain I/O-line board
    {"MTR3CMOS08290KPB", 0x15C0},  // group 3: the 3840 x 2160 sensor's 24 MHz board
    // The 74 MHz I/O-line boards: line and frame lengths in the sensor's
    // own registers, written in bulk records through the bridge.
    {"ITCMOS02830KMA", 0x14D9},    // group 1
    {"ITCMOS05000KMA", 0x14D5},    // group 1: the 2448 x 2048 sensor's own registers
    {"ITCMOS12300KMA", 0x1522},    // group 1: the 4096 x 3000 sensor's, packed samples
    {"MTR3CMOS02000KMA", 0x10C6},  // group 2
    {"MTR3CMOS01760KMA", 0x1565},  // group 3: the 1600 x 1100 sensor's camera
    {"MTR3CMOS03150KMA", 0x157A},  // group 2: the 74.25 MHz board
    {"MTR3CMOS05010KPA", 0x153D},  // group 3: the 2448 x 2048 sensor's board, its own registers
    {"MTR3CMOS03150KMB", 0x15E1},  // group 3: the 0x264B sensor's own registers
    {"MTR3CMOS03150KPA", 0x15E3},  // its colour twin
    // The bulk-list boards that count lines in their own clocks.
    {"GPCMOS02000KMB", 0x14C2},    // group 1: 37.125 MHz
    {"GPCMOS08300KPB", 0x14C8},    // group 1: the 3840 x 2160 sensor's 24 MHz
    {"ATR3CMOS46370KMA", 0x12A9},  // group 2: the 0x294A sensor's 48 MHz
    {"MTR3CMOS04090KPA", 0x1582},  // group 3: the I/O-line conversion-gain board
    {"MTR3CMOS25010KPA", 0x153B},  // group 3: the 3536 x 3536 sensor's first board
    // The 3840 x 2160 sensor's lines of 74.25 MHz in its own registers.
    {"SCMOS08290KMA", 0x15BA},   // group 2: written over the board's I2C master
    {"E3ISPM08290KPA", 0x15ED},  // group 2: written in bulk records
    {"E3ISPM19850KPA", 0x1556},  // group 2: the 5440 x 3648 sensor's lines of 72 MHz
    // The board of chip 0x2210 times whole frames in ticks of 27 MHz.
    {"GPCMOS02000KPA", 0x14D0},  // group 1
    // The board that times the exposure and the frame's tail after it.
    {"MTR3CMOS04160KPA", 0x156A},  // group 3
    {"MTR3CMOS46370KMA", 0x12E6},  // group 7: the board's line and frame at 19.872 MHz
    {"MTR3CMOS07840KPA", 0x1314},  // group 7: the sensor's line and frame at 54 MHz
    // Group 6: the board's line and frame, the binned mode's lines of the
    // second revision at half its clock.
    {"E3CMOS01230KPA", 0x110D},
    {"E3CMOS01230KPA_R2", 0x11F8},
};

class Pacing : public SimModels<PaceCase, true> {
 protected:
  // The mean interval, in simulator microseconds, between the times the
  // simulated sensor's frames were due with automatic exposure off, `time`
  // and speed `speed` (after two that may have been timed before they were
  // set). The
  // clock moves on by what the sensor still waits whenever it holds its next
  // frame back, and no further.
  uint64_t Interval(HNerilux h, uint32_t time, uint16_t speed, uint32_t frames = 3) {
    auto times = S<decltype(vsim_frame_times)>("vsim_frame_times");
    StartExposed(h, time);
    EXPECT_LE(0, L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h, speed));
    const uint32_t before = times(id_, nullptr, 0);
    WaitForFrames(before + frames + 3);
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux)>("Nerilux_Stop")(h));
    std::vector<uint64_t> left(frames + 1);
    const uint32_t sent = times(id_, left.data(), frames + 1);
    if (sent < before + frames + 3) {
      ADD_FAILURE() << "frames " << sent - before;
      return 0;
    }
    return (left[frames] - left[0]) / frames;
  }
};

TEST_P(Pacing, FramesFollowTheExposureAndTheSpeed) {
  const PaceCase& m = GetParam();
  const HNerilux h = Open(m.product, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, uint32_t(resolutions - 1)));
  const HRESULT maxSpeed = L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h);
  ASSERT_GT(maxSpeed, 0);
  const uint16_t fastest = uint16_t(maxSpeed);
  // The sensor's frames come one programmed frame time apart, or later when
  // the host takes longer for each (under the sanitizers).
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  const auto paced = [&](uint32_t time, uint16_t speed) {
    const uint64_t interval = Interval(h, time, speed), programmed = frameTime(id_);
    EXPECT_GE(interval, programmed - programmed / 100) << "exposure " << time << ", speed " << speed;
    return programmed;
  };
  // Exposures longer than the frame: the frame stretches to the exposure
  // and a few lines.
  for (uint32_t time : {150000u, 450000u}) {
    const uint64_t programmed = paced(time, fastest);
    EXPECT_GE(programmed, time) << "exposure " << time;
    EXPECT_LE(programmed, time + time / 5 + 10000) << "exposure " << time;
  }
  // A short exposure: the frame is the sensor's shortest, in lines whose
  // length the speed sets.
  uint64_t shortest = UINT64_MAX, longest = 0;
  for (uint16_t speed = 0; speed <= fastest; ++speed) {
    const uint64_t programmed = paced(1000, speed);
    EXPECT_GT(programmed, 1000u) << "speed " << speed;
    shortest = std::min(shortest, programmed);
    longest = std::max(longest, programmed);
  }
  EXPECT_GT(longest, shortest + shortest / 5) << "the speed changes the frame rate";
}

INSTANTIATE_TEST_SUITE_P(Models, Pacing, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

// Boards whose pace no speed level sets: the frame follows a long exposure
// alone, up to an hour, on the simulator's clock.
class LongExposure : public Pacing {};

constexpr PaceCase kLongExposureModels[] = {
    {"ATR3CMOS16780KMA", 0x14FD},  // group 4: the board takes the exposure in microseconds
    {"ATR3CMOS25940KMA", 0x1529},  // group 4: the lens board, lines of its 72 MHz clock
};

TEST_P(LongExposure, FramesFollowTheExposure) {
  const PaceCase& m = GetParam();
  const HNerilux h = Open(m.product, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, uint32_t(resolutions - 1)));
  const uint16_t speed = uint16_t(L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h));
  // No precise rate is set: the start gives the highest, so the exposure
  // goes out at once and the frame follows it.
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  for (uint32_t time : {5000000u, 3600000000u}) {
    const uint64_t interval = Interval(h, time, speed, 1), programmed = frameTime(id_);
    EXPECT_GE(programmed, time) << "exposure " << time;
    EXPECT_LE(programmed, time + time / 100) << "exposure " << time;
    EXPECT_GE(interval, programmed - programmed / 100) << "exposure " << time;
  }
}

INSTANTIATE_TEST_SUITE_P(Models, LongExposure, ::testing::ValuesIn(kLongExposureModels),
                         [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

// Sensors that count a frame past 65535 lines in thousands of lines: the
// frame follows the exposure to within the thousand lines it drops.
class ThousandLines : public Pacing {};

constexpr PaceCase kThousandLinesModels[] = {
    {"MTR3CMOS07840KPA", 0x1314},  // group 7: 54 MHz lines in the sensor
};

TEST_P(ThousandLines, FramesFollowTheExposure) {
  const PaceCase& m = GetParam();
  const HNerilux h = Open(m.product, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const HRESULT resolutions = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
  ASSERT_GT(resolutions, 0);
  ASSERT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, uint32_t(resolutions - 1)));
  const uint16_t speed = uint16_t(L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h));
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  // Below and past 65535 lines (at the fastest line of the smallest mode,
  // 520 clocks: 0.63 s and 15 s).
  for (uint32_t time : {500000u, 15000000u}) {
    const uint64_t interval = Interval(h, time, speed, 1), programmed = frameTime(id_);
    EXPECT_GE(programmed, time - time / 100) << "exposure " << time;
    EXPECT_LE(programmed, time + time / 100) << "exposure " << time;
    EXPECT_GE(interval, programmed - programmed / 100) << "exposure " << time;
  }
}

INSTANTIATE_TEST_SUITE_P(Models, ThousandLines, ::testing::ValuesIn(kThousandLinesModels),
                         [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

// Sensors rated below what their shortest line and frame give: at the
// fastest line the frames come no faster than the rated rate, at a slower
// one the lines pace them.
class RatedRate : public Pacing {};

constexpr PaceCase kRatedModels[] = {
    {"E3CMOS00390KMB", 0x116E},  // group 6: 300 a second; 586 lines of 984 ticks at 74 MHz = 7792 us at speed 0
};

TEST_P(RatedRate, FramesNoFasterThanRated) {
  const PaceCase& m = GetParam();
  const HNerilux h = Open(m.product, false);
  ASSERT_NE(h, nullptr);
  const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
  const uint16_t fastest = uint16_t(L<HRESULT(HNerilux)>("Nerilux_get_MaxSpeed")(h));
  auto frameTime = S<decltype(vsim_frame_time_us)>("vsim_frame_time_us");
  // 586 lines of 246 ticks would be 1948 us: held to 1 s / 300.
  uint64_t interval = Interval(h, 1000, fastest);
  EXPECT_EQ(frameTime(id_), 3334u);
  EXPECT_GE(interval, 3334u - 34u);
  interval = Interval(h, 1000, 0);
  EXPECT_EQ(frameTime(id_), 7792u);
  EXPECT_GE(interval, 7792u - 78u);
}

INSTANTIATE_TEST_SUITE_P(Models, RatedRate, ::testing::ValuesIn(kRatedModels),
                         [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

}  // namespace pacing_test
}  // namespace vantrel::test
