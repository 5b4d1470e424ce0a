// The camera of the 2048 x 1536 sensor of chip 0x264B on the pair-list
// I/O-line boards, from its description (Sensor264BDesc): compiled once for
// the models that are their description alone. Exposure and frame length go
// to the sensor and the board's I/O part in one list with the trigger
// frame's and the precise rate's periods, and the strobe delays follow each
// exposure; the stream is held by the legacy start-up's steps around a
// sample-width or trigger switch; the sensor crops the full frame (its rows
// counted from the bottom edge), the board the binned one. The 0x264A
// sensor's later board (ITCMOS05010KPC) runs here too: it takes single
// writes where these boards take lists, primes a trigger mode in its start
// step and keeps its stream running through a sample-width switch.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_264b_desc.h"
#include "models/common/strobe_delays.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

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

// A class, not a model: the family camera that runs every Sensor264BDesc
// description.
class Sensor264BCamera : public SonyIoBoard<Sensor264BCamera>, public strobe::KeptDelays<Sensor264BCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  Sensor264BCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor264BDesc& sensor)
      : SonyIoBoard(sensor.io, model, cfg, path),
        d_(sensor),
        line_(sensor.baseLine[0][0]),
        width_(sensor.fullWidth),
        height_(sensor.fullHeight),
        minFrame_(sensor.fullHeight + sensor.minFrameMargin),
        baseLine_(sensor.baseLine[0][0]),
        shutter_(sensor.stretchedShutter ? sensor.stretchedShutter : sensor.frameExtra),
        triggerLines_(sensor.fullHeight + sensor.triggerMargin) {}

  // The I/O part counts the described clock.
  HRESULT OpenUSB() override {
    Io().clockScale = d_.ioMHz;
    return SonyIoBoard::OpenUSB();
  }

  // The board's sharpening and denoise from the FPGA version described.
  uint32_t GetCaps() override {  // 3
    if (d_.filtersAlways)
      return BoardCapsOf(*this, {kIoBoardCaps | devcap::kLoopTrigger | devcap::kHwUsm | devcap::kDenoise, 0, 0, true});
    if (!d_.filtersFrom) return CountingIoBoardCaps(*this);
    return BoardCapsOf(*this,
                       {kIoBoardCaps | devcap::kLoopTrigger, devcap::kHwUsm | devcap::kDenoise, d_.filtersFrom, true});
  }

  // The trailer's stamps count the described clock.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    consts.tickMHz = d_.tickMHz;
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > d_.offsetUs ? time - d_.offsetUs : 0;
    const uint32_t rate = Pl().preciseRate;
    const uint32_t lines = Lines(t);
    const uint32_t ticks = strobe::Ticks(t, d_.ioMHz);
    const uint32_t loop = rate ? 10000000u / rate * 50u : 0;
    const uint64_t clocks = uint64_t{line_} * rate;
    frame_ =
        std::max(clocks ? static_cast<uint32_t>(std::min<uint64_t>(board7425::kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0,
                 minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_, rate,
              line_, loop);
    triggerLines_ = Binned() ? d_.triggerBinned : height_ + d_.triggerMargin;
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame_, {d_.frameExtra, d_.longestFrame, d_.longestLines, d_.stretchedShutter});
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    // The trigger frame's period in I/O ticks.
    const uint32_t period = strobe::Ticks(line_ * d_.ioMHz * triggerLines_ / kClockMHz, 1.0);
    const RowList rows(Bracket(true), SensorWide(sen::kShutter, shutter_, 3, 0x0F),
                       SensorWide(sen::kFrameLength, frame_, 3, 0x0F), Bracket(false),
                       Word(d_.exposureHigh, ticks >> 16), Word(d_.exposureLow, ticks),
                       Word(ioboard::kExposureOffset, d_.offsetUs * 50), Word(d_.periodHigh, period >> 16),
                       Word(ioboard::kFramePeriodLow, period), Word(ioboard::kLoopPeriodHigh, loop >> 16),
                       Word(ioboard::kLoopPeriodLow, loop), Word(ioboard::kShutterHigh, shutter_ >> 16),
                       Word(ioboard::kShutterLow, shutter_));
    const HRESULT hr = SendList(rows);
    if (TimingFailuresReported() && hr < 0) return hr;
    WriteStrobeDelay0();
    return WriteStrobeDelay1();
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RowList rows(Bracket(true), SensorWide(sen::kGain, GainCode(gain, kGainSteps01dB), 2, 0x01), Bracket(false));
    return SendList(rows);
  }

  HRESULT StartStep() override {  // 19
    return d_.singleWrites ? PrimedStartStep(false, false) : CSonyCmos::StartStep();
  }

  // The stream halted while the board changes its sample width (the later
  // board keeps it running).
  void SetHighBitDepth(bool) override {  // 20
    if (!d_.singleWrites) bLegacyInit(0);
    SwitchSampleWidth([this] { SetBandwidth(Pl().bandwidth, true); });
    if (!d_.singleWrites) bLegacyInit(3);
  }

  void SetTriggerMode() override { SwitchTriggerModeHeld(); }  // 22

  HRESULT Trigger(uint16_t count) override { return TriggerHeld(count, 1); }  // 23

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, d_.temperature);
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(triggerMode != 0, triggerLines_, minFrame_, line_, RateClock());
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(triggerMode != 0, line_, baseLine_, RateClock());
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Binned();
    minFrame_ = binned ? d_.minFrameBinned : height_ + d_.minFrameMargin;
    SetDdrFrame(width_, height_);
    const uint32_t base = d_.baseLine[Link() ? 0 : 1][binned ? 1 : 0];
    baseLine_ = Link() ? base : base * (HighBitDepth() ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    RowList<5> rows(Bracket(true), SensorWide(sen::kLineLength, line_, 2, 0xFF), Bracket(false));
    if (d_.linePace) rows.Add(Word(d_.linePace, d_.linePaceValue[Link() ? 0 : 1]));
    const HRESULT hr = SendBoard(rows.data(), rows.size());
    if (TimingFailuresReported() && !d_.singleWrites && hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (d_.singleWrites) {
      const HRESULT hr = bWriteReg(Word(ioboard::kSequencerIndex, index));
      return hr < 0 ? hr : bWriteReg(Word(d_.io.sequencer.gain, GainCode(gain, kGainSteps01dB) + 1u));
    }
    const RowList<3> rows(Word(ioboard::kSequencerIndex, index), Word(d_.sequencerClear, 0),
                          Word(d_.io.sequencer.gain, GainCode(gain, kGainSteps01dB) + 1u));
    return SendList(rows);
  }

  // Sharpening at a third of the strength in both registers, the first
  // write's result not looked at.
  HRESULT SetSharpen(int32_t strength) override {  // 55
    if (!Filters()) return SonyIoBoardBase::SetSharpen(strength);
    const auto rows = boardfilters::SharpenRows(strength);
    bWriteReg(Word(d_.sharpen[0], rows.data()[0].value));
    return bWriteReg(Word(d_.sharpen[1], rows.data()[1].value));
  }

  // The denoise weights of the strength in one list, then the strength or
  // the weights' control word.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    if (!Filters()) return SonyIoBoardBase::SetDenoise(strength);
    int16_t w[64] = {}, k[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), w, k);
    const RegRow last{d_.denoiseLast, static_cast<uint16_t>(d_.denoiseControl ? control : strength)};
    if (!d_.denoise1d) return SendList(boardfilters::DenoiseRowsThen(w, k, last));
    RowList<boardfilters::kCount> rows;
    const auto tables = boardfilters::DenoiseRowsAt(*d_.denoise1d, *d_.denoise2d, w, k);
    for (uint16_t i = 0; i < tables.size(); ++i) rows.Add(tables.data()[i]);
    rows.Add(last);
    return SendList(rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor counts rows from the bottom edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    const int32_t y = Binned() ? r.top : std::max<int32_t>(d_.fullHeight - r.bottom, 0);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // Trigger mode and the frame the strobe delays follow: both depend on the
  // shutter and frame length, so every exposure writes them again.
  strobe::FrameLines StrobeFrame() const { return {triggerMode != 0, shutter_, frame_, line_}; }
  strobe::Clocks StrobeClocks() const { return {kClockMHz, d_.ioMHz}; }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const Sensor264BStart& s = d_.start;
    host::SleepMs(50);
    HRESULT hr = bWriteReg(Sen(sen::kStandby, 0x01));
    if (hr < 0 || (hr = bWriteReg({ioboard::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)})) < 0)
      return hr;
    hr = SendBoard(s.clock.rows, s.clock.count);
    if (StartListFailuresReported() && hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = SendBoard(s.program.rows, s.program.count)) < 0) return hr;
    hr = SendBoard(s.setup.rows, s.setup.count);
    if (StartListFailuresReported() && hr < 0) return hr;
    const RowTable& mode = s.mode[Binned() ? 1 : 0];
    if (d_.modeAsWrites)
      WriteTable(mode.rows, mode.count);
    else
      SendList(mode.rows, mode.count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = WriteTable(s.run.rows, s.run.count)) < 0 || (d_.ispAtStart && (hr = IspSetup(4, 2)) < 0)) return hr;
    if (d_.startTail.count) {
      if ((hr = WriteTable(d_.startTail.rows, d_.startTail.count)) < 0) return hr;
    } else if ((hr = bWriteReg({ioboard::kStream, 1})) < 0 || (hr = bWriteReg({d_.ispOutput, 1})) < 0 ||
               (hr = bWriteReg({d_.ispSecondOutput, 0})) < 0) {
      return hr;
    }
    if (triggerMode) {
      SetSensorTrigger(1);
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    DdrFlush();
    return S_OK;
  }

  HRESULT Standby() override { return StandbySensor(10); }  // ICam 195

 protected:
  // The sensor's trigger mode (0 free-running, 1 triggered), then the
  // board's once the sensor took it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<5> rows(Sen(sen::kTriggerHold, 0x01), Sen(sen::kStandby, 0x01), Sen(sen::kTriggerMode, on),
                          Sen(sen::kTriggerReadout, on), Sen(sen::kStandby, 0x00));
    const HRESULT sent = SendBoard(rows.data(), rows.size());
    if (StartListFailuresReported() && sent < 0) return sent;
    host::SleepMs(5);
    const HRESULT hr = bWriteReg(Sen(sen::kTriggerHold, 0x00));
    return hr < 0 ? hr : bWriteReg({ioboard::kSensorTrigger, on});
  }
  void AfterTriggerSwitch(bool) override {}
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendBoard(rows, count); }
  HRESULT SoftwarePulse() override { return SendBoard(ioboard::kPulseRows, 3); }

 private:
  HRESULT bWriteReg(const RegRow& row) { return CUsb::bWriteReg(row.reg, row.value); }
  bool Binned() { return Resolution() == 1; }
  bool TimingFailuresReported() const { return d_.listFailuresReported || d_.timingFailuresReported; }
  // The start-up's clock and set-up lists and the trigger switch's list.
  bool StartListFailuresReported() const { return d_.listFailuresReported || d_.singleWrites; }
  bool Filters() const { return d_.filtersAlways || d_.filtersFrom; }
  // The board's lists, or on the later board a table of single writes.
  HRESULT SendBoard(const RegRow* rows, uint16_t count) {
    return d_.singleWrites ? WriteTable(rows, count) : SendList(rows, count);
  }
  // The board's lists: bulk records, or register pairs where described.
  HRESULT SendList(const RegRow* rows, uint16_t count) {
    return d_.pairLists ? SendPairRows(*this, rows, count) : SendBulkRows(*this, rows, count);
  }
  template <size_t N>
  HRESULT SendList(const RegRow (&rows)[N]) {
    return SendList(rows, static_cast<uint16_t>(N));
  }
  template <size_t N>
  HRESULT SendList(const RowList<N>& rows) {
    return SendList(rows.data(), rows.size());
  }
  TriggerFrameClock RateClock() const { return {kClockMHz, board7425::kFrameClock10, d_.longestFrame}; }

  // Exposure lines of `us` (the fixed part off), rounded, at least 1; a
  // count past 32 bits counts as none.
  uint32_t Lines(uint32_t us) const {
    const double n = std::trunc(double(us) * kClockMHz / line_ + 0.5);
    return std::max<uint32_t>(n > 4294967295.0 ? 0 : static_cast<uint32_t>(n), 1);
  }

  // The sensor crops at full resolution (its window the described margin
  // larger); the board crops the binned frame.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint16_t* crop = d_.crop;
    if (Binned()) {
      const RowList<4> rows(Word(crop[0], w / 4), Word(crop[1], h), Word(crop[2], (x + d_.binnedBias.left) / 4u),
                            Word(crop[3], y + d_.binnedBias.top));
      SendBoard(rows.data(), rows.size());
    } else {
      const RowList rows(SensorWide(sen::kWindowLeft, x, 2, 0x1F), SensorWide(sen::kWindowTop, y, 2, 0x0F),
                         SensorWide(sen::kWindowWidth, w + d_.windowMargin.left, 2, 0x1F),
                         SensorWide(sen::kWindowHeight, h + d_.windowMargin.top, 2, 0x0F), Word(crop[0], w / 4),
                         Word(crop[1], h), Word(crop[2], d_.fullCrop.left), Word(crop[3], d_.fullCrop.top));
      SendBoard(rows.data(), rows.size());
    }
    SetDdrFrame(w, h);
    if (d_.boardFrameRows) {
      const RowList<3> board(Word(ioboard::kFrameLengthHigh, 0), Word(ioboard::kFrameLengthLow, h),
                             Word(ioboard::kLineLength, x / 4u));
      SendList(board);
    }
    DdrFlush();
  }

  // The frame memory for w x h frames (in bytes, or in 16-bit words where
  // the board counts those), then the packets of a row (whole 1024-byte
  // packets and the rest in 16-byte units) and of a frame.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t bytes = w * h * (high ? 2 : 1);
    const RowList<5> memory = d_.memoryInWords ? FrameMemory(bytes / 2 + kFrameMemoryExtraWords, kMemoryWords)
                                               : FrameMemory(bytes + kFrameMemoryExtra);
    SendBoard(memory.data(), memory.size());
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    bWriteReg({d_.packets[0], p.tail});
    return bWriteReg({d_.packets[1], static_cast<uint16_t>(p.packets)});
  }

  const Sensor264BDesc& d_;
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
  return MakeUsbCamera<ImplUsb<Sensor264BCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
