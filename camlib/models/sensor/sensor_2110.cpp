// The cooled 1920 x 1200 sensor of chip 0x2110: a sensor of its own because
// no named rule has its formulas. It is programmed over the board's I2C
// master with a program for each conversion gain and resolution, its board
// times the frame in 27 MHz ticks, its gain is a coarse stage and a fine
// step, and a gain program or a trigger switch leaves it at its full window
// with the speed applied again. The sensor keeps the window the frame
// memory is laid out from and the line of the speed, and writes its lists
// on the board itself: they mix board and sensor records.
#include "models/sensor/sensor_2110.h"

#include "host/clock.h"
#include "models/board/sensor_2110_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The line of the speed before any, in sensor clocks.
constexpr int32_t kInitialLine = 1054;
// The sensor waits in standby before an exposure this long.
constexpr uint32_t kLongExposure = 10000000;

Sensor2110Board& Of(AnyBoard& board) { return static_cast<Sensor2110Board&>(board); }

uint8_t Res(const SensorState& s) { return s.resolution ? 1 : 0; }

// A program per conversion gain and resolution, frames in 27 MHz ticks and
// a gain of coarse stage and fine step: no named rule has these formulas.
class Sensor2110 final : public Sensor {
 public:
  explicit Sensor2110(const Sensor2110Parts& p) : p_(p), winW_(p.width), winH_(p.height) {}

  // Every operation writes its own lists on the board (below), and the
  // start is one sequence (Start).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(AnyBoard& board) override { return Of(board).Stop(); }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(Of(board), micros, s);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    CSonyCmos& usb = Of(board).Usb();
    const sensor2210::GainCodes g = p_.gain(gain);
    usb.bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    *hr = usb.bWriteSonyI2C(sensor2210::kFineGain, g.fine);
    return true;
  }

  // The frame memory of the window, the line of the speed, then the
  // exposure the host set again at that line.
  bool WriteSpeed(AnyBoard& board, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    Sensor2110Board& b = Of(board);
    const uint32_t exposure = b.Camera().ExposureTime();
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
    line_ = p_.line(speed, static_cast<uint8_t>(s.resolution), s.conversionGain, s.highBitDepth, s.usb3, line_);
    *hr = Expose(b, exposure, s);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Of(board).Usb();
    const uint16_t code = p_.blackLevel(level, s.highBitDepth);
    usb.bWriteSonyI2C(sensor2210::kBlackLow, code & 0xFF);
    *hr = usb.bWriteSonyI2C(sensor2210::kBlackHigh, (code >> 8) & 0x03);
    return true;
  }

  // The sample width with the readout stopped: the mode's program again,
  // the speed, the frame memory flushed, the readout as the trigger mode
  // has it.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor2110Board& b = Of(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteProgramOfMode(b, s);
    b.Camera().ReapplySpeed();
    b.Flush();
    usb.bWriteReg(bulkreg::kFrameCounter, s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
    return true;
  }

  // The trigger-mode switch, with the camera's settings as they stand; its
  // result is not kept.
  HRESULT SetTrigger(AnyBoard& board, uint8_t mode) override {
    Sensor2110Board& b = Of(board);
    CameraSide& camera = b.Camera();
    SensorState s;
    s.resolution = camera.CurrentResolution(&s.rowWidth, &s.rowHeight);
    s.highBitDepth = camera.HighBitDepth();
    s.triggerMode = mode;
    s.conversionGain = camera.ConversionGain();
    SwitchTrigger(b, s);
    return S_OK;
  }

  // The board's flush around the switch of the conversion gain's program,
  // the exposure applied again after the low-gain program and before the
  // high-gain one.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    Sensor2110Board& b = Of(board);
    b.Flush();
    if (mode == 0) {
      WriteGainProgram(b, p_.low[Res(s)], s);
      b.Camera().ExposeAgain();
    } else {
      b.Camera().ExposeAgain();
      WriteGainProgram(b, p_.high[Res(s)], s);
    }
    *hr = b.Usb().bWriteReg(p_.cgModeRegister, static_cast<uint16_t>(mode));
    return true;
  }

  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    *hr = Window(Of(board), box.w, box.h, box.x, box.y);
    return true;
  }

  // The linear program, the full window with its speed, the trigger-mode
  // set-up, the board's HDR constants, then the stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    Sensor2110Board& b = Of(board);
    host::SleepMs(50);
    WriteLinear(b, s);
    FullWindow(b, s);
    host::SleepMs(30);
    SwitchTrigger(b, s);
    BulkList list(sensor2210::kTarget);
    for (size_t i = 0; i < p_.hdrCount; ++i) list.B(p_.hdrRegisters[i], p_.hdrValues[i]);
    *hr = SendBulk(b.Usb(), list);
    if (*hr >= 0) *hr = b.Usb().bWriteReg(bulkreg::kStream, 1);
    return true;
  }

 private:
  // The line, the frame and the exposure lines, the board's frame ticks;
  // the sensor waits in standby for a trigger, and before a long exposure.
  HRESULT Expose(Sensor2110Board& b, uint32_t micros, const SensorState& s) {
    const Sensor2110Exposure x = p_.exposure(micros, line_, static_cast<uint8_t>(s.resolution), s.conversionGain);
    CSonyCmos& usb = b.Usb();
    if (s.triggerMode) usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    if (micros >= kLongExposure) usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    BulkList list(sensor2210::kTarget);
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (x.halfLine >> 8) & 0xFF).S(kHalfLine + 1, x.halfLine & 0xFF);
    list.S(kFrameLength, (x.frame >> 8) & 0xFF).S(kFrameLength + 1, x.frame & 0xFF);
    list.S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, (x.vts >> 8) & 0xFF).S(kFramePlus4 + 1, x.vts & 0xFF);
    list.S(kExposure, (x.lines >> 13) & 0x0F).S(kExposure + 1, (x.lines >> 5) & 0xFF);
    list.S(kExposure + 2, ((x.lines >> 1) & 0x0F) << 4);
    list.B(kFrameTicksHigh, (x.period >> 32) & 0xFFFF).B(kFrameTicksMiddle, (x.period >> 16) & 0xFFFF);
    list.B(kFrameTicksLow, x.period & 0xFFFF).S(sonyreg::kOperate, 1);
    return SendBulk(usb, list);
  }

  // The board's crop of the window (kept for the frame memory), then the
  // speed again for its line, whose result is the window's.
  HRESULT Window(Sensor2110Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    BulkList list(sensor2210::kTarget);
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x >> 2);
    list.B(bulkreg::kCropTop, y);
    const HRESULT hr = SendBulk(b.Usb(), list);
    if (hr < 0) return hr;
    return b.Camera().ReapplySpeed();
  }
  HRESULT FullWindow(Sensor2110Board& b, const SensorState& s) {
    return Window(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  HRESULT Send(Sensor2110Board& b, const Sensor2110Parts::Program& program) {
    return SendBulk(b.Usb(), program.records, program.count);
  }
  // The linear program, then the sensor's register after it on its own.
  HRESULT WriteLinear(Sensor2110Board& b, const SensorState& s) {
    const HRESULT hr = Send(b, p_.linear[Res(s)]);
    if (hr < 0) return hr;
    return b.Usb().bWriteSonyI2C(p_.afterLinear, p_.afterLinearValue);
  }
  // The gain programs leave the sensor at its full window.
  HRESULT WriteGainProgram(Sensor2110Board& b, const Sensor2110Parts::Program& program, const SensorState& s) {
    const HRESULT hr = Send(b, program);
    if (hr < 0) return hr;
    FullWindow(b, s);
    return S_OK;
  }
  HRESULT WriteProgramOfMode(Sensor2110Board& b, const SensorState& s) {
    if (p_.highGainReadout(s.conversionGain)) return WriteGainProgram(b, p_.high[Res(s)], s);
    return WriteLinear(b, s);
  }

  // Within the transport's pause, the readout stopped: the depth flag, the
  // program of the conversion gain, the speed, then the trigger armed or
  // the video started; the frame memory flushed.
  void SwitchTrigger(Sensor2110Board& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    usb.Pause(true);
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyTriggerMode(b, s);
    b.Flush();
    host::SleepMs(50);
    usb.Pause(false);
    host::SleepMs(10);
  }

  HRESULT ApplyTriggerMode(Sensor2110Board& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr = usb.bWriteReg(bulkreg::kFrameCounter, 0);
    if (hr < 0 || (hr = WriteProgramOfMode(b, s)) < 0) return hr;
    b.Camera().ReapplySpeed();
    if (s.triggerMode) {
      usb.bWriteReg(bulkreg::kStream, 1);
      if ((hr = b.Flush()) < 0) return hr;
      return usb.bWriteReg(ioboard::kSensorTrigger, 1);
    }
    usb.bWriteReg(ioboard::kSensorTrigger, 0);
    if ((hr = b.Flush()) < 0) return hr;
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    host::SleepMs(30);
    usb.bWriteSonyI2C(sonyreg::kOperate, 1);
    return usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

  const Sensor2110Parts p_;
  int32_t line_ = kInitialLine;
  uint32_t winW_, winH_;  // the window the frame memory is laid out from
};

}  // namespace

std::unique_ptr<Sensor> NewSensor2110(const Sensor2110Parts& parts) { return std::make_unique<Sensor2110>(parts); }

}  // namespace vantrel
