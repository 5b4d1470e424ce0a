// The 1920 x 1080 sensor behind the board's I2C master: a sensor of its own
// because no named rule has its formulas. Its board times the whole frame in
// 27 MHz ticks where the other boards keep a line and a frame length, the
// line stretches with a long exposure, its gain is a coarse stage and a fine
// step, and a trigger-mode or depth switch runs the whole start-up again.
// The sensor keeps its window, line and exposure, which each other follows,
// and writes its lists on the board itself: they mix board and sensor
// records.
#include "models/sensor/sensor_2210.h"

#include <algorithm>
#include <iterator>

#include "host/clock.h"
#include "models/board/stepped_bulk_list_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

using sensor2210::kFrameTicksHigh;
using sensor2210::kFrameTicksLow;
using sensor2210::kFrameTicksMiddle;

// The line of speed 2 before any speed, and how much longer a line is on a
// USB 2.0 registration.
constexpr uint32_t kInitialLine = 500;
constexpr uint32_t kSlowLinkLineFactor = 10;

SteppedBulkListBoard& Of(AnyBoard& board) { return static_cast<SteppedBulkListBoard&>(board); }

uint32_t RoundHalfUp(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }

// What a readout form follows: the resolution, the sample width and the
// trigger mode.
struct Mode {
  uint32_t resolution;
  bool highBitDepth;
  uint8_t triggerMode;
};
Mode ModeOf(const SensorState& s) { return {s.resolution, s.highBitDepth, s.triggerMode}; }

// The whole frame timed in 27 MHz ticks, a line stretched by long exposures
// and a start-up again on a trigger-mode or depth switch: no named rule.
class Sensor2210 final : public Sensor {
 public:
  explicit Sensor2210(const Sensor2210Desc& d) : d_(d) {}

  // Every operation writes its own lists on the board (below).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(Of(board), micros, s);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    CSonyCmos& usb = Of(board).Usb();
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    usb.bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    *hr = usb.bWriteSonyI2C(sensor2210::kFineGain, g.fine);
    return true;
  }

  // The line of the speed from the stored, unstretched length: setting a
  // speed again never multiplies what an earlier call stretched.
  bool WriteSpeed(AnyBoard& board, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    SteppedBulkListBoard& b = Of(board);
    const uint32_t last = b.Camera().LastExposureTime();
    const uint32_t exposure = last ? last : expo_;
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
    const uint32_t base = Form(ModeOf(s)).lineBase;
    if (speed <= 2) lineBase_ = base << (2 - speed);
    line_ = s.usb3 ? lineBase_ : lineBase_ * kSlowLinkLineFactor;
    *hr = Expose(b, exposure, s);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Of(board).Usb();
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 4);
    usb.bWriteSonyI2C(sensor2210::kBlackLow, v & 0xFF);
    *hr = usb.bWriteSonyI2C(sensor2210::kBlackHigh, (v >> 8) & d_.blackHighMask);
    return true;
  }

  // A depth switch is the whole start-up again.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    StartUp(Of(board), ModeOf(s));
    return true;
  }

  // So is a trigger-mode switch; its result is not kept.
  HRESULT SetTrigger(AnyBoard& board, uint8_t mode) override {
    SteppedBulkListBoard& b = Of(board);
    uint32_t width = 0, height = 0;
    const uint32_t res = b.Camera().CurrentResolution(&width, &height);
    StartUp(b, {res, b.Camera().HighBitDepth(), mode});
    return S_OK;
  }

  // The window, then the speed again for its line, whose result is the
  // window's.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    Window(Of(board), box.w, box.h, box.x, box.y, s.resolution);
    *hr = speed();
    return true;
  }

  // The full window with its speed, the start-up, then the stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    SteppedBulkListBoard& b = Of(board);
    Window(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s.resolution);
    b.Camera().ReapplySpeed();
    StartUp(b, ModeOf(s));
    *hr = b.Usb().bWriteReg(bulkreg::kStream, 1);
    return true;
  }
  // The start is one sequence (Start above).
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(AnyBoard& board) override { return Of(board).Stop(); }

 private:
  // The readout form of a resolution, depth and trigger mode.
  const Readout2210& Form(const Mode& m) const {
    if (m.resolution != 0) return d_.binned;
    return d_.hasFast && !m.highBitDepth && !m.triggerMode ? d_.fast : d_.full;
  }

  // The line stretched to an exposure longer than a frame of the window can
  // hold, the frame length and the exposure lines, the board's frame ticks.
  HRESULT Expose(SteppedBulkListBoard& b, uint32_t micros, const SensorState& s) {
    expo_ = micros;
    const Readout2210& form = Form(ModeOf(s));
    const double k = form.clockHz;
    const uint32_t vmin = winH_ + form.margin;
    const uint16_t d = static_cast<uint16_t>(0xFFFB - vmin);
    const uint32_t e = RoundHalfUp(d * 1e6 / k), l = RoundHalfUp(double(line_) * d * 1e6 / k);
    uint32_t line = line_;
    if (micros > l && e) line = line_ + (micros - l) / e + 1;
    line += line & 1;
    const uint32_t tl = LineMicros(d_.lineTime, line, k);
    const uint32_t n = micros / tl;
    const uint32_t v = std::min<uint32_t>(std::max(vmin, n), 0xFFFB), h = std::min<uint32_t>(line, 0x1FFFF);
    const uint64_t t = uint64_t{line} * (v + 4) * sensor2210::kFrameTickHz / static_cast<uint64_t>(k);
    CSonyCmos& usb = b.Usb();
    if (s.triggerMode) usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (h >> 9) & 0xFF).S(kHalfLine + 1, (h >> 1) & 0xFF);
    list.S(kFrameLength, (v >> 8) & 0xFF).S(kFrameLength + 1, v & 0xFF).S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, ((v + 4) >> 8) & 0xFF).S(kFramePlus4 + 1, (v + 4) & 0xFF);
    list.S(kExposure, (n >> 12) & 0x0F).S(kExposure + 1, (n >> 4) & 0xFF).S(kExposure + 2, (n & 0x0F) << 4);
    list.B(kFrameTicksHigh, (t >> 32) & 0xFFFF).B(kFrameTicksMiddle, (t >> 16) & 0xFFFF).B(kFrameTicksLow, t & 0xFFFF);
    list.S(sonyreg::kOperate, 1);
    return SendBulk(usb, list);
  }

  // The sensor's window and the board's crop (the window kept); the speed
  // follows where the caller's sequence has it.
  void Window(SteppedBulkListBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t resolution) {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
    CSonyCmos& usb = b.Usb();
    usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    const bool binned = resolution != 0;
    const uint32_t y0 = binned ? 2u * y : y, y1 = binned ? 2u * (y + h) + 7 : y + h + 7u;
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the window's registers
    list.S(kFirstRow, (y0 >> 8) & 0xFF).S(kFirstRow + 1, y0 & 0xFF).S(kLastRow, (y1 >> 8) & 0xFF);
    list.S(kLastRow + 1, y1 & 0xFF).S(kColumns, binned ? 0x03 : 0x07).S(kColumns + 1, binned ? 0xC0 : 0x80);
    list.S(kRows, h >> 8).S(kRows + 1, h & 0xFF);
    list.S(kWindowEndA, 0).S(kWindowEndA + 1, 1).S(kWindowEndB, 0).S(kWindowEndB + 1, 3);
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4).B(bulkreg::kCropTop, 0);
    SendBulk(usb, list);
  }

  // The mode program of the form, the sensor's trigger mode, then operation.
  HRESULT WriteModeTable(CSonyCmos& usb, const Mode& m) {
    usb.bWriteReg(bulkreg::kReadout, static_cast<uint8_t>(m.resolution));
    const sensor2210::ModeProgram& p = *Form(m).program;
    const HRESULT hr = SendBulk(usb, p.rows, std::size(p.rows));
    if (hr < 0) return hr;
    usb.bWriteSonyI2C(sensor2210::kTriggerMode, m.triggerMode ? 2 : 0);
    return usb.bWriteSonyI2C(sonyreg::kOperate, 1);
  }

  // The whole sensor start-up: the board's start, the depth, the mode
  // program, the stored window with its speed, the gate as the trigger mode
  // has it and the frame memory flushed.
  void StartUp(SteppedBulkListBoard& b, const Mode& m) {
    CSonyCmos& usb = b.Usb();
    usb.bLegacyInit(0);
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    usb.bWriteReg(bulkreg::kHighBitDepth, m.highBitDepth ? 1 : 0);
    if (usb.bWriteReg(bulkreg::kFrameCounter, 0) >= 0 && WriteModeTable(usb, m) >= 0) {
      Window(b, static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), static_cast<uint16_t>(winX_),
             static_cast<uint16_t>(winY_), m.resolution);
      b.Camera().ReapplySpeed();
      if (m.triggerMode) {
        usb.bWriteReg(bulkreg::kStream, 1);
        b.Flush();
        usb.bWriteReg(ioboard::kSensorTrigger, 1);
      } else {
        usb.bWriteReg(ioboard::kSensorTrigger, 0);
        usb.bWriteReg(bulkreg::kStream, 1);
        b.Flush();
        usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
      }
    }
    b.Flush();
    host::SleepMs(50);
    usb.bLegacyInit(3);
    host::SleepMs(10);
  }

  BulkList List() const { return BulkList(sensor2210::kTarget); }

  const Sensor2210Desc& d_;
  uint32_t line_ = kInitialLine;
  uint32_t lineBase_ = kInitialLine;
  uint32_t expo_ = 0;
  uint32_t winW_ = 0, winH_ = 0, winX_ = 0, winY_ = 0;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor2210(const Sensor2210Desc& desc) { return std::make_unique<Sensor2210>(desc); }

}  // namespace vantrel
