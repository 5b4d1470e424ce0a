#include "thermometer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board_cooling.h"
#include "device.h"

namespace vsim {
namespace {

// The conversions' inverses: the raw count that each form's conversion
// turns into `tenths`, rounded to the nearest.
//
// The Sony sensors' own count: (246.312 - raw x 0.304) degrees.
uint16_t SonyCount(int32_t tenths) {
  const long raw = std::lround((246.312 - tenths / 10.0) / 0.304);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFL));
}
// Two bytes at (raw x scale - offset) degrees.
uint16_t ScaledCount(int32_t tenths, double scale, double offset) {
  const long raw = std::lround((tenths / 10.0 + offset) / scale);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// A count calibrated by the board's EEPROM: slope x raw / 1000 - offset tenths.
uint16_t CalibratedCount(int32_t tenths, uint16_t slope, uint16_t offset) {
  const long raw = std::lround((tenths + double(offset)) * 1000.0 / slope);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// The 4912 x 3684 sensor's count: (raw - 331.92) x 8.156 tenths.
uint16_t Count4912(int32_t tenths) {
  const long raw = std::lround(331.92 + tenths / 8.15594160345812);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// The 0x541A sensors' latched count: (raw - 51.784) x 160 / 21 tenths.
uint16_t Count541A(int32_t tenths) {
  const long raw = std::lround(51.784 + tenths * 21 / 160.0);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// The 0x900A sensor's latched count: raw / 0.12439 - 500 tenths.
uint16_t Count900A(int32_t tenths) {
  const long raw = std::lround((tenths + 500) * 0.12439);
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// Eighths of a degree, a 12-bit two's complement count.
uint16_t EighthsCount(int32_t tenths) { return static_cast<uint16_t>(std::lround(tenths * 0.8) & 0xFFF); }
// Whole degrees from a count, trunc((raw - 80) x 0.625 + 30): the count
// whose degrees truncate to the nearest whole degree (at or above it when
// positive, at or below it when negative: the truncation goes towards 0).
uint16_t WholeDegreesCount(int32_t tenths) {
  const long degrees = std::lround(tenths / 10.0);
  const double exact = 80 + (degrees - 30) / 0.625;
  const long raw = std::lround(degrees >= 0 ? std::ceil(exact) : std::floor(exact));
  return static_cast<uint16_t>(std::clamp(raw, 0L, 0xFFFFL));
}
// Sixteen bits over 175 degrees from -45.0 degC.
uint16_t WideRangeCount(int32_t tenths) { return ScaledCount(tenths, 175.0 / 65535.0, 45.0); }

// The Sony sensors' latches, written through the bridge: a write of `on`
// to the sensor's register takes a reading.
struct BridgeLatch {
  uint16_t sensorRegister;
  uint8_t on;
  uint8_t bit;
};
constexpr uint8_t kLatch021D = 1, kLatch0788 = 2, kLatch078C = 4, kLatch0796 = 8, kLatchEighths = 16;
constexpr BridgeLatch kBridgeLatches[] = {
    {0x021D, 0x01, kLatch021D},     // the 287A, 250A and their kin: 1, then 0
    {0x0788, 0x31, kLatch0788},     // the 428A, 432A and 433A sensors: 0x31, then 0x30
    {0x0788, 0x32, kLatchEighths},  // the 992A and 992B sensors: 0x32, then 0x33, in eighths
    {0x078C, 0x31, kLatch078C},     // the 342A sensor
    {0x0796, 0x01, kLatch0796},     // the 541A and 900A sensors: 1 (then 0)
};

// The board's copy of a latched count, as each board generation keeps it
// (the models' thermometer words name its registers): its low byte and its
// high bits in two board registers, or (high 0) the whole count in one.
struct BoardCopy {
  uint8_t latch;
  uint16_t low, high;
  uint16_t (*count)(int32_t tenths);
};
constexpr BoardCopy kBoardCopies[] = {
    {kLatch021D, 0x121E, 0x121F, SonyCount},        // the bridged I/O boards and the timed bridge's later boards
    {kLatch021D, 0x111E, 0x111F, SonyCount},        // ITCMOS00390KMA's board
    {kLatch021D, 0x321E, 0x321F, SonyCount},        // the timed bridge's earlier boards
    {kLatch021D, 0x301E, 0x301F, SonyCount},        // the boards of sensortemp::k301E
    {kLatch0788, 0x128A, 0x128B, SonyCount},        // the 74.25 MHz I/O-line boards
    {kLatch0788, 0x3E8A, 0x3E8B, SonyCount},        // the boards of sensortemp::k3E8A
    {kLatch0788, 0x428A, 0x428B, SonyCount},        // U3CMOS00500's board
    {kLatch078C, 0x148E, 0x148F, SonyCount},        // U3CMOS31360's board
    {kLatch0796, 0x1294, 0, Count541A},             // latchedthermometer::kCount
    {kLatch0796, 0x3E94, 0, Count541A},             // the 4496 sensor's board
    {kLatch0796, 0x1454, 0, Count900A},             // the 900A sensor's board
    {kLatchEighths, 0x1490, 0x1491, EighthsCount},  // the 992A/992B boards that keep eighths in 0x1490
    {kLatchEighths, 0x1A90, 0x1A91, EighthsCount},  // the others of them, in 0x1A90
};
// The FPGA's copy, where the latch was written through FPGA requests
// (SCMOS00390KMA).
constexpr uint16_t kFpgaCopy[2] = {0x821E, 0x821F};
constexpr uint8_t kFpgaWrite = 0x0D, kFpgaWriteLow = 0x0E;

// The sensor's latch and count on the board's I2C master: its registers
// 0x301D (1, then 0) and 0x301E/0x301F (E3CMOS00390KPC/KMC).
constexpr uint8_t kI2cWrite = 0x26;
constexpr uint16_t kI2cLatch = 0x301D, kI2cCount[2] = {0x301E, 0x301F};

// The 4912 x 3684 sensor, whose registers the board reads as its own: a
// write of 0x0011 to 0x30B4 takes a reading into 0x30B2.
constexpr uint16_t k4912Latch = 0x30B4, k4912LatchValue = 0x0011, k4912Count = 0x30B2;

// The latchless thermometers. A count through the EEPROM's calibration
// record (its marker at `recordAt`, the slope and offset little-endian at
// `valuesAt`): the trained 2048 boards' at 0x0810, the uncooled cooled-2048
// board's at 0x1110.
struct CalibratedForm {
  uint16_t reg;
  uint32_t recordAt, valuesAt;
};
constexpr CalibratedForm kCalibrated[] = {{0x0810, 72, 75}, {0x1110, 92, 96}};
constexpr uint8_t kCalibrationMarker[3] = {0x4B, 0x4B, 0x4A};

// The latchless counts on the boards of a chip, in `low` and `high` (0:
// all in `low`): two bytes at (raw x 0.3213 - 287.09) degrees on the 1280
// board (chip 0x1200) and the 9701 sensor's board, which adds the offset in
// degrees its EEPROM records behind "WQZ" at 81 (a word, high byte first,
// at 84); the conversion-gain boards' 16 bits over 175 degrees; the
// 26210 sensor's count in whole degrees; the 990B sensor's eighths, which
// it keeps without a latch.
uint16_t Count1280(int32_t tenths) { return ScaledCount(tenths, 0.3213, 287.09); }
struct ChipForm {
  uint16_t chip, low, high;
  uint16_t (*count)(int32_t tenths);
  bool eepromOffset;
};
constexpr ChipForm kChipForms[] = {
    {0x1200, 0x0988, 0x0989, Count1280, false},    {0x9701, 0x1388, 0x1389, Count1280, true},
    {0x664C, 0x1F09, 0, WideRangeCount, false},    {0x585C, 0x1F09, 0, WideRangeCount, false},
    {0x426A, 0x1261, 0, WholeDegreesCount, false}, {0x990B, 0x1490, 0x1491, EighthsCount, false},
};
constexpr uint32_t kOffsetMarkerAt = 81, kOffsetAt = 84;

// Set by the camera, the profile or a test: no thermometer answers it.
bool Held(const Device& d, uint16_t reg) {
  const uint16_t* p = d.config.presetRegisters;
  return d.thermometer.held[reg] || (p[0] && p[0] == reg) || (p[1] && p[1] == reg);
}

// A count the sensor keeps in a register of its own, unless it was set
// otherwise.
void Keep(Device& d, std::vector<uint16_t>& space, uint16_t reg, uint16_t value) {
  if (!Held(d, reg)) space[reg] = value;
}

// A cooled board's own temperature registers, which its thermal model
// answers (board_cooling.cpp).
bool ThermalModelOwns(const Device& d, uint16_t reg) {
  const VsimConfig& c = d.config;
  return c.coolingRegisters[0] &&
         (reg == c.coolingRegisters[0] || (c.coolingEighthsHigh && reg == c.coolingEighthsHigh));
}

bool Marked(const Device& d, uint32_t at, const uint8_t* marker, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (at + i >= d.eeprom.size() || d.eeprom[at + i] != marker[i]) return false;
  return true;
}

// What `reg` holds of a count that lies in `low` and `high` (0: all in `low`).
uint16_t PartOf(uint16_t count, uint16_t reg, uint16_t low, uint16_t high) {
  if (!high) return count;
  return static_cast<uint16_t>(reg == low ? count & 0xFF : count >> 8);
}

}  // namespace

void ThermometerSetByHand(Device& d, uint16_t reg) { d.thermometer.held[reg] = true; }

void ThermometerWritten(Device& d, uint8_t code, uint16_t reg, uint16_t value) {
  const VsimConfig& c = d.config;
  d.thermometer.held[reg] = true;
  if (code == kI2cWrite && reg == kI2cLatch && value == 1) {
    const uint16_t count = SonyCount(BoardTenths(d));
    Keep(d, d.registers, kI2cCount[0], count & 0xFF);
    Keep(d, d.registers, kI2cCount[1], count >> 8);
    return;
  }
  if (c.chipRead == VSIM_CHIP_SENSOR && reg == k4912Latch && value == k4912LatchValue) {
    Keep(d, d.registers, k4912Count, Count4912(BoardTenths(d)));
    return;
  }
  if (!c.bridgeBase || (reg & 0xFF00) != 0x1000) return;
  const auto sensor = static_cast<uint16_t>((reg & 0xFF) * 0x100u + (value >> 8));
  for (const BridgeLatch& l : kBridgeLatches) {
    if (sensor != l.sensorRegister || (value & 0xFF) != l.on) continue;
    d.thermometer.latched |= l.bit;
    d.thermometer.tenths = BoardTenths(d);
    if (l.bit == kLatch021D && (code == kFpgaWrite || code == kFpgaWriteLow)) {
      const uint16_t count = SonyCount(d.thermometer.tenths);
      if (!Held(d, kFpgaCopy[0])) d.fpga[kFpgaCopy[0]] = count & 0xFF;
      if (!Held(d, kFpgaCopy[1])) d.fpga[kFpgaCopy[1]] = count >> 8;
    }
  }
}

bool ThermometerRead(Device& d, uint16_t reg, uint16_t* value) {
  if (Held(d, reg) || ThermalModelOwns(d, reg)) return false;
  for (const BoardCopy& b : kBoardCopies) {
    if (!(d.thermometer.latched & b.latch) || (reg != b.low && (!b.high || reg != b.high))) continue;
    *value = PartOf(b.count(d.thermometer.tenths), reg, b.low, b.high);
    return true;
  }
  for (const CalibratedForm& f : kCalibrated) {
    if (reg != f.reg || !Marked(d, f.recordAt, kCalibrationMarker, sizeof kCalibrationMarker)) continue;
    const auto& e = d.eeprom;
    const auto slope = static_cast<uint16_t>(e[f.valuesAt] | e[f.valuesAt + 1] << 8);
    const auto offset = static_cast<uint16_t>(e[f.valuesAt + 2] | e[f.valuesAt + 3] << 8);
    if (!slope) continue;
    *value = CalibratedCount(BoardTenths(d), slope, offset);
    return true;
  }
  for (const ChipForm& f : kChipForms) {
    if (d.config.chipId != f.chip || (reg != f.low && (!f.high || reg != f.high))) continue;
    constexpr uint8_t kOffsetMarker[3] = {'W', 'Q', 'Z'};
    int32_t tenths = BoardTenths(d);
    if (f.eepromOffset && Marked(d, kOffsetMarkerAt, kOffsetMarker, sizeof kOffsetMarker))
      tenths -= 10 * static_cast<int16_t>(d.eeprom[kOffsetAt] << 8 | d.eeprom[kOffsetAt + 1]);
    *value = PartOf(f.count(tenths), reg, f.low, f.high);
    return true;
  }
  return false;
}

}  // namespace vsim
