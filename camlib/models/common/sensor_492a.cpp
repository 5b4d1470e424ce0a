// The family camera of the 8176 x 5616 Sony sensor of chip 0x492A on the
// I/O-line board whose one 50 MHz clock counts the line length (HMAX, board
// 0x0700), the exposure ticks and the frame timing of the I/O block, and of
// the monochrome cameras of the same sensor on their two boards
// (Sensor492aBoard: the first of chip 0x294A at 48 MHz with its own
// registers, the later like the colour camera's). Its
// eight resolutions are eight readout modes: full (0, 2 cropped, 4 at 16:9),
// binned (1, 3, 5) and two small modes (6, 7) that the board alone crops.
// The sensor is reached through the board's I2C master: as pair lists
// (request 0xDB) beside board pair lists on one board, as bulk records
// (request 0x22) that mix sensor and board registers on the other, which
// also carries a TEC with fan and the sensor's low-noise readout
// (sensor_492a_desc.h). A still reads two frames and keeps the second.
// The long analogue list and the full modes' lists are known only in part:
// the cameras run against the simulator only.
// A family of its own: eight readout modes with their own window forms,
// frame rules and two-frame stills; its sensor shares only its register
// map (sensor_294a_regs.h) with the 0x294A cameras, whose boards, modes and
// formulas are otherwise.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/sensor_492a_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/board_io_trigger.h"
#include "models/board/powered_cooling.h"
#include "models/common/sensor_492a_desc.h"
#include "models/common/sensor_492a_lists.h"
#include "models/core/frame_memory.h"
#include "models/core/packet_layout.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_registers.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kModes = 8;
// The bulk records' target of a sensor register.
constexpr uint16_t kSensorTarget = 0x0120;
constexpr SonyBulkSensor kSensor = {kSensorTarget, 96, 64, false, false, true, 2320, 5616, 1};
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

using sensor492a::kMasterBoard;
// What the board writes after a line length when it has the register.
constexpr uint16_t kLineSettle = 9000;

using sensor492a::kAnalogueRows;
using sensor492a::kClockRows;
using sensor492a::kMode0, sensor492a::kMode1, sensor492a::kMode2, sensor492a::kMode3;
using sensor492a::kMode4, sensor492a::kMode5, sensor492a::kMode6, sensor492a::kMode7;
using sensor492a::kWakeTable, sensor492a::kStartTable;

// The sensor window of the full and binned modes: column start past x,
// column end past the width, row divisor and offset, the mode's rows, the
// sensor's 0x312F, the row ends past the height, the board's crop origin.
struct WindowForm {
  uint16_t xs, e;
  int32_t yDiv, yAdd, rows;
  uint16_t p, a, b, h0, v0;
};
constexpr WindowForm kWindows[6] = {
    {96, 88, 8, 0, 5616, 0x20, 78, 46, 0x0F, 0x1F}, {48, 88, 4, 1, 2808, 0x08, 24, 16, 0x07, 0x10},
    {96, 88, 8, 0, 5556, 0x20, 48, 16, 0x0D, 0x1F}, {48, 88, 4, 0, 2778, 0x10, 32, 16, 0x07, 0x11},
    {96, 80, 8, 0, 4320, 0x20, 48, 16, 0x11, 0x1F}, {48, 80, 4, 0, 2160, 0x08, 24, 16, 0x07, 0x09}};

using sensor492a::kLines, sensor492a::LineLengths;
constexpr uint16_t kOtherLine = 736;

// A mode's frame: base length, least shutter and the full frame the board's
// frame period counts.
struct FrameRule {
  uint32_t v0, least, full;
};
bool FullMode(uint8_t m) { return m == 0 || m == 2 || m == 4; }
bool SmallMode(uint8_t m) { return m == 6 || m == 7; }
FrameRule FrameRuleOf(uint8_t m, uint32_t height) {
  static constexpr uint32_t kFull[kModes] = {5716, 1504, 5656, 1489, 4420, 1180, 1200, 1200};
  if (m >= kModes || SmallMode(m)) return {1200, 8, m < kModes ? kFull[m] : 0};
  if (FullMode(m)) return {height + 100, 12, kFull[m]};
  return {height / 2 + 100, 8, kFull[m]};
}

// The sensor's gain code: trunc((1 - 100 / g) x 2048). Below unity the code
// would turn negative and wrap to a high gain, and 0 divides: both are
// taken as unity.
uint16_t GainCode(uint16_t gain) {
  if (gain < 100) return 0;
  return static_cast<uint16_t>(std::trunc((1.0 - 100.0 / gain) * 2048.0));
}

uint16_t High16(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
uint16_t Low16(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

// A list of {register, value} words (a pause register waits its value) as
// records of one target.
template <size_t N>
void AddTable(BulkList& list, const uint16_t (&table)[N], bool sensor) {
  for (size_t i = 0; i + 1 < N; i += 2) {
    if (table[i] == sensor492a::kPause)
      list.Pause(table[i + 1]);
    else if (sensor)
      list.S(table[i], table[i + 1]);
    else
      list.B(table[i], table[i + 1]);
  }
}
template <typename Rows>
void AddRows(BulkList& list, const Rows& rows, bool sensor) {
  for (const RegRow& r : rows) {
    if (r.reg == kUnknownRegister) continue;
    if (r.reg == kPauseRegister)
      list.Pause(r.value);
    else if (sensor)
      list.S(r.reg, r.value);
    else
      list.B(r.reg, r.value);
  }
}

// The frame memory's size as one board pair list (request 0xDA), the
// packet words as three single writes, as the pair-list board is told
// them; the slot count kept in `slots`, the last write's result.
HRESULT SetFrameMemoryPairs(CUsb& usb, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                            uint16_t* slots) {
  const DdrLayout d = SendDdrMemoryPairs(usb, width, height, highBitDepth, realtime, slots);
  usb.bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>((d.words % 64) << 8));
  usb.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return usb.bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>((d.words / 64) >> 16));
}

Sensor492aCameraBoard& Own(AnyBoard& board) { return static_cast<Sensor492aCameraBoard&>(board); }

// The sensor: its held shutter beside the board's frame timing, its gain
// code, the line of each speed level on the sensor and the board, its
// window forms with the board's crop, the mode lists, the low-noise
// readout, the conversion gain, the start-up, the stop and the still
// switch that keeps the image's level. It keeps the window and the line.
// A class of its own: eight readout modes with their own window forms and
// frame rules are no named rule, and no other family has this sensor.
class Sensor492aSensor final : public OwnListSensor {
 public:
  Sensor492aSensor(const Sensor492aDesc& desc, const Sensor492aBoard& board) : d_(desc), b_(board) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(Own(board), micros, s);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain);
    const RowList<4> rows(RegRow{reg294a::kHold, 1}, RegRow{reg294a::kGain, static_cast<uint16_t>(code & 0xFF)},
                          RegRow{reg294a::kGain + 1, static_cast<uint16_t>((code >> 8) & 0x07)},
                          RegRow{reg294a::kHold, 0});
    *hr = SendSensor(Own(board).Usb(), rows);
    return true;
  }

  // The frame memory for the window, then the line length of the level on
  // the sensor and the board, then the gain again.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* out) override {
    Sensor492aCameraBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    if (d_.records)
      b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    else if (b_.packetsByRow)
      SetRowPackets(usb, winW_, winH_, s.highBitDepth);
    else
      SetFrameMemoryPairs(usb, winW_, winH_, s.highBitDepth, s.realtime, &b.slots);
    line_ = LineOf(level, s);
    const uint16_t lo = line_ & 0xFF, hi = (line_ >> 8) & 0xFF;
    using namespace reg294a;  // NOLINT: the held line timing
    const RowList<8> rows(RegRow{kHold, 1}, RegRow{kLineTimingA, lo}, RegRow{kLineTimingA + 1, hi},
                          RegRow{kLineTimingB, lo}, RegRow{kLineTimingB + 1, hi}, RegRow{kLineTimingC, lo},
                          RegRow{kLineTimingC + 1, hi}, RegRow{kHold, 0});
    const HRESULT hr = SendSensor(usb, rows);
    if (d_.records && hr < 0) {
      *out = hr;
      return true;
    }
    usb.bWriteReg(b_.lineLength, static_cast<uint16_t>(line_));
    if (b_.lineSettle) usb.bWriteReg(b_.lineSettle, kLineSettle);
    *out = b.Camera().GainAgain();
    return true;
  }

  // The board's flag at the width the pipeline holds, then the speed again.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor492aCameraBoard& b = Own(board);
    b.Usb().bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b.Camera().ReapplySpeed();
    return true;
  }

  // Top and bottom to 4 rows, the sides to the mode's column unit; an
  // all-zero rectangle is the whole frame; at least 96 x 64.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const uint32_t m = s.resolution;
    const int32_t unit = m == 1 || m == 2 || m == 3 || m == 5 ? 96 : 16;
    const RoiRule rule = {unit, 4, kAllResolutions, 0, 0, 96, 64, false};
    NormalizeRoiRule(rect, rule, static_cast<uint8_t>(m), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    if (!d_.gainSwitchEveryMode && !CgMode(s.resolution))
      *hr = S_FALSE;
    else
      *hr = Own(board).Usb().bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
    return true;
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // its 12-bit value.
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level * 16u);
    *hr = Own(board).Usb().bWriteSonyI2C(reg294a::kBlack, (v / 4) & 0xFF);
    return true;
  }

  // The low-noise readout follows each exposure: the exposure and gain
  // again.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState&, HRESULT* hr) override {
    *hr = Own(board).Camera().ResendExposure();
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const Timing t = TimingOf(micros, s);
    boardio::Timing entry{};
    entry.frame = t.frame;
    entry.shutter = t.shutter;
    entry.exposureTicks = t.ticks;
    entry.shutterClocks = t.shutterTicks;
    const RowList<8> rows = boardio::SequencerTimingRows(index, entry, b_.entry);
    *hr = d_.records ? SendBulkRows(usb, rows) : boardio::WriteRegTableRows(usb, rows);
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Own(board).Usb(), index, GainCode(gain), b_.entryGain);
    return true;
  }

  // The sensor counts the window's columns from the right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const int32_t w = static_cast<int32_t>(s.rowWidth);
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(Own(board), static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(w - r.right), static_cast<uint16_t>(r.top), s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(Own(board), s);
    return true;
  }
  HRESULT Stop(AnyBoard& board) override { return Own(board).Usb().bWriteSonyI2C(reg294a::kMaster, 0x10); }

  // A still in another mode: the sensor started again in it, the exposure
  // scaled by the two modes' sensitivities so the image keeps its level.
  // The camera object names the still's resolution on the way in and out;
  // the way out returns to the preview and its own exposure, which the
  // pipeline still holds (scaling it again would leave the preview off by
  // the modes' ratio).
  bool StillBegins(AnyBoard& board, bool entering, const SensorState& s) override {
    entering_ = entering;
    from_ = s.resolution;
    stillExposure_ = Own(board).Camera().ExposureTime();
    return true;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Sensor492aCameraBoard& b = Own(board);
    const double ratio = entering_ ? Sensitivity(from_, s) / Sensitivity(s.resolution, s) : 1.0;
    StartUp(b, s);
    return b.Camera().Expose(static_cast<uint32_t>(std::trunc(stillExposure_ * ratio)));
  }

 private:
  // One exposure: ticks of the I/O clock, lines, the frame and shutter of
  // the mode, the shutter's ticks.
  struct Timing {
    FrameRule rule;
    uint32_t ticks, lines, frame, shutter, shutterTicks;
  };
  Timing TimingOf(uint32_t micros, const SensorState& s) const {
    Timing t{};
    t.rule = FrameRuleOf(static_cast<uint8_t>(s.resolution), winH_);
    const double ticks = std::trunc(micros * b_.ioMHz);
    t.ticks = ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
    t.lines = BulkExposureLines(micros, b_.ioMHz, line_, 4);
    if (t.lines < t.rule.v0 - t.rule.least) {
      t.shutter = t.rule.v0 - t.lines;
      t.frame = t.rule.v0;
    } else {
      t.frame = t.lines >= 0xFFFFFFF7u ? 0xFFFFFFFFu : t.lines + t.rule.least;
      t.shutter = t.rule.least;
    }
    const uint64_t shutterTicks = uint64_t{line_} * t.shutter;
    t.shutterTicks = shutterTicks > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(shutterTicks);
    return t;
  }

  HRESULT Expose(Sensor492aCameraBoard& b, uint32_t micros, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    const Timing t = TimingOf(micros, s);
    uint64_t period = uint64_t{line_} * (uint64_t{t.frame} + 100);
    if (!b_.periodPastFrame) {
      const uint64_t frameTicks = uint64_t{line_} * (uint64_t{t.rule.full} + t.frame + 2400);
      period = frameTicks > t.ticks ? frameTicks - t.ticks : 0;
    }
    const RowList<9> board(RegRow{b_.frameLength[0], High16(t.frame)}, RegRow{b_.frameLength[1], Low16(t.frame)},
                           RegRow{b_.exposureTicks[0], High16(t.ticks)}, RegRow{b_.exposureTicks[1], Low16(t.ticks)},
                           RegRow{b_.shutterTicks[0], High16(t.shutterTicks)},
                           RegRow{b_.shutterTicks[1], Low16(t.shutterTicks)},
                           RegRow{b_.period[0], static_cast<uint16_t>((period >> 32) & 0xFFFF)},
                           RegRow{b_.period[1], High16(period)}, RegRow{b_.period[2], Low16(period)});
    const RowList<6> sensor(
        RegRow{reg294a::kHold, 1}, RegRow{reg294a::kShutter, static_cast<uint16_t>(t.shutter & 0xFF)},
        RegRow{reg294a::kShutter + 1, static_cast<uint16_t>((t.shutter >> 8) & 0xFF)},
        RegRow{reg294a::kShutterClear, 0}, RegRow{reg294a::kShutterClear + 1, 0}, RegRow{reg294a::kHold, 0});
    if (!d_.records) {
      SendPairRows(usb, board);
      return SendSensorPairRows(usb, sensor);
    }
    BulkList list = List();
    AddRows(list, sensor, true);
    AddRows(list, board, false);
    SendBulk(usb, list);
    return d_.lowNoise ? WriteLowNoise(b, t.frame, t.rule.full) : S_OK;
  }

  // The low-noise readout: the frame's lines past the mode's full frame
  // (two's complement below it) in four registers and their high bytes in
  // the next four, five fewer in a fifth pair (0 below five); all zero with
  // low noise off.
  HRESULT WriteLowNoise(Sensor492aCameraBoard& b, uint32_t frame, uint32_t full) {
    const uint32_t e = b.Camera().LowNoise() ? frame - full : 0;
    const uint32_t less = e >= 5 ? e - 5 : 0;
    const uint16_t lo = e & 0xFF, hi = (e >> 8) & 0xFF;
    using namespace sensor492a;  // NOLINT: the low-noise registers
    const RowList<10> rows(RegRow{kLowNoiseA, lo}, RegRow{kLowNoiseB, lo}, RegRow{kLowNoiseC, lo},
                           RegRow{kLowNoiseD, lo}, RegRow{kLowNoiseA + 1, hi}, RegRow{kLowNoiseB + 1, hi},
                           RegRow{kLowNoiseC + 1, hi}, RegRow{kLowNoiseD + 1, hi},
                           RegRow{kLowNoiseShort, static_cast<uint16_t>(less & 0xFF)},
                           RegRow{kLowNoiseShort + 1, static_cast<uint16_t>((less >> 8) & 0xFF)});
    return SendSensor(b.Usb(), rows);
  }

  uint32_t LineOf(uint16_t level, const SensorState& s) const {
    if (level > 2) return kOtherLine;
    const uint32_t m = s.resolution;
    const uint8_t mode = m < kModes ? static_cast<uint8_t>(m) : kModes - 1;
    const LineLengths& l = kLines[level][mode];
    const bool high = s.highBitDepth;
    if (level == 2 && s.usb3) return b_.fastLevel2[mode][high ? 1 : 0];
    return s.usb3 ? (high ? l.fastHigh : l.fast8) : (high ? l.slowHigh : l.slow8);
  }

  // The binned and small modes switch the conversion gain; the full modes
  // keep it high.
  static bool CgMode(uint32_t m) { return m < kModes && !FullMode(static_cast<uint8_t>(m)); }
  // The brightness of a mode's pixel against the binned low-gain one.
  static double Sensitivity(uint32_t m, const SensorState& s) {
    return FullMode(static_cast<uint8_t>(m)) ? 1.125 : s.conversionGain != 0 ? 4.56 : 1.0;
  }

  static BulkList List() { return BulkList(kSensorTarget, false); }

  // Sensor rows as one list: records to the sensor, or a Sony pair list.
  template <typename Rows>
  HRESULT SendSensor(CSonyCmos& usb, const Rows& rows) const {
    if (!d_.records) return SendSensorPairRows(usb, rows);
    BulkList list = List();
    AddRows(list, rows, true);
    return SendBulk(usb, list);
  }

  // The mode's list, then its whole window.
  void WriteModeTable(Sensor492aCameraBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    switch (s.resolution) {
      case 0:
        SendSensor(usb, kMode0);
        break;
      case 1:
        SendSensor(usb, kMode1);
        break;
      case 2:
        SendSensor(usb, kMode2.row);
        break;
      case 3:
        SendSensor(usb, kMode3);
        break;
      case 4:
        SendSensor(usb, kMode4);
        break;
      case 5:
        SendSensor(usb, kMode5.row);
        break;
      case 6:
        SendSensor(usb, kMode6);
        break;
      case 7:
        SendSensor(usb, kMode7);
        break;
      default:
        break;  // no list beyond the eight modes
    }
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The sensor's window in the full and binned modes, the board's crop in
  // all; then the line length and exposure for it.
  HRESULT SetWindow(Sensor492aCameraBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint32_t m = s.resolution;
    if (m < 6) {
      const WindowForm& f = kWindows[m];
      const int32_t xs = x + f.xs, xe = xs + w + f.e, yv = y / f.yDiv + f.yAdd, zv = (f.rows - h) / f.yDiv;
      using namespace reg294a;  // NOLINT: the window's registers
      RowList<17> rows;
      rows.Add(RegRow{kWindowSwitchA, 0});
      rows.Add(RegRow{kWindowSwitchB, 1});
      // The records board masks the high bytes to the fields' bits.
      const bool masked = d_.records || b_.maskedWindow;
      const uint16_t six = masked ? 0x3F : 0xFF, five = masked ? 0x1F : 0xFF;
      AddPair(rows, kColumnStart, xs, six);
      AddPair(rows, kColumnEnd, xe, six);
      rows.Add(RegRow{kRowSwitch, 1});
      AddPair(rows, kRowStart, yv, 0xFF);
      AddPair(rows, kRowsCut, zv, six);
      rows.Add(RegRow{kRowMode, 0});
      rows.Add(RegRow{kRowConstant, f.p});
      AddPair(rows, kRowEndA, h + f.a, five);
      AddPair(rows, kRowEndB, h + f.b, five);
      WriteWindowRows(b.Usb(), rows, CropRows(w, h, m == 0 ? b_.fullLeft : f.h0, f.v0));
    } else if (m < kModes) {
      WriteWindowRows(b.Usb(), RowList<1>(), CropRows(w, h, x / 4 + (m == 6 ? 2 : 1), y + 8));
    }
    return b.Camera().ReapplySpeed();
  }

  // The whole start-up: board and sensor out of reset, the clock and the
  // analogue set, the mode with its window, the conversion gain, the
  // sensor's start, the board's processor, the trigger gate, the stream.
  HRESULT StartUp(Sensor492aCameraBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    using sensor492a::kPause;
    const uint16_t board[] = {kPause,
                              50,
                              b_.readout,
                              static_cast<uint16_t>(s.resolution),
                              kPause,
                              10,
                              bulkreg::kHighBitDepth,
                              static_cast<uint16_t>(s.highBitDepth ? 1 : 0)};
    if (d_.records) {
      BulkList wake = List();
      AddTable(wake, board, false);
      AddTable(wake, kWakeTable, true);
      if ((hr = SendBulk(usb, wake)) < 0) return hr;
      BulkList clocks = List();
      AddRows(clocks, kClockRows, true);
      clocks.Pause(10);
      if ((hr = SendBulk(usb, clocks)) < 0) return hr;
    } else {
      if ((hr = usb.bWriteRegTable(board, static_cast<uint16_t>(std::size(board)))) < 0) return hr;
      if ((hr = usb.bWriteSonyI2CTable(kWakeTable, static_cast<uint16_t>(std::size(kWakeTable)))) < 0) return hr;
      if ((hr = SendSensorPairRows(usb, kClockRows)) < 0) return hr;
      host::SleepMs(10);
    }
    if ((hr = usb.bWriteSonyI2C(reg294a::kStandby, 0x12)) < 0 ||
        (hr = usb.bWriteSonyI2C(reg294a::kStandbyA, 0x00)) < 0 ||
        (hr = usb.bWriteSonyI2C(reg294a::kStandbyB, 0x00)) < 0)
      return hr;
    if ((hr = SendSensor(usb, kAnalogueRows)) < 0) return hr;
    WriteModeTable(b, s);
    usb.bWriteSonyI2C(reg294a::kHighGain, !CgMode(s.resolution) || s.conversionGain != 0 ? 1 : 0);
    if (d_.records) {
      BulkList start = List();
      AddTable(start, kStartTable, true);
      hr = SendBulk(usb, start);
    } else {
      hr = usb.bWriteSonyI2CTable(kStartTable, static_cast<uint16_t>(std::size(kStartTable)));
    }
    if (hr < 0) return hr;
    if (d_.ispSetUp && (hr = usb.IspSetup(4, 2)) < 0) return hr;
    if (s.triggerMode == 0) {
      if ((hr = usb.bWriteReg(b_.gate, 0xFFFF)) < 0 && b_.checkedRestart) return hr;
    } else {
      b.CloseGate();
      b.Io().SetTriggerSource(b.Io().triggerSource);
    }
    return usb.bWriteReg(bulkreg::kStream, 1);
  }

  RowList<4> CropRows(uint32_t w, uint32_t h, uint32_t x, uint32_t y) const {
    return RowList<4>(RegRow{b_.crop[0], static_cast<uint16_t>(w / 4)}, RegRow{b_.crop[1], static_cast<uint16_t>(h)},
                      RegRow{b_.crop[2], static_cast<uint16_t>(x)}, RegRow{b_.crop[3], static_cast<uint16_t>(y)});
  }

  // The packets of a row at the sample width and the frame's packets, the
  // last write's result.
  static HRESULT SetRowPackets(CSonyCmos& usb, uint32_t w, uint32_t h, bool highBitDepth) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, highBitDepth ? 2 : 1);
    usb.bWriteReg(bulkreg::kPacketWords, p.tail);
    usb.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets & 0xFFFF));
    return usb.bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(p.packets >> 16));
  }
  // The window's sensor rows and the board's crop: one list of records, or
  // a sensor pair list (none without rows) and single board writes.
  template <size_t N>
  void WriteWindowRows(CSonyCmos& usb, const RowList<N>& sensor, const RowList<4>& crop) const {
    if (d_.records) {
      BulkList list = List();
      AddRows(list, sensor, true);
      AddRows(list, crop, false);
      SendBulk(usb, list);
      return;
    }
    if (sensor.size()) SendSensorPairRows(usb, sensor);
    for (const RegRow& r : crop) usb.bWriteReg(r.reg, r.value);
  }

  // A value's low and high byte in two sensor registers, the high byte
  // masked to the field's bits (`highMask`).
  static void AddPair(RowList<17>& rows, uint16_t reg, int32_t v, uint16_t highMask) {
    rows.Add(RegRow{reg, static_cast<uint16_t>(v & 0xFF)});
    rows.Add(RegRow{static_cast<uint16_t>(reg + 1), static_cast<uint16_t>((v >> 8) & highMask)});
  }

  const Sensor492aDesc& d_;
  const Sensor492aBoard& b_;
  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_ = 8176, winH_ = kSensor.initialHeight;
  // What a still switch begins with: the way in, the preview's resolution
  // and the exposure the pipeline holds.
  bool entering_ = false;
  uint32_t from_ = 0;
  uint32_t stillExposure_ = 0;
};

}  // namespace

ICam* NewSensor492aCamera(const Sensor492aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const Sensor492aBoard& board = desc.board ? *desc.board : kMasterBoard;
  UsbCameraParts parts;
  parts.board = [&desc, &board](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Sensor492aCameraBoard>(static_cast<CSonyCmos&>(usb), kSensor, board, desc.pausesStream,
                                                   desc.cooled);
  };
  parts.sensor = [&desc, &board]() -> std::unique_ptr<Sensor> {
    return std::make_unique<Sensor492aSensor>(desc, board);
  };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
