// ATR3CMOS61040KMA: the cooled monochrome 9568 x 6380 sensor (chip 0x1291)
// with a motorised lens, read in full (with a low-noise readout), binned 2
// or binned 3, on the board of chip 0x1291: the second camera of
// ATR3CMOS25940KMA's auto-focus design (af_board_1291_desc.h) with its own
// sensor, its frame length from the window alone and line lengths from the
// speed level; no precise frame rate, no long exposure. Every frame ends in
// the short focus trailer. Its mode programs are known only by their
// telling rows: the camera runs against the simulator only. Its camera is a
// class of its own (atr3cmos61040kma.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_9568.h"
#include "models/core/sim_boards.h"
#include "models/group04/af_board_1291_desc.h"
#include "models/group04/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group04::atr3cmos61040kma {

constexpr uint16_t kChipId = sensor9568::kChipId;
constexpr uint16_t kWidth = 9568, kHeight = 6380;
// The frame is the window's height and this many lines.
constexpr uint32_t kFrameMargin = 60;
// The sensor reads this many rows beyond the window's height, and this many
// columns beyond its width at full resolution.
constexpr uint32_t kRowPad = 10, kColumnPad = 40;
constexpr uint32_t kInitialLine = 1200;
// The board's timing unit, switched on at the start.
constexpr uint16_t kTimingUnit = afboard::kTimingUnit;

// The sensor's registers the camera writes by name: its window (cropping
// switches, first column in sixteens, columns, first row and rows), and
// the board's FPGA version word.
namespace sensor {
constexpr uint16_t kCrop = sensor9568::sensor::kCropOn, kCropB = sensor9568::sensor::kCropOnB,
                   kLeft = sensor9568::sensor::kColumn;
using sensor9568::sensor::kColumns, sensor9568::sensor::kFirstRow, sensor9568::sensor::kRows;
}  // namespace sensor
constexpr uint16_t kFpgaVersion = afboard::kFpgaVersion;

// The start's rows: 50 ms, the timing unit on, 50 ms, the sensor woken and
// set up, the trigger unit's frames.
// clang-format off
inline constexpr RegRow kStartRows[] = {
    Pause(50), {kTimingUnit, 1}, Pause(50), Sen(0x0040, 0x00), Sen(0x0041, 0x00), Sen(0x0042, 0x00),
    Sen(0x0043, 0x00), Sen(0x009E, 0x01), Sen(0x0000, 0x04), Sen(0x0002, 0x10), Sen(0x0005, 0x01),
    Sen(0x004F, 0x08), Sen(0x0113, 0x00), {afboard::kTriggerFrames, 0x009E}};
// clang-format on

// The full readout's programs, 158 sensor rows each: 36 of page 0x00, 6 of
// 0x01, 2 of 0x02, 7 of 0x03, 3 of 0x04, 52 of 0x05, 29 of 0x06, 5 of 0x07
// and 18 of 0x0A; known only by their readout mode (0x0001). The wide ones
// differ from the 8-bit ones in 71 rows.
template <uint8_t kMode>
inline constexpr RegRow kFullRows[] = {Sen(0x0001, kMode), Unknown(35), Unknown(122)};
// The binned programs, 163 rows each: 38 of page 0x00, 9 of 0x01, then as
// the full readout's; they differ only in the readout mode, 0x0006 and
// 0x0016.
template <uint8_t kMode, uint8_t k06, uint8_t k16>
inline constexpr RegRow kBinnedRows[] = {Sen(0x0001, kMode), Sen(0x0006, k06), Sen(0x0016, k16), Unknown(35),
                                         Unknown(125)};
inline constexpr const RegRow (&kFull8)[3] = kFullRows<0x80>;
inline constexpr const RegRow (&kFull8LowNoise)[3] = kFullRows<0x81>;
inline constexpr const RegRow (&kFullHigh)[3] = kFullRows<0x00>;
inline constexpr const RegRow (&kFullHighLowNoise)[3] = kFullRows<0x01>;
inline constexpr const RegRow (&kBinned2)[5] = kBinnedRows<0x85, 0x1D, 0x02>;
inline constexpr const RegRow (&kBinned3)[5] = kBinnedRows<0x89, 0x27, 0x03>;

// The sensor in the design: its shutter at 0x0016, gains at 0x002E and
// 0x0030 with the range at 0x002D (no conversion gain in it) and the
// readout setting at 0x004D, black levels from 0x0040; the frame 60 lines
// past the window, the delay only at full resolution; no pause before its
// start rows; the heater's powers 350, 250, 150 and 50; the cooler paced,
// 10 ms before the fan's TEC-off; the frame memory in one list.
inline constexpr AfSensorDesc kSensor = {
    0x0016,
    0x002E,
    0x0030,
    0x002D,
    0x004D,
    false,
    0x0040,
    kFrameMargin,
    0,
    true,
    0,
    Rows(kStartRows),
    {{Rows(kFull8), Rows(kFull8LowNoise)}, {Rows(kFullHigh), Rows(kFullHighLowNoise)}},
    Rows(kBinned2),
    Rows(kBinned3),
    0,
    {350, 250, 150, 50},
    10,
    true,
    true};

// Line lengths of the speed levels 0, 1 and 2 on: [level][fast link][index][high bit depth]; at
// index 0 on the fast link high bit depth takes kFastFullHigh's.
inline constexpr uint32_t kSpeedLine[3][2][3][2] = {
    {{{29500, 59000}, {9600, 19200}, {6250, 12500}}, {{3600, 0}, {2400, 4800}, {1200, 2200}}},
    {{{19000, 38000}, {6400, 12800}, {4150, 8300}}, {{2400, 0}, {1700, 3400}, {800, 1600}}},
    {{{14400, 28800}, {4712, 9424}, {2952, 5904}}, {{1800, 0}, {1180, 2360}, {600, 1100}}}};
// ... [level][low noise].
inline constexpr uint32_t kFastFullHigh[3][2] = {{7200, 12000}, {4800, 9000}, {3600, 5800}};
// At full resolution the line scales with the window: 32 + the line's
// share of the width, at least [low noise][high bit depth].
constexpr uint32_t kScaledLead = 32;
inline constexpr uint32_t kLeastFullLine[2][2] = {{640, 2820}, {1180, 5630}};
// The board's pacing (0x1A00) by sample width.
inline constexpr uint16_t kPacing[2] = {1024, 8192};

inline constexpr ResolutionRow kResolutions[] = {{9568, 6380, 6, 1, 1}, {4784, 3190, 20, 2, 1}, {3184, 2124, 55, 3, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS61040KMA", "atr3cmos61040kma")
        .Usb3(0x152D, 0x152E, u"ATR3CMOS61040KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan | f::kTecOnOff |
               f::kTriggerSingle | f::kBlackLevel | f::kAutoFocus | f::kCg | f::kHeat | f::kLowNoise)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .IoLines(4)
        .PixelSize(3.76f)
        .Mosaic(kMono)
        .LowNoise()
        .Tec(true, 61)
        .Heat(4, 4)
        .ConversionGain(1)
        .BlackLevel(1)
        .MaxGain(15000)
        .Exposure(100, 3600000000, 10000)
        .Factory(CreateAtr3cmos61040kma)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS61040KMA: ATR3CMOS25940KMA's board and design with the monochrome 9568 x 6380 sensor,
    // chip 0x1291 in board register 0xFFFF.
    SonyBoardProfile(0x152D, 0x152E).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(9568, 6380, true, 12)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).FocusShort(0x2540BE400ull, 1800)
        .SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85})
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos61040kma
