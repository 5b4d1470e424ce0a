// U3CMOS12000KPA: the 4000 x 3000 sensor in four readout modes (full, 2048
// x 1080, 2000 x 1500 and 1280 x 1000), without I/O lines, behind the board
// of chip 0x226A; colour, 1.85 um pixels. The line length follows a speed
// level, the frame is fixed per mode (a long exposure stretches it), the
// sensor takes 8-bit writes at 16-bit addresses, frames pass the board's
// gate 0x0A00 alone, and a still of another mode reprograms the sensor with
// the stream stopped. Its registers, programs and speed table. Data only:
// the camera is in u3cmos12000kpa_camera.cpp.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/board226a_map.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/factories.h"
#include "models/group17/model_names.h"
#include "models/sensor/sensor_4000x3000_map.h"

namespace vantrel::group17::u3cmos12000kpa {

using board226a::kChipId;
inline constexpr BoardChipCheck kOpen = OpenThenByte(kChipId);

namespace reg {
// Board registers.
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kSensorMode = sonyboard::kReadoutMode;  // 1 in the 2048 x 1080 mode
constexpr uint16_t kGate = ioboard::kGate;                 // 0 held, 0xFFFF free running, n frames
constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kLineLength = ioboard::kLineLength;
// The mode's board rows, in the order written.
constexpr uint16_t kModeRows[6] = {0xA200, 0xA400, 0xA600, 0xA800, 0xAA00, 0xAC00};
// Sensor registers, named in the sensor's map.
using sensor4000x3000::sensor::kControl, sensor4000x3000::sensor::kGainLow, sensor4000x3000::sensor::kGainHigh;
using sensor4000x3000::sensor::kShutterLow, sensor4000x3000::sensor::kShutterHigh;
}  // namespace reg

using board226a::kFreeRun;
inline constexpr uint8_t kStopControl = 0x03;
inline constexpr uint8_t kWideMode = 1;  // the 2048 x 1080 mode
inline constexpr uint8_t kModes = 4;

// Exposure lines are t x 42 / the line length, to the nearest; the frame
// is 2275 lines in the 2048 x 1080 mode, 3120 in the others, and a shutter
// of at least 10 lines.
inline constexpr uint32_t kLineTicksPerUs = 42;
inline constexpr uint32_t kWideFrame = 2275, kFrame = 3120, kShutterMargin = 10;
// The gain code is 2048 - 204800 / g.
inline constexpr uint32_t kGainBase = 2048, kGainScale = 204800;
inline constexpr uint32_t kInitialLineLength = 530;

// Sensor rows by mode: 0x0003, 0x0004, 0x0005, 0x00B6.
inline constexpr uint16_t kModeSensorRegs[4] = {0x0003, 0x0004, 0x0005, 0x00B6};
inline constexpr uint8_t kModeSensorValues[2][4] = {{0x00, 0x00, 0x07, 0x47}, {0x33, 0x89, 0x4D, 0x67}};
// Board rows by mode, in the order of reg::kModeRows.
inline constexpr uint16_t kModeBoardValues[kModes][6] = {
    {400, 3000, 12, 22, 0, 0}, {512, 1080, 15, 10, 0, 0}, {200, 1500, 6, 11, 1, 0}, {128, 1000, 8, 8, 1, 2}};

// The speed level's line length (levels past 3 take kOtherLevelLine): on the
// USB 3 row by mode group (the 2048 x 1080 mode, the full mode, the other
// two) and sample width; on the USB 2.0 row by mode group alone, doubled at
// more than 8 bits a sample (kOtherLevelLine too).
struct SpeedLines {
  uint16_t wide[4];
  uint16_t full[2][4];   // [high bit depth][level]
  uint16_t other[2][4];  // modes 2 and 3
  uint16_t slowWide[4];
  uint16_t slowOther[4];  // modes 0, 2 and 3
};
inline constexpr SpeedLines kSpeedLines = {{720, 560, 460, 300},
                                           {{1260, 2520, 660, 540}, {2520, 1720, 1320, 1080}},
                                           {{1260, 860, 660, 540}, {2520, 1720, 1320, 1080}},
                                           {2400, 2000, 1600, 1200},
                                           {10800, 8800, 6600, 5400}};
inline constexpr uint16_t kOtherLevelLine = 880;

// The start-up's sensor tables, {address, value} (0xFFFF: a pause of value ms).
inline constexpr uint16_t kT1[] = {0x0012, 0x00, 0x0045, 0x04, 0x0352, 0x3C, 0x0353, 0x00, 0x0356, 0x3B, 0x0357, 0x00};
// clang-format off
inline constexpr uint16_t kT2[] = {
    0x004D, 0x10, 0x0054, 0x04, 0x0057, 0x24, 0x0210, 0x0A, 0x0211, 0x00, 0x0212, 0x31, 0x0213, 0x01,
    0x021C, 0x64, 0x021D, 0x00, 0x021E, 0xEF, 0x021F, 0x00, 0x0222, 0x30, 0x0223, 0x01, 0x0313, 0x10,
    0x0366, 0x01, 0x0371, 0x01, 0x0528, 0x0F, 0x0529, 0x0F, 0x052C, 0x1F, 0x052D, 0x01, 0x052E, 0x04,
    0x0534, 0x10, 0x057A, 0x0B, 0x057B, 0x00, 0x057D, 0x0A, 0x057E, 0x00, 0x0582, 0x07, 0x0617, 0x10,
    0x0650, 0x00, 0x065C, 0x07, 0x0700, 0x19, 0x0701, 0x19, 0xFFFF, 5};
inline constexpr uint16_t kT3[] = {
    0x0006, 0x00, 0x0007, 0x00, 0x001A, 0x00, 0x0026, 0x74, 0x0027, 0x74, 0x0028, 0x74, 0x007E, 0x20,
    0x007F, 0x01, 0x0080, 0x00, 0x0081, 0x00, 0x0082, 0x00, 0x0083, 0x00, 0x0084, 0x00, 0x0085, 0x00,
    0x0086, 0x00, 0x0087, 0x00, 0x0095, 0x00, 0x0096, 0x00, 0x0097, 0x00, 0x0098, 0x00, 0x0099, 0x00,
    0x009A, 0x00, 0x009B, 0x00, 0x009C, 0x00, 0x00B7, 0x00, 0x00B8, 0x00, 0x00B9, 0x00, 0x00BA, 0x00,
    0x00BB, 0x00, 0x00BC, 0x00, 0x00BD, 0x00, 0x00BE, 0x00, 0x00BF, 0x00, 0x00C0, 0x00, 0x00C1, 0x00,
    0x00C2, 0x00, 0x00C3, 0x00, 0x00C4, 0x00, 0x00C5, 0x00, 0x00C6, 0x00, 0x00C7, 0x00, 0x00C8, 0x00,
    0x00C9, 0x00, 0x00CA, 0x00, 0x00CB, 0x00, 0x00CC, 0x00, 0x00CE, 0x0E, 0xFFFF, 5};
// clang-format on
// The sensor out of standby and running.
inline constexpr uint16_t kT4[] = {0x001A, 0x01, 0x0000, 0x06, 0xFFFF, 10, 0x0000, 0x04, 0xFFFF, 30, 0x0001, 0x11};
// The board's processor: Bayer code 4, demosaic code 4.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 4;

inline constexpr ResolutionRow kResolutions[] = {
    {4000, 3000, 25, 1, 1}, {2048, 1080, 30, 2, 1}, {2000, 1500, 30, 2, 1}, {1280, 1000, 30, 3, 1}};
inline constexpr ColourData kColour = {
    {520, 256, 413}, {1.623962, -0.55733, -0.066632, -0.269737, 1.727136, -0.457399, 0.125178, -0.725899, 1.600721}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS12000KPA", "u3cmos12000kpa")
    .Usb3(0x11C4, 0x11C5, u"U3CMOS12000KPA(USB2.0)")
    .Flags(kEveryRow | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware)
    .Speed(3, 3).Resolutions(kResolutions).Stills(4).PixelSize(1.85f).Mosaic(kGRBG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(244, 15000000, 10000).Factory(CreateU3cmos12000kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{500, kEntry}};

// U3CMOS12000KPA's crop width units: 10 pixels, 4 in its 2048 x 1080 mode.
constexpr uint8_t k12000CropUnits[4] = {10, 4, 10, 10};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS12000KPA: chip 0x226A in board register 0xFFFF, 52 bytes after each frame, the colour
    // 4000 x 3000 sensor; its modes cut by the crop at 0xA200/0xA400, the width in units of 10 pixels
    // but of 4 in the 2048 x 1080 mode (0x2000 = 1); lines of 42 MHz, the frame gate 0x0A00; the
    // sensor's shutter behind the bridge, low byte then high, counted back from the frame's end.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFFFF, kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(4000, 3000, false, 12).Trailer(52).Crop(0xA200, 0xA400, 10)
        .CropUnitsByMode(reg::kSensorMode, k12000CropUnits)
        .Timing(42000, 0x8000, 0x4000, 0x5000).SensorShutter(reg::kShutterLow, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos12000kpa
