// The 4096 x 3286 sensor's large-format USB 3.0 cameras whose rows answer
// two hardwares by product id: the other hardware's sensor takes its own
// start-up rows and clock, counts lines at 99 clocks a microsecond (95.83 on
// the first) and reads 4 columns more, which its FPGA is told before each
// window; where the model's FPGA may frame the picture (its version read at
// the open), that FPGA is told the picture and the mode too. The speed sets
// the line length by link, resolution and bin/skip mode. A camera is a
// description: the other hardware's ids, the first framing FPGA version,
// whether a failed write ends the start (and keeps the line), and whether
// the other hardware's start begins with the legacy step 3. The generic
// CMOS camera runs it (common/sensor_4096_twin_camera.cpp), and a model's
// entry names Sensor4096TwinFactory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/cmos/large_format_camera.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

struct Sensor4096Twin {
  // The other hardware's product ids.
  uint16_t otherIds[2];
  // The first FPGA version that frames the picture; 0: the model's FPGA
  // never does, and its version is not read.
  uint16_t firstFraming;
  // A failed write ends the start's stream rows and the other hardware's
  // rows, and a failed line write keeps the line the exposure counts in.
  bool strict;
  // The other hardware's start begins with the legacy step 3 and 30 ms.
  bool legacyStepFirst;
};

namespace sensor4096twin {

using namespace largeformat;

// Clocks a microsecond the lines are counted in, and the clocks of every
// exposure that no line holds.
inline constexpr double kClock = 95.83, kOtherClock = 99.0, kOverhead = 1340.0;
inline constexpr uint32_t kStartLine = 4500;

// The sensor answers 0x2E in the first byte of its register 0.
inline constexpr SensorByteWait kSensorWait = {0x2E, 0, 50, 3000, 0xFFFF, 0};

inline constexpr RegRow kFirstRows[] = {{0x0112, 0x0C0C}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x31AE, 0x0301}};
// The other hardware's rows end with 30 ms.
inline constexpr RegRow kOtherRows[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C}, {0x31C0, 0x06DB},
                                        {0x3140, 0x2214}, {0x304A, 0x0010}, Pause(30)};
// The clock: the other hardware's, the first's on the fast link and on USB
// 2.0.
inline constexpr RegRow kOtherClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 12},
                                             {0x030A, 1}, {0x0304, 8}, {0x0306, 66}};
inline constexpr RegRow kFastClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 8},
                                            {0x030A, 1}, {0x0304, 6}, {0x0306, 115}};
inline constexpr RegRow kSlowClockRows[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8},
                                            {0x030A, 4}, {0x0304, 4}, {0x0306, 128}};
inline constexpr uint16_t kFirstRestart = 0x10DE, kOtherRestart = 0x001E;

// The line length by link and speed: at resolution 0, 1, and 2 binning and
// skipping; on USB 3.0 the hardwares differ at resolution 2 from speed 2 on.
inline constexpr uint16_t kSlowLines[4][4] = {
    {15000, 8700, 8700, 7200}, {13200, 7800, 7800, 6300}, {12300, 6900, 6900, 5400}, {11400, 6000, 6000, 4500}};
inline constexpr uint16_t kFirstLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2400, 1950}, {4500, 2400, 2400, 1800}};
inline constexpr uint16_t kOtherLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2700, 1800}, {4500, 2400, 2400, 1500}};
inline constexpr uint16_t kFirstColumn = 288, kOtherColumn = 286, kOtherExtra = 4;

}  // namespace sensor4096twin

// The generic CMOS camera running `sensor` (common/sensor_4096_twin_camera.cpp).
ICam* NewSensor4096TwinCamera(const Sensor4096Twin& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor4096Twin& kDescription>
inline constexpr auto Sensor4096TwinFactory = DescribedModel<NewSensor4096TwinCamera, kDescription>;

}  // namespace vantrel
