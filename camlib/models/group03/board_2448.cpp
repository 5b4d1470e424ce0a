/*
 * Turns the host's exposure, gain, window and bandwidth into bulk lists that set the sensor and
 * the board's I/O timing together. The methods share a chain of state: SetWindow stores the
 * height, SetBandwidth derives the line length and shortest frame from it and the pixel format,
 * and WriteExposure places the shutter within that frame. The strobe delays are then worked out
 * from the last exposure's frame. A change of window or format must therefore pass through
 * SetBandwidth before an exposure is right. Start-up loads the program, set-up and mode rows in
 * standby and then releases the sensor.
 */
#include "models/group03/board_2448.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr double kLineMHz = board2448::kLineClockMHz;
constexpr uint64_t kFrameClock10 = 742500000;  // the same in 0.1 Hz
constexpr double kIoMHz = 50.0;                // I/O ticks a microsecond
constexpr uint32_t kOffsetUs = 14;             // the board's fixed part of an exposure
constexpr uint32_t kSequencerOffsetUs = 5;     // the sequencer's
constexpr uint32_t kMinShutter = 15;
// The largest value the three byte-wide frame length registers can hold.
constexpr uint32_t kLongestFrame = 0xFFFFFF;
// With the full 2048 rows the shortest frame is 2048 + 76 = 2124 lines, and the trigger frame's
// period is 100 lines more.
constexpr uint32_t kFrameMargin = 76, kPeriodMargin = 100;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kStartExposureUs = 100;  // the start's software-triggered frame

namespace reg = board2448::reg;
namespace sen = board2448::sensor;
constexpr uint16_t kHold = sen::kHold;
constexpr uint16_t kStandby = reg::kSensorMode;
constexpr uint16_t kDepth = ioboard::kHighBitDepth, kPacked = reg::kOutputForm, kStream = ioboard::kStream;

using board2448::kClockSetup, board2448::kProgram;
using board2448::kSetupLevels, board2448::kSetupModes;
using board2448::kSetupTail;

uint32_t Ticks(double us) { return strobe::Ticks(us, kIoMHz); }
uint16_t GainCode(uint16_t percent) { return vantrel::GainCode(percent, kGainSteps01dB); }

}  // namespace

bool Sensor2448::WriteExposure(AnyBoard&, uint32_t micros, const SensorState& s, HRESULT* hr) {
  // The board adds its fixed part by itself, so it is taken off here; an exposure of 14 us or less
  // becomes 0 and ends up as one line.
  const uint32_t t = micros > kOffsetUs ? micros - kOffsetUs : 0;
  const uint32_t rate = s.preciseRate;
  const double lines = line_ ? std::trunc(t * kLineMHz / line_ + 0.5) : 0;
  uint32_t l = lines > 4294967295.0 ? 0 : static_cast<uint32_t>(lines);
  if (l == 0) l = 1;
  const uint32_t e = Ticks(t);
  // The rate is in 0.1 fps, so 10000000 / rate is the loop period in microseconds: 300 (30 fps)
  // gives 33333 us, or 1666650 ticks. A rate of 0 leaves the loop period at 0.
  const uint32_t q = rate ? (10000000u / rate) * 50u : 0;
  shs_ = kMinShutter;
  // Widened to 64 bits before multiplying. For a line of 498 and a rate of 300, the frame is
  // 742500000 / 149400 = 4969 lines, or 2484 where a frame counts twice.
  const uint64_t clocks = uint64_t{line_} * rate * (Double(s) ? 2u : 1u);
  uint32_t v = clocks ? static_cast<uint32_t>(std::min<uint64_t>(kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0;
  // The shortest frame wins over a precise rate that is too fast, and also serves when no rate is
  // set.
  v = std::max(v, minFrame_);
  vmax_ = v;
  LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", v, rate, line_, q);
  periodLines_ = minFrame_ + kPeriodMargin;
  // The exposure runs from the shutter line to the frame's end. With a 498-clock line and a frame
  // of 2124, 10014 us is 1491 lines, so the shutter goes to 633. 100014 us is 14910 lines, so the
  // shutter stays at 15 and the frame grows to 14925, which lowers the frame rate.
  if (l < v - kMinShutter) {
    shs_ = v - l;
  } else {
    vmax_ = l >= kLongestFrame - kMinShutter ? kLongestFrame : l + kMinShutter;
  }
  const uint32_t d = Ticks(double(line_) * periodLines_ / kLineMHz);
  BulkList list = b_.List();
  list.Bridge(kHold, 1);
  list.Bridge(sen::kShutter, shs_).Bridge(sen::kShutter + 1, shs_ >> 8).Bridge(sen::kShutter + 2, shs_ >> 16);
  list.Bridge(sen::kFrameLength, vmax_).Bridge(sen::kFrameLength + 1, vmax_ >> 8);
  list.Bridge(sen::kFrameLength + 2, vmax_ >> 16);
  list.Bridge(sen::kShutterB, shs_).Bridge(sen::kShutterB + 1, shs_ >> 8).Bridge(sen::kShutterB + 2, shs_ >> 16);
  list.Bridge(kHold, 0);
  list.B(reg::kExposureHigh, e >> 16).B(reg::kExposureLow, e & 0xFFFF).B(ioboard::kExposureOffset, kOffsetUs * 50);
  list.B(reg::kPeriodHigh, d >> 16).B(reg::kPeriodLow, d & 0xFFFF);
  list.B(reg::kLoopHigh, q >> 16).B(reg::kLoopLow, q & 0xFFFF);
  list.B(reg::kShutterHigh, shs_ >> 16).B(reg::kShutterLow, shs_ & 0xFFFF);
  b_.Send(list);
  // Both delays are written again after every exposure because they depend on shs_, vmax_ and
  // line_, which may just have changed.
  delays_.Write(b_.Cam(), 0, StrobeFrame(s), kStrobeClocks);
  *hr = delays_.Write(b_.Cam(), 1, StrobeFrame(s), kStrobeClocks);
  return true;
}

HRESULT Sensor2448::SetGain(uint16_t gain) {
  // Codes are 0.1 dB steps: 200 percent is about 6 dB, code 60. 5000 percent is about 34 dB, which
  // no longer fits one byte, hence the ninth bit in the next register.
  const uint16_t code = GainCode(gain);
  BulkList list = b_.List();
  list.Bridge(kHold, 1).Bridge(sen::kGain, code & 0xFF).Bridge(sen::kGain + 1, (code >> 8) & 0x01).Bridge(kHold, 0);
  return b_.Send(list);
}

bool Sensor2448::WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) {
  *hr = SetGain(gain);
  return true;
}

bool Sensor2448::StartStream(AnyBoard&, const SensorState& s, HRESULT* hr) {
  *hr = StartStep(s);
  return true;
}

HRESULT Sensor2448::StartStep(const SensorState& s) {
  HRESULT hr;
  if (s.triggerMode) {
    if ((hr = b_.EnterTrigger()) < 0) return hr;
    // Only a temporary source: triggerSource must still hold the host's choice, since it is
    // restored from there below. A failure on the way returns before the stream is switched on.
    b_.Io().WriteTriggerSource(kSoftwareSource);
    b_.Camera().Expose(kStartExposureUs);
    if ((hr = b_.SoftwarePulse()) < 0) return hr;
    b_.Camera().ResendExposure();
    if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) return hr;
    host::SleepMs(5);
  }
  b_.Cam().bWriteReg(kStream, 1);
  return b_.Cam().DdrFlush();
}

bool Sensor2448::SwitchOutput(AnyBoard&, uint8_t, const SensorState& s) {
  CSonyCmos& cam = b_.Cam();
  cam.bWriteReg(reg::kFlushHold, 1);
  host::SleepMs(20);
  cam.bFifoReset();
  host::SleepMs(1);
  cam.bWriteReg(kDepth, s.highBitDepth ? 1 : 0);
  cam.bWriteReg(kPacked, Format(s, pl::kRaw12Pack) ? 1 : 0);
  // The line length depends on the pixel format, so it has to be worked out again before the flush
  // hold is released.
  SetBandwidth(s.bandwidth, true, s);
  cam.bWriteReg(reg::kFlushHold, 0);
  return true;
}

HRESULT Sensor2448::SetTrigger(AnyBoard&, uint8_t mode) {
  BulkList list = b_.List();
  // The sensor is in standby while both trigger registers change, and leaves it within the same
  // hold.
  list.Bridge(sen::kTriggerHold, 1).Bridge(sen::kStandby, 1).Bridge(sen::kTriggerMode, mode);
  list.Bridge(sen::kTriggerReadout, mode).Bridge(sen::kStandby, 0).Bridge(sen::kTriggerHold, 0);
  b_.Send(list);
  host::SleepMs(10);
  return S_OK;
}

bool Sensor2448::MaxFrameRate(const SensorState& s, uint32_t* rate) {
  // The result is in 0.1 fps: 2124 lines of 498 clocks give 701, or 70.1 fps, and half of that
  // where a frame counts twice.
  const uint64_t clocks = uint64_t{minFrame_} * line_ * (Double(s) ? 2u : 1u);
  *rate = clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
  return true;
}

bool Sensor2448::MinFrameRate(const SensorState& s, uint32_t* rate) {
  if (s.triggerMode) {
    *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / kStrobeClocks.lineMHz) + 15000000.0)));
    return true;
  }
  // Taken wide: the longest frame at any of these bases is below 0.1 fps.
  *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{std::max(baseLine_, 1u)} * (kLongestFrame - 1)) + 1);
  return true;
}

uint32_t Sensor2448::LineBase(const SensorState& s) {
  uint32_t base;
  if (Binned(s))
    base = Format(s, pl::kRaw8) || Format(s, pl::kRaw12Pack) ? 396 : 496;
  else
    base = Format(s, pl::kRaw8) ? 498 : Format(s, pl::kRaw12Pack) ? 760 : 996;
  // Without USB 3 the lines are stretched to suit the slower link: RAW8 goes from 498 to 4980, and
  // 16-bit output from 996 to 19920.
  if (!s.usb3) base *= Format(s, pl::kRaw8) ? 10 : 20;
  return base;
}

HRESULT Sensor2448::SetBandwidth(uint32_t percent, bool apply, const SensorState& s) {
  // Reads the height SetWindow stored, so the window must be set first. A stacked frame of 4096
  // rows counts only one readout: 2048 + 76 = 2124.
  minFrame_ = (Stacked(s) ? winH_ / 2 : winH_) + kFrameMargin;
  baseLine_ = LineBase(s);
  line_ = LineAtBandwidth(baseLine_, percent);
  BulkList list = b_.List();
  list.Bridge(kHold, 1)
      .Bridge(sen::kLineLength, line_ & 0xFF)
      .Bridge(sen::kLineLength + 1, (line_ >> 8) & 0xFF)
      .Bridge(kHold, 0);
  b_.Send(list);
  // The limits on the precise rate come from line_ and minFrame_, so the rate is applied again
  // once they have changed.
  if (apply) b_.Camera().ApplyPreciseRate();
  return S_OK;
}

bool Sensor2448::Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) {
  *hr = SetBandwidth(percent, apply, s);
  return true;
}

bool Sensor2448::SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) {
  // 1005 us becomes 1000 us, or 50000 ticks, split into two 16-bit halves; times up to 5 us become
  // 0.
  const uint32_t ticks = Ticks(time > kSequencerOffsetUs ? time - kSequencerOffsetUs : 0);
  BulkList list = b_.List();
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTimeHigh, ticks >> 16);
  list.B(reg::kSequencerTimeLow, ticks & 0xFFFF);
  *hr = b_.Send(list);
  return true;
}

bool Sensor2448::SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) {
  BulkList list = b_.List();
  // Entries hold the code plus one, so unity gain, code 0, is stored as 1.
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerGain, GainCode(gain) + 1u);
  *hr = b_.Send(list);
  return true;
}

bool Sensor2448::WriteStrobeDelay(AnyBoard&, uint8_t which, uint32_t micros, const SensorState& s, HRESULT* hr) {
  *hr = delays_.Set(b_.Cam(), which, micros, StrobeFrame(s), kStrobeClocks);
  return true;
}

// All zero stands for the whole frame. The full readout counts its rows
// from the bottom; boards before the newer generation take the height from
// that mirrored top.
bool Sensor2448::WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  const bool mirrored = !Binned(s) && !Stacked(s);
  // Rows 100 to 600 of a 2048-row frame start at 2048 - 600 = 1448 when counted from the bottom.
  const int32_t y = mirrored ? static_cast<int32_t>(s.rowHeight) - r.bottom : r.top;
  int32_t h = r.bottom - r.top;
  // Never a height past the frame's end from a region in its upper half.
  if (mirrored && desc_.generations && !b_.NewGeneration() && r.bottom - y > 0) h = r.bottom - y;
  // Comes before SetBandwidth, which would otherwise take the shortest frame from the old height.
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(h), static_cast<uint16_t>(r.left),
            static_cast<uint16_t>(y), s);
  *hr = SetBandwidth(s.bandwidth, true, s);
  return true;
}

void Sensor2448::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  winH_ = h;
  BulkList list = b_.List();
  // Binned, only the board crops and the sensor's window registers are left alone. Widths and left
  // edges go to the board in units of 4 pixels.
  if (Binned(s)) {
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + desc_.binnedLeftBias) / 4);
    list.B(reg::kCropTop, y + desc_.binnedTop);
  } else {
    const uint32_t rows = Stacked(s) ? h / 2u : h;
    // The sensor reads 16 columns and 8 rows more than asked, and the board trims them: a width of
    // 2448 is read as 2464. The crop's left of 2 means 8 pixels, half of the extra columns.
    const uint32_t cw = w + 16u, ch = rows + 8u;
    list.Bridge(sen::kWindowLeft, x & 0xFF).Bridge(sen::kWindowLeft + 1, (x >> 8) & 0x1F);
    list.Bridge(sen::kWindowTop, y & 0xFF).Bridge(sen::kWindowTop + 1, (y >> 8) & 0x0F);
    list.Bridge(sen::kWindowWidth, cw & 0xFF).Bridge(sen::kWindowWidth + 1, (cw >> 8) & 0x1F);
    list.Bridge(sen::kWindowHeight, ch & 0xFF).Bridge(sen::kWindowHeight + 1, (ch >> 8) & 0x0F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, rows).B(reg::kCropLeft, 2).B(reg::kCropTop, desc_.fullTop);
  }
  b_.Send(list);
  b_.Cam().DdrFlush();
}

void Sensor2448::SendModeRows(uint16_t board0400, uint8_t sensor0500, uint8_t sensor020D, const SensorState& s) {
  BulkList list = b_.List();
  list.B(reg::kReadoutMode, board0400).Bridge(sen::kReadout, sensor0500).Bridge(sen::kBinning, sensor020D);
  b_.Send(list);
  // The window registers used differ between binned and full readout, so a mode change resets the
  // window to the whole resolution. The line length and shortest frame stay as they were until
  // SetBandwidth runs.
  SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
}

void Sensor2448::WriteModeTable(const SensorState& s) {
  if (Binned(s))
    SendModeRows(1, 0x00, 0x11, s);
  else
    SendModeRows(0, 0x03, 0x00, s);
}

HRESULT Sensor2448::LoadProgram() {
  // The program goes in during standby; InitSensor has to bring the sensor out again.
  b_.Cam().bWriteReg(kStandby, 0x0001);
  HRESULT hr = b_.Send(kProgram, std::size(kProgram));
  if (hr < 0 || (hr = b_.Send(kClockSetup, std::size(kClockSetup))) < 0) return hr;
  return S_OK;
}

HRESULT Sensor2448::SendSetup(bool deep, uint8_t mode0E) {
  BulkList list = b_.List();
  list.B(kDepth, deep ? 1 : 0);
  const auto rows = [&list](const auto& table) {
    for (const auto& r : table) list.Bridge(r[0], r[1]);
  };
  // These rows clear 0x020D, which the binned mode sets, so the mode rows must be sent after this
  // list.
  rows(kSetupModes);
  list.Bridge(sen::kSetupMode, mode0E);
  rows(kSetupLevels);
  list.Bridge(sen::kSetupLevel, desc_.setup0454);
  rows(kSetupTail);
  list.B(reg::kTimingOn, 1);
  return b_.Send(list);
}

HRESULT Sensor2448::InitSensor(const SensorState& s) {
  HRESULT hr;
  const bool newBoard = b_.NewGeneration();
  // The board's generation picks both the set-up mode here and the second ISP argument at the end.
  if ((hr = LoadProgram()) < 0 || (hr = SendSetup(!Format(s, pl::kRaw8), newBoard ? 1 : 0)) < 0) return hr;
  WriteModeTable(s);
  CSonyCmos& cam = b_.Cam();
  cam.bWriteReg(kStandby, 0x2100);
  cam.bWriteReg(reg::kSensorGainMode, 0x0001);
  cam.bWriteReg(kPacked, Format(s, pl::kRaw12Pack) ? 1 : 0);
  // Leaves standby in two steps with 25 ms between them, after the modes and output form are in
  // place.
  cam.bWriteReg(kStandby, 0x0000);
  host::SleepMs(25);
  cam.bWriteReg(kStandby, 0x0A00);
  return cam.IspSetup(4, newBoard ? 4 : 2);
}

HRESULT Sensor2448::Stop(AnyBoard&) {
  const HRESULT hr = b_.Cam().bWriteReg(kStandby, 0x0001);
  // The wait follows even a failed write, whose result is still returned.
  host::SleepMs(10);
  return hr;
}

ICam* NewBoard2448Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  // The sensor keeps a reference to desc, so the description must outlive the camera.
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([&desc](CUsb& usb) { return NewBoard2448Board(usb, kFourthBoard2448, desc.generations); },
                      [&desc](Board2448Board& board) { return std::make_unique<Sensor2448>(desc, board); }));
}

}  // namespace vantrel
