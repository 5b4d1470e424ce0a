// The 74.25 MHz Sony sensors that the group's I/O-line boards reach through
// their bridge (chips 0x433A of U3CMOS00500KMA/KPA, 0x432A of
// U3CMOS01760KMA/KPA and 0x428A of U3CMOS07040KMA/KPA): one register map, the same thermometer, gain,
// shutter and frame-length registers, an exposure counted past the board's
// 5 us. Their registers by name and the rows every such camera builds from
// them. Data and pure row builders only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"

namespace vantrel::group17::sensor7425 {

// The sensor's clock, which its line length counts.
inline constexpr double kLineClockMHz = 74.25;
// The widest frame length, the exposure's part the board times itself.
inline constexpr uint32_t kLongestFrame = 0xFFFFFF;
inline constexpr uint32_t kExposureOffsetUs = 5;

// The sensor's registers behind the bridge (chip byte << 8 | register); a
// value wider than a byte spans the registers from the one named on, low
// byte first.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;      // 1 standby, 0 running
constexpr uint16_t kSetting = 0x020C;      // 1 while the readout is switched
constexpr uint16_t kHold = 0x0234;         // the update bracket
constexpr uint16_t kFrameLength = 0x02D4;  // lines, 24 bits
constexpr uint16_t kLineLength = 0x02D8;   // clocks, 16 bits
constexpr uint16_t kWindowMode = 0x0304;   // 3: the window below
constexpr uint16_t kWindow = 0x0320;       // x, y, width + 16, height + 8: each a low byte, then its high bits
constexpr uint16_t kReadout = 0x0430;      // 0x31 free running, 0x33 triggered
constexpr uint16_t kShutter = 0x0440;      // lines, 24 bits
constexpr uint16_t kTrigger = 0x0600;      // 0 free running, 1 triggered
constexpr uint16_t kGain = 0x0714;         // 0.1 dB, 9 bits
constexpr uint16_t kThermometer = 0x0788;  // 0x31, then 0x30, before a reading
}  // namespace sensor
// The name the models' rows and programs know them by.
namespace reg = sensor;

// The sensor on the group's I/O-line boards: the board's open `open`, the
// sequencer's gain and time registers, the sensor's update bracket, the
// window rule `roi`.
constexpr SonyIoSensor OnIoBoard(BoardChipCheck open, RoiRule roi) {
  SonyIoSensor s;
  s.open = open;
  s.sequencer = {ioboard::kSequencerGain, ioboard::kSequencerTimeHigh, ioboard::kSequencerTimeLow};
  s.bracket = reg::kHold & 0xFF;
  s.roi = roi;
  return s;
}

// The sensor's register `r` set to `value`.
constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }
constexpr RegRow Bracket(bool on) { return Reg(reg::kHold, on ? 1 : 0); }

// The thermometer woken (0x31, then 0x30) and read from the board's two
// registers `low` and `high` (ReadSensorTemp's six words).
template <uint16_t kLow, uint16_t kHigh>
inline constexpr uint16_t kThermometer[6] = {Reg(reg::kThermometer, 0x31).reg,
                                             Reg(reg::kThermometer, 0x31).value,
                                             Reg(reg::kThermometer, 0x30).reg,
                                             Reg(reg::kThermometer, 0x30).value,
                                             kLow,
                                             kHigh};

// The thermometer of the 1600 x 1100 and 3200 x 2200 boards, read from
// board registers 0x3E8A/0x3E8B.
inline constexpr const uint16_t (&kBoardThermometer)[6] = kThermometer<0x3E8A, 0x3E8B>;

// The exposure's lines for `time` us: past the board's 5 us, rounded, at
// least one. Below the offset the difference wraps, as the board's timing
// takes it; the catalogues' shortest exposures (6 us) keep such times away.
// A sensor whose exposure counts past another offset names it.
inline uint32_t ExposureLines(uint32_t time, uint32_t line, uint32_t offsetUs = kExposureOffsetUs) {
  const double d = static_cast<uint32_t>(time - offsetUs);
  const double n = std::trunc(d * kLineClockMHz / line + 0.5);
  return std::max<uint32_t>(n > 4294967295.0 ? 0 : static_cast<uint32_t>(n), 1);
}

// The frame length the precise rate `rate` (0.1 frames a second) asks for
// at `line` clocks a line, at least `minFrame` (before a rate is set, the
// shortest frame).
inline uint32_t FrameAtRate(uint32_t rate, uint32_t line, uint32_t minFrame) {
  const uint64_t divisor = uint64_t{rate} * line;
  return std::max(divisor ? static_cast<uint32_t>(742500000u / divisor) : 0u, minFrame);
}

// A sequencer time in I/O ticks past the board's 5 us; a time below it is
// none (not the wrapped difference, some 71 minutes).
inline uint32_t SequencerTicks(uint32_t timeUs, double clock) {
  const uint32_t t = timeUs > kExposureOffsetUs ? timeUs - kExposureOffsetUs : 0;
  const double ticks = std::trunc(double(t) * clock);
  return ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
}

// Microseconds (or the sensor clock's view of them) truncated to the
// board's I/O ticks, kept to 32 bits.
inline uint32_t TicksOf(double v) {
  const double t = std::trunc(v);
  return t >= 4294967295.0 ? 0xFFFFFFFFu : t <= 0 ? 0 : static_cast<uint32_t>(t);
}

// The board's read-out wait after an exposure of `exposureTicks`: what is
// left of the read-out (`readoutTicks`) past the exposure, at least
// `leastTicks`.
inline uint32_t ReadoutWait(uint32_t readoutTicks, uint32_t leastTicks, uint32_t exposureTicks) {
  return readoutTicks > uint64_t{leastTicks} + exposureTicks ? readoutTicks - exposureTicks : leastTicks;
}

// The readout switch (0 free running, 1 triggered) inside the sensor's
// standby and setting window, `settleMs` before the window closes, the
// board's trigger register `boardTrigger` last: one table.
inline RowList<10> SensorTriggerTable(uint8_t on, uint32_t settleMs, uint16_t boardTrigger) {
  return RowList<10>(Reg(reg::kStandby, 1), Reg(reg::kSetting, 1), Bracket(true), Reg(reg::kTrigger, on),
                     Reg(reg::kReadout, 0x31 + 2 * on), Bracket(false), Reg(reg::kStandby, 0),
                     Pause(static_cast<uint16_t>(settleMs)), Reg(reg::kSetting, 0), RegRow{boardTrigger, on});
}

// The gain in 0.1 dB, nine bits, inside the bracket.
inline RowList<4> GainRows(uint16_t gain) {
  const uint16_t code = GainCode(gain, kGainSteps01dB);
  return RowList<4>(Bracket(true), Reg(reg::kGain, code & 0xFF), Reg(reg::kGain + 1, (code >> 8) & 0x01),
                    Bracket(false));
}

// The shutter and frame length, three bytes each, inside the bracket.
template <size_t N>
void AddShutterAndFrame(RowList<N>& rows, uint32_t shutter, uint32_t frame) {
  rows.Add(Bracket(true));
  for (uint16_t i = 0; i < 3; ++i) rows.Add(Reg(static_cast<uint16_t>(reg::kShutter + i), (shutter >> (8 * i)) & 0xFF));
  for (uint16_t i = 0; i < 3; ++i)
    rows.Add(Reg(static_cast<uint16_t>(reg::kFrameLength + i), (frame >> (8 * i)) & 0xFF));
  rows.Add(Bracket(false));
}

// The line length inside the bracket, then the board's timing word beside it.
inline RowList<5> LineRows(uint32_t line, RegRow timing) {
  return RowList<5>(Bracket(true), Reg(reg::kLineLength, line & 0xFF), Reg(reg::kLineLength + 1, (line >> 8) & 0xFF),
                    Bracket(false), timing);
}

// The sensor's window w x h from (x, y): 16 columns and 8 rows larger.
template <size_t N>
void AddWindow(RowList<N>& rows, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t fullW = w + 16u, fullH = h + 8u;
  const uint32_t values[8] = {x & 0xFF,     (x >> 8) & 0x1F,     y & 0xFF,     (y >> 8) & 0x0F,
                              fullW & 0xFF, (fullW >> 8) & 0x1F, fullH & 0xFF, (fullH >> 8) & 0x0F};
  for (uint16_t i = 0; i < 8; ++i) rows.Add(Reg(static_cast<uint16_t>(reg::kWindow + i), values[i]));
}

}  // namespace vantrel::group17::sensor7425
