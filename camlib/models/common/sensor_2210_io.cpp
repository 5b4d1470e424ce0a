// The camera of the 1920 x 1080 sensor of chip 0x2210 on the I/O-line board
// with frame memory (sensor_2210_io_desc.h), compiled once for the models
// that are their description alone: the generic USB camera on the
// sensor's bulk-list board with the I/O block (board/sensor_2210_io_board.h)
// and a sensor of its own beside the one of
// sensor/sensor_2210.cpp. This board takes the sensor's window whole and
// crops it itself, sets its line by bandwidth instead of speed levels,
// rewrites the whole mode table for every change of resolution, sample
// width or trigger operation, and adds the I/O lines, the wait time and the
// sequencer; the sensor's registers and gain codes are the one description
// of sensor_2210.h.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/sensor_2210_io_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_2210_io_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using sensor2210io::Desc;
using sensor2210io::Form;
using sensor2210io::kTarget;

constexpr SonyBulkSensor kSensor = {kTarget, 256, 32, false, false, false, 500, 0, 1};
constexpr UsbModelConsts kConsts = SonyBulkConsts(0x2210, 100.0);
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The board's registers beyond the bulk boards' own: the trigger gate, the
// exposure and wait times in I/O ticks (high, middle, low word), the
// software pulse, the mixed trigger, the sequencer and its entry rows.
constexpr uint16_t kTriggerGate = ioboard::kSensorTrigger, kPulse = ioboard::kSoftwarePulse,
                   kMixed = ioboard::kMixedTrigger, kSequencer = ioboard::kSequencer;
constexpr uint16_t kExposureTicks[] = {wideio::kExposureTop, wideio::kExposureMid, wideio::kExposureLow},
                   kWaitTicks[] = {wideio::kReadoutTop, wideio::kReadoutMid, wideio::kReadoutLow};
constexpr uint16_t kEntry = ioboard::kSequencerIndex, kEntryGainCoarse = wideio::kEntryGain,
                   kEntryGainFine = wideio::kEntryGainLow;
constexpr uint16_t kEntryHalfLine = 0xEC62, kEntryFrame = 0xEC63, kEntryAfterFrame = 0xEC64;
constexpr uint16_t kEntryFramePlus4 = 0xEC67, kEntryLines = 0xEC66, kEntryPeriodHigh = 0xEC65;
constexpr uint16_t kEntryPeriodMiddle = 0xEC49, kEntryPeriodLow = 0xEC4A;
constexpr uint16_t kEntryTicksHigh = 0xEC44, kEntryTicksMiddle = 0xEC45, kEntryTicksLow = 0xEC46;

constexpr double kIoTicksPerMicro = 27.0;
constexpr uint32_t kMostLines = 65531;
constexpr uint32_t kDefaultBandwidth = 100;
constexpr uint8_t kSoftwareSource = 5;
// The line lengths of a USB 2.0 registration at 8 bits and at high bit depth.
constexpr uint32_t kSlowLine = 24580, kSlowLineDeep = 49160;

constexpr uint16_t Word(uint64_t v, unsigned shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }
// A double rounded half up to 32 bits; 0 when it does not fit.
uint32_t Rounded(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }

// One exposure's timing: the line stretched for it, its lines, the frame's
// lines, the frame period and exposure in 27 MHz ticks, and the wait.
struct Timing {
  uint32_t line, lines, frame;
  uint64_t period, ticks;
  int32_t wait;
};

Sensor2210IoBoard& Own(AnyBoard& board) { return static_cast<Sensor2210IoBoard&>(board); }

// The sensor: its exposure with the board's frame period, exposure and
// wait, its gain codes, the mode table of each readout form, its line of
// the bandwidth, its window with the board's crop, the trigger's switch
// and counts that rewrite them, the start-up, the still switch and the
// sequencer's entries. It keeps the window and the line. A class of its
// own: a line stretched for a long exposure and a frame timed in the
// board's ticks are no named rule, and the family's other models do not
// share this board.
class Sensor2210IoSensor final : public BandwidthLineSensor {
 public:
  explicit Sensor2210IoSensor(const Desc& desc) : d_(desc) {}

  HRESULT Stop(AnyBoard& board) override { return Own(board).Stop(); }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const Timing t = TimingOf(micros, false, s);
    if (s.triggerMode) usb.bWriteSonyI2C(sonyreg::kOperate, 0);
    const uint32_t half = std::min<uint32_t>(t.line, 0x1FFFF) / 2;
    const uint32_t v = t.frame, n = t.lines;
    const uint64_t wait = static_cast<uint64_t>(int64_t{t.wait});
    BulkList list = List();
    using namespace sensor2210;  // NOLINT: the exposure's registers
    list.S(kHalfLine, (half >> 8) & 0xFF).S(kHalfLine + 1, half & 0xFF);
    list.S(kFrameLength, (v >> 8) & 0xFF).S(kFrameLength + 1, v & 0xFF).S(kAfterFrame, 0).S(kAfterFrame + 1, 4);
    list.S(kFramePlus4, ((v + 4) >> 8) & 0xFF).S(kFramePlus4 + 1, (v + 4) & 0xFF);
    list.S(kExposure, (n >> 12) & 0x0F).S(kExposure + 1, (n >> 4) & 0xFF).S(kExposure + 2, (n & 0x0F) << 4);
    list.B(kFrameTicksHigh, Word(t.period, 32)).B(kFrameTicksMiddle, Word(t.period, 16));
    list.B(kFrameTicksLow, Word(t.period, 0));
    for (unsigned i = 0; i < 3; ++i) list.B(kExposureTicks[i], Word(t.ticks, 32 - 16 * i));
    for (unsigned i = 0; i < 3; ++i) list.B(kWaitTicks[i], Word(wait, 32 - 16 * i));
    list.S(sonyreg::kOperate, 1);
    *hr = SendBulk(usb, list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    usb.bWriteSonyI2C(sensor2210::kCoarseGain, g.coarse);
    usb.bWriteSonyI2C(sensor2210::kFineGain, g.fine);
    *hr = usb.bWriteSonyI2C(sensor2210::kFineGain, g.fine);
    return true;
  }

  // The flow stopped around the board's flag (the width asked), the mode
  // table and the line of the width the pipeline holds.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor2210IoBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    WriteModeTable(usb, s);
    Bandwidth(b, s.bandwidth, true, s);
    b.Flush();
    usb.bWriteReg(bulkreg::kFrameCounter, s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
    return true;
  }

  bool SwitchTriggerMode(AnyBoard& board, const SensorState& s) override {
    Sensor2210IoBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    if (s.triggerMode == 0) {
      SwitchTrigger(b, 0, false, s);
      usb.bWriteReg(kMixed, 0);
      if (usb.bWriteReg(kSequencer, 0) >= 0) b.Camera().ResendExposure();
    } else if (s.triggerMode == 1) {
      SwitchTrigger(b, 1, true, s);
      b.Io().SetTriggerSource(kSoftwareSource);
    } else {
      SwitchTrigger(b, 1, false, s);
      usb.bWriteReg(kMixed, s.triggerParam ? 1 : 0);
    }
    b.Flush();
    usb.bLegacyInit(3);
    host::SleepMs(10);
    return true;
  }

  bool WriteTrigger(AnyBoard& board, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = Trigger(Own(board), count, s);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    const Form& f = CurrentForm(s);
    uint32_t line = line_;
    uint32_t lt = RateLineTime(line, f.clockHz);
    // Before the first bandwidth step the stored line is too short to
    // time: the limit of the default bandwidth's line instead.
    if (!lt) {
      line = LineAtBandwidth(BaseLine(s), kDefaultBandwidth);
      lt = std::max<uint32_t>(RateLineTime(line, f.clockHz), 1);
    }
    const double k = 10 * f.clockHz;
    *rate = static_cast<uint32_t>(k / (double(line) * (f.minLines + 50 / lt + 4)));
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(10 * CurrentForm(s).clockHz / (double(line_) * d_.minRateLines));
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(Own(board), percent, apply, s);
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Timing t = TimingOf(micros, true, s);
    // clang-format off
    const uint16_t table[] = {kEntry, Word(index, 0), kEntryHalfLine, Word(t.line / 2, 0),
                              kEntryFrame, Word(t.frame, 0), kEntryAfterFrame, 4,
                              kEntryFramePlus4, Word(t.frame + 4, 0), kEntryLines, Word(t.lines, 0),
                              kEntryPeriodHigh, Word(t.period, 32), kEntryPeriodMiddle, Word(t.period, 16),
                              kEntryPeriodLow, Word(t.period, 0), kEntryTicksHigh, Word(t.ticks, 32),
                              kEntryTicksMiddle, Word(t.ticks, 16), kEntryTicksLow, Word(t.ticks, 0)};
    // clang-format on
    *hr = Own(board).Usb().bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));  // words, two a pair
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const sensor2210::GainCodes g = sensor2210::GainCodesOf(gain);
    usb.bWriteReg(kEntry, static_cast<uint16_t>(index));
    usb.bWriteReg(kEntryGainCoarse, g.coarse);
    *hr = usb.bWriteReg(kEntryGainFine, g.fine);
    return true;
  }

  // The rectangle (all zero: the mode's whole frame).
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(Own(board), box.w, box.h, box.x, box.y, s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    Sensor2210IoBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr = usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (!s.triggerMode) {
      SwitchTrigger(b, 0, false, s);
    } else {
      SwitchTrigger(b, 1, true, s);
      b.Io().SetTriggerSource(b.Io().triggerSource);
      host::SleepMs(5);
      b.Flush();
    }
    if (d_.ispAtStart && (hr = usb.IspSetup(4, 1)) < 0) {
      *out = hr;
      return true;
    }
    *out = usb.bWriteReg(bulkreg::kStream, 1);
    return true;
  }

  // The camera object names the still's resolution on the way in and out,
  // and the switch takes it both ways.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override { return StillResolution::kHanded; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Sensor2210IoBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(1);
    WriteModeTable(usb, s);
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    b.Flush();
    usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    host::SleepMs(1);
    return S_OK;
  }

 private:
  static BulkList List() { return BulkList(kTarget, false); }

  // The readout form of the state's resolution, depth and trigger mode.
  const Form& CurrentForm(const SensorState& s) const {
    if (s.resolution != 0) return d_.binned;
    return d_.hasFast && !s.highBitDepth && !s.triggerMode ? d_.fast : d_.full;
  }
  // The line length at full bandwidth: the form's on the fast link; on
  // USB 2.0 one length by sample width.
  uint32_t BaseLine(const SensorState& s) const {
    if (!s.usb3) return s.highBitDepth ? kSlowLineDeep : kSlowLine;
    return CurrentForm(s).linkLine;
  }
  // A line's time in tenths of 10 us units for the rate limits (0 when it
  // rounds below one).
  uint32_t RateLineTime(uint32_t line, double clockHz) const {
    if (d_.rateLine == sensor2210io::RateLine::kRounded) return Rounded(line * 1e5 / clockHz);
    return static_cast<uint32_t>((line + 720) * 1e5 / clockHz);
  }

  // The frame's lines the precise frame rate asks for, less 50 us of lines
  // and the 4 lines the frame-length register carries beyond them.
  uint32_t PreciseFrameLines(const Form& f, uint32_t rate) const {
    const double k = 10 * f.clockHz;
    const uint32_t lt = LineMicros(
        d_.rateLine == sensor2210io::RateLine::kRounded ? LineTimeRule::kRounded : LineTimeRule::kPlusBlanking, line_,
        f.clockHz);
    const double x = rate ? k / (double(line_) * rate) + 0.5 : 0;
    const uint32_t lines = x >= 4294967296.0 ? 0 : static_cast<uint32_t>(x);
    const uint32_t r = lines - 50 / lt - 4;
    return d_.rateLine == sensor2210io::RateLine::kRounded ? std::min<uint32_t>(r, 0xFFFF) : r & 0xFFFF;
  }

  // The exposure of `micros` at the stored line: stretched while it is
  // longer than the frame's most lines allow. `entry`: a sequencer entry's
  // (its lines in 16 bits, the period from doubles).
  Timing TimingOf(uint32_t micros, bool entry, const SensorState& s) const {
    const Form& f = CurrentForm(s);
    const double c = f.clockHz;
    Timing t{};
    t.ticks = static_cast<uint64_t>(micros * kIoTicksPerMicro);
    const uint32_t frameLines = PreciseFrameLines(f, s.preciseRate);
    const uint32_t spare = kMostLines - f.minLines;
    const uint32_t a = std::max<uint32_t>(Rounded(spare * 1e6 / c), 1), b = Rounded(double(line_) * spare * 1e6 / c);
    const int32_t ext = static_cast<int32_t>(micros - b) > 0 ? static_cast<int32_t>((micros - b) / a + 1)
                                                             : -1 - static_cast<int32_t>((b - micros) / a);
    int32_t line = static_cast<int32_t>(line_) + ext;
    if (line < static_cast<int32_t>(line_)) line = static_cast<int32_t>(line_);
    t.line = static_cast<uint32_t>(line) + (line & 1);
    t.lines = static_cast<uint32_t>(static_cast<int32_t>(micros / (t.line * 1e6 / c)));
    if (entry) t.lines &= 0xFFFF;
    t.frame = std::min(std::max({f.minLines, frameLines, t.lines}), kMostLines);
    const uint64_t clocks = uint64_t{t.line} * (t.frame + 4) * sensor2210::kFrameTickHz;
    t.period =
        entry || d_.periodInDoubles ? static_cast<uint64_t>(double(clocks) / c) : clocks / static_cast<uint64_t>(c);
    t.wait = static_cast<int32_t>(double(t.period) - micros * kIoTicksPerMicro);
    return t;
  }

  // The frame memory for the window and the line of the share; with
  // `apply` the precise rate again.
  HRESULT Bandwidth(Sensor2210IoBoard& b, uint32_t percent, bool apply, const SensorState& s) {
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
    line_ = LineAtBandwidth(BaseLine(s), percent);
    if (apply) b.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The board's crop of the window (the sensor reads it whole), then the
  // line again.
  HRESULT SetWindow(Sensor2210IoBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint32_t top = y + (s.resolution == 0 ? d_.topAtFull : 0);
    BulkList list = List();
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, x / 4);
    list.B(bulkreg::kCropTop, top);
    SendBulk(b.Usb(), list);
    return Bandwidth(b, s.bandwidth, true, s);
  }

  HRESULT WriteModeTable(CSonyCmos& usb, const SensorState& s) {
    usb.bWriteReg(bulkreg::kReadout, static_cast<uint8_t>(s.resolution));
    const sensor2210io::ModeTable& table = *CurrentForm(s).table;
    const HRESULT hr = SendBulk(usb, table.rows, std::size(table.rows));
    if (hr < 0) return hr;
    usb.bWriteSonyI2C(sensor2210::kTriggerMode, s.triggerMode ? 2 : 0);
    if (d_.restartAfterTable) {
      usb.bWriteSonyI2C(sonyreg::kOperate, 0);
      host::SleepMs(30);
    }
    return usb.bWriteSonyI2C(sonyreg::kOperate, 1);
  }

  // The trigger operation `mode` (0 free run, else the board's trigger
  // mode): the flow stopped, the mode table, the line length again, then
  // the gate. `goOn`: every step runs whatever the one before answered.
  HRESULT SwitchTrigger(Sensor2210IoBoard& b, uint16_t mode, bool goOn, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    const auto failed = [goOn](HRESULT hr) { return hr < 0 && !goOn; };
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    HRESULT hr = WriteModeTable(usb, s);
    if (failed(hr)) return hr;
    Bandwidth(b, s.bandwidth, true, s);
    HRESULT last;
    if (mode == 0) {
      usb.bWriteReg(kTriggerGate, 0);
      if (failed(hr = b.Flush())) return hr;
      if (failed(hr = usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF))) return hr;
      usb.bWriteSonyI2C(sonyreg::kOperate, 0);
      host::SleepMs(30);
      last = usb.bWriteSonyI2C(sonyreg::kOperate, 1);
    } else {
      if (failed(hr = usb.bWriteReg(bulkreg::kFrameCounter, 0))) return hr;
      if (failed(hr = b.Flush())) return hr;
      last = usb.bWriteReg(kTriggerGate, mode);
    }
    return d_.triggerResults ? last : S_OK;
  }

  // The board's count: free run is the free-running operation again, 0
  // re-arms inside the held stream, a burst counts and, from software or
  // a mixed trigger, restarts the sensor and pulses.
  HRESULT Trigger(Sensor2210IoBoard& b, uint16_t count, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    if (count == 0xFFFF) return SwitchTrigger(b, 0, false, s);
    if (count == 0) {
      // The stream held while the gate re-arms is let go whatever failed.
      usb.Pause(true);
      host::SleepMs(10);
      const HRESULT hr = Rearm(b, s);
      const HRESULT resumed = usb.Pause(false);
      if (hr < 0) return hr;
      if (resumed < 0) return resumed;
      host::SleepMs(10);
      return S_OK;
    }
    HRESULT hr = b.Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (b.Io().triggerSource != kSoftwareSource && !(s.triggerMode == 2 && s.triggerParam)) return S_OK;
    if ((hr = usb.bWriteSonyI2C(sonyreg::kOperate, 0)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = usb.bWriteSonyI2C(sonyreg::kOperate, 1)) < 0) return hr;
    BulkList pulse = List();
    pulse.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    SendBulk(usb, pulse);
    return S_OK;
  }

  // The re-arm inside the held stream: back to free run, the mode table and
  // line again with the flow stopped, the gate armed between two flushes.
  HRESULT Rearm(Sensor2210IoBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr = SwitchTrigger(b, 0, false, s);
    if (hr < 0) return hr;
    host::SleepMs(1);
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    if ((hr = WriteModeTable(usb, s)) < 0) return hr;
    Bandwidth(b, s.bandwidth, true, s);
    if ((hr = usb.bWriteReg(bulkreg::kFrameCounter, 0)) < 0) return hr;
    if ((hr = b.Flush()) < 0) return hr;
    hr = usb.bWriteReg(kTriggerGate, 1);
    if (d_.rearmChecked && hr < 0) return hr;
    host::SleepMs(1);
    return b.Flush();
  }

  const Desc& d_;
  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_ = 0, winH_ = kSensor.initialHeight;
};

}  // namespace

ICam* NewSensor2210IoCamera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Sensor2210IoBoard>(static_cast<CSonyCmos&>(usb), kSensor, kConsts, kIoTicksPerMicro);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Sensor2210IoSensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
