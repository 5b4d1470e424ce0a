// The 4096 x 3000 sensor of chip 0x304B on its I/O-line board with frame
// memory and packed 12-bit samples (ITCMOS12300KMA, and the later board
// revisions of ITCMOS12290KMB and ITCMOS12290KPB): the sensor's registers
// the camera writes by name, the board's registers beyond the I/O-line
// board's own, the fixed lists of its start-up, and what a model on it is
// (Sensor304b), read by the sensor on the generic camera's I/O-line board
// compiled once in sensor_304b.cpp. Data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel::sensor304b {

// The sensor's clock, which its line length counts.
constexpr double kLineClockMHz = 74.25;

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte spans the registers from the one named on, low byte
// first.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;      // 1 standby, 0 running
constexpr uint16_t kSetting = 0x020A;      // 1 while the trigger is switched, 0 once running
constexpr uint16_t kTrigger = 0x020B;      // the sensor's trigger mode
constexpr uint16_t kReadoutMode = 0x020D;  // 0x11 binned, 0x00 full resolution
constexpr uint16_t kFrameLength = 0x0210;  // lines, 24 bits
constexpr uint16_t kLineLength = 0x0214;   // clocks, 16 bits
constexpr uint16_t kShutter = 0x028D;      // lines, 24 bits
constexpr uint16_t kGain = 0x0404;         // the gain code, 9 bits (the first board's)
constexpr uint16_t kWindowMode = 0x0500;   // 0x03 the window below, 0x00 binned
// The full-resolution window: x, y, width and height, each a low byte
// then its high bits.
constexpr uint16_t kWindow = 0x0510;
}  // namespace sensor
namespace reg = sensor;

// The sensor's register `r` set to `value`.
constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }

// The board's registers beyond the I/O-line board's: the exposure in I/O
// ticks (its high word where other boards keep the low one), the 4 x 4
// readout, the second mode word the mode rows clear, the frame memory's
// sample packing (1 packed 12-bit samples, 3 otherwise), and the colour
// board's timing switch, sharpening pair and denoise level.
namespace board {
constexpr uint16_t kExposureHigh = wideio::kExposureMid, kExposureLow = wideio::kExposureLow;
constexpr uint16_t kQuarter = 0x0D00, kModeClear = 0x0E00;
constexpr uint16_t kPacking = 0xEF00;
constexpr uint16_t kTimingOn = 0xEC32;
constexpr uint16_t kSharpenA = 0x2A00, kSharpenB = 0x2B00;
constexpr uint16_t kDenoiseLevel = 0x9F00;
// A sequencer entry's gain and exposure ticks (high and low word).
constexpr uint16_t kSequencerGain = wideio::kEntryGainLow, kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
}  // namespace board

// The open: the chip identifier polled in board register 0xFF00 every
// 100 ms, then the FPGA version word, without the board's version byte.
inline constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x304B, kFpgaVersion = 0xFE00;
inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 0, false, kFpgaVersion, false};

// The sensor's temperature: its page-2 register 0x1D set to 1 and back to 0
// through the bridge, then the board's low and high words read.
inline constexpr RegRow kTemperatureOn = Page(2, 0x1D, 1), kTemperatureOff = Page(2, 0x1D, 0);
inline constexpr uint16_t kTemperatureLow = 0x111E, kTemperatureHigh = 0x111F;
inline constexpr uint16_t kTemperatureRegisters[6] = {kTemperatureOn.reg,    kTemperatureOn.value, kTemperatureOff.reg,
                                                      kTemperatureOff.value, kTemperatureLow,      kTemperatureHigh};

constexpr RegRow kGainHold = Page(2, 0x34, 1), kGainRelease = Page(2, 0x34, 0);
inline constexpr RegRow kClockSetup[] = {Page(2, 0x89, 0x16), Page(2, 0x8A, 0x00), Page(2, 0x8B, 0x16),
                                         Page(2, 0x8C, 0x00)};
inline constexpr RegRow kSetup[] = {
    Page(2, 0x01, 0xD0),    Page(2, 0x02, 0xAA),    Page(2, 0x0C, 0x01),    Page(2, 0x10, 0xE2),
    Page(2, 0x16, 0x01),    Page(2, 0x18, 0x01),    Page(2, 0x79, 0x08),    Page(2, 0x90, 0x0A),
    Page(2, 0x94, 0x0A),    Page(2, 0x98, 0x0A),    Page(2, 0x9E, 0x08),    Page(2, 0xA0, 0x06),
    Page(2, 0xAF, 0x0C),    Page(3, 0x65, 0x40),    Page(3, 0x66, 0x00),    Page(4, 0x26, 0x03),
    Page(7, 0x18, 0x78),    Page(7, 0x19, 0x0C),    Page(0x0F, 0x70, 0x1E), Page(0x0F, 0x71, 0x00),
    Page(0x0F, 0x72, 0x67), Page(0x0F, 0x73, 0x01), Page(0x0F, 0x74, 0x1E), Page(0x0F, 0x75, 0x00),
    Page(0x0F, 0x76, 0x67), Page(0x0F, 0x77, 0x01), Page(0x12, 0x02, 0x20), Page(0x12, 0x03, 0x55),
    Page(0x12, 0x17, 0x03), Page(0x12, 0x1E, 0x03), Page(0x12, 0x3D, 0x24), Page(0x12, 0x40, 0x09),
    Page(0x12, 0x41, 0x6A), Page(0x12, 0x4A, 0xC0), Page(0x12, 0x56, 0x18), Page(0x12, 0x94, 0x06),
};
static_assert(sizeof(kSetup) / sizeof(kSetup[0]) == 36, "the set-up list has 36 records");
inline constexpr RegRow kReadout[] = {Page(2, 0x05, 0x10), Page(2, 0x0E, 0x00), Page(2, 0x1C, 0x10),
                                      Page(4, 0x54, 0x10), Page(4, 0x55, 0x00), Page(4, 0x12, 0x09),
                                      Page(2, 0x36, 0xF0)};
inline constexpr RegRow kRun[] = {Reg(reg::kStandby, 0x00), Pause(10), Reg(reg::kSetting, 0x00), {ioboard::kStream, 1}};

}  // namespace vantrel::sensor304b

namespace vantrel {

// What a model on the board is: where its gain code goes, how its slowest
// precise rate is found, and what the colour camera's board adds.
struct Sensor304b {
  uint16_t gain = sensor304b::reg::kGain;  // the gain code, 9 bits, low byte first
  // The slowest rate that of the longest frame at the base line (0.3 frames
  // a second at the fast full-resolution line, 0.1 at every other); off:
  // 0.1 frames a second whatever the line.
  bool slowestOfLongestFrame = true;
  uint8_t readoutLast = 0xF0;  // the readout list's last row, the sensor's 0x0236
  // The board's crop below the sensor's window at full resolution and 2 x 2
  // binned; 4 x 4 binned the crop at y + 4 of a quarter of the width, or
  // (`quarterTwice`) twice the window at 2y + the top and x / 2 + 1.
  uint16_t cropTop = 10;
  bool quarterTwice = false;
  // The 4 x 4 readout's board mode and second mode word.
  uint16_t quarterMode = 2, quarterClear = 0;
  bool packing = true;      // the frame memory's sample packing (0xEF00) and packed 12-bit samples
  bool timingOn = false;    // the run rows switch the board's timing on (0xEC32 = 1)
  uint8_t ispDemosaic = 0;  // the board's ISP (Bayer code 4, this demosaic), raw stills past it; 0: none
  // The exposure keeps its shutter and frame for the strobe delays, which
  // count from them (the I/O part's delay pairs), and sends the shutter to
  // the board (0xEC30/0xEC31); off: the I/O part's own delays.
  bool keptStrobes = false;
  // The board's sharpening (0x2A00, 0x2B00) and denoise (0x8100 on, the
  // level in 0x9F00), offered from FPGA version 0x1000 on.
  bool filters = false;
  // A switch into trigger mode exposes one software-triggered frame of
  // 50 us before the exposure is sent again.
  bool dummyFrame = false;
  const uint16_t* words = nullptr;  // the word list (none: the family's)
  uint16_t wordCount = 0;
};

namespace sensor304b {
// ITCMOS12300KMA's board, the first revision.
inline constexpr Sensor304b kFirstBoard{};
}  // namespace sensor304b

// The generic camera running `sensor` on its board (defined once, with the
// sensor).
ICam* NewSensor304bCamera(const Sensor304b& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor304b& kDescription>
inline constexpr auto Sensor304bFactory = DescribedModel<NewSensor304bCamera, kDescription>;

// The board of the 4096 x 3000 sensor of chip 0x304B (ITCMOS12300KMA, and
// the later revisions of ITCMOS12290KMB and ITCMOS12290KPB): the chip in
// board register 0xFF00, bulk records to the board, crop at 0x0800/0x0900,
// 68-byte trailer, packed 12-bit samples while 0xEF00 = 1; I/O ticks at
// 50 MHz, the sensor's lines of 74.25 MHz in its own registers.
constexpr SimProfile Board304bProfile(uint16_t product, uint16_t second, bool mono) {
  return SonyBoardProfile(product, second)
      .Chip(simchip::kBoard, 0xFF00, 0x304B)
      .Sensor(4096, 3000, mono, 12)
      .Trailer(68)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .PackedAt(0xEF00, 1)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(vantrel::sensor304b::kLineClockMHz, vantrel::sensor304b::reg::kLineLength,
                   vantrel::sensor304b::reg::kFrameLength);
}

}  // namespace vantrel
