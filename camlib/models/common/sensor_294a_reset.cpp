// The camera of the 4128 x 2808 Sony sensor of chip 0x294A that writes
// its sensor over the board's I2C master (device 0x0120) and has a
// global-reset shutter (sensor_294a_desc.h): four resolutions that are four
// readout modes, each with its own program, frame length and window; the
// exposure counted in 48 MHz clocks over the speed's line length, the
// board keeping its own copy of the timing; the frames in the board's
// memory, held back for triggers and bursts (twice the count less one
// under global reset); an exposure sequencer; on the cooled boards the TEC,
// fan and heater. Its fixed sensor set-up is known only by its ends and
// telling rows: the cameras run against the simulator only. Compiled once;
// a model is its description. The camera is the generic USB camera on the
// line's global-reset board (board/sensor_294a_reset_board.h) and a sensor
// of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include "models/board/sensor_294a_reset_board.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_reset_desc.h"
#include "models/common/sensor_294a_reset_rules.h"
#include "models/common/sensor_492a_lists.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

using reset294a::kClocksPaused, reset294a::kProgram4;
using reset294a::kProgram6, reset294a::kSensorTarget;
using reset294aboard::kGate, reset294aboard::kSensor, reset294aboard::kWideSensor;
constexpr uint16_t kBoardGlobalReset = reset294aboard::kGlobalReset;
constexpr uint16_t kSequencerGainCode = wideio::kEntryGainLow;  // the sequencer entry's gain code
constexpr uint16_t kTriggerReset = 0xB400;                      // 0 clears the trigger state, 1 arms it

// The records' Board() hides the class's name here.
using AnyBoard = class Board;
// The 4128-wide sensor's readout modes, and the 8256 x 5616 sensor of chip
// 0x492A on the same board.
constexpr uint8_t kModes = 4, kWideModes = 8;
constexpr uint32_t kWideOtherLine = 1030;  // the line of any speed beyond the table

bool FullReadout(uint8_t res) { return res == 0 || res == 2 || res == 4; }

// The sensor window of the 8256 x 5616 sensor's full and half readouts:
// column start past x, column end past x + w, row divisor and offset, the
// mode's rows, the sensor's 0x312F, the row ends past the height, the
// board's crop origin.
struct WideWindow {
  uint16_t xs, xe;
  int32_t yDiv, yAdd, rows;
  uint16_t p, a, b, c, d;
};
constexpr WideWindow kWideWindows[6] = {
    {96, 184, 8, 0, 5616, 0x10, 62, 46, 14, 31}, {48, 136, 4, 1, 2808, 0x08, 24, 16, 7, 16},
    {96, 184, 8, 0, 5556, 0x20, 48, 16, 13, 31}, {48, 136, 4, 0, 2778, 0x10, 32, 16, 7, 17},
    {96, 176, 8, 0, 4320, 0x20, 48, 16, 17, 31}, {48, 128, 4, 0, 2160, 0x08, 24, 16, 7, 9}};

// The gain's code: (1 - 100 / g) x 2048, toward zero (negative below unity).
int32_t GainCode(uint16_t gain) { return static_cast<int32_t>(std::trunc((1.0 - 100.0 / (gain ? gain : 1)) * 2048.0)); }

Sensor294aResetBoard& Own(AnyBoard& board) { return static_cast<Sensor294aResetBoard&>(board); }

// The sensor: its shutter beside the board's exposure timing under the
// global-reset shutter or not, its gain, the speed's line on the board and
// the sensor, the readout modes' programs and windows of both sensors, the
// conversion gain, the black level, the trigger reset, the global-reset
// switch, the sequencer's entries, the start-ups, the stop and the still
// switch. It keeps the window and the line. A sensor of its own: four (or
// eight) readout modes with their own programs, windows and frame rules
// under a global-reset shutter are no named rule.
class Sensor294aResetSensor final : public OwnListSensor {
 public:
  explicit Sensor294aResetSensor(const Sensor294aResetDesc& desc)
      : d_(desc),
        winW_(desc.eightModes ? 8256 : 4128),
        winH_(desc.eightModes ? kWideSensor.initialHeight : kSensor.initialHeight) {}

  uint32_t Modes() const override { return d_.eightModes ? kWideModes : kModes; }

  bool WriteExposure(AnyBoard& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    Sensor294aResetBoard& b = Own(board);
    const s294::ResetExposure e = ExposureOf(b, time, s);
    BulkList list = List();
    for (const RegRow& r : s294::ResetShutterRows(e.shutter)) list.S(r.reg, r.value);
    for (const RegRow& r : s294::ResetExposureBoardRows(e, line_)) list.B(r.reg, r.value);
    *hr = SendBulk(b.Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const int32_t code = GainCode(gain);
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held gain
    list.S(kHold, 1).S(kGain, code & 0xFF).S(kGain + 1, (code >> 8) & 0x07).S(kHold, 0);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  // The frame memory for the window, then the line length of the speed
  // on the board and the sensor's own line value under its hold.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Speed(Own(board), level, s);
    return true;
  }

  // The readout mode is written again for the new sample width with the
  // stream paused and the sensor in standby; the board's flag is the width
  // asked, the frame memory and the programs the pipeline's. The 8256 x
  // 5616 sensor takes the new width with the speed alone.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor294aResetBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    usb.Pause(true);
    host::SleepMs(1);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    if (d_.eightModes) {
      b.Camera().ReapplySpeed();
    } else {
      usb.bWriteSonyI2C(reg294a::kStandby, 0x13);
      WriteModeTable(b, s);
      usb.bWriteSonyI2C(reg294a::kStandby, 0x00);
    }
    b.Flush();
    host::SleepMs(10);
    usb.Pause(false);
    return true;
  }

  // Conversion gain above the low one is the sensor's high gain; the
  // 8256 x 5616 sensor's full readouts keep it high and refuse the switch.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    Sensor294aResetBoard& b = Own(board);
    if (d_.eightModes) {
      *hr = FullReadout(Res(s)) ? S_FALSE : b.Usb().bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
      return true;
    }
    b.Usb().bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
    *hr = b.Camera().GainAgain();
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    // The 8256 x 5616 sensor takes a quarter of the 12-bit level.
    const uint32_t high = d_.eightModes ? level >> 2 : level >> 4;
    const uint32_t r = s.highBitDepth ? high : ((uint32_t{level} << 4) & 0xFFFF) >> 2;
    *hr = Own(board).Usb().bWriteSonyI2C(reg294a::kBlack, r & 0xFF);
    return true;
  }

  bool WriteTriggerReset(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    CSonyCmos& usb = Own(board).Usb();
    const HRESULT hr = usb.bWriteReg(kTriggerReset, 0);
    *out = s.triggerMode ? usb.bWriteReg(kTriggerReset, 1) : hr;
    return true;
  }

  bool GlobalReset(AnyBoard& board, int32_t on, HRESULT* hr) override {
    if (d_.rollingOnly) return false;
    Sensor294aResetBoard& b = Own(board);
    b.Usb().bWriteSonyI2C(reg294a::kGlobalReset, on ? 1 : 0);
    b.Usb().bWriteReg(kBoardGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    b.Camera().ExposureAgain();
    *hr = b.SetBurstCounter(b.Io().reg03);
    return true;
  }

  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = Own(board).SetBurstCounter(frames);
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    if (d_.rollingOnly) return false;
    Sensor294aResetBoard& b = Own(board);
    const s294::ResetExposure t = ExposureOf(b, time, s);
    const uint32_t shutterClocks = line_ * t.shutter;
    using namespace reset294a;  // NOLINT: the sequencer entry's words
    const uint16_t table[] = {ioboard::kSequencerIndex,
                              static_cast<uint16_t>(index),
                              kEntryClocksTop,
                              static_cast<uint16_t>((t.clocks >> 32) & 0xFFFF),
                              kEntryClocksHigh,
                              static_cast<uint16_t>((t.clocks >> 16) & 0xFFFF),
                              kEntryClocksLow,
                              static_cast<uint16_t>(t.clocks & 0xFFFF),
                              kEntryShutter,
                              static_cast<uint16_t>(t.shutter),
                              kEntryFrameHigh,
                              static_cast<uint16_t>(t.frame >> 16),
                              kEntryFrameLow,
                              static_cast<uint16_t>(t.frame & 0xFFFF),
                              kEntryShutterClocksHigh,
                              static_cast<uint16_t>(shutterClocks >> 16),
                              kEntryShutterClocksLow,
                              static_cast<uint16_t>(shutterClocks & 0xFFFF)};
    *hr = b.Usb().bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    if (d_.rollingOnly) return false;
    CSonyCmos& usb = Own(board).Usb();
    const HRESULT hr = usb.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    *out = hr < 0 ? hr : usb.bWriteReg(kSequencerGainCode, static_cast<uint16_t>(GainCode(gain)));
    return true;
  }

  // The rectangle (all zero: the whole frame); the sensor's columns count
  // from its right edge, its rows from the top. The 8256 x 5616 sensor
  // counts its columns from the left.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Sensor294aResetBoard& b = Own(board);
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (d_.eightModes) {
      *hr = SetWideWindow(b, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                          static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
      return true;
    }
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    const int32_t x = std::max<int32_t>(static_cast<int32_t>(s.rowWidth) - r.right, 0);
    *hr = SetWindow(b, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(Own(board), s);
    return true;
  }

  // Standby, then the board re-armed (its stream held).
  HRESULT Stop(AnyBoard& board) override {
    Sensor294aResetBoard& b = Own(board);
    b.Usb().bWriteSonyI2C(reg294a::kStandby, 0x13);
    const HRESULT hr = b.Trigger(0);
    return d_.eightModes ? hr : S_OK;
  }

  // The whole start-up again at the still's (or the preview's) resolution.
  // The 8256 x 5616 sensor's exposure is scaled by the two modes'
  // sensitivities so the image keeps its level; the pipeline keeps its own.
  bool StillBegins(AnyBoard& board, bool entering, const SensorState& s) override {
    entering_ = entering;
    from_ = Res(s);
    stillExposure_ = Own(board).Camera().ExposureTime();
    return true;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Sensor294aResetBoard& b = Own(board);
    const double ratio = d_.eightModes && entering_ ? Sensitivity(from_, s) / Sensitivity(Res(s), s) : 1.0;
    b.Usb().bWriteReg(kGate, 0);
    b.Flush();
    const HRESULT hr = StartUp(b, s);
    if (!d_.eightModes) return hr;
    return b.Camera().Expose(static_cast<uint32_t>(std::trunc(stillExposure_ * ratio)));
  }

 private:
  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }
  static BulkList List() { return BulkList(kSensorTarget, false); }

  HRESULT Speed(Sensor294aResetBoard& b, uint16_t level, const SensorState& s) {
    if (d_.eightModes) return SetWideSpeed(b, level, s);
    if (d_.rollingOnly && level > 2) return E_INVALIDARG;
    CSonyCmos& usb = b.Usb();
    b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    const bool high = s.highBitDepth;
    line_ = s294::ResetLineOf(level, res, s.usb3, high);
    // The board without global reset takes the line at once too; the list
    // repeats it with the sensor's.
    if (d_.rollingOnly) usb.bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    const uint32_t v = s294::ResetSensorLineOf(res, high, line_);
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held line timing
    list.B(bulkreg::kLineLength, line_)
        .S(kHold, 1)
        .S(kLineTimingA, v & 0xFF)
        .S(kLineTimingA + 1, v >> 8)
        .S(kLineTimingB, v & 0xFF)
        .S(kLineTimingB + 1, v >> 8);
    list.S(kLineTimingC, v & 0xFF).S(kLineTimingC + 1, v >> 8).S(kHold, 0);
    return SendBulk(usb, list);
  }

  // The readout mode's window on the sensor and the board's crop, then the
  // speed again, which lays out the frame memory and re-applies the exposure.
  HRESULT SetWindow(Sensor294aResetBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    if (d_.eightModes) return SetWideWindow(b, w, h, x, y, s);
    winW_ = w;
    winH_ = h;
    const uint8_t res = Res(s);
    const uint32_t full = res == 0 ? 2808 : res == 1 ? 2160 : 1080;
    const uint32_t fill = h <= full ? full - h : 0;  // rows left out of the window
    BulkList list = List();
    if (res <= 2) {
      using namespace reg294a;  // NOLINT: the readout mode's window
      const uint32_t column = res == 2 ? x : x + 48u;
      const uint32_t end = x + w + (res == 0 ? 136u : res == 1 ? 128u : 80u);
      const uint32_t row = res == 0 ? y / 4u + 1 : res == 1 ? y / 4u : y / 2u;
      const uint32_t skip = res == 2 ? fill / 2 : fill / 4;
      const uint32_t last = h + (res == 0 ? 54u : res == 1 ? 24u : 20u);
      const uint32_t count = h + (res == 0 ? 46u : 16u);
      list.S(kWindowSwitchA, 0).S(kWindowSwitchB, res == 2 ? 0 : 1);
      list.S(kColumnStart, column & 0xFF).S(kColumnStart + 1, (column >> 8) & 0x3F);
      list.S(kColumnEnd, end & 0xFF).S(kColumnEnd + 1, (end >> 8) & 0x3F).S(kRowSwitch, 1);
      list.S(kRowStart, row & 0xFF).S(kRowStart + 1, (row >> 8) & 0x3F);
      list.S(kRowsCut, skip & 0xFF).S(kRowsCut + 1, (skip >> 8) & 0x3F);
      list.S(kRowMode, res == 2 ? 3 : 0).S(kRowConstant, res == 2 ? 4 : 8);
      list.S(kRowEndA, last & 0xFF).S(kRowEndA + 1, (last >> 8) & 0x1F).S(kRowEndB, count & 0xFF);
      if (res != 2) list.S(kRowEndB + 1, (count >> 8) & 0x1F);
    }
    list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h);
    // The colour sensor's rows start one later.
    const uint32_t top = d_.colour ? 1 : 0;
    if (res == 0) list.B(bulkreg::kCropLeft, 2).B(bulkreg::kCropTop, 14 + top);
    if (res == 1) list.B(bulkreg::kCropLeft, 7).B(bulkreg::kCropTop, 10 + top);
    if (res == 2) list.B(bulkreg::kCropLeft, x / 4u + 8).B(bulkreg::kCropTop, 10 + top);
    if (res == 3) list.B(bulkreg::kCropLeft, x / 4u + 4).B(bulkreg::kCropTop, y + 10 + top);
    SendBulk(b.Usb(), list);
    return b.Camera().ReapplySpeed();
  }

  // The readout mode's programs, the sensor out of standby, the board's
  // processor, the stream held for triggers or let go, then the stream on.
  HRESULT StartUp(Sensor294aResetBoard& b, const SensorState& s) {
    if (d_.eightModes) return WideInit(b, s);
    CSonyCmos& usb = b.Usb();
    BulkList first = List();
    first.Pause(50).B(bulkreg::kReadout, Res(s)).Pause(10).B(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    first.S(reg294a::kStandby, 0x13).S(reg294a::kMaster, 0x10).S(reg294a::kClockSelect, 0x01);
    first.S(reg294a::kHighGain, s.conversionGain == 0 ? 0 : 1);
    HRESULT hr;
    if ((hr = SendBulk(usb, first)) < 0 || (hr = SendClocks(usb)) < 0 ||
        (hr = SendBulkRows(usb, s294::kStandbyLater, std::size(s294::kStandbyLater), kSensorTarget)) < 0 ||
        (hr = SendBulk(usb, kProgram4, std::size(kProgram4))) < 0)
      return hr;
    WriteModeTable(b, s);
    if ((hr = SendBulk(usb, kProgram6, std::size(kProgram6))) < 0 || (d_.colour && (hr = usb.IspSetup(4, 1)) < 0))
      return hr;
    StreamGate(b, s, 50);
    return usb.bWriteReg(bulkreg::kStream, 1);
  }

  // The stream held for triggers, `settleMs` to settle and the trigger
  // mode's switch, or let go.
  static void StreamGate(Sensor294aResetBoard& b, const SensorState& s, uint32_t settleMs) {
    if (s.triggerMode) {
      b.Usb().Pause(true);
      b.Gate(false);
      host::SleepMs(settleMs);
      b.SwitchTrigger(s.triggerMode);
      b.Usb().Pause(false);
    } else {
      b.Gate(false);
    }
  }

  // The clock list; the 4128 x 2808 boards with global reset take the
  // 10 ms in the list, the others on the host after it.
  HRESULT SendClocks(CSonyCmos& usb) const {
    if (!d_.rollingOnly && !d_.eightModes)
      return SendBulkRows(usb, kClocksPaused.data(), kClocksPaused.size(), kSensorTarget);
    const HRESULT hr = SendBulkRows(usb, s294::kClocks, std::size(s294::kClocks), kSensorTarget);
    if (hr >= 0) host::SleepMs(10);
    return hr;
  }

  s294::ResetExposure ExposureOf(Sensor294aResetBoard& b, uint32_t time, const SensorState& s) const {
    const bool globalReset = b.Camera().GlobalResetOn();
    if (d_.eightModes) return s294::EightModeExposureOf(time, line_, Res(s), winH_, !d_.rollingOnly && globalReset);
    return s294::ResetExposureOf(time, line_, Res(s), winH_, globalReset);
  }

  // The readout mode's program (index 0 by its sample width), then its
  // whole window.
  void WriteModeTable(Sensor294aResetBoard& b, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res > 3) return;
    // The line's later-board readouts: pairs of rows by sample width, the
    // 4096 x 2160 crop, binned by 2 and by 3.
    const RowTable lists[4] = {s.highBitDepth ? Rows(s294::kN16) : Rows(s294::kN8), Rows(s294::kL1),
                               Rows(s294::kR2Later), Rows(s294::kR3Later)};
    BulkList list = List();
    list.B(bulkreg::kReadout, res);
    for (uint16_t i = 0; i < lists[res].count; ++i) list.S(lists[res].rows[i].reg, lists[res].rows[i].value);
    SendBulk(b.Usb(), list);
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The 8256 x 5616 sensor's pieces.
  // A mode's pixel against the half readout's at low conversion gain.
  static double Sensitivity(uint8_t m, const SensorState& s) {
    return FullReadout(m) ? 1.125 : s.conversionGain != 0 ? 4.56 : 1.0;
  }

  // The frame memory, then the speed's line on the board and the sensor's
  // three line registers in one list.
  HRESULT SetWideSpeed(Sensor294aResetBoard& b, uint16_t level, const SensorState& s) {
    b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    const auto m = static_cast<uint8_t>(ModeIndex(s));
    const bool high = s.highBitDepth;
    if (level > 2) {
      line_ = kWideOtherLine;
    } else {
      const sensor492a::LineLengths& l = sensor492a::kLines[level][m];
      line_ = s.usb3 ? (high ? l.fastHigh : l.fast8) : (high ? l.slowHigh : l.slow8);
    }
    const uint32_t v = line_;
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held line timing
    list.B(bulkreg::kLineLength, v).S(kHold, 1).S(kLineTimingA, v & 0xFF).S(kLineTimingA + 1, v >> 8);
    list.S(kLineTimingB, v & 0xFF).S(kLineTimingB + 1, v >> 8).S(kLineTimingC, v & 0xFF);
    list.S(kLineTimingC + 1, v >> 8).S(kHold, 0);
    return SendBulk(b.Usb(), list);
  }

  // The sensor's window and the board's crop in the full and half
  // readouts, the board's crop alone in the binned ones; then the speed.
  HRESULT SetWideWindow(Sensor294aResetBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint8_t m = Res(s);
    BulkList list = List();
    if (m < 6) {
      const WideWindow& f = kWideWindows[m];
      const int32_t xs = x + f.xs, xe = x + w + f.xe, ys = y / f.yDiv + f.yAdd, v = (f.rows - h) / f.yDiv;
      const int32_t ha = h + f.a, hb = h + f.b;
      using namespace reg294a;  // NOLINT: the readout mode's window
      list.S(kWindowSwitchA, 0).S(kWindowSwitchB, 1).S(kColumnStart, xs & 0xFF).S(kColumnStart + 1, (xs >> 8) & 0x3F);
      list.S(kColumnEnd, xe & 0xFF).S(kColumnEnd + 1, (xe >> 8) & 0x3F).S(kRowSwitch, 1);
      list.S(kRowStart, ys & 0xFF).S(kRowStart + 1, (ys >> 8) & 0x3F);
      list.S(kRowsCut, v & 0xFF).S(kRowsCut + 1, (v >> 8) & 0x3F).S(kRowMode, 0).S(kRowConstant, f.p);
      list.S(kRowEndA, ha & 0xFF).S(kRowEndA + 1, (ha >> 8) & 0x1F);
      list.S(kRowEndB, hb & 0xFF).S(kRowEndB + 1, (hb >> 8) & 0x1F);
      list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, f.c);
      list.B(bulkreg::kCropTop, f.d);
      SendBulk(b.Usb(), list);
    } else if (m < kWideModes) {
      list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h);
      list.B(bulkreg::kCropLeft, x / 4u + (m == 6 ? 2 : 1)).B(bulkreg::kCropTop, y + 8u);
      SendBulk(b.Usb(), list);
    }
    return b.Camera().ReapplySpeed();
  }

  // A list of sensor rows (unknown rows left out) as one bulk list.
  template <typename Rows>
  static HRESULT SendSensorRows(CSonyCmos& usb, const Rows& rows) {
    BulkList list = List();
    for (const RegRow& r : rows)
      if (r.reg != kUnknownRegister) list.S(r.reg, r.value);
    return SendBulk(usb, list);
  }

  // The mode's list, then its whole window.
  void WriteWideModeTable(Sensor294aResetBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    switch (s.resolution) {
      case 0:
        SendSensorRows(usb, sensor492a::kMode0);
        break;
      case 1:
        SendSensorRows(usb, sensor492a::kMode1);
        break;
      case 2:
        SendSensorRows(usb, sensor492a::kMode2.row);
        break;
      case 3:
        SendSensorRows(usb, sensor492a::kMode3);
        break;
      case 4:
        SendSensorRows(usb, sensor492a::kDirectMode4);
        break;
      case 5:
        SendSensorRows(usb, sensor492a::kMode5.row);
        break;
      case 6:
        SendSensorRows(usb, sensor492a::kMode6);
        break;
      case 7:
        SendSensorRows(usb, sensor492a::kMode7);
        break;
      default:
        break;  // no list beyond the eight modes
    }
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The whole start-up: board and sensor out of reset, the clocks, the
  // standby list, the fixed set-up, the mode and its window, the
  // conversion gain, the sensor's start, the stream held for triggers or
  // let go, the stream on.
  HRESULT WideInit(Sensor294aResetBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    using namespace reg294a;  // NOLINT: the start-up's sensor registers
    BulkList wake = List();
    wake.Pause(50).B(bulkreg::kReadout, Res(s)).Pause(10).B(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    wake.S(kStandby, 0x13).S(kGlobalReset, 0x00).S(0x3019, 0x00).S(kClockSelect, 0x01);
    if ((hr = SendBulk(usb, wake)) < 0 || (hr = SendClocks(usb)) < 0) return hr;
    BulkList standby = List();
    standby.S(kStandby, 0x12).S(kStandbyA, 0x00).S(kStandbyB, 0x00);
    if ((hr = SendBulk(usb, standby)) < 0 || (hr = SendSensorRows(usb, sensor492a::kAnalogueRows)) < 0) return hr;
    WriteWideModeTable(b, s);
    const uint8_t m = Res(s);
    usb.bWriteSonyI2C(kHighGain, m >= kWideModes || FullReadout(m) || s.conversionGain != 0 ? 1 : 0);
    BulkList start = List();
    start.Pause(20).S(kStandby, 0x02).S(0x35E5, 0x92).S(0x35E5, 0x9A).S(kStandby, 0x00).Pause(10);
    start.S(kMaster, 0x10).S(0x3017, 0xAB);
    if ((hr = SendBulk(usb, start)) < 0) return hr;
    StreamGate(b, s, 200);
    return usb.bWriteReg(bulkreg::kStream, 1);
  }

  const Sensor294aResetDesc& d_;
  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_, winH_;
  // What a still switch begins with: the way in, the preview's resolution
  // and the exposure the pipeline holds.
  bool entering_ = false;
  uint8_t from_ = 0;
  uint32_t stillExposure_ = 0;
};

}  // namespace

ICam* NewSensor294aResetCamera(const Sensor294aResetDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    const Reset294aBoardDesc board = {desc.eightModes, desc.rollingOnly, desc.cooled, desc.colour};
    return std::make_unique<Sensor294aResetBoard>(static_cast<CSonyCmos&>(usb), board);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Sensor294aResetSensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
