// The guide cameras of the 1280 x 960 sensor that answers 0x2402 in its
// register 0x3000 (common/sensor_2402.h holds its rules), on the CMOS board
// that runs its stream by request 0x22, in their three revisions: what a
// revision or a camera changes is data here, the sensor that the generic
// camera runs is sensor_2402_revisions.cpp. The later revisions share the second's short
// window tail; the third adds the trigger (the sensor's program runs again
// for each) and the run flag of request 0x22. The later cameras of the third
// revision run one faster clock with lines of their own, a later bound for
// the slow clock, truncated exposure lines and a hold before each trigger.
// Description data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::group20 {

namespace sensor2402rev {

// The sensor's start-up programs. The short one:
inline constexpr RegRow kTenRows[] = {{0x3082, 0x0029}, {0x301E, 0x0000}, {0x3044, 0x0000}, {0x3064, 0x1802},
                                      {0x301A, 0x10D8}, {0x30D4, 0xC007}, {0x30BA, 0x0008}, {0x301A, 0x10DE},
                                      Pause(300),       {0x301A, 0x10D8}};
// The colour first camera's, which starts the sensor at its end.
inline constexpr auto kTwelveRows = JoinRows(kTenRows, {Pause(20), {0x301A, 0x10DE}});
// The long one: the sequencer's address, its 276 words through 0x3086 (the
// first eight known here; the others are not, and are never sent), then
// the analogue set-up.
// clang-format off
inline constexpr RegRow kSequencerRows[] = {
    {0x3088, 0x8000},
    {0x3086, 0x0025}, {0x3086, 0x5050}, {0x3086, 0x2D26}, {0x3086, 0x0828}, {0x3086, 0x0D17}, {0x3086, 0x0926},
    {0x3086, 0x0028}, {0x3086, 0x0526}, Unknown(268),
    {0x309E, 0x018A}, {0x301A, 0x10D8}, {0x3082, 0x0029}, {0x301E, 0x00C8}, {0x3EDA, 0x0F03}, {0x3EDE, 0xC007},
    {0x3ED8, 0x01EF}, {0x3EE2, 0xA46B}, {0x3EE0, 0x067D}, {0x3EDC, 0x0070}, {0x3044, 0x0404}, {0x3EE6, 0x4303},
    {0x3EE4, 0xD208}, {0x3ED6, 0x00BD}, {0x3EE6, 0x8303}, {0x30E4, 0x6372}, {0x30E2, 0x7253}, {0x30E0, 0x5470},
    {0x30E6, 0xC4CC}, {0x30E8, 0x8050}, Pause(20),        {0x3082, 0x0029}, {0x30B0, 0x1300}, {0x30D4, 0xE007},
    {0x30BA, 0x0008}, {0x301A, 0x10DC}, Pause(100),       {0x301A, 0x10D8}, Pause(100),       {0x3044, 0x0400},
    {0x3EDA, 0x0F03}, {0x3ED8, 0x01EF}, {0x30B0, 0x1300}, {0x3064, 0x1802},
};
// clang-format on
static_assert(ProgramRows(kTenRows) == 10 && std::size(kTwelveRows) == 12);
static_assert(ProgramRows(kSequencerRows) == 311);

// The later cameras' one clock for every speed and both resolutions: 12 MHz
// x 42 / (2 x 6), 42 MHz (21 with wide samples, divider 12), with its own
// lines: by speed and window width at resolution 0 (up to 1024, 1100, 1150,
// 1200 and beyond; 8-bit, wide samples) and by speed binned.
struct FixedClockLines {
  uint16_t multiplier;
  uint16_t pixel[2];
  uint16_t mhz[2];
  uint16_t byWidth[2][5][5];
  uint16_t binned[5];
};
// clang-format off
inline constexpr FixedClockLines kFortyTwoMHz = {
    42, {6, 12}, {42, 21},
    {{{2000, 2050, 2100, 2150, 2200}, {1800, 1850, 1900, 1950, 2000}, {1600, 1650, 1700, 1750, 1800},
      {1400, 1450, 1500, 1550, 1600}, {1450, 1450, 1450, 1450, 1450}},
     {{2000, 2050, 2100, 2150, 2200}, {1800, 1850, 1900, 1950, 2000}, {1600, 1650, 1700, 1750, 1800},
      {1400, 1450, 1500, 1550, 1600}, {1500, 1500, 1500, 1500, 1500}}},
    {2200, 2000, 1800, 1600, 1450}};
// clang-format on

}  // namespace sensor2402rev

enum class Revision2402 : uint8_t {
  kFirst,   // the window's long tail; the stream request's run flag always 0
  kSecond,  // the short tail; the start step starts the sensor first
  kThird,   // the short tail, the trigger and the run flag
};

struct Sensor2402Camera {
  Revision2402 revision;
  // The gain's digital rest goes to 0x305E (else the analogue stage alone).
  bool digitalGain;
  // The sample depth is the camera's to switch: the start step and the depth
  // send request 0x22, wide samples clock at 15 MHz, a window's line is
  // stretched for an exposure past its 65535 lines, and the clock's rows
  // go as one table. Without it (the colour first camera, 8-bit only) the
  // clock's rows go one by one and none of the rest is done.
  bool depthControl;
  // The sensor is stopped after its reset, at the start and at the stop.
  bool stopAfterReset;
  // 20 ms after a missed identifier, after the reset and in the standby
  // (else 30, 100 and 100 ms).
  bool shortPauses;
  RowTable program;
  // What the later cameras change (the earlier ones keep these defaults):
  // one fixed clock with its lines (none: the clock and lines by speed),
  // the bound past which (not at) the exposure runs on the slow clock, the
  // exposure's lines truncated rather than rounded, the stream held before
  // each trigger, and the window's columns shifted right.
  const sensor2402rev::FixedClockLines* fixedClock = nullptr;
  uint32_t longExposureUs = 89000000;
  bool truncatedLines = false;
  bool holdBeforeTrigger = false;
  uint8_t columnShift = 0;
  // The later revisions' pause between the window's table and the sensor's
  // start.
  uint16_t windowStartMs = 20;
  // 0: the identifier is read five times at most and a sensor that never
  // answers is programmed all the same. Else it is read, paced by the pause
  // after a miss, until it answers or this long has passed, and a sensor
  // that never answers fails the start (0x8007001F) unprogrammed.
  uint32_t identifyTimeoutMs = 0;
};

ICam* NewSensor2402RevisionCamera(const Sensor2402Camera& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                  const CamModel* model);

template <const Sensor2402Camera& kDescription>
inline constexpr auto Sensor2402RevisionFactory = DescribedModel<NewSensor2402RevisionCamera, kDescription>;

}  // namespace vantrel::group20
