// The sensor of the monochrome sensor of chip 0x1605 on the cooled
// I/O-line board, from its description (sensor1605::Desc), on the generic
// camera's I/O-line board: compiled once for the models that are their
// description alone. The board passes its registers 0x1000 to 0x11FF to the
// sensor's 8-bit registers; lines, exposure clocks and frame rates count
// the sensor's 48 MHz clock. The frame length follows the precise rate, the
// exposure stretches it; the window counts two sensor lines an output line
// in the binned mode. Trigger modes arm the board after a short exposure,
// with the stream paused around the switch; on the cooled board a TEC with
// fan and a window heater (sensor1605::Board tells the boards apart). A
// sensor of its own: its trigger switch, re-arm and still switch run the
// board's own run register around the sensor's hold, and its low-noise
// switch the whole start-up again, which no named rule holds. What the
// board does alike (the chip check, the frame memory's rows and its held
// flush, real time, the sequencer's mode, the family's thermometer on the
// uncooled board, the cooler on the cooled one) comes from its description.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_1605_desc.h"
#include "models/common/sensor_9701.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/frame_memory_io_sensor.h"
#include "usb/io_usb.h"

namespace vantrel {

// The camera's board (the description's Board names the board's kind).
using AnyBoard = class Board;

namespace {

// The board's registers.
constexpr uint16_t kModeBinned = board27::kReadoutMode, kModePair = 0x0D00, kModePairEnd = 0x0E00;
constexpr uint16_t kLine = board27::kLineLength, kFrameHigh = board27::kFrameHigh, kFrameLow = board27::kFrameLow;
constexpr uint16_t kCropWidth = board27::kCropWidth, kCropHeight = board27::kCropHeight, kCropLeft = board27::kCropLeft,
                   kCropTop = board27::kCropTop;
constexpr uint16_t kCgMode = 0x0C00, kLowNoiseMode = 0x0F00;
constexpr uint16_t kTriggerReset = 0xB400;  // 0 clears the trigger state, 1 arms it
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kHeldHigh = ioboard::kShutterHigh, kHeldLow = ioboard::kShutterLow;  // the line x shutter clocks
constexpr uint16_t kPeriodTop = wideio::kReadoutTop, kPeriodHigh = wideio::kReadoutMid,
                   kPeriodLow = wideio::kReadoutLow;
constexpr uint16_t kSeqExposureTop = 0xEC44, kSeqExposureHigh = 0xEC45, kSeqExposureLow = 0xEC46;
constexpr uint16_t kSeqShutterHigh = wideio::kEntryShutterHigh, kSeqShutterLow = wideio::kEntryShutterLow,
                   kSeqFrameHigh = 0xEC4A, kSeqFrameLow = 0xEC49;
constexpr uint16_t kSeqHeldHigh = 0xEC47, kSeqHeldLow = 0xEC48, kSeqGain = wideio::kEntryGain;
constexpr uint32_t kPeriodLines = 630;       // the trigger frame's lines the board counts
constexpr uint32_t kArmingExposureUs = 100;  // the exposure the board is armed with
constexpr uint32_t kFrameMargin = 30;        // lines a frame keeps beyond the window
constexpr uint16_t kWindowLines = 12, kWindowStart = 24;
constexpr uint32_t kLeastExposureLines = 2;
constexpr uint8_t kSoftwareSource = 5;
// The gain pair in HDR with the low-noise readout off (the uncooled board's
// own), and a sequencer entry's in HDR.
constexpr sensor9701::GainPair kHdrGain = {24, 2}, kHdrGainUncooled = {62, 2}, kHdrSequencerGain = {16, 2};
constexpr uint32_t kStopMs = 100, kStopMsUncooled = 10;
constexpr double kIoClockMHz = 48.0;
constexpr uint32_t kLongestFrame = 268435453;  // the frame of the slowest rate, in lines

// The board of the description: bulk records, the chip check, the model's
// capability word (the sequencer following the rate, HDR's K and B on the
// uncooled board), the version the open read, the I/O part at 48 MHz, the
// sequencer's mode as given (off by its low byte), the frame memory
// flushed while held, the family's thermometer on the uncooled board and
// the later boards' cooler on the cooled one.
SonyIoBoardDesc Sensor1605BoardOf(const sensor1605::Desc& d) {
  const bool cooled = d.board == sensor1605::Board::kCooled;
  SonyIoBoardDesc b;
  b.io = d.io;
  b.lists = IoListForm::kRecords;
  b.caps = {kIoBoardCaps | devcap::kSeqFollowsRate | (cooled ? 0 : devcap::kHdrKb), 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = kIoClockMHz;
  b.sequencerModeAsGiven = true;
  b.sequencerOffByLowByte = true;
  b.flushHeld = true;
  b.memoryHold = ioboard::kFlushStrobe;
  b.familyThermometer = !cooled;
  if (cooled) b.cooler = iolinecooler::kCooled1605Board;
  return b;
}

// A class, not a model: the sensor of every sensor1605::Desc description.
class Sensor1605Sensor final : public FrameMemoryIoSensor {
 public:
  Sensor1605Sensor(const sensor1605::Desc& desc, SonyIoLineBoard& board)
      : FrameMemoryIoSensor(board, desc.clockMHz, kLongestFrame, {1600, 800, 600, 600, 800}), d_(desc) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  // The frame from the precise rate, stretched behind a longer exposure;
  // the shutter, the frame, the exposure's clocks and the trigger frame's
  // in one list, the sensor held around its shutter. The uncooled board
  // takes the shutter without the hold and counts the shortest frame's
  // clocks as the readout.
  bool WriteExposure(AnyBoard&, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Timing t = TimingOf(time, st);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.rateFrame, st.preciseRate,
              line_);
    const uint32_t s = t.f.shutter, held = line_ * s;
    if (!Cooled()) {
      const uint64_t readout = uint64_t{line_} * vmaxMin_;
      const RowList<14> rows(
          Reg(sensor1605::kShutter, s & 0xFF), Reg(sensor1605::kShutter + 1, (s >> 8) & 0xFF),
          Reg(sensor1605::kShutter + 2, (s >> 16) & 0xFF), Reg(sensor1605::kShutter + 3, (s >> 24) & 0x0F),
          RegRow{kFrameHigh, LowWord(t.f.frame >> 16)}, RegRow{kFrameLow, LowWord(t.f.frame)},
          RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
          RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kHeldHigh, LowWord(held >> 16)},
          RegRow{kHeldLow, LowWord(held)}, RegRow{kPeriodTop, LowWord(readout >> 32)},
          RegRow{kPeriodHigh, LowWord(readout >> 16)}, RegRow{kPeriodLow, LowWord(readout)});
      *hr = b_.Send(rows);
      return true;
    }
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const RowList<20> rows(
        RegRow{kLine, 0}, RegRow{kFrameHigh, 0}, RegRow{kFrameLow, 0}, Reg(sensor1605::kControl, sensor1605::kHeld),
        Reg(sensor1605::kShutter, s & 0xFF), Reg(sensor1605::kShutter + 1, (s >> 8) & 0xFF),
        Reg(sensor1605::kShutter + 2, (s >> 16) & 0xFF), Reg(sensor1605::kShutter + 3, (s >> 24) & 0x0F),
        RegRow{kFrameHigh, LowWord(t.f.frame >> 16)}, RegRow{kFrameLow, LowWord(t.f.frame)},
        RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kHeldHigh, LowWord(held >> 16)},
        RegRow{kHeldLow, LowWord(held)}, RegRow{kPeriodTop, LowWord(period >> 32)},
        RegRow{kPeriodHigh, LowWord(period >> 16)}, RegRow{kPeriodLow, LowWord(period)},
        Reg(sensor1605::kControl, sensor1605::kRunning), RegRow{kLine, LowWord(line_)});
    *hr = b_.Send(rows);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const sensor9701::GainPair g = !Hdr(s) || LowNoise() ? GainPairOf(gain) : Cooled() ? kHdrGain : kHdrGainUncooled;
    *hr = b_.Send(RowList<2>(Reg(sensor1605::kGainA, g.a), Reg(sensor1605::kGainB, g.b)));
    return true;
  }

  // In trigger mode the board armed again and the stored source taken;
  // the frame memory flushed.
  bool StartStream(AnyBoard&, const SensorState& s, HRESULT* out) override {
    if (s.triggerMode) {
      HRESULT hr = SetTrigger(b_, 1);
      if (hr < 0 || (hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) {
        *out = hr;
        return true;
      }
    }
    *out = cam_.DdrFlush();
    return true;
  }

  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    Line(s.bandwidth, true, s);
    return true;
  }

  // The camera's new mode with the stream paused, 50 ms before it goes on.
  bool SwitchTriggerMode(AnyBoard&, const SensorState& s) override {
    cam_.Pause(true);
    if (s.triggerMode == 0) {
      SetTrigger(b_, 0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (s.triggerMode == 1) {
      SetTrigger(b_, 1);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (s.triggerMode == 2) {
      SetTrigger(b_, 1);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0);
    }
    host::SleepMs(50);
    cam_.Pause(false);
    return true;
  }

  // 0xFFFF runs the board on; 0 re-arms it with the stream paused, every
  // step tried and the stream always let go again, the first failure the
  // result; any other count is a burst, released by the software pulse when
  // software triggers count.
  bool WriteTrigger(AnyBoard&, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = Trigger(count, s);
    return true;
  }

  // Rows to 4, columns to 16; at least 128 columns and the least rows of
  // the resolution, grown away from the nearer edge.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RoiRule rule = d_.io.roi;
    if (Binned(s)) rule.minHeight = d_.binnedMinHeight;
    NormalizeRoiRule(rect, rule, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(AnyBoard&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(kCgMode, static_cast<uint16_t>(mode & 0xFF));
    *hr = b_.Camera().GainAgain();
    return true;
  }

  // The whole start-up again with the new setting, the camera's region,
  // bandwidth and speed kept; a start-up that failed is the result. The
  // uncooled board keeps the family's.
  bool WriteLowNoise(AnyBoard&, int32_t, const SensorState& s, HRESULT* hr) override {
    if (!Cooled()) return false;
    cam_.bWriteReg(kRun, 0);
    host::SleepMs(100);
    const HRESULT init = InitSensor(s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    const RECT stored{cam_.roiDevice[0], cam_.roiDevice[1], cam_.roiDevice[2], cam_.roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    Line(s.bandwidth, true, s);
    SetDdrFrame(width_, height_, s);
    Line(s.bandwidth, false, s);
    b_.Camera().ApplySpeed();
    *hr = init < 0 ? init : S_OK;
    return true;
  }

  // The cooled board's trigger state cleared, then armed again in a
  // trigger mode; the uncooled board keeps the family's.
  bool WriteTriggerReset(AnyBoard&, const SensorState& s, HRESULT* out) override {
    if (!Cooled()) return false;
    const HRESULT hr = cam_.bWriteReg(kTriggerReset, 0);
    *out = s.triggerMode ? cam_.bWriteReg(kTriggerReset, 1) : hr;
    return true;
  }

  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Timing t = TimingOf(time, st);
    const uint32_t s = t.f.shutter, held = line_ * s;
    // The uncooled board keeps the frame's low half at the higher register.
    const uint16_t frameHigh = LowWord(t.f.frame >> 16), frameLow = LowWord(t.f.frame);
    const RowList<10> rows(
        RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqExposureTop, LowWord(t.clocks >> 32)},
        RegRow{kSeqExposureHigh, LowWord(t.clocks >> 16)}, RegRow{kSeqExposureLow, LowWord(t.clocks)},
        RegRow{kSeqShutterHigh, LowWord(s >> 16)}, RegRow{kSeqShutterLow, LowWord(s)},
        RegRow{kSeqFrameHigh, Cooled() ? frameHigh : frameLow}, RegRow{kSeqFrameLow, Cooled() ? frameLow : frameHigh},
        RegRow{kSeqHeldHigh, LowWord(held >> 16)}, RegRow{kSeqHeldLow, LowWord(held)});
    *hr = b_.Send(rows);
    return true;
  }
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const sensor9701::GainPair g = Hdr(s) ? kHdrSequencerGain : GainPairOf(gain);
    *hr = b_.EntryGain(index, kSeqGain, static_cast<uint16_t>((g.b << 8) + g.a));
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), then the bandwidth again.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The still's resolution on the way in, the preview's again on the way
  // out (the camera object names the still's both times), programmed with
  // the sensor held and the board stopped.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard&, const SensorState& s) override {
    WriteRow(Reg(sensor1605::kControl, sensor1605::kHeld));
    cam_.bWriteReg(kRun, 0);
    WriteModeTable(s);
    host::SleepMs(50);
    WriteRow(Reg(sensor1605::kControl, sensor1605::kRunning));
    return cam_.bWriteReg(kRun, 0xFFFF);
  }

  // The board out of (0) or into trigger mode: out, the memory flushed and
  // the board run on; in, armed after the short exposure with the real one
  // sent again. The first failure ends it.
  HRESULT SetTrigger(AnyBoard&, uint8_t on) override {
    HRESULT hr;
    if (!on) return RunOn();
    if ((hr = b_.Camera().Expose(kArmingExposureUs)) < 0 || (hr = cam_.bWriteReg(kRun, 0)) < 0 ||
        (hr = cam_.bWriteReg(kRun, 1)) < 0 || (hr = cam_.DdrFlush()) < 0)
      return hr;
    b_.Camera().ResendExposure();
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  // The board stopped, then 100 ms (the uncooled board 10 ms).
  HRESULT Stop(AnyBoard&) override {
    const HRESULT hr = cam_.bWriteReg(kRun, 0);
    host::SleepMs(Cooled() ? kStopMs : kStopMsUncooled);
    return hr;
  }

 private:
  // An exposure's clocks, and the frame and shutter for its lines.
  struct Timing {
    uint64_t clocks;
    uint32_t rateFrame;  // the precise rate's frame, before the exposure stretches it
    sensor9701::FrameShutter f;
  };
  Timing TimingOf(uint32_t time, const SensorState& s) {
    const double x = time * d_.clockMHz;
    const auto clocks = static_cast<uint64_t>(x);
    const double lines = x / line_ + 0.5;
    const uint32_t l = lines > 4294967295.0 ? 0 : static_cast<uint32_t>(lines);
    const uint32_t frame = PreciseFrame(s.preciseRate);
    return {clocks, frame, sensor9701::FrameFor(std::max(l, kLeastExposureLines), frame)};
  }

  HRESULT Trigger(uint16_t count, const SensorState& s) {
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetTrigger(b_, 0)) < 0 ? hr : S_OK;
    if (count == 0 && !Cooled()) return Rearm();
    if (count == 0) {
      FirstFailure first(cam_.Pause(true));
      first.Keep(cam_.DdrFlush());
      first.Keep(cam_.bWriteReg(kRun, 0xFFFF));
      first.Keep(cam_.bWriteReg(ioboard::kSensorTrigger, 0));
      host::SleepMs(10);
      b_.Camera().Expose(kArmingExposureUs);
      first.Keep(cam_.bWriteReg(kRun, 0));
      first.Keep(cam_.bWriteReg(kRun, 1));
      first.Keep(cam_.DdrFlush());
      b_.Camera().ResendExposure();
      first.Keep(cam_.bWriteReg(ioboard::kSensorTrigger, 1));
      first.Keep(cam_.DdrFlush());
      first.Keep(cam_.Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    CIoUsb& io = b_.Io();
    if ((hr = io.SetIoReg03(count)) < 0) return hr;
    if (io.triggerSource != kSoftwareSource && !Mixed(s)) return S_OK;
    return b_.Send(ioboard::kPulseRows, 3);
  }

  // The uncooled board's re-arm with the stream paused: the arming ends at
  // its first failure, and the stream is let go again whatever came of it
  // (its first failure is the result).
  HRESULT Rearm() {
    HRESULT hr = cam_.Pause(true);
    if (hr >= 0) {
      host::SleepMs(10);
      if ((hr = SetTrigger(b_, 1)) >= 0) hr = cam_.DdrFlush();
    }
    const HRESULT released = cam_.Pause(false);
    host::SleepMs(10);
    return hr < 0 ? hr : released < 0 ? released : S_OK;
  }

  static bool Binned(const SensorState& s) { return s.resolution == 1; }
  static bool Hdr(const SensorState& s) { return s.conversionGain == 2; }
  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }
  bool Cooled() const { return d_.board == sensor1605::Board::kCooled; }
  bool LowNoise() { return b_.Camera().LowNoise(); }
  static sensor9701::GainPair GainPairOf(uint16_t gain) { return sensor9701::GainPairOf(gain, false, 0xFFFF); }
  HRESULT WriteRow(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }
  static RegRow Reg(uint16_t reg, uint16_t value) { return sensor1605::Sensor(reg, value); }

  HRESULT StartUp(const SensorState& s) override { return InitSensor(s); }

  // The sensor start-up: depth, conversion gain and low-noise flags, the
  // image of the setting (a failure ends it), the settling writes, the
  // mode, then the writes that run the board (a failure ends it). The
  // uncooled board waits 1 ms first, has no low-noise flag, stops at a
  // failing settling write and leaves the bandwidth to the window.
  HRESULT InitSensor(const SensorState& s) {
    const bool lowNoise = LowNoise();
    if (!Cooled()) host::SleepMs(1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    cam_.bWriteReg(kCgMode, s.conversionGain);
    if (Cooled()) cam_.bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
    const RowTable& image = lowNoise ? d_.lowNoiseImage : d_.normalImage;
    HRESULT hr = b_.Send(image.rows, image.count);
    if (hr < 0) return hr;
    hr = b_.Singles(d_.settle.rows, d_.settle.count);
    if (hr < 0 && !Cooled()) return hr;
    host::SleepMs(3);
    WriteModeTable(s);
    if ((hr = b_.Singles(d_.run.rows, d_.run.count)) < 0) return hr;
    return S_OK;
  }

  // The readout of the resolution, its whole window, the bandwidth and the
  // exposure and gain again.
  void WriteModeTable(const SensorState& s) {
    const uint16_t binned = Binned(s) ? 1 : 0;
    b_.Send(RowList<3>(RegRow{kModeBinned, binned}, RegRow{kModePair, binned}, RegRow{kModePairEnd, 0}));
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (!Cooled()) return;
    Line(s.bandwidth, false, s);
    b_.Camera().ResendExposure();
  }

  // The window of w x h from (x, y): the sensor's start line and lines
  // (twice as many binned) and the board's crop, then its memory, flushed.
  // Both parts of the start line come from the same sum.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const bool binned = Binned(s);
    const uint32_t k = binned ? 2 : 1;
    const auto start = static_cast<uint16_t>(k * y + kWindowStart);
    const auto lines = static_cast<uint16_t>(k * h + kWindowLines);
    b_.Send(RowList<7>(Reg(sensor1605::kRowStart, start),
                       Reg(sensor1605::kRowStart + 1, static_cast<uint16_t>(((start >> 8) & 7) + (lines << 3))),
                       Reg(sensor1605::kRowStart + 2, static_cast<uint16_t>(lines >> 5)),
                       RegRow{kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{kCropHeight, h},
                       RegRow{kCropLeft, static_cast<uint16_t>(x / 4 + (binned ? 2 : 5))},
                       RegRow{kCropTop, static_cast<uint16_t>(binned ? 7 : 13)}));
    SetDdrFrame(width_, height_, s);
    cam_.DdrFlush();
  }

  // The frame memory for w x h (twice the bytes above 8 bits), then the
  // packets a row takes as single writes.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    WriteFrameMemory(w, h, s.highBitDepth, kPackets, Cooled());
  }
  static constexpr PacketRule kPackets = PacketRule::kRowPacketsHalfUnit;

  // The shortest frame, the memory, the line at `percent` of the bandwidth
  // (the USB 2.0 row's own at full resolution above 8 bits, the low-noise
  // readout's, or the sensor's), then the precise rate again when asked.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) override {
    const uint32_t base = !b_.Link() && s.resolution == 0 && s.highBitDepth ? d_.usb2WideLine
                          : LowNoise()                                      ? d_.lowNoiseLine
                                                                            : d_.line;
    return ApplyBandwidth((Binned(s) ? 2 * height_ : height_) + kFrameMargin, base, s.highBitDepth, kPackets, percent,
                          apply, Cooled());
  }

  const sensor1605::Desc& d_;
};

}  // namespace

ICam* NewSensor1605Camera(const sensor1605::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Sensor1605BoardOf(desc), [&desc](SonyIoLineBoard& b) { return std::make_unique<Sensor1605Sensor>(desc, b); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
