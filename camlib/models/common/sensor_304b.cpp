// The sensor of the 4096 x 3000 sensor of chip 0x304B from its description
// (Sensor304b), on the generic camera's Sony I/O-line board: a sensor on a
// 74.25 MHz clock, binning 2 x 2 (2048 x 1500) and 4 x 4 (1008 x 750)
// itself, behind a board with I/O lines that also packs 12-bit samples (3
// bytes for 2 pixels). Its register lists are bulk records; it switches to
// a still resolution while streaming. A sensor of its own: its packed
// 12-bit frame memory, two binned readouts, still switch while streaming
// and trigger switch with a dummy frame are no named rule. What the board
// does alike (the chip check, the frame memory's rows, real time, the
// sequencer's mode and gain, the thermometer words, the word list) comes
// from its description.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/common/sensor_304b_desc.h"
#include "models/common/sony_io_camera.h"
#include "models/common/strobe_delays.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {

// The camera's board (the bulk records' Board() names a record).
using AnyBoard = class Board;

namespace {

using namespace sensor304b;

constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr double kIoClockMHz = 50.0;
constexpr uint32_t kShutterMargin = 8;
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr uint32_t kBinnedMinFrame = 1538, kBinnedLoopLines = 1558;
constexpr uint32_t kFrameOverheadBytes = 4096;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = kOpen;
  s.bracket = 0x08;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {board::kSequencerGain, board::kSequencerTimeHigh, board::kSequencerTimeLow};
  return s;
}();

constexpr RegRow kPulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
constexpr uint32_t kDummyExposureUs = 50;
constexpr uint16_t kDummyFrames = 2, kSoftwareSource = 5;

// The colour board's filters: the strength whole in both sharpening
// registers; the denoise tables in 0x8100 on (the cooled boards' rows), the
// level in 0x9F00; both from FPGA version 0x1000 on.
constexpr SonySharpen kSharpen = {board::kSharpenA, board::kSharpenB, 1, 0};
constexpr SonyDenoise kDenoise = [] {
  SonyDenoise d{};
  for (size_t i = 0; i < std::size(d.regs1d); ++i) d.regs1d[i] = boardfilters::kRows1d[i].reg;
  for (size_t i = 0; i < std::size(d.regs2d); ++i) d.regs2d[i] = boardfilters::kRows2d[i].reg;
  d.control = board::kDenoiseLevel;
  return d;
}();
constexpr devcap::CapsRule kFilterCaps = {kIoBoardCaps, devcap::kHwUsm | devcap::kDenoise, 0x1000};

constexpr strobe::Clocks kStrobeClocks = {kLineClockMHz, kIoClockMHz};

// The board of the description: bulk records, the open's stored version,
// the sensor's thermometer words, the I/O part at 50 MHz, the colour
// board's filters from their version on, the model's word list.
SonyIoBoardDesc Sensor304bBoardOf(const Sensor304b& d) {
  SonyIoBoardDesc b;
  b.io = kSensor;
  b.lists = IoListForm::kRecords;
  b.sensorTemperature = &kTemperatureRegisters;
  b.storedVersion = true;
  b.clockMHz = kIoClockMHz;
  b.caps = d.filters ? kFilterCaps : devcap::CapsRule{kIoBoardCaps};
  b.words = d.words;
  b.wordCount = d.wordCount;
  return b;
}

// A class, not a model: the sensor of every Sensor304b description.
class Sensor304bSensor final : public IoLineSensor {
 public:
  Sensor304bSensor(const Sensor304b& sensor, SonyIoLineBoard& board)
      : IoLineSensor(board), d_(sensor), cam_(board.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint32_t offset = time >= 14 ? 14 : (time ? time - 1 : 0);
    const uint32_t d = time - offset;
    const double n = std::floor(double(d) * kLineClockMHz / line_ + 0.5);
    const uint32_t lines = std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint32_t ticks = Ticks(d);
    loopLines_ = Binned(s) ? kBinnedLoopLines : height_ + 42u;
    const uint64_t divisor = uint64_t{line_} * s.preciseRate;
    uint32_t frame = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame));
    const uint32_t shutter = fs.shutter;
    frame = fs.frameLength;
    // The board's wait after the exposure: the frame's ticks less the
    // exposure's, at least 11 lines.
    const double frameTicks = std::trunc(double(uint64_t{line_} * loopLines_) * kIoClockMHz / kLineClockMHz);
    const double least = std::trunc(double(uint64_t{line_} * 11) * kIoClockMHz / kLineClockMHz);
    const double exposure = double(time) * kIoClockMHz;
    const double wait = frameTicks > least + exposure ? frameTicks - exposure : least;
    const uint32_t after = wait >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(wait);
    if (d_.keptStrobes) {
      shutter_ = shutter;
      frame_ = frame;
    }
    RowList<15> rows(b_.Bracket(true), Reg(reg::kShutter, shutter & 0xFF),
                     Reg(reg::kShutter + 1, (shutter >> 8) & 0xFF), Reg(reg::kShutter + 2, (shutter >> 16) & 0xFF),
                     Reg(reg::kFrameLength, frame & 0xFF), Reg(reg::kFrameLength + 1, (frame >> 8) & 0xFF),
                     Reg(reg::kFrameLength + 2, (frame >> 16) & 0xFF), b_.Bracket(false),
                     RegRow{board::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
                     RegRow{board::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                     RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(Ticks(offset))},
                     RegRow{ioboard::kFramePeriodHighLater, static_cast<uint16_t>(after >> 16)},
                     RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(after & 0xFFFF)});
    if (d_.keptStrobes) {
      rows.Add(RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(shutter >> 16)});
      rows.Add(RegRow{ioboard::kShutterLow, static_cast<uint16_t>(shutter & 0xFFFF)});
    }
    *hr = b_.Send(rows);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    *hr = b_.Send(RowList<4>(kGainHold, Reg(d_.gain, code & 0xFF), Reg(d_.gain + 1, (code >> 8) & 0x01), kGainRelease));
    return true;
  }

  // The sample width switched with the frame memory held, by either slot
  // the model's formats reach.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    SwitchWidth(s);
    return true;
  }
  bool SwitchOutput(AnyBoard&, uint8_t, const SensorState& s) override {
    SwitchWidth(s);
    return true;
  }

  // The stream paused: video flushes the frame memory, clears the mixed
  // flag and the sequencer, sends exposure and gain again and takes the
  // sensor out of trigger mode; a trigger mode takes the sensor in, the
  // software source or the mixed flag (and the dummy frame where the board
  // has one), exposure and gain again, the flush and 10 ms. Codes are
  // dropped.
  bool SwitchTriggerMode(AnyBoard&, const SensorState& s) override {
    cam_.Pause(true);
    host::SleepMs(10);
    CIoUsb& io = b_.Io();
    if (s.triggerMode == 0) {
      cam_.DdrFlush();
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      b_.Camera().ResendExposure();
      SensorTrigger(0);
    } else if (s.triggerMode == 1 || s.triggerMode == 2) {
      SensorTrigger(1);
      if (s.triggerMode == 1) {
        io.SetTriggerSource(kSoftwareSource);
      } else {
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0);
        // The dummy frame takes the software source without keeping it.
        if (d_.dummyFrame) io.WriteTriggerSource(kSoftwareSource);
      }
      if (d_.dummyFrame) DummyFrame();
      b_.Camera().ResendExposure();
      if (d_.dummyFrame && s.triggerMode == 2) io.SetTriggerSource(io.triggerSource);
      cam_.DdrFlush();
      host::SleepMs(10);
    }
    cam_.Pause(false);
    return true;
  }

  // 0xFFFF takes the sensor out of trigger mode; 0 re-arms it with the
  // stream paused (10 ms, out, one frame a trigger, 50 ms, in, the flush),
  // ending at its first failure but always letting the stream go; any other
  // count is a burst released at once by the software pulse when software
  // triggers are accepted.
  bool WriteTrigger(AnyBoard&, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = Trigger(count, s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t d = uint64_t{minFrame_} * line_;
    *rate = d ? static_cast<uint32_t>(kFrameClock10 / d) : 0;
    return true;
  }
  // The least rate of the longest frame (0xFFFFFE lines) is 0.3 frames a
  // second at the fast full-resolution line, 0.1 at every other: kept as
  // those values rather than computed through a product that passes 32 bits.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = d_.slowestOfLongestFrame && baseLine_ == 1041 ? 3 : 1;
    return true;
  }

  bool Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  bool WriteSharpen(AnyBoard&, int32_t value, HRESULT* hr) override {
    if (!d_.filters) return false;
    *hr = SendSonySharpen(cam_, kSharpen, value);
    return true;
  }
  bool WriteDenoise(AnyBoard&, int32_t level, HRESULT* hr) override {
    if (!d_.filters) return false;
    *hr = SendSonyDenoise(cam_, kDenoise, level);
    return true;
  }

  // The sequencer's exposure less 3 us (exposures of 3 us or less: one).
  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const uint32_t ticks = Ticks(time > 3 ? time - 3 : (time ? 1 : 0));
    *hr = b_.Send(RowList<3>(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                             RegRow{board::kSequencerTimeHigh, static_cast<uint16_t>(ticks >> 16)},
                             RegRow{board::kSequencerTimeLow, static_cast<uint16_t>(ticks & 0xFFFF)}));
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), then the line again.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    Line(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The strobe delays: counted from the kept shutter and frame where the
  // board derives them, else the I/O part's own.
  bool WriteStrobeDelay(AnyBoard&, uint8_t which, uint32_t us, const SensorState& s, HRESULT* hr) override {
    if (!d_.keptStrobes) return false;
    *hr = delays_.Set(cam_, which, us, {s.triggerMode != 0, shutter_, frame_, line_}, kStrobeClocks);
    return true;
  }

  // The camera object names the still resolution on the way in and out; a
  // raw still passes the board's ISP by.
  bool StillBegins(AnyBoard&, bool entering, const SensorState& s) override {
    rawStill_ = entering && s.stillRequest;
    return true;
  }
  HRESULT StillSteps(AnyBoard&, const SensorState& s) override {
    b_.StandbySensor(10);
    SetModeRegs(s);
    Line(s.bandwidth, false, s);
    b_.Camera().ResendExposure();
    Put(Reg(reg::kStandby, 0));
    host::SleepMs(10);
    Put(Reg(reg::kSetting, 0));
    if (d_.ispDemosaic) cam_.IspEn(!rawStill_);
    return cam_.DdrFlush();
  }

  HRESULT SetTrigger(AnyBoard&, uint8_t on) override { return SensorTrigger(on); }

  HRESULT Stop(AnyBoard&) override { return b_.StandbySensor(10); }

 private:
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(10);
    HRESULT hr = b_.StandbySensor(0);
    if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    // The readout list with the model's value in its last row.
    constexpr RegRow kLast = kReadout[std::size(kReadout) - 1];
    RowList<std::size(kReadout)> readout;
    for (size_t i = 0; i + 1 < std::size(kReadout); ++i) readout.Add(kReadout[i]);
    readout.Add(RegRow{kLast.reg, static_cast<uint16_t>((kLast.value & 0xFF00) | d_.readoutLast)});
    if ((hr = b_.Send(kClockSetup, std::size(kClockSetup))) < 0 || (hr = b_.Send(kSetup, std::size(kSetup))) < 0 ||
        (hr = b_.Send(readout)) < 0)
      return hr;
    SetModeRegs(s);
    RowList<std::size(kRun) + 1> run;
    for (const RegRow& r : kRun) run.Add(r);
    if (d_.timingOn) run.Add(RegRow{board::kTimingOn, 1});
    if ((hr = b_.Send(run)) < 0) return hr;
    if (d_.ispDemosaic) cam_.IspSetup(4, d_.ispDemosaic);
    if (s.triggerMode) {
      host::SleepMs(20);
      SensorTrigger(1);
      if ((hr = cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0)) < 0) return hr;
      if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) return hr;
    }
    return cam_.DdrFlush();
  }

  HRESULT SensorTrigger(uint8_t on) {
    return b_.Send(RowList<7>(Reg(reg::kStandby, 1), Reg(reg::kSetting, 1), Reg(reg::kTrigger, on),
                              Reg(reg::kStandby, 0), vantrel::Pause(5), Reg(reg::kSetting, 0),
                              RegRow{ioboard::kSensorTrigger, on}));
  }

  HRESULT Trigger(uint16_t count, const SensorState& s) {
    HRESULT hr = S_OK;
    if (count == 0xFFFF) return (hr = SensorTrigger(0)) < 0 ? hr : S_OK;
    CIoUsb& io = b_.Io();
    if (count == 0) {
      const auto rearm = [&] {
        HRESULT step = cam_.Pause(true);
        if (step < 0) return step;
        host::SleepMs(10);
        if ((step = SensorTrigger(0)) < 0 || (step = io.SetIoReg03(1)) < 0) return step;
        host::SleepMs(50);
        if ((step = SensorTrigger(1)) < 0) return step;
        return cam_.DdrFlush();
      };
      FirstFailure first(rearm());
      first.Keep(cam_.Pause(false));
      if (first.Result() < 0) return first.Result();
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = io.SetIoReg03(count)) < 0) return hr;
    if (io.triggerSource != kSoftwareSource && !Mixed(s)) return S_OK;
    return (hr = b_.SoftwarePulse()) < 0 ? hr : S_OK;
  }

  HRESULT Put(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }
  static bool Binned(const SensorState& s) { return s.resolution != 0; }
  static bool Packed(const SensorState& s) { return s.pixelFormat == pl::kRaw12Pack; }
  static bool Eight(const SensorState& s) { return s.pixelFormat == pl::kRaw8; }
  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }

  void SwitchWidth(const SensorState& s) {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
  }

  // One software-triggered frame of 50 us (two frames a trigger for it),
  // then the kept frames per trigger again.
  void DummyFrame() {
    b_.Camera().Expose(kDummyExposureUs);
    b_.Send(RowList<5>(RegRow{ioboard::kTriggerCount, kDummyFrames}, kPulse[0], kPulse[1], kPulse[2],
                       RegRow{ioboard::kTriggerCount, b_.Io().reg03}));
    host::SleepMs(10);
  }
  static uint32_t Ticks(double us) {
    const double t = std::trunc(us * kIoClockMHz);
    return t >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
  }

  // The frame memory for the window and the line at `percent` of the
  // link's, readout's and sample format's full-bandwidth line, the precise
  // rate again where `apply`.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    const bool binned = Binned(s);
    minFrame_ = binned ? kBinnedMinFrame : height_ + 42u;
    SetDdrFrame(width_, height_, s);
    if (b_.Link())
      baseLine_ = binned || Eight(s) ? 1041 : Packed(s) ? 1250 : 1595;
    else
      baseLine_ = (binned ? 4404u : 9132u) * (s.highBitDepth ? 2u : 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    const HRESULT hr = b_.Send(RowList<4>(b_.Bracket(true), Reg(reg::kLineLength, line_ & 0xFF),
                                          Reg(reg::kLineLength + 1, line_ >> 8), b_.Bracket(false)));
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  void SetModeRegs(const SensorState& s) {
    const auto res = static_cast<uint8_t>(s.resolution);
    b_.Send(RowList<5>(Reg(reg::kReadoutMode, res ? 0x11 : 0x00), Reg(reg::kWindowMode, res ? 0x00 : 0x03),
                       RegRow{ioboard::kBinning, static_cast<uint16_t>(res == 2 ? d_.quarterMode : res)},
                       RegRow{board::kQuarter, static_cast<uint16_t>(res == 2 ? 1 : 0)},
                       RegRow{board::kModeClear, static_cast<uint16_t>(res == 2 ? d_.quarterClear : 0)}));
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res == 2 && d_.quarterTwice) {
      b_.Send(RowList<4>(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 2)},
                         RegRow{bulkreg::kCropHeight, static_cast<uint16_t>(2 * h)},
                         RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 2 + 1)},
                         RegRow{bulkreg::kCropTop, static_cast<uint16_t>(2 * y + d_.cropTop)}));
    } else if (res != 0) {
      b_.Send(RowList<4>(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{bulkreg::kCropHeight, h},
                         RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4 + (res == 1 ? 1 : 0))},
                         RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y + (res == 1 ? d_.cropTop : 4))}));
    } else {
      const uint32_t cw = w + 16u, ch = h + 8u;
      b_.Send(RowList<12>(Reg(reg::kWindow, x & 0xFF), Reg(reg::kWindow + 1, (x >> 8) & 0x1F),
                          Reg(reg::kWindow + 2, y & 0xFF), Reg(reg::kWindow + 3, (y >> 8) & 0x0F),
                          Reg(reg::kWindow + 4, cw & 0xFF), Reg(reg::kWindow + 5, (cw >> 8) & 0x1F),
                          Reg(reg::kWindow + 6, ch & 0xFF), Reg(reg::kWindow + 7, (ch >> 8) & 0x0F),
                          RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{bulkreg::kCropHeight, h},
                          RegRow{bulkreg::kCropLeft, 2}, RegRow{bulkreg::kCropTop, d_.cropTop}));
    }
    SetDdrFrame(w, h, s);
    Line(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  // The frame memory's slots, then the frame's packets: 12-bit samples
  // packed, 8-bit ones, or 16-bit ones.
  void SetDdrFrame(uint16_t w, uint16_t h, const SensorState& s) {
    const uint32_t pixels = uint32_t{w} * h;
    const bool packed = Packed(s);
    const uint32_t bytes = (packed ? 3 * pixels / 2 : Eight(s) ? pixels : 2 * pixels) + kFrameOverheadBytes;
    RowList<6> memory;
    if (d_.packing) memory.Add(RegRow{board::kPacking, static_cast<uint16_t>(packed ? 1 : 3)});
    for (const RegRow& r : b_.FrameMemory(bytes)) memory.Add(r);
    b_.Send(memory);
    PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, Eight(s) ? 1 : 2);
    if (packed) {
      // Packed samples count in bits: 128-bit units, a partial one whole.
      const uint32_t bits = 12 * pixels;
      p = {static_cast<uint16_t>(((bits / 128 + 4) % 64 + (bits % 128 ? 1 : 0)) * 256), (bits + 512) / 8192};
    }
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  const Sensor304b& d_;
  CSonyCmos& cam_;
  strobe::Delays delays_;
  uint32_t line_ = 842;
  uint32_t width_ = 4096, height_ = 3000;
  uint32_t minFrame_ = 4216;
  uint32_t baseLine_ = 842;
  uint32_t loopLines_ = 3042;
  uint32_t shutter_ = 10, frame_ = 0;  // the last exposure's, where the strobe delays count from them
  bool rawStill_ = false;              // the still being entered is raw
};

}  // namespace

ICam* NewSensor304bCamera(const Sensor304b& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Sensor304bBoardOf(sensor),
      [&sensor](SonyIoLineBoard& b) { return std::make_unique<Sensor304bSensor>(sensor, b); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
