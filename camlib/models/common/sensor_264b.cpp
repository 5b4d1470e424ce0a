// The sensor of the 2048 x 1536 sensor of chip 0x264B on the pair-list
// I/O-line boards, from its description (Sensor264BDesc), on the generic
// camera's Sony I/O-line board: compiled once for the models that are
// their description alone. Exposure and frame length go to the sensor and
// the board's I/O part in one list with the trigger frame's and the precise
// rate's periods, and the strobe delays follow each exposure; the stream is
// held by the legacy start-up's steps around a sample-width switch; the
// sensor crops the full frame (its rows counted from the bottom edge), the
// board the binned one. The 0x264A sensor's later board (ITCMOS05010KPC)
// runs here too: it takes single writes where these boards take lists,
// primes a trigger mode in its start step and keeps its stream running
// through a sample-width switch. A sensor of its own: no named rule holds
// its long-frame stretch with the trigger frame's period beside it. What
// the board does alike (the chip check, the held trigger switch and
// counts, the frame memory, real time, the sequencer's mode and times, the
// thermometer words) comes from its description.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/common/sensor_264b_desc.h"
#include "models/common/sony_io_camera.h"
#include "models/common/strobe_delays.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace sen = sensor264b;
using board7425::kClockMHz;
constexpr auto Sen = board7425::SensorRow;
using board7425::SensorWide;
constexpr uint32_t kFrameMemoryExtra = 4096;  // bytes a frame's slot holds beyond its pixels
// The boards that count their memory in 16-bit words: its words, and the
// words a frame's slot holds beyond its samples.
constexpr uint32_t kMemoryWords = 256000000, kFrameMemoryExtraWords = 2056;

constexpr RegRow Word(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The board of the description: its open, bracket, window rule and
// sequencer, the I/O part counting the described clock, the trailer's
// stamps the described tick; the held trigger switch with the legacy
// start-up's steps around it, its re-arm with no pause before the flush;
// the described lists and pulse, the sensor's thermometer words, the
// counting boards' capabilities with the filters from the described
// version.
SonyIoBoardDesc Sensor264BBoardOf(const Sensor264BDesc& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.lists = d.pairLists ? IoListForm::kPairs : IoListForm::kRecords;
  b.pulse = d.singleWrites ? IoPulseForm::kWrites : IoPulseForm::kList;
  b.sequencerWrites = d.singleWrites;
  b.trigger = IoTriggerForm::kHeld;
  b.heldRearmSettleMs = 0;
  b.sensorTemperature = &d.temperature;
  b.storedVersion = true;
  b.clockMHz = d.ioMHz;
  b.tickMHz = d.tickMHz;
  constexpr uint32_t kCounting = kIoBoardCaps | devcap::kLoopTrigger;
  constexpr uint32_t kFilters = devcap::kHwUsm | devcap::kDenoise;
  if (d.filtersAlways)
    b.caps = {kCounting | kFilters, 0, 0, true};
  else if (d.filtersFrom)
    b.caps = {kCounting, kFilters, d.filtersFrom, true};
  else
    b.caps = {kCounting, 0, 0, true};
  return b;
}

// A class, not a model: the sensor of every Sensor264BDesc description.
class Sensor264B final : public IoLineSensor {
 public:
  Sensor264B(const Sensor264BDesc& sensor, SonyIoLineBoard& board)
      : IoLineSensor(board),
        d_(sensor),
        cam_(board.Cam()),
        line_(sensor.baseLine[0][0]),
        width_(sensor.fullWidth),
        height_(sensor.fullHeight),
        minFrame_(sensor.fullHeight + sensor.minFrameMargin),
        baseLine_(sensor.baseLine[0][0]),
        shutter_(sensor.stretchedShutter ? sensor.stretchedShutter : sensor.frameExtra),
        triggerLines_(sensor.fullHeight + sensor.triggerMargin) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const uint32_t t = time > d_.offsetUs ? time - d_.offsetUs : 0;
    const uint32_t rate = s.preciseRate;
    const uint32_t lines = Lines(t);
    const uint32_t ticks = strobe::Ticks(t, d_.ioMHz);
    const uint32_t loop = rate ? 10000000u / rate * 50u : 0;
    const uint64_t clocks = uint64_t{line_} * rate;
    frame_ =
        std::max(clocks ? static_cast<uint32_t>(std::min<uint64_t>(board7425::kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0,
                 minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_, rate,
              line_, loop);
    triggerLines_ = Binned(s) ? d_.triggerBinned : height_ + d_.triggerMargin;
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame_, {d_.frameExtra, d_.longestFrame, d_.longestLines, d_.stretchedShutter});
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    // The trigger frame's period in I/O ticks.
    const uint32_t period = strobe::Ticks(line_ * d_.ioMHz * triggerLines_ / kClockMHz, 1.0);
    const RowList rows(b_.Bracket(true), SensorWide(sen::kShutter, shutter_, 3, 0x0F),
                       SensorWide(sen::kFrameLength, frame_, 3, 0x0F), b_.Bracket(false),
                       Word(d_.exposureHigh, ticks >> 16), Word(d_.exposureLow, ticks),
                       Word(ioboard::kExposureOffset, d_.offsetUs * 50), Word(d_.periodHigh, period >> 16),
                       Word(ioboard::kFramePeriodLow, period), Word(ioboard::kLoopPeriodHigh, loop >> 16),
                       Word(ioboard::kLoopPeriodLow, loop), Word(ioboard::kShutterHigh, shutter_ >> 16),
                       Word(ioboard::kShutterLow, shutter_));
    const HRESULT hr = b_.Send(rows);
    if (TimingFailuresReported() && hr < 0) {
      *out = hr;
      return true;
    }
    delays_.Write(cam_, 0, StrobeFrame(s), StrobeClocks());
    *out = delays_.Write(cam_, 1, StrobeFrame(s), StrobeClocks());
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = b_.Send(
        RowList(b_.Bracket(true), SensorWide(sen::kGain, GainCode(gain, kGainSteps01dB), 2, 0x01), b_.Bracket(false)));
    return true;
  }

  // The later board primes a trigger mode and starts the stream itself.
  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override {
    if (!d_.singleWrites) return false;
    *hr = PrimedStart(s, false, false);
    return true;
  }

  // The stream halted while the board changes its sample width (the later
  // board keeps it running).
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (!d_.singleWrites) cam_.bLegacyInit(0);
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
    if (!d_.singleWrites) cam_.bLegacyInit(3);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMaxRate(s.triggerMode != 0, triggerLines_, minFrame_, line_, RateClock());
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMinRate(s.triggerMode != 0, line_, baseLine_, RateClock());
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    const uint16_t code = static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1u);
    if (d_.singleWrites) {
      *out = b_.EntryGain(index, d_.io.sequencer.gain, code);
      return true;
    }
    *out = b_.Send(RowList<3>(Word(ioboard::kSequencerIndex, index), Word(d_.sequencerClear, 0),
                              Word(d_.io.sequencer.gain, code)));
    return true;
  }

  // Sharpening at a third of the strength in both registers, the first
  // write's result not looked at.
  bool WriteSharpen(Board&, int32_t strength, HRESULT* hr) override {
    if (!Filters()) return false;
    const auto rows = boardfilters::SharpenRows(strength);
    cam_.bWriteReg(d_.sharpen[0], rows.data()[0].value);
    *hr = cam_.bWriteReg(d_.sharpen[1], rows.data()[1].value);
    return true;
  }

  // The denoise weights of the strength in one list, then the strength or
  // the weights' control word.
  bool WriteDenoise(Board&, int32_t strength, HRESULT* hr) override {
    if (!Filters()) return false;
    int16_t w[64] = {}, k[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), w, k);
    const RegRow last{d_.denoiseLast, static_cast<uint16_t>(d_.denoiseControl ? control : strength)};
    if (!d_.denoise1d) {
      *hr = b_.Send(boardfilters::DenoiseRowsThen(w, k, last));
      return true;
    }
    RowList<boardfilters::kCount> rows;
    const auto tables = boardfilters::DenoiseRowsAt(*d_.denoise1d, *d_.denoise2d, w, k);
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(last);
    *hr = b_.Send(rows);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor counts rows from the bottom edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      const uint32_t top = Binned(s) ? y : static_cast<uint32_t>(std::max<int32_t>(d_.fullHeight - int32_t(y + h), 0));
      SetWindow(static_cast<uint16_t>(w), static_cast<uint16_t>(h), static_cast<uint16_t>(x),
                static_cast<uint16_t>(top), s);
      Line(s.bandwidth, true, s);
      return S_OK;
    });
    return true;
  }

  // The strobe delays as the host sets them, derived again from each
  // exposure's shutter and frame.
  bool WriteStrobeDelay(Board&, uint8_t which, uint32_t us, const SensorState& s, HRESULT* hr) override {
    *hr = delays_.Set(cam_, which, us, StrobeFrame(s), StrobeClocks());
    return true;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return SensorTrigger(on); }

  HRESULT Stop(Board&) override { return b_.StandbySensor(10); }

 private:
  HRESULT StartUp(const SensorState& s) override {
    const Sensor264BStart& st = d_.start;
    host::SleepMs(50);
    HRESULT hr = Put(Sen(sen::kStandby, 0x01));
    if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    hr = SendBoard(st.clock.rows, st.clock.count);
    if (StartListFailuresReported() && hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = SendBoard(st.program.rows, st.program.count)) < 0) return hr;
    hr = SendBoard(st.setup.rows, st.setup.count);
    if (StartListFailuresReported() && hr < 0) return hr;
    const RowTable& mode = st.mode[Binned(s) ? 1 : 0];
    if (d_.modeAsWrites)
      b_.Singles(mode.rows, mode.count);
    else
      b_.Send(mode.rows, mode.count);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if ((hr = b_.Singles(st.run.rows, st.run.count)) < 0 || (d_.ispAtStart && (hr = cam_.IspSetup(4, 2)) < 0))
      return hr;
    if (d_.startTail.count) {
      if ((hr = b_.Singles(d_.startTail.rows, d_.startTail.count)) < 0) return hr;
    } else if ((hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0 || (hr = cam_.bWriteReg(d_.ispOutput, 1)) < 0 ||
               (hr = cam_.bWriteReg(d_.ispSecondOutput, 0)) < 0) {
      return hr;
    }
    if (s.triggerMode) {
      SensorTrigger(1);
      if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) return hr;
    }
    cam_.DdrFlush();
    return S_OK;
  }

  // The sensor's trigger mode (0 free-running, 1 triggered), then the
  // board's once the sensor took it.
  HRESULT SensorTrigger(uint8_t on) {
    const RowList<5> rows(Sen(sen::kTriggerHold, 0x01), Sen(sen::kStandby, 0x01), Sen(sen::kTriggerMode, on),
                          Sen(sen::kTriggerReadout, on), Sen(sen::kStandby, 0x00));
    const HRESULT sent = SendBoard(rows.data(), rows.size());
    if (StartListFailuresReported() && sent < 0) return sent;
    host::SleepMs(5);
    const HRESULT hr = Put(Sen(sen::kTriggerHold, 0x00));
    return hr < 0 ? hr : cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  HRESULT Put(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }
  static bool Binned(const SensorState& s) { return s.resolution == 1; }
  bool TimingFailuresReported() const { return d_.listFailuresReported || d_.timingFailuresReported; }
  // The start-up's clock and set-up lists and the trigger switch's list.
  bool StartListFailuresReported() const { return d_.listFailuresReported || d_.singleWrites; }
  bool Filters() const { return d_.filtersAlways || d_.filtersFrom; }
  // The board's lists, or on the later board a table of single writes.
  HRESULT SendBoard(const RegRow* rows, uint16_t count) {
    return d_.singleWrites ? b_.Singles(rows, count) : b_.Send(rows, count);
  }
  template <size_t N>
  HRESULT SendBoard(const RowList<N>& rows) {
    return SendBoard(rows.data(), rows.size());
  }
  TriggerFrameClock RateClock() const { return {kClockMHz, board7425::kFrameClock10, d_.longestFrame}; }

  // Trigger mode and the frame the strobe delays follow: both depend on the
  // shutter and frame length, so every exposure writes them again.
  strobe::FrameLines StrobeFrame(const SensorState& s) const { return {s.triggerMode != 0, shutter_, frame_, line_}; }
  strobe::Clocks StrobeClocks() const { return {kClockMHz, d_.ioMHz}; }

  // Exposure lines of `us` (the fixed part off), rounded, at least 1; a
  // count past 32 bits counts as none.
  uint32_t Lines(uint32_t us) const {
    const double n = std::trunc(double(us) * kClockMHz / line_ + 0.5);
    return std::max<uint32_t>(n > 4294967295.0 ? 0 : static_cast<uint32_t>(n), 1);
  }

  // The frame memory for the window and the line at `percent` of the
  // link's, readout's and sample width's full-bandwidth line, the precise
  // rate again where `apply`; a failed line list is the result only where
  // the board reports it.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    const bool binned = Binned(s);
    minFrame_ = binned ? d_.minFrameBinned : height_ + d_.minFrameMargin;
    SetDdrFrame(width_, height_, s);
    const bool link = b_.Link();
    const uint32_t base = d_.baseLine[link ? 0 : 1][binned ? 1 : 0];
    baseLine_ = link ? base : base * (s.highBitDepth ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    RowList<5> rows(b_.Bracket(true), SensorWide(sen::kLineLength, line_, 2, 0xFF), b_.Bracket(false));
    if (d_.linePace) rows.Add(Word(d_.linePace, d_.linePaceValue[link ? 0 : 1]));
    const HRESULT hr = SendBoard(rows);
    if (TimingFailuresReported() && !d_.singleWrites && hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The sensor crops at full resolution (its window the described margin
  // larger); the board crops the binned frame.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint16_t* crop = d_.crop;
    if (Binned(s)) {
      SendBoard(RowList<4>(Word(crop[0], w / 4), Word(crop[1], h), Word(crop[2], (x + d_.binnedBias.left) / 4u),
                           Word(crop[3], y + d_.binnedBias.top)));
    } else {
      SendBoard(RowList(SensorWide(sen::kWindowLeft, x, 2, 0x1F), SensorWide(sen::kWindowTop, y, 2, 0x0F),
                        SensorWide(sen::kWindowWidth, w + d_.windowMargin.left, 2, 0x1F),
                        SensorWide(sen::kWindowHeight, h + d_.windowMargin.top, 2, 0x0F), Word(crop[0], w / 4),
                        Word(crop[1], h), Word(crop[2], d_.fullCrop.left), Word(crop[3], d_.fullCrop.top)));
    }
    SetDdrFrame(w, h, s);
    if (d_.boardFrameRows)
      b_.Send(RowList<3>(Word(ioboard::kFrameLengthHigh, 0), Word(ioboard::kFrameLengthLow, h),
                         Word(ioboard::kLineLength, x / 4u)));
    cam_.DdrFlush();
  }

  // The frame memory for w x h frames (in bytes, or in 16-bit words where
  // the board counts those), then the packets of a row (whole 1024-byte
  // packets and the rest in 16-byte units) and of a frame.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t bytes = w * h * (high ? 2 : 1);
    const RowList<5> memory = d_.memoryInWords ? b_.FrameMemory(bytes / 2 + kFrameMemoryExtraWords, kMemoryWords)
                                               : b_.FrameMemory(bytes + kFrameMemoryExtra);
    SendBoard(memory);
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    cam_.bWriteReg(d_.packets[0], p.tail);
    return cam_.bWriteReg(d_.packets[1], static_cast<uint16_t>(p.packets));
  }

  const Sensor264BDesc& d_;
  CSonyCmos& cam_;
  strobe::Delays delays_;
  uint32_t line_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint32_t baseLine_;
  uint32_t shutter_, frame_ = 0;
  uint32_t triggerLines_;
};

}  // namespace

ICam* NewSensor264BCamera(const Sensor264BDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Sensor264BBoardOf(sensor), [&sensor](SonyIoLineBoard& b) { return std::make_unique<Sensor264B>(sensor, b); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
