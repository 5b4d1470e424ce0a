// ATR3CMOS557060KMA: the cooled monochrome 27200 x 20480 camera of one
// resolution at 8 bits. Its sensor side is a controller of 32-bit
// registers behind a board window; every start writes it a program in
// phases (clocks and links, calibration read back, six channel blocks, the
// outer channels' training) with 9.2 s of waits. The board frames itself
// while free run is on, at a period of 50 MHz clocks; the exposure is
// given to the board and to each of the six channels. Its frames come as
// half-row units (half_row_frame.h). The camera (atr3cmos557060kma.cpp) is
// the generic USB camera holding the board (board/half_row_board.h) and its
// sensor. Description data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/half_row_map.h"
#include "models/boards/io_board.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"
#include "models/sensor/atr3cmos557060kma_ctrl_map.h"

namespace vantrel {

ICam* NewAtr3cmos557060kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos557060kma {

constexpr uint32_t kWidth = 27200, kHeight = 20480;
constexpr double kTickMHz = 100.0;  // the trailer's tick counter
using halfrowboard::kChipId;

// The chip polled in 0xFF00 every 100 ms, the version byte, then the
// firmware word from 0xFE00.
inline constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false, true};

// The board's registers, named in its description.
namespace reg = halfrowboard;

constexpr uint16_t kFrameClockValue = 50000;
// The frame period: 50 clocks a microsecond of exposure on top of
// 51,000,020 (1.02 s).
constexpr uint32_t kPeriodBase = 51000020, kPeriodPerUs = 50;
constexpr uint32_t FramePeriod(uint32_t us) { return kPeriodPerUs * us + kPeriodBase; }
// A channel counts 125 a microsecond; the I/O unit 125 / 27 of that.
constexpr uint32_t kChannelPerUs = 125;
constexpr double kIoDivisor = 27.0;
// The channels' exposure registers, in the order they are written.
constexpr uint16_t kChannelExposure[] = {0x0608, 0x0C08, 0x0808, 0x0A08, 0x0E08, 0x1008};

// A row of the controller's start-up program.
struct CtrlRow {
  enum Kind : uint8_t {
    kWrite,    // address = value
    kPause,    // value ms
    kUnknown,  // a row not known: never sent
    kCopy,     // the value read at `from` written to `address`
    kTrim,     // `address` read and written back with bits 9-13 the low 5 bits read at `from`
  };
  Kind kind;
  uint16_t address;
  uint32_t value;
  uint16_t from;
};
constexpr CtrlRow C(uint16_t address, uint32_t value) { return {CtrlRow::kWrite, address, value, 0}; }
constexpr CtrlRow Wait(uint32_t ms) { return {CtrlRow::kPause, 0, ms, 0}; }
constexpr CtrlRow Copy(uint16_t from, uint16_t to) { return {CtrlRow::kCopy, to, 0, from}; }
constexpr CtrlRow Trim(uint16_t from, uint16_t address) { return {CtrlRow::kTrim, address, 0, from}; }
constexpr CtrlRow CtrlUnknown(uint16_t address) { return {CtrlRow::kUnknown, address, 0, 0}; }

// clang-format off
// Clocks and links, their bring-up with its waits, the calibration read
// back into bank 0 and bank 1's constants.
inline constexpr CtrlRow kLinks[] = {
    C(0x3018, 0), C(0x3050, 0x0046281E), C(0x3054, 0x0046281E),
    C(0x1200, 0xFFFFFFFF), C(0x1204, 0), C(0x1200, 0), C(0x1220, 0x41D1),
    C(0x1218, 0x01000000), C(0x1218, 0x1), C(0x1218, 0x10), C(0x1218, 0x100), C(0x1218, 0x1000),
    C(0x1218, 0x10000), C(0x1218, 0x100000), C(0x1210, 0xF),
    C(0x7004, 0), C(0x70E0, 0), C(0x70E4, 0), C(0x70E4, 3), C(0x70F0, 9), C(0x70E0, 1), C(0x70E0, 3), C(0x70E0, 7),
    C(0x7004, 1),
    C(0x7114, 1), C(0x7114, 0), C(0x7118, 0x10000), C(0x7114, 2), C(0x7118, 0x10044), C(0x7114, 0), C(0x7118, 0x44),
    C(0x7114, 0), C(0x7118, 0), C(0x7118, 0x2E), C(0x7114, 2), C(0x7114, 0),
    C(0x30B4, 0x2100000B), C(0x3000, 3), C(0x3004, 0xFFFFFFFF), C(0x3008, 0x0007FFFF), C(0x300C, 0xFFFFFFFF),
    C(0x3010, 0x7FF), C(0x3084, 0x186A0), C(0x3080, 1), C(0x30B4, 0x2100000F), C(0x3038, 0xFFFFFFFF),
    C(0x3080, 2),
    // Bring-up.
    Wait(1000), C(0x3080, 8), Wait(1000), C(0x3058, 0x00800910), C(0x305C, 0x00800910), C(0x1234, 1),
    C(0x30B4, 0x2106000F), C(0x3050, 0x00462901), C(0x3050, 0x0046281F), Wait(100), C(0x3080, 4),
    C(0x30B4, 0x2106001F), C(0x3054, 0x00462901), C(0x3054, 0x0046281F), Wait(100), C(0x3080, 0x10), Wait(2000),
    C(0x30B4, 0x2106003F), C(0x3080, 0x20), C(0x30B4, 0x2106043F), C(0x306C, 0x000101F7), C(0x3088, 0x000607E8),
    C(0x3080, 0x40),
    // Calibration into bank 0, then the trim bits.
    Copy(0x308C, 0x3014), Copy(0x3090, 0x301C), Copy(0x3094, 0x3020), Copy(0x3098, 0x3024), Copy(0x309C, 0x3028),
    Copy(0x30A0, 0x302C), Copy(0x30A4, 0x3030), Copy(0x30A8, 0x3034), Copy(0x30AC, 0x304C), Trim(0x30B0, 0x306C),
    // Bank 1.
    C(0x3018, 1), C(0x3014, 7), C(0x301C, 0x1FFFF43F), C(0x3020, 0x1F3DF81E), C(0x3024, 0x3FFFF7D0),
    C(0x3028, 0x3FFD0FFF), C(0x302C, 0x3F82081F), C(0x3030, 0x3F7D0FFF), C(0x3034, 0x30C), C(0x304C, 0x3FF),
    C(0x306C, 0x00011FF7),
};
// clang-format on

// A channel block: 50 rows at offsets 0x000 to 0x0B4 in steps of 4, then
// 0x0D4, 0x0D8, 0x0DC and 0x130. The 12 rows known; the other 38 are
// constants of the controller not known here, never sent.
struct ChannelRow {
  uint16_t offset;
  uint32_t value;
};
using ctrl557060::kDividerOffset, ctrl557060::kTapOffset;
inline constexpr ChannelRow kChannelKnown[] = {
    {0x000, 0x4B0}, {0x004, 0x4B0}, {0x008, 0x00393870},  // the exposure count: 30 ms
    {0x02C, 0xE0},  {0x030, 0xDC},  {kDividerOffset, 0x00989680}, {0x04C, 0x0A0EFC47}, {0x0A4, 0x1E0}, {0x0D4, 0xF},
    {0x0D8, 0x3C},  {0x0DC, 0xF},   {kTapOffset, 0x1C},
};
using ctrl557060::kChannelBases;
// Where the blocks differ: the divider of block 0x0C00, the tap of the two
// inner blocks.
using ctrl557060::kOtherDividerBase;
constexpr uint32_t kOtherDivider = 0x0098C4D7;
constexpr uint32_t kInnerTap = 0x96;
constexpr bool InnerBlock(uint16_t base) { return base == 0x0600 || base == 0x0C00; }

constexpr uint32_t kChannelRows = 50;
constexpr uint16_t ChannelOffset(uint32_t i) {
  constexpr uint16_t kTail[] = {0x0D4, 0x0D8, 0x0DC, 0x130};
  return i < 46 ? static_cast<uint16_t>(4 * i) : kTail[i - 46];
}

// Step `i` of block `base`.
constexpr CtrlRow ChannelStep(uint16_t base, uint32_t i) {
  const uint16_t offset = ChannelOffset(i);
  for (const ChannelRow& r : kChannelKnown) {
    if (r.offset != offset) continue;
    uint32_t v = r.value;
    if (offset == kDividerOffset && base == kOtherDividerBase) v = kOtherDivider;
    if (offset == kTapOffset && InnerBlock(base)) v = kInnerTap;
    return C(static_cast<uint16_t>(base + offset), v);
  }
  return CtrlUnknown(static_cast<uint16_t>(base + offset));
}

// clang-format off
// The four outer channels trained, their timing taken in and out of it.
constexpr uint16_t kOuterBases[] = {0x0800, 0x0A00, 0x0E00, 0x1000};
inline constexpr CtrlRow kTrainingStart[] = {
    C(0x30B8, 0x10), C(0x08E0, 1), C(0x0AE0, 1), C(0x0EE0, 1), C(0x10E0, 1),
    C(0x0204, 0), C(0x0304, 0), C(0x0404, 0), C(0x0504, 0), C(0x0930, 0x1C), C(0x30B4, 0x2106047F),
    C(0x306C, 0x000105F7),
};
// An outer block's timing (+0x02C, +0x030, +0x0A4) for the training and after it.
struct OuterTiming {
  uint32_t a, b, c;
};
constexpr OuterTiming kTrainingTiming = {0xAE, 0xAA, 0x1AE}, kRunTiming = {0x107, 0x103, 0x203};
constexpr uint16_t kOuterTimingOffsets[] = {0x02C, 0x030, 0x0A4};
inline constexpr CtrlRow kTraining[] = {
    C(0x70E8, 1), C(0x30B4, 0x210EC47F), C(0x30B4, 0x210EE47F), C(0x30B4, 0x210EF47F), C(0x30B4, 0x210EFC7F),
    C(0x30B4, 0x210FFC7F), C(0x30B4, 0x2106047F), C(0x30B4, 0x210FFFFF), Wait(5000), C(0x30B4, 0x2106047F),
    C(0x08E0, 0), C(0x0AE0, 0), C(0x0EE0, 0), C(0x10E0, 0),
};
// clang-format on

// A frame's buffer: 8-bit samples, whatever wider format the row lists.
constexpr uint32_t kFrameBufferBytes = kWidth * kHeight + 8192;

// The resolution: width, height, nominal frame rate, binning ratio.
inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 1, 1, 1}};

inline constexpr Model kEntry = Model(u"ATR3CMOS557060KMA", "atr3cmos557060kma")
                                    .Usb3(0x15B6, 0x15B7, u"ATR3CMOS557060KMA(USB2.0)")
                                    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw10 |
                                           f::kFan | f::kTecOnOff | f::kVariantAny | f::kHeat)
                                    .Speed(1, 1)
                                    .Resolutions(kResolutions)
                                    .Fan(1)
                                    .IoLines(4)
                                    .PixelSize(0.5f)
                                    .Mosaic(kMono)
                                    .Tec(true, 61)
                                    .TecTarget(200)
                                    .Heat(4, 4)
                                    .MaxGain(5000)
                                    .Exposure(6, 1000000, 2000)
                                    .FrameBytes(kFrameBufferBytes)
                                    .Factory(NewAtr3cmos557060kmaCamera)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{250, kEntry}};

}  // namespace group04::atr3cmos557060kma
}  // namespace vantrel

namespace vantrel::group04::atr3cmos557060kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS557060KMA: chip 0xB01A in board register 0xFF00 and the version byte, the monochrome
    // 27200 x 20480 8-bit sensor sending half rows, its rows from the window height in 0x0900,
    // 68-byte trailer; free run in 0x1F16 at a period of 50 MHz clocks in 0x1F19/0x1F1A, the sensor
    // controller behind 0x1001, bulk records to the board, the stream on endpoint 1; I/O ticks at 50 MHz.
    SimProfile(0x15B6, 0x15B7).Chip(simchip::kBoard, 0xFF00, kChipId).Versions(1, 0x0102).Endpoint(1)
        .Sensor(kWidth, kHeight, true, 8).Trailer(68).HalfRows(reg::kWindowHeight)
        .SelfFraming(reg::kFreeRun, reg::kPeriodHigh, reg::kPeriodLow, 50000)
        .Controller(reg::kCtrlAddress).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos557060kma
