// The description of a Sony sensor with three conversion-gain modes on a
// bulk-list board: LCG and HCG share one register set (the mode in the
// sensor's 0x3030), HDR has its own and the board combines the two gains.
// The board times lines and frames; the sensor takes the held shutter, the
// gain in 0.3 dB steps and the window. What the models differ in is data
// here: the register lists (each row's value chosen by bit depth or
// resolution), the frame and line tables, the window margins, and which of
// a few named forms the mode switch, black level and thermometer take. The
// family's board and sensor (board/cg_bulk_board.h, sensor/cg_sensor.h) read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/cooled_bulk_board.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

struct UsbModelConsts;

// When a list row takes its second value instead of its first.
enum class CgWhen : uint8_t {
  kAlways,        // the first value, always sent
  kHighBitDepth,  // the second at high bit depth
  kBinned,        // the second at a resolution other than 0
  kFullOnly,      // the first, sent only at resolution 0
};

// One row of a list: a sensor register (through the list's sensor target)
// or a board register.
struct CgRow {
  bool board;
  uint16_t reg;
  uint16_t value;
  uint16_t other;
  CgWhen when;
};

namespace cgrow {
constexpr CgRow S(uint16_t reg, uint16_t value) { return {false, reg, value, value, CgWhen::kAlways}; }
constexpr CgRow Depth(uint16_t reg, uint16_t at8, uint16_t deep) {
  return {false, reg, at8, deep, CgWhen::kHighBitDepth};
}
constexpr CgRow Binned(uint16_t reg, uint16_t full, uint16_t binned) {
  return {false, reg, full, binned, CgWhen::kBinned};
}
constexpr CgRow FullOnly(uint16_t reg, uint16_t value) { return {false, reg, value, value, CgWhen::kFullOnly}; }
constexpr CgRow B(uint16_t reg, uint16_t value) { return {true, reg, value, value, CgWhen::kAlways}; }
constexpr CgRow BBinned(uint16_t reg, uint16_t full, uint16_t binned) {
  return {true, reg, full, binned, CgWhen::kBinned};
}
}  // namespace cgrow

// A list as the description holds it.
struct CgRows {
  const CgRow* rows = nullptr;
  size_t count = 0;
};
template <size_t N>
constexpr CgRows Rows(const CgRow (&rows)[N]) {
  return {rows, N};
}
template <size_t N>
constexpr CgRows Rows(const std::array<CgRow, N>& rows) {
  return {rows.data(), N};
}

// The frame of a window of H lines: factor x H + offset lines, the
// trigger-mode offset in trigger mode.
struct CgFrameRule {
  uint16_t factor;
  uint16_t offset;
  uint16_t triggerOffset;
};
constexpr CgFrameRule Frame(uint16_t factor, uint16_t offset) { return {factor, offset, offset}; }

// Which value of a line-time row a resolution's column takes.
enum class CgLineKey : uint8_t {
  kBitDepth,  // {high bit depth, 8 bits}
  kHdr,       // {HDR, linear}
};
// The line time on USB 2.0.
enum class CgSlowLine : uint8_t {
  kTableDoubledDeep,  // the slow table's own, doubled at high bit depth
  kFastTimesFactor,   // the fast value times the sensor's USB 2.0 factor
};

// The sensor window of w x h at x, y of a resolution: column scale x x,
// width scale x (w + margin), rows alike; the board's crop from
// (cropX (+ x / 4 when cropXFromX), cropY (+ y when cropYFromY)).
struct CgWindowRule {
  uint8_t scale;
  uint8_t margin;
  uint16_t cropX;
  bool cropXFromX;
  uint16_t cropY;
  bool cropYFromY;
};

// The conversion-gain switch: the set written, the board's gain mode and
// the linear mode (always, every form), around which the forms differ.
enum class CgSwitchForm : uint8_t {
  kGainAfter,      // the exposure applied again, the set, then the gain again
  kSetFirst,       // the set, the exposure applied again, the mode, the black level and the gain again
  kFlushAndSpeed,  // the exposure again, the frame memory flushed, the set, then speed and gain again
};
// What follows the wake rows of the start-up.
enum class CgAfterWake : uint8_t {
  kNothing,
  kLinearSet,  // the linear set's rows alone
  kHeldMode,   // the set of the mode the library holds, with the board's mode
};
enum class CgBlackForm : uint8_t {
  kSensor,          // the sensor's 0x30DC/0x30DD (the HDR level fixed)
  kSensorAndBoard,  // the board's ISP black level too
};
enum class CgThermometer : uint8_t {
  kNone,
  kCooler,  // the cooled board's (board 0x4000, tenths of a degree)
  kScaled,  // raw x 175 / 65535 - 45 degrees
  kCount,   // 1/8 degC counts in the top 11 bits
  kFamily,  // the family's board thermometer (request 0x28)
};
// The light (board 0x2000) of an uncooled board.
enum class CgLight : uint8_t {
  kBoard,      // the board's own answer
  kFirstOnly,  // only light 0, on (1) or off; another light or state 2 refused
};
enum class CgTriggerForm : uint8_t {
  kFlushed,  // the frame counter stopped, the FIFO and frame memory flushed, the count
  kCounter,  // the frame counter stopped, then the count
};

// HDR K and B (the capability with it).
enum class CgHdrKb : uint8_t {
  kNone,
  // K in the sensor's HDR register (hdrKbRegister) and the board's
  // combination factor, both saturating; B the board's offset.
  kSensorAndFactor,
  // K x 1.28 in the board's combination factor (saturating), B its offset.
  kBoardScaled,
};

// The code of the gain in 0.3 dB steps, the gain counted 1.67 times in HCG.
enum class CgGainForm : uint8_t {
  kScaled,       // of the scaled gain, none below unity
  kWholeScaled,  // of the scaled gain truncated to a whole percent
};

struct CgBulkSensor {
  SonyBulkSensor sensor;
  uint16_t chipId;
  // Exposure lines: micros x lineClockMHz / line time, half up, at least
  // leastLines; the frame by [binned][HDR]; the shutter of an exposure
  // longer than the frame by [HDR].
  double lineClockMHz;
  uint32_t leastLines;
  CgFrameRule frame[2][2];
  uint16_t longShutter[2];
  // Line time by speed level: the board's table, the key of each
  // resolution's column (full, binned) and the USB 2.0 rule.
  CgLineTimes lineTimes;
  CgLineKey lineKey[2];
  CgSlowLine slowLine;
  CgWindowRule window[2];  // full, binned
  // The start-up: single sensor writes after the sensor's standby, the
  // program (rows not known never sent; unless programBeforeMode is false),
  // the mode list before the full window (the program sent after it when
  // programAfterMode), the wake list, then what follows it.
  CgRows singles;
  const BulkRecord* program;
  size_t programCount;
  CgRows mode;
  bool programAfterMode;
  CgRows wake;
  CgAfterWake afterWake;
  // The conversion-gain sets and the switch's form.
  CgRows linear;
  CgRows hdr;
  CgSwitchForm cgSwitch;
  CgBlackForm black;
  uint16_t hdrBlack[2];  // 0x30DC, 0x30DD in HDR
  CgTriggerForm trigger;
  bool exposeAfterGate;  // the trigger-mode switch applies the exposure again
  CgThermometer thermometer;
  uint16_t thermometerRegister;
  CgHdrKb hdrKb;
  uint16_t hdrKbRegister;

  // What the later sensors and the cooled boards differ in; the defaults
  // are the uncooled board's.
  const CooledBulkBoard* cooled = nullptr;
  // Before FPGA version clockVersion the lines count earlyClockMHz.
  uint16_t clockVersion = 0;
  double earlyClockMHz = 0;
  // The exposure fits while it is shutterMargin lines short of the frame;
  // a longer one stretches the frame to the lines + shutterMargin.
  uint8_t shutterMargin = 8;
  uint16_t gainRegister = sonyreg::kGain;
  CgGainForm gainForm = CgGainForm::kScaled;
  // The line time held in the sensor too (low byte, then high; 0: board only).
  uint16_t lineRegister = 0;
  // The singles' last failure ends the start-up.
  bool singlesChecked = false;
  bool programBeforeMode = true;
  bool wakeSingly = false;         // the wake rows written one by one, not as one list
  CgRows atStream;                 // board rows written one by one before the stream starts
  bool settleBeforeFlush = false;  // the trigger-mode switch's 20 ms before the flush
  // In HDR the switch writes this sensor row after the board's mode (reg 0: none).
  CgRow hdrModeRow{};
  bool blackOnLinearSwitch = true;  // kSetFirst applies the black level to a linear mode too
  bool speedAfterRoi = false;       // a region sets the speed once more after its window
  // An uncooled board that checks its chip as `open` says (null: the chip
  // polled as the transport does) and reads its frames with `frames`
  // (null: the 68-byte trailer of 180 MHz ticks).
  const BoardChipCheck* open = nullptr;
  const UsbModelConsts* frames = nullptr;
  uint32_t initialWidth = 0;     // the window's width until the first window write
  bool highByteNumbers = false;  // the board takes its list registers by their high byte (BulkList)
  CgLight light = CgLight::kBoard;
  bool fanSwitches = false;  // the fan switched by its registers (poweredcooling::SwitchFan)
};

// The rules the family's sensor applies to a description, pure so that each
// is tested as a table.

// What a row sends given the depth and resolution; `sent` false where a
// full-resolution row is left out of a binned readout.
struct CgValue {
  bool sent;
  uint16_t value;
};
constexpr CgValue CgRowValue(const CgRow& r, bool highBitDepth, bool binned) {
  switch (r.when) {
    case CgWhen::kHighBitDepth:
      return {true, highBitDepth ? r.other : r.value};
    case CgWhen::kBinned:
      return {true, binned ? r.other : r.value};
    case CgWhen::kFullOnly:
      return {!binned, r.value};
    case CgWhen::kAlways:
      break;
  }
  return {true, r.value};
}

// The frame of a window `height` lines high.
constexpr uint32_t CgFrameLines(const CgFrameRule& f, uint32_t height, bool triggerMode) {
  return f.factor * height + (triggerMode ? f.triggerOffset : f.offset);
}

// The sensor window and the board's crop of a w x h window at x, y.
struct CgWindow {
  uint32_t column, width, row, height, cropX, cropY;
};
constexpr CgWindow CgWindowOf(const CgWindowRule& r, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {uint32_t{r.scale} * x,
          r.scale * (w + uint32_t{r.margin}),
          uint32_t{r.scale} * y,
          r.scale * (h + uint32_t{r.margin}),
          r.cropX + (r.cropXFromX ? x / 4u : 0u),
          r.cropY + (r.cropYFromY ? y : 0u)};
}

// The line time of a speed level (3 and above alike) at the current depth,
// HDR, resolution and link.
constexpr uint32_t CgLineTime(const CgBulkSensor& s, uint16_t level, bool binned, bool highBitDepth, bool hdr,
                              bool fastLink) {
  const unsigned speed = level < 3 ? level : 3, mode = binned ? 1 : 0;
  const bool first = s.lineKey[mode] == CgLineKey::kBitDepth ? highBitDepth : hdr;
  const uint32_t fast = s.lineTimes.fast[mode][speed][first ? 0 : 1];
  if (fastLink) return fast;
  if (s.slowLine == CgSlowLine::kFastTimesFactor) return fast * s.sensor.usb2LineFactor;
  return s.lineTimes.slow[mode][speed] * (highBitDepth ? 2u : 1u);
}

// The kWholeScaled gain code: in 0.3 dB steps of the gain, in HCG of 1.67
// times it truncated to a whole percent (at most 0xFFFF).
uint16_t CgWholeGainCode(uint16_t gain, bool hcg);

// The family's camera running `desc`: the generic USB camera on its board.
ICam* NewCgBulkCamera(const CgBulkSensor& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model);

// The catalogue factory of a model that is its description.
template <const CgBulkSensor& kDescription>
inline constexpr auto CgBulkFactory = DescribedModel<NewCgBulkCamera, kDescription>;

}  // namespace vantrel
