// ATR3CMOS46370KMA: a cooled monochrome 8256 x 5616 Sony sensor (bulk
// target 0x0134) with five readout modes (full, 2 x 2 and three crops, the
// mode being the resolution index), a board that times lines (B 0x0700,
// clocks of 48 MHz) and frames, a TEC, fan and heater. Its mode programs and
// its long common program are known only in part: the camera runs against
// the simulator only.
// A sensor of its own on the cooled bulk-list board
// (board/stepped_bulk_list_board.h): five readout modes, each
// with its own program, frame rule, window registers and sensor timing value,
// a reciprocal gain code and a sample-width switch that reprograms the mode;
// MTR3CMOS11590KPA has the same sensor on an I/O-line board whose every body
// (exposure, trigger, window constants) is otherwise, so no family camera
// reads both, and a description of this one alone would be rules of one.
// What it does as the later boards' sensor of its chip does is theirs
// (sensor/sensor_294a_common.h).
#include "models/sensor/sensor_8256_cooled.h"

#include <cstdint>
#include <vector>

#include "models/core/sensor_rules.h"
#include "models/sensor/sensor_294a_common.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr uint32_t kFullWidth = 8256, kFullHeight = 5616;
// The line of speed 0 before any speed.
constexpr uint32_t kInitialLine = 2320;
constexpr uint32_t kClockMHz = reg294a::kLineClockMHz;

constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kTarget, reg, value}; }

// Bring-up programs, each one bulk request.
constexpr BulkRecord kClockProgram[] = {S(0x31E8, 0x20), S(0x31E9, 1), S(0x3122, 2), S(0x3129, 0x90),
                                        S(0x312A, 2),    S(0x311F, 0), S(0x3123, 0), S(0x3124, 0),
                                        S(0x3125, 1),    S(0x3127, 2), S(0x312D, 2)};
constexpr BulkRecord kStandbyProgram[] = {S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0), S(0x3008, 0),
                                          S(0x3019, 0),    S(0x3042, 0), S(0x3043, 0)};
// 145 records from 0x3047, of which the first three are known.
constexpr BulkRecord kCommonProgram[] = {S(0x3047, 1), S(0x304E, 0x0B), S(0x304F, 0x24), BulkUnknown(142)};
constexpr BulkRecord kWakeProgram[] = {S(0x3000, 2),  S(0x35E5, 0x92), S(0x35E5, 0x9A),
                                       BulkPause(16), S(0x3033, 0x10), S(0x3000, 0)};

// The mode programs after their board record B 0x0400 = mode. Modes 1 to 4
// end with the same ten registers (0x3600 their own).
#define ATR3_MODE_END(v3600)                                                                                          \
  S(0x3600, v3600), S(0x3601, 0), S(0x3846, 0), S(0x3847, 0), S(0x384A, 0), S(0x384B, 0), S(0x3E7E, 0), S(0x3E7F, 8), \
      S(0x3ED0, 0x60), S(0x3ED1, 0x10)
constexpr BulkRecord kMode0[] = {S(0x3004, 0x1C), S(0x3005, 0x06), S(0x3006, 0),
                                 S(0x3007, 0xA7), S(0x3047, 2),    BulkUnknown(196)};
constexpr BulkRecord kMode1High[] = {S(0x3004, 0),    S(0x3005, 0x0B), S(0x3006, 0),       S(0x3007, 0xA0),
                                     S(0x3030, 0x77), S(0x3068, 0x44), S(0x3069, 0),       S(0x3080, 0),
                                     S(0x3081, 1),    S(0x30A8, 3),    S(0x357F, 0x0A),    S(0x3580, 9),
                                     S(0x3581, 7),    S(0x3583, 0x51), ATR3_MODE_END(0x90)};
constexpr BulkRecord kMode1Eight[] = {S(0x3004, 0),    S(0x3005, 6),    S(0x3006, 0),       S(0x3007, 0xA0),
                                      S(0x3030, 0x77), S(0x3068, 0x1A), S(0x3069, 0),       S(0x3080, 1),
                                      S(0x3081, 1),    S(0x30A8, 2),    S(0x357F, 0x0C),    S(0x3580, 0x0A),
                                      S(0x3581, 8),    S(0x3583, 0x72), ATR3_MODE_END(0x7D)};
constexpr BulkRecord kMode2[] = {S(0x3004, 0x1A), S(0x3005, 6),    S(0x3006, 0), S(0x3007, 0xA0), S(0x3030, 0x77),
                                 S(0x3068, 0x1A), S(0x3069, 0),    S(0x3080, 0), S(0x3081, 1),    S(0x30A8, 2),
                                 S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 8), S(0x3583, 0x72), ATR3_MODE_END(0x90)};
constexpr BulkRecord kMode3[] = {S(0x3004, 0x0A), S(0x3005, 0x26), S(0x3006, 0),       S(0x3007, 0xA1), S(0x3030, 0x33),
                                 S(0x3034, 0),    S(0x3035, 1),    S(0x3036, 0x30),    S(0x3037, 0),    S(0x3038, 0x80),
                                 S(0x3039, 0x10), BulkUnknown(16), ATR3_MODE_END(0x90)};
constexpr BulkRecord kMode4[] = {S(0x3004, 0x4F), S(0x3005, 0x35), S(0x3006, 0),       S(0x3007, 0xA0),
                                 S(0x3030, 0x77), BulkUnknown(22), ATR3_MODE_END(0x90)};
#undef ATR3_MODE_END

// A program as its records.
struct Records {
  const BulkRecord* records;
  size_t count;
};
template <size_t N>
constexpr Records RecordsOf(const BulkRecord (&r)[N]) {
  return {r, N};
}

// The sensor window of modes 0 to 2: column offsets a and b, row divisor d
// and offset e, frame rows F, register 0x312F, row ends h1 and h2, the
// board's u and v, and whether 0x30E1 keeps only 6 bits.
struct WindowForm {
  int32_t a, b, d, e, frame;
  uint16_t g, h1, h2, u, v;
  bool mask30E1;
};
constexpr WindowForm kWindows[] = {{96, 176, 8, 0, 5616, 0x20, 48, 16, 0x10, 0x24, false},
                                   {48, 136, 4, 1, 2808, 0x08, 54, 46, 6, 0x10, true},
                                   {48, 128, 4, 0, 2160, 0x08, 24, 16, 7, 0x0A, false}};

// Line time by mode (0 to 4, the last for every higher mode) and speed 0 to
// 2: {fast link high depth, fast link 8 bits, USB 2.0 high depth, USB 2.0
// 8 bits}; any other speed 736.
struct LineTimes {
  uint16_t fastHigh, fast8, slowHigh, slow8;
};
constexpr LineTimes kLineTimes[5][3] = {
    {{4400, 2200, 44000, 22000}, {4400, 2200, 44000, 22000}, {2200, 1100, 22000, 11000}},
    {{7800, 3900, 63000, 39600}, {3900, 1950, 39600, 19800}, {2400, 1200, 24000, 12000}},
    {{4960, 2480, 42000, 25500}, {3300, 1650, 33600, 16800}, {2640, 1320, 25800, 12900}},
    {{2400, 2400, 18000, 12000}, {1200, 1200, 12000, 6000}, {720, 720, 6600, 3300}},
    {{1620, 1620, 6400, 3200}, {810, 810, 3840, 1920}, {520, 520, 3000, 1500}}};
constexpr uint16_t kOtherLineTime = 736;

// Frame rows and least shutter by mode, from the window.
struct FrameRule {
  uint32_t frame, least;
};
FrameRule FrameRuleOf(uint8_t mode, uint32_t width, uint32_t height) {
  switch (mode) {
    case 0:
      return {width + 172, 12};  // the full readout counts the window's width
    case 1:
      return {height / 2 + 75, 5};
    case 2:
      return {height / 2 + 50, 5};
    case 4:
      return {1182, 7};
    default:
      return {height + 172, 7};
  }
}

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// ATR3CMOS46370KMA's sensor: five readout modes, each with its program,
// frame rule, window records and timing value, a reciprocal gain code and a
// sample-width switch that reprograms the mode; the same sensor's I/O-line
// board differs in every body, so no family camera reads both.
class Sensor8256Cooled final : public Sensor294aCommon {
 public:
  // A sample-width switch reprograms the mode, the board taking the
  // pipeline's width.
  explicit Sensor8256Cooled(const Sensor8256Rules& rules)
      : Sensor294aCommon(kFullWidth, kFullHeight, rules.blackLevelByte, BoardDepth::kPipeline), rules_(rules) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint32_t lines = LinesHalfUp(micros, kClockMHz, static_cast<int32_t>(line_));
    if (lines < 4) lines = 4;
    FrameRule f = FrameRuleOf(static_cast<uint8_t>(s.resolution), WindowWidth(), WindowHeight());
    uint32_t shutter = f.least;
    if (lines < f.frame - 12)
      shutter = f.frame - lines;
    else
      f.frame = lines > 0xFFFFFFFFu - 12 ? 0xFFFFFFFFu : lines + 12;
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held shutter
    list.S(kShutterClear, 0)
        .S(kShutterClear + 1, 0)
        .S(kHold, 1)
        .S(kShutter, shutter & 0xFF)
        .S(kShutter + 1, (shutter >> 8) & 0xFF);
    list.S(kHold, 0).B(bulkreg::kFrameLengthHigh, f.frame >> 16).B(bulkreg::kFrameLengthLow, f.frame & 0xFFFF);
    *hr = SendBulk(Of(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    // 2048 - 2048 / g; a gain of 0 (below any range) counts as unity.
    const double g = gain ? gain * 0.01 : 1.0;
    const uint32_t code = static_cast<uint32_t>(static_cast<int32_t>(2048.0 - 2048.0 / g)) & 0x7FF;
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held gain
    list.S(kHold, 1).S(kGain, code & 0xFF).S(kGain + 1, code >> 8).S(kHold, 0);
    *hr = SendBulk(Of(board).Usb(), list);
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SteppedBulkListBoard& b = Of(board);
    FrameMemory(b, s);
    const uint32_t mode = s.resolution;
    const bool hb = s.highBitDepth;
    if (level < 3) {
      const LineTimes& t = kLineTimes[mode < 4 ? mode : 4][level];
      line_ = s.usb3 ? (hb ? t.fastHigh : t.fast8) : (hb ? t.slowHigh : t.slow8);
    } else {
      line_ = kOtherLineTime;
    }
    b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    const uint32_t v = mode <= 2 ? (hb ? 2500 : 1280) : mode == 4 ? (hb ? 960 : 540) : line_;
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held line timing
    list.S(kHold, 1).S(kLineTimingA, v & 0xFF).S(kLineTimingA + 1, v >> 8).S(kLineTimingB, v & 0xFF);
    list.S(kLineTimingB + 1, v >> 8).S(kLineTimingC, v & 0xFF).S(kLineTimingC + 1, v >> 8).S(kHold, 0);
    *hr = SendBulk(b.Usb(), list);
    return true;
  }

 private:
  HRESULT ResetToReadout(CSonyCmos& usb, const SensorState& s) override {
    return rules_.resetToMode(usb, bulkreg::kReadout, static_cast<uint8_t>(s.resolution), s.highBitDepth);
  }

  HRESULT SendStartList(CSonyCmos& usb, StartList which) override {
    static constexpr Records kLists[] = {RecordsOf(kClockProgram), RecordsOf(kStandbyProgram),
                                         RecordsOf(kCommonProgram), RecordsOf(kWakeProgram)};  // in StartList's order
    const Records list = kLists[static_cast<int>(which)];
    return SendBulk(usb, list.records, list.count);
  }

  // The current mode's program behind its board record.
  void SendReadout(SteppedBulkListBoard& b, const SensorState& s) override {
    static constexpr Records kModes[] = {RecordsOf(kMode0), RecordsOf(kMode1High), RecordsOf(kMode2), RecordsOf(kMode3),
                                         RecordsOf(kMode4)};
    const uint32_t mode = s.resolution;
    if (mode > 4) return;
    const Records p = mode == 1 && !s.highBitDepth ? RecordsOf(kMode1Eight) : kModes[mode];
    std::vector<BulkRecord> list{Board(bulkreg::kReadout, static_cast<uint16_t>(mode))};
    list.insert(list.end(), p.records, p.records + p.count);
    SendBulk(b.Usb(), list.data(), list.size());
  }

  // The window in the mode's registers and the board's crop.
  void SendWindow(SteppedBulkListBoard& b, const WindowBox& box, const SensorState& s) override {
    const uint16_t w = box.w, h = box.h, x = box.x, y = box.y;
    const uint32_t mode = s.resolution;
    BulkList list = List();
    if (mode <= 2) {
      const WindowForm& f = kWindows[mode];
      const int32_t left = x + f.a, right = w + x + f.b, top = y / f.d + f.e, rows = (f.frame - h) / f.d;
      using namespace reg294a;  // NOLINT: the window's sensor registers
      list.S(kWindowSwitchA, 0).S(kWindowSwitchB, 1).S(kColumnStart, left & 0xFF);
      list.S(kColumnStart + 1, (left >> 8) & 0x3F).S(kColumnEnd, right & 0xFF).S(kColumnEnd + 1, (right >> 8) & 0x3F);
      list.S(kRowSwitch, 1).S(kRowStart, top & 0xFF).S(kRowStart + 1, f.mask30E1 ? (top >> 8) & 0x3F : top >> 8);
      list.S(kRowsCut, rows & 0xFF).S(kRowsCut + 1, (rows >> 8) & 0x3F).S(kRowMode, 0).S(kRowConstant, f.g);
      list.S(kRowEndA, (h + f.h1) & 0xFF).S(kRowEndA + 1, ((h + f.h1) >> 8) & 0x1F);
      list.S(kRowEndB, (h + f.h2) & 0xFF).S(kRowEndB + 1, ((h + f.h2) >> 8) & 0x1F);
      list.B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, f.u)
          .B(bulkreg::kCropTop, f.v);
    } else if (mode <= 4) {
      list.B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, x / 4 + 4)
          .B(bulkreg::kCropTop, y + 10);
    }
    SendBulk(b.Usb(), list);
  }

  static BulkList List() { return BulkList(kTarget); }

  const Sensor8256Rules rules_;
  uint32_t line_ = kInitialLine;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor8256Cooled(const Sensor8256Rules& rules) {
  return std::make_unique<Sensor8256Cooled>(rules);
}

}  // namespace vantrel
