// The cooled monochrome 2048 x 2048 camera with 11-bit, 12-bit and HDR
// readout: its board's registers, the sensor's configuration words by
// format group, the line extras by speed, format and resolution, the
// fixed lists of its modes, the EEPROM's calibration block and its
// catalogue entry. The camera (atr3cmos04190kmb.cpp) is the generic camera
// on the Sony I/O-line board with a sensor of its own. Description data
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/atr3cmos04190kmb_map.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_board.h"
#include "models/common/hdr_hl_board.h"
#include "models/common/mtr3cmos04160kpa.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* NewAtr3cmos04190kmbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos04190kmb {

constexpr double kClockMHz = 50.0;  // the I/O clock; every time value counts in it
constexpr double kTickMHz = 100.0;  // the trailer's tick counter
constexpr uint32_t kBlankLines = 12;
constexpr uint16_t kTrainings = 10, kTraining = 1, kTrained = 3;
constexpr uint8_t kHdrMerge = 2;
constexpr uint8_t kLowNoiseMode = 3;  // the conversion-gain word with low noise and no global reset

// The board's registers: boards/atr3cmos04190kmb_map.h.

// The EEPROM's calibration block: a 3-byte marker at 0x48, then 16 bytes.
constexpr uint32_t kMarkerAddress = hdrhl::kMarkerAddress, kCalibrationAddress = hdrhl::kCalibrationAddress;
inline constexpr const uint8_t (&kMarker)[3] = hdrhl::kMarker;

// The formats' columns of the tables below: RAW8, RAW11, HDR11HL, any
// other; the first three are the 11-bit group (trained as 11 bits).
enum Column : uint8_t { kRaw8, kRaw11, kHdr11, kOther };
constexpr Column ColumnOf(uint8_t format) {
  return format == pl::kRaw8 ? kRaw8 : format == pl::kRaw11 ? kRaw11 : format == pl::kHdr11HL ? kHdr11 : kOther;
}
constexpr bool ElevenBit(uint8_t format) { return ColumnOf(format) != kOther; }
constexpr bool HalvedLine(Column c) { return c == kRaw8 || c == kRaw11; }
constexpr bool Hdr(uint8_t format) { return format >= pl::kHdr8HL && format <= pl::kHdr14HL; }

// The base line (I/O clocks) and the exposure's offset (us) by column.
constexpr uint32_t kBaseLine[4] = {360, 360, 330, 560};
constexpr double kOffsetUs[4] = {5.32, 5.32, 4.62, 8.04};

// The configuration words, 0x100E down to 0x1000, then 0x1F10 and 0x1F11,
// of the 11-bit group's RAW8 and RAW11, of HDR11HL and of every other
// format.
constexpr uint16_t kConfigRegs[17] = {0x100E, 0x100D, 0x100C, 0x100B, 0x100A, 0x1009, 0x1008, 0x1007, 0x1006,
                                      0x1005, 0x1004, 0x1003, 0x1002, 0x1001, 0x1000, 0x1F10, 0x1F11};
// clang-format off
constexpr uint16_t kConfigWords[3][17] = {
    {0xB72B, 0xF489, 0x8A55, 0xA930, 0x0914, 0xD99F, 0x46F5, 0x7CB1, 0x62C5, 0x1C60, 0x0077, 0x77D3, 0xB9E6, 0x3B3A, 0x7D03, 0, 1},
    {0xB70F, 0xF07F, 0x8A55, 0xA810, 0x0915, 0x099F, 0x67F5, 0x89F1, 0x6215, 0x6BA0, 0x0077, 0x77DB, 0xC9E6, 0x3B3A, 0x7103, 1, 0},
    {0xB70F, 0xE67F, 0x8017, 0xB010, 0x0004, 0xC19E, 0x67E5, 0x89F1, 0x6215, 0x83C0, 0x0071, 0x77DA, 0x29E6, 0x3B3A, 0x7503, 0, 0},
};
// clang-format on
constexpr uint8_t WordsOf(Column c) { return HalvedLine(c) ? 0 : c == kHdr11 ? 1 : 2; }

// The line extra: on a link faster than USB 2.0 by speed (0 to 2, then 3
// or more at resolution 0 and 1) and column; otherwise a base by
// resolution and column times 4, 3, 2 or 1 by speed.
constexpr uint16_t kFastExtras[5][4] = {
    {4496, 4496, 2098, 1868}, {1258, 2877, 1288, 1058}, {456, 1258, 200, 250}, {180, 720, 200, 4}, {120, 120, 4, 4}};
constexpr uint16_t kSlowBases[2][4] = {{5710, 11780, 5740, 5510}, {1158, 2676, 1188, 958}};
constexpr uint16_t LineExtra(bool fast, uint8_t res, Column c, uint16_t speed) {
  const uint8_t r = res ? 1 : 0;
  if (fast) return kFastExtras[speed < 3 ? speed : 3 + r][c];
  return static_cast<uint16_t>(kSlowBases[r][c] * (speed < 3 ? 4 - speed : 1));
}

// The low-noise lists of the 12-bit group: on (without global reset), and
// otherwise with the global reset's words (off, on).
inline constexpr RegRow kLowNoiseOn[] = {{reg::kCgMode, kLowNoiseMode}, {reg::kLowNoise, 1},   {reg::kWord13, 0xE47F},
                                         {reg::kWord11, 0xB130},        {reg::kWord8, 0x47E5}, {reg::kWord2, 0x89E6},
                                         {reg::kWord0, 0x7103}};
struct ResetWords {
  uint16_t word11, word2, word0;
};
constexpr ResetWords kResetWords[2] = {{0xB010, 0x29E6, 0x7503}, {0xB130, 0xD9E6, 0x7103}};

// The pre-trigger: one frame, then the software pulse.
inline constexpr RegRow kPreTrigger[] = {{ioboard::kTriggerCount, 1},
                                         {ioboard::kSoftwarePulse, 0},
                                         {ioboard::kSoftwarePulse, 1},
                                         {ioboard::kSoftwarePulse, 0}};

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS04190KMB", "atr3cmos04190kmb")
        .Usb3(0x1527, 0x1528, u"ATR3CMOS04190KMB(USB2.0)")
        .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kCg | f::kHeat | f::kLowNoise | f::kRaw11)
        .Speed(3, 3)
        .Resolutions(kResolutions)
        .Fan(4)
        .IoLines(4)
        .PixelSize(6.5f)
        .Mosaic(kMono)
        .Tec(true, 60)
        .HdrDefaults(2359, 2657, 4000)
        .Heat(4, 4)
        .MaxGain(100)
        .Exposure(4, 10000000, 10000)
        .Factory(NewAtr3cmos04190kmbCamera);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

}  // namespace group04::atr3cmos04190kmb
}  // namespace vantrel

namespace vantrel::group04 {

// ATR3CMOS04190KMB's EEPROM from 0x48: the calibration block's marker, then
// its 16 bytes (0x30 to 0x3F).
constexpr uint8_t kAtr3cmos04190kmbEeprom[] = {vantrel::group04::atr3cmos04190kmb::kMarker[0],
                                               vantrel::group04::atr3cmos04190kmb::kMarker[1],
                                               vantrel::group04::atr3cmos04190kmb::kMarker[2],
                                               0x30,
                                               0x31,
                                               0x32,
                                               0x33,
                                               0x34,
                                               0x35,
                                               0x36,
                                               0x37,
                                               0x38,
                                               0x39,
                                               0x3A,
                                               0x3B,
                                               0x3C,
                                               0x3D,
                                               0x3E,
                                               0x3F};

}  // namespace vantrel::group04

namespace vantrel::group04::atr3cmos04190kmb {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMB: ATR3CMOS04190KMA's board with 12-bit samples and bulk records to the
    // board (target 0x02BA), its ADC trained through 0x1F02/0x1F01, I/O ticks at 50 MHz; the
    // EEPROM holds the calibration block behind its marker.
    SonyBoardProfile(0x1527, 0x1528).Chip(simchip::kBoard, 0xFF00, 0x1200).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA)
        .EepromBlock(kMarkerAddress, kAtr3cmos04190kmbEeprom, sizeof(kAtr3cmos04190kmbEeprom))
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos04190kmb
