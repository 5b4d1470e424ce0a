#include "models/common/sensor_01840.h"
// Before the bulk records, whose Board() names a record.
#include "models/sensor/io_sensor_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/common/board_denoise.h"
#include "models/common/mtr3cmos01840_desc.h"
#include "models/core/frame_memory.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group04::mtr3cmos01840kma;
// The camera's board (the records' Board() names a record).
using AnyBoard = class Board;

namespace {

namespace sr = m::sensor;
namespace br = m::board;

constexpr double kClockMHz = 10.0;  // the I/O clock, which also counts the sensor's lines
constexpr uint32_t kFastLine = 1800, kSlowLine = 3600;
// The line of long exposures (26 x 1800 clocks), which keeps a line count
// of up to 300 s within the 16-bit exposure and frame registers.
constexpr uint32_t kLongLine = 46800;
constexpr double kLongFrom = 117927000.0;  // 65515 lines of 1800 clocks
constexpr uint32_t kMostLines = 65515;     // the exposure register's, 20 lines short of the frame's
constexpr uint32_t kMinFrame = 363;
constexpr uint32_t kPreciseDefault = 145;  // a precise rate of 0 (none set) counts as 14.5 fps
constexpr uint32_t kReadyTimeoutMs = 2000;
constexpr uint8_t kSoftwareSource = 5;

// Lines of `clocks` of lines of `line` clocks, rounded; 0 from 2^32 on.
uint64_t LinesOf(double clocks, uint32_t line) {
  const double lines = std::trunc(clocks / line + 0.5);
  return lines >= 4294967296.0 ? 0 : static_cast<uint64_t>(lines);
}

uint16_t Hi8(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }
uint16_t Lo8(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }
uint16_t W16(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

}  // namespace

// The family's trigger with the stream paused around it (the video switch
// sending exposure and gain again once the sequencer took it, a re-arm
// returning its flush's failure), register pairs, the version the open
// read; the I/O boards' set with denoise, the sequencer following the rate
// and the trigger counter's bits of catalogue bit 56 and the FPGA version.
SonyIoBoardDesc Sensor01840Board() {
  SonyIoBoardDesc b;
  b.io = m::kSensor;
  b.hold = IoHoldForm::kPause;
  b.resendAfterSequencer = true;
  b.restartFlushCounts = true;
  b.caps = {kIoBoardCaps | devcap::kDenoise | devcap::kSeqFollowsRate, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = kClockMHz;
  return b;
}

namespace {

// A sensor of its own: timing, gain, conversion-gain and black-level
// registers over the board's I2C master, a line that lengthens for long
// exposures and a start that triggers two frames and waits for the board;
// no named rule has these.
class Sensor01840 final : public IoLineSensor {
 public:
  explicit Sensor01840(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard&, uint32_t t, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(t, s);
    return true;
  }

  // Up to 4x in the analogue stage, the rest digital (512 = 1x, at most 8191).
  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t g = std::max<uint16_t>(gain, 1);
    cam_.bWriteSonyI2C(sr::kDigitalHigh, 2);
    cam_.bWriteSonyI2C(sr::kDigitalLow, 0);
    cam_.bWriteSonyI2C(sr::kGainMode, 5);
    const uint16_t analogue = static_cast<uint16_t>(g <= 400 ? 16000 / g - 1 : 39);
    const auto digital = static_cast<uint16_t>(g <= 400 ? 512 : std::min<double>(std::trunc(g / 400.0 * 512), 8191));
    const RegRow rows[] = {{sr::kAnalogue, analogue},
                           {sr::kDigitalHigh, static_cast<uint16_t>(digital >> 8)},
                           {sr::kDigitalLow, static_cast<uint16_t>(digital & 0xFF)},
                           {sr::kUpdate, 2}};
    *hr = WriteSensorTable(rows, std::size(rows));
    return true;
  }

  // The sensor's and the board's trigger mode (the stored source in a
  // trigger mode), exposure and gain again, the flush and the stream on.
  bool StartStream(AnyBoard&, const SensorState& s, HRESULT* out) override {
    HRESULT hr = SensorTrigger(s.triggerMode ? 1 : 0);
    if (hr >= 0 && s.triggerMode) hr = b_.Io().SetTriggerSource(b_.Io().triggerSource);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    b_.Camera().ResendExposure();
    cam_.DdrFlush();
    *out = cam_.bWriteReg(ioboard::kStream, 1);
    return true;
  }

  // The sample width with the stream paused and the frame memory held.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    cam_.Pause(true);
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    SetDdrFrame(s);
    ResetLine();
    b_.Camera().ApplyPreciseRate();
    b_.Camera().GainAgain();
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    cam_.Pause(false);
    return true;
  }

  bool WriteConversionGain(AnyBoard&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteSonyI2C(sr::kHighGain, mode == 0 ? 1 : 0);
    cam_.bWriteSonyI2C(sr::kUpdate, 2);
    *hr = b_.Camera().GainAgain();
    return true;
  }

  // The level at 8 bits, in steps of 4, and its negative.
  bool WriteBlackLevel(AnyBoard&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint32_t v = s.highBitDepth ? (level >> 8) & 0xFF : level;
    const uint32_t q = v >> 2;
    const RegRow rows[] = {{sr::kBlack, static_cast<uint16_t>((q * 255) >> 8)},
                           {sr::kBlackNegative, static_cast<uint16_t>((0u - q) & 0xFF)},
                           {sr::kUpdate, 1}};
    *hr = WriteSensorTable(rows, std::size(rows));
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(100000000ull / (uint64_t{kMinFrame} * (line_ ? line_ : 1)));
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = 1;
    return true;
  }

  // The bandwidth's percentage is not used: the frame memory, the line,
  // the precise rate where asked, then the gain again (its result).
  bool Bandwidth(AnyBoard&, uint32_t, bool apply, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(s);
    ResetLine();
    if (apply) b_.Camera().ApplyPreciseRate();
    *hr = b_.Camera().GainAgain();
    return true;
  }

  bool WriteDenoise(AnyBoard&, int32_t strength, HRESULT* hr) override {
    *hr = SendBoardDenoise(cam_, static_cast<uint8_t>(std::clamp<int32_t>(strength, 0, 100)), br::kDenoiseWeights,
                           br::kDenoise);
    return true;
  }

  // An entry's exposure in lines of the current line length, within the
  // frame of the precise rate (at least the shortest frame), and its tail.
  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t t, const SensorState& s, HRESULT* hr) override {
    const uint32_t line = line_ ? line_ : kFastLine;
    const double clocks = t * kClockMHz;
    const uint64_t lines = std::max<uint64_t>(LinesOf(clocks, line), 1);
    uint64_t frame = std::max<uint64_t>(240000000ull / (uint64_t{line} * Precise(s)), kMinFrame);
    uint64_t tail = 8;
    if (lines + 8 < frame)
      tail = frame - lines;
    else
      frame = lines >= 0xFFFF7 ? 0xFFFFF : lines + 8;
    const auto ticks = static_cast<uint64_t>(clocks);
    const uint64_t tailClocks = uint64_t{line} * tail;
    const uint16_t table[] = {ioboard::kSequencerIndex, static_cast<uint16_t>(index),
                              br::kSequencerTimeHigh,   W16(ticks >> 16),
                              br::kSequencerTimeLow,    W16(ticks),
                              br::kSequencerTail,       W16(tail),
                              br::kSequencerFrameHigh,  W16(frame >> 16),
                              br::kSequencerFrameLow,   W16(frame),
                              br::kSequencerLineHigh,   W16(tailClocks >> 16),
                              br::kSequencerLineLow,    W16(tailClocks)};
    *hr = cam_.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    return true;
  }

  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = b_.EntryGain(index, br::kSequencerGain, static_cast<uint16_t>(16000 / std::max<uint16_t>(gain, 1) - 1));
    return true;
  }

  // The rectangle (all zero: the whole frame; an empty one refused), then
  // the line and the frame rate again.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s);
    SetDdrFrame(s);
    ResetLine();
    b_.Camera().ApplyPreciseRate();
    b_.Camera().GainAgain();
    *hr = S_OK;
    return true;
  }

  HRESULT SetTrigger(AnyBoard&, uint8_t on) override { return SensorTrigger(on); }

  HRESULT Stop(AnyBoard&) override {
    cam_.bWriteSonyI2C(sr::kUpdate, 0);
    host::SleepMs(20);
    return S_OK;
  }

 private:
  // The resolution's readout, the start-up table, the window and line, the
  // sensor in trigger mode for two software-triggered frames, then the
  // board's readiness.
  HRESULT StartUp(const SensorState& s) override {
    const uint16_t res = s.resolution < 2 ? static_cast<uint16_t>(s.resolution) : 0;
    HRESULT hr = cam_.bWriteReg(br::kReadout, res);
    if (hr < 0) return hr;
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = WriteSensorTable(m::kStart, std::size(m::kStart))) < 0) return hr;
    if ((hr = cam_.bWriteReg(br::kReadout, res)) < 0) return hr;
    if ((hr = WriteSensorTable(m::kModeRows[res], std::size(m::kModeRows[res]))) < 0) return hr;
    if ((hr = cam_.bWriteReg(br::kReadout, res)) < 0) return hr;
    const RowList<2> period(RegRow{ioboard::kFramePeriodHigh, m::kFramePeriod[res][0]},
                            RegRow{ioboard::kFramePeriodLow, m::kFramePeriod[res][1]});
    if ((hr = SendPairRows(cam_, period)) < 0) return hr;
    if ((hr = SetWindow(s.rowWidth, s.rowHeight, 0, 0, s)) < 0) return hr;
    const RegRow line[] = {{sr::kLineHigh, Hi8(lineBase_)}, {sr::kLineLow, Lo8(lineBase_)}};
    if ((hr = WriteSensorTable(line, std::size(line))) < 0) return hr;
    if ((hr = cam_.bWriteSonyI2C(sr::kTrigger, 0x22)) < 0 || (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0 ||
        (hr = cam_.bWriteSonyI2C(sr::kUpdate, 1)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(br::kStartMode, 2)) < 0 || (hr = Expose(180, s)) < 0 ||
        (hr = b_.Io().SetTriggerSource(kSoftwareSource)) < 0)
      return hr;
    const RowList<4> twoFrames(RegRow{ioboard::kTriggerCount, 2}, RegRow{ioboard::kSoftwarePulse, 0},
                               RegRow{ioboard::kSoftwarePulse, 1}, RegRow{ioboard::kSoftwarePulse, 0});
    SendPairRows(cam_, twoFrames);
    return AwaitReady();
  }

  // Exposures from 65515 lines of 1800 clocks on take the long line (or
  // the line base while that still counts them in 16 bits); the lines and
  // the frame are held within their 16-bit registers, never wrapped.
  HRESULT Expose(uint32_t t, const SensorState& s) {
    const uint32_t precise = Precise(s);
    const double clocks = t * kClockMHz;
    if (clocks < kLongFrom)
      line_ = kFastLine;
    else
      line_ = LinesOf(clocks, lineBase_) <= kMostLines ? lineBase_ : kLongLine;
    const uint64_t lines = LinesOf(clocks, line_);
    const uint64_t limit = 100000000ull / (uint64_t{line_} * precise);
    uint32_t frame = 0xFFFF, exposure = kMostLines;
    if (limit < 0xFFFF) {
      exposure = static_cast<uint32_t>(std::min<uint64_t>(lines, kMostLines));
      frame = static_cast<uint32_t>(lines <= limit ? limit : std::min<uint64_t>(lines + 20, 0xFFFF));
    }
    const RegRow rows[] = {{sr::kFrameHigh, Hi8(frame)},
                           {sr::kFrameLow, Lo8(frame)},
                           {sr::kExposureHigh, Hi8(exposure)},
                           {sr::kExposureLow, Lo8(exposure)},
                           {sr::kLineHigh, Hi8(line_)},
                           {sr::kLineLow, Lo8(line_)},
                           {sr::kUpdate, 2}};
    HRESULT hr = WriteSensorTable(rows, std::size(rows));
    if (hr < 0) return hr;
    const uint32_t ticks = line_ * exposure;
    const RowList<2> io(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
                        RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(cam_, io);
  }

  // The sensor's and the board's trigger mode with the frame memory
  // flushed between, each step after the one before succeeded.
  HRESULT SensorTrigger(uint8_t on) {
    HRESULT hr;
    if ((hr = cam_.bWriteSonyI2C(sr::kTrigger, on ? 0x22 : 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteSonyI2C(sr::kUpdate, 1)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  static uint32_t Precise(const SensorState& s) { return s.preciseRate ? s.preciseRate : kPreciseDefault; }
  // The line base and length of the link: 1800 clocks on a fast one.
  void ResetLine() { lineBase_ = line_ = b_.Link() ? kFastLine : kSlowLine; }

  // Sensor pairs over the I2C master, stopping at the first failure; rows
  // not known are never sent.
  HRESULT WriteSensorTable(const RegRow* rows, size_t count) {
    return RunProgramWith(
        {ProgramTarget::kSensor, ProgramEnd::kStops, rows, static_cast<uint16_t>(count)},
        [this](ProgramTarget, uint16_t reg, uint16_t value) { return cam_.bWriteSonyI2C(reg, value); });
  }

  // Every 100 ms the board's readiness, for up to 2000 ms; then the stream.
  HRESULT AwaitReady() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      host::SleepMs(100);
      uint16_t ready = 0;
      const HRESULT hr = cam_.bReadReg(br::kReady, &ready);
      if (hr < 0) return hr;
      if (ready) break;
      if (host::TickCountMs() - start > kReadyTimeoutMs) return kChipTimeout;
    }
    host::SleepMs(20);
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // The board's crop of w x h from (x, y), then its frame memory.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const RowList<4> crop(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                          RegRow{bulkreg::kCropHeight, static_cast<uint16_t>(h)},
                          RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4)},
                          RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y)});
    const HRESULT hr = SendPairRows(cam_, crop);
    if (hr < 0) return hr;
    return SetDdrFrame(s);
  }

  // The frame memory for the window's frames and the frame's packet words.
  HRESULT SetDdrFrame(const SensorState& s) {
    const DdrLayout d = DdrLayoutOf(winW_, winH_, s.highBitDepth);
    SendPairRows(cam_, b_.FrameMemory(d.slotBytes));
    cam_.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((d.words % 64) << 8));
    cam_.bWriteReg(ioboard::kPackets, W16(d.words / 64));
    return cam_.bWriteReg(ioboard::kPacketsHigh, W16(d.words / 64 >> 16));
  }

  CSonyCmos& cam_;
  uint32_t line_ = kFastLine, lineBase_ = kFastLine;
  uint32_t winW_ = 1200, winH_ = 1536;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor01840(SonyIoLineBoard& board) { return std::make_unique<Sensor01840>(board); }

}  // namespace vantrel
