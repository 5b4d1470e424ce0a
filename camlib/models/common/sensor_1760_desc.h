// The description side of the 1600 x 1100 sensor (chip 0x425A and its
// kin) on the faster boards of the 74.0371 MHz I/O-line board: the board
// description (Sensor1760Board) and which board it is. Data only: the
// sensor that reads it (Sensor1760, on the generic camera) is compiled
// once in sensor_1760.cpp.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "models/boards/board27_map.h"
#include "models/boards/board74.h"
#include "models/core/model_entry.h"

namespace vantrel {

// One register of a readout mode list: its data in the mode and out of it.
struct ModeRecord {
  uint16_t reg;  // page << 8 | register, behind the bridge
  uint8_t on, off;
};

// The low-noise boards: a readout switched by a mode list (its `on` values
// while the low-noise flag is set or the samples are 12 bits wide, written
// with the flag to 0x0F00), the level rows of their start-up, the line at
// 8 bits on a fast link by the flag, the switch itself from FPGA version
// `switchFrom` on, and the trailer's clock from that version on.
struct LowNoiseReadout {
  const ModeRecord* modes;
  uint8_t modeCount;
  const RegRow* levels;  // after the mode list (one request)
  uint8_t levelCount;
  uint16_t fastLine[2];  // [low noise] at 8 bits on a fast link
  uint16_t switchFrom;
  double tickMHz[2];  // [from switchFrom on]
};

// What the boards of the sensor do differently.
struct Sensor1760Variant {
  // The colour board: RGB888 from the board's ISP; no dual-gain formats,
  // short exposures, regions, self trigger or low-power mode.
  bool colour = false;
  // The sensor window's width beyond the output width, and its height:
  // the output height plus `heightBefore` rounded up to 16 lines, plus
  // `heightAfter` (and 16 more in the dual-gain formats).
  uint8_t widthPad = 8, heightBefore = 0, heightAfter = 0;
  // The low-noise board's readout (null: none), and the board's crop
  // column.
  const LowNoiseReadout* lowNoise = nullptr;
  uint16_t cropLeft = 1;
};

namespace sensor1760 {
constexpr uint16_t kLowNoiseSwitch = 0x0F00;  // the board's low-noise flag
constexpr uint32_t kShutterMin = 24;          // the sensor's shutter floor in lines
constexpr uint32_t kTriggerExtra = 24;        // trigger frame lines beyond the shortest frame
constexpr uint8_t kSelfTrigger = 4;           // the trigger mode in which the sensor fires on brightness

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte spans the registers from the one named on, low byte
// first. The timing registers are board74::sensor's.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;      // 1 standby, 0 running
constexpr uint16_t kSetting = 0x020C;      // 1 while a setting sequence runs
constexpr uint16_t kHold = 0x0234;         // writes between 1 and 0 take effect together
constexpr uint16_t kReadoutGain = 0x0400;  // 0x26 dual gain, 0x24 linear
// The short-exposure set: its two shutter pairs (A and B, each a byte
// and a high byte) and their limits.
constexpr uint16_t kShortShutterA = 0x0512, kShortLimitA = 0x0532;
constexpr uint16_t kShortShutterB = 0x0592, kShortLimitB = 0x05B2;
constexpr uint16_t kRegionEnable = 0x0304;  // two bits a region, 16 bits
// A window: x, y, width and height, each a low byte then its high bits;
// regions i at kWindow + 8i, the self trigger's output at kSecondWindow.
constexpr uint16_t kWindow = 0x0320, kSecondWindow = 0x0360;
constexpr uint16_t kSecondShutter = 0x0444;                           // the self trigger's shutter, 24 bits
constexpr uint16_t kSenseFrameLength = 0x0614;                        // the self trigger's frame length, 24 bits
constexpr uint16_t kSenseThreshold = 0x0618;                          // two thresholds of 12 bits
constexpr uint16_t kSenseCount = 0x061C, kSenseCountSecond = 0x0620;  // the pixel counts, 24 bits each
constexpr uint16_t kReadoutLevel = 0x0704;                            // 0x78 dual gain, 0xF0 linear
constexpr uint16_t kGain = 0x0714, kSecondGain = 0x0716;              // gain codes of 9 bits
constexpr uint16_t kLowPower = 0x0798;                                // 0x3F low power, 0x20 normal
constexpr uint16_t kDualGainLevel = 0x07A0;                           // 0x70 dual gain, 0x00 linear
constexpr uint16_t kLineTiming = 0x082A;                              // 0, then the timing value for the line length
}  // namespace sensor
namespace reg = sensor;

// The board's registers the camera writes by itself: the output crop
// (width in units of 4 pixels, height, left and top), the dual-gain
// readout and the flag set once the start-up ran.
namespace board {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
constexpr uint16_t kDualGain = 0x0C00;
constexpr uint16_t kStarted = 0xEC32;
}  // namespace board

// The sensor's register `r` set to `value`.
constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }

// The rows the short-exposure set always ends with, in or out of it.
inline constexpr RegRow kShortExposureFixed[8] = {
    Page(0x10, 0x92, 0x4A), Page(0x10, 0x93, 0x00), Page(0x10, 0xF2, 0x4A), Page(0x10, 0xF3, 0x00),
    Page(0x13, 0x66, 0x49), Page(0x13, 0x67, 0x00), Page(0x13, 0x86, 0x49), Page(0x13, 0x87, 0x00)};

// The trigger switched to the sensor's own brightness detection, with its
// second readout block.
inline constexpr RegRow kSelfTriggerSwitch[11] = {Page(2, 0x0C, 1),    Page(2, 0x00, 1),    Page(2, 0x34, 1),
                                                  Page(3, 0x00, 0x01), Page(3, 0x04, 0x03), Page(3, 0x06, 0x03),
                                                  Page(4, 0x30, 0x61), Page(6, 0x00, 0x02), Page(2, 0x34, 0),
                                                  Page(2, 0x00, 0),    Page(2, 0x0C, 0)};

// The start-up's level and readout set-up after the readout gain, and the
// readout mode after the low-power row (inside the hold).
inline constexpr RegRow kLevelSetup[13] = {
    Page(4, 0x04, 0x02), Page(4, 0x26, 0x93), Page(4, 0x30, 0x61),       Page(4, 0x31, 0x00), Page(6, 0x30, 0x01),
    Page(6, 0x3C, 0xC0), Page(6, 0x44, 0x01), Page(6, 0x45, 0x01),       Page(7, 0x02, 0x08), Page(7, 0x10, 0x01),
    Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00), RegRow{board::kStarted, 1}};
inline constexpr RegRow kReadoutMode[3] = {Page(2, 0x3C, 0x08), Page(2, 0xE2, 0x18), Page(2, 0xE3, 0x18)};
constexpr RegRow kSetupStart = Page(2, 0xDC, 0x00);  // the set-up's first sensor row
}  // namespace sensor1760

struct Sensor1760Desc {
  IoBoard74Desc board;
  Sensor1760Variant variant;
};

// A model's description: its board with what the variant asks of the
// board's steps: the self trigger's switch, the low-power mode and HDR K/B
// but on the colour boards, and the low-noise board's trailer clock by its
// FPGA version.
constexpr Sensor1760Desc Sensor1760Of(IoBoard74Desc board, const Sensor1760Variant& variant) {
  board.selfTriggerMode = sensor1760::kSelfTrigger;
  board.selfTriggerRows = sensor1760::kSelfTriggerSwitch;
  board.selfTriggerCount = static_cast<uint8_t>(std::size(sensor1760::kSelfTriggerSwitch));
  if (!variant.colour) board.sensorCaps = devcap::kLowPower | devcap::kHdrKb;
  if (variant.lowNoise) {
    board.trailerTickMHz = variant.lowNoise->tickMHz[0];
    board.laterTickFrom = variant.lowNoise->switchFrom;
    board.laterTickMHz = variant.lowNoise->tickMHz[1];
  }
  return Sensor1760Desc{board, variant};
}

// The generic camera on the sensor of `sensor` (defined once, with the sensor).
ICam* NewSensor1760Camera(const Sensor1760Desc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor1760Desc& kDescription>
inline constexpr auto Sensor1760Factory = DescribedModel<NewSensor1760Camera, kDescription>;

}  // namespace vantrel
