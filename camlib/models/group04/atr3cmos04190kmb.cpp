// ATR3CMOS04190KMB: the cooled monochrome 2048 x 2048 camera (chip 0x1200,
// opened as MTR3CMOS04160KPA is) whose sensor is set up through 16-bit
// configuration words at board registers 0x1000-0x100E and its ADC trained
// at every start and at every switch between its two format groups: the
// 11-bit group (RAW8, RAW11, HDR11HL) and the 12-bit group (every other
// format). Lines are timed in 50 MHz clocks, a base line by format plus an
// extra chosen by speed; the board crops the window, keeps frames in its
// memory, merges HDR, sharpens and denoises, runs an exposure sequencer
// and holds frames back for triggers (0x1F04: 0xFFFF free-running, 0
// armed, or the burst count). The generic camera on the Sony I/O-line
// board with a sensor of its own: its format groups with their training
// and halved lines in the 11-bit formats are no rule a sensor description
// holds, so the sensor runs the board's open, trigger switch, capability
// word, cooling, filters, real time and sequencer switch in the board's
// place. The trigger counts are the board's at its release gate, their
// failures not reported.
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/common/hdr_hl_camera.h"
#include "models/common/sony_io_camera.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos04190kmb;

// Two format groups, each with its ADC training and the 11-bit group's
// halved lines, are no rule a sensor description holds.
class Atr3cmos04190kmbSensor final : public HdrHlSensor {
 public:
  explicit Atr3cmos04190kmbSensor(SonyIoLineBoard& board) : HdrHlSensor(board) {}

  // The chip check, the I/O unit timed at the sensor's clock.
  bool Open(UsbModelConsts&, HRESULT* hr) override {
    b_.Io().clockScale = kClockMHz;
    *hr = OpenWithChipCheck(cam_, mtr3cmos04160kpa::kOpen);
    return true;
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Exposure(time, ColumnOf(s.pixelFormat));
    return true;
  }
  // The family's gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = cam_.CSonyCmos::SetExpoGain(gain);
    return true;
  }
  // The stream paused; the ADC trained again when the format crosses
  // between the groups; the merge or the conversion gain; the sample width
  // with the frame memory held. No result is looked at.
  bool SwitchOutput(Board&, uint8_t previous, const SensorState& s) override {
    const uint8_t format = s.pixelFormat;
    cam_.Pause(true);
    if (ElevenBit(format))
      SetAdcBits(11, s);
    else if (ElevenBit(previous))
      SetAdcBits(12, s);
    if (Hdr(format)) {
      HdrKb(s.hdrK, s.hdrB, format);
      cam_.bWriteReg(reg::kCgMode, kHdrMerge);
    } else {
      cam_.bWriteReg(reg::kCgMode, s.conversionGain);
    }
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    cam_.bWriteReg(reg::kSampleWidth, format == pl::kRaw8 ? 0 : 1);
    b_.Camera().ApplySpeed();
    b_.Camera().ExposureAgain();
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(30);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    cam_.Pause(false);
    return true;
  }

  // The stream paused around the switch; trigger modes take one trigger
  // frame through the software source. The results are not looked at.
  void SwitchTrigger(uint8_t mode) override {
    const Column c = ColumnOf(b_.Camera().CurrentPixelFormat());
    cam_.Pause(true);
    host::SleepMs(10);
    if (mode == 0) {
      ArmTrigger(0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      b_.Camera().ExposureAgain();
    } else if (mode == 1) {
      ArmTrigger(1);
      b_.Io().SetTriggerSource(kSoftwareSource);
      ReleaseOne();
      TriggerFrame(c);
      b_.Camera().ExposureAgain();
    } else {
      ArmTrigger(1);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      ReleaseForSoftware();
      TriggerFrame(c);
      b_.Camera().ExposeAgain();
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.Pause(false);
    host::SleepMs(10);
  }

  // HDR keeps the merge; with low noise and no global reset the mode is
  // the low-noise one.
  bool WriteConversionGain(Board&, int32_t mode, const SensorState& s, HRESULT* out) override {
    if (Hdr(s.pixelFormat)) {
      *out = cam_.bWriteReg(reg::kCgMode, kHdrMerge);
      return true;
    }
    if (!b_.Camera().GlobalResetOn() && b_.Camera().LowNoise()) mode = kLowNoiseMode;
    const HRESULT hr = cam_.bWriteReg(reg::kCgMode, static_cast<uint8_t>(mode));
    *out = hr < 0 ? hr : b_.Camera().ExposureAgain();
    return true;
  }
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = LowNoiseWords(s.pixelFormat, s.conversionGain);
    return true;
  }
  // Not available in the 11-bit group.
  bool GlobalReset(Board&, int32_t on, HRESULT* out) override {
    const uint8_t format = b_.Camera().CurrentPixelFormat();
    if (ElevenBit(format)) {
      *out = cam_.bWriteReg(reg::kGlobalReset, 0);
      return true;
    }
    HRESULT hr = cam_.bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    if (hr < 0 || (hr = LowNoiseWords(format, b_.Camera().ConversionGain())) < 0) {
      *out = hr;
      return true;
    }
    *out = b_.Camera().ExposureAgain();
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
    if (hr >= 0 && !on) b_.Camera().ExposureAgain();
    *out = hr < 0 ? hr : S_OK;
    return true;
  }
  // An entry's lines (at least one in the blank), clocks and the rest of
  // its frame.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const Column c = ColumnOf(s.pixelFormat);
    const auto clocks = static_cast<uint32_t>(time * kClockMHz);
    const uint32_t d = ExpoLines(time, c), g = d ? d : 1;
    const uint32_t fb = Blank(g) * FullLine(c);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, fb >> 16),
                          Pair(reg::kSeqRestLow, fb), Pair(reg::kSeqLinesHigh, d >> 16), Pair(reg::kSeqLinesLow, g),
                          Pair(reg::kSeqClocksHigh, clocks >> 16), Pair(reg::kSeqClocksLow, clocks));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }
  bool WriteHdrKb(Board&, uint32_t k, uint32_t b, HRESULT* hr) override {
    *hr = HdrKb(k, b, b_.Camera().CurrentPixelFormat());
    return true;
  }
  // The 11-bit words in HDR11HL alone.
  bool WriteHdrGain(Board&, uint32_t gains, HRESULT* hr) override {
    *hr = SendBulkRows(cam_, hdrhl::HdrGainRows(gains, b_.Camera().CurrentPixelFormat() == pl::kHdr11HL));
    return true;
  }
  bool ActualExposure(uint32_t time, uint32_t* actual) override {
    *actual = ActualExposureOf(time, ColumnOf(b_.Camera().CurrentPixelFormat()));
    return true;
  }

  // The calibration bytes, the sample width, the ADC trained, the
  // resolution, the format group, the conversion gain and the HDR factors;
  // the sensor starts last. A training that never ends fails the start.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = SensorInit(s);
    return true;
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, hdrhl::kCaps); }
  double TickMHz() override { return kTickMHz; }

 private:
  HRESULT Exposure(uint32_t time, Column c) {
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time, c);
    const uint32_t fb = Blank(lines) * FullLine(c);
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, fb >> 16), Pair(ioboard::kFramePeriodLow, fb),
                           Pair(ioboard::kShutterHigh, fb >> 16), Pair(ioboard::kShutterLow, fb));
    return SendBulkRows(cam_, rows);
  }

  // 1 us asks for the line time; otherwise the exposure of the lines that
  // time programs.
  uint32_t ActualExposureOf(uint32_t time, Column c) {
    if (time == 1) return static_cast<uint32_t>(ExposureLine(c) / kClockMHz);
    const uint64_t lines = LinesOf(time, c) - 1;
    const uint64_t clocks = HalvedLine(c) ? lines * (extra_ + 360) / 2 : lines * FullLine(c);
    return static_cast<uint32_t>(static_cast<double>(clocks) / kClockMHz + kOffsetUs[c]);
  }

  // The line extra for the speed, the link and the format.
  uint16_t LineExtraOf(uint16_t speed, const SensorState& s) override {
    return LineExtra(FastLink(), static_cast<uint8_t>(s.resolution), ColumnOf(s.pixelFormat), speed);
  }

  // In trigger mode the board re-armed with the software source for the
  // start (a trigger frame first with global reset), then its stored
  // source and the mixed flag; every start ends with the flush.
  HRESULT StartStep(const SensorState& s) override {
    if (s.triggerMode) {
      HRESULT hr;
      if ((hr = ArmTrigger(0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = ArmTrigger(1)) < 0 || (hr = ReleaseForSoftware()) < 0) return hr;
      if (b_.Camera().GlobalResetOn() && (hr = TriggerFrame(ColumnOf(s.pixelFormat))) < 0) return hr;
      b_.Camera().ExposeAgain();
      if ((hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0 ||
          (hr = cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0)
        return hr;
      host::SleepMs(50);
    }
    return cam_.DdrFlush();
  }

  HRESULT SensorInit(const SensorState& s) {
    HRESULT hr = hdrhl::CopyCalibration(cam_);
    if (hr < 0 || (hr = cam_.bWriteReg(reg::kSampleWidth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    const uint8_t format = s.pixelFormat;
    if ((hr = InitAdcTrainingState(ColumnOf(format))) < 0 || (hr = ApplyResolution(s)) < 0 ||
        (hr = cam_.bWriteReg(boardfilters::kControl, boardfilters::kOffValue)) < 0)
      return hr;
    if ((hr = SetAdcBits(ElevenBit(format) ? 11 : 12, s)) < 0) return hr;
    const bool merged = format == pl::kHdr11HL || format == pl::kHdr12HL;
    if ((hr = cam_.bWriteReg(reg::kCgMode, merged ? kHdrMerge : s.conversionGain)) < 0 ||
        (hr = HdrKb(s.hdrK, s.hdrB, format)) < 0)
      return hr;
    return cam_.bWriteReg(reg::kSensorStart, 1);
  }

  // K x 1.28; B x 3.33 in HDR11HL, as it is otherwise.
  HRESULT HdrKb(uint32_t k, uint32_t b, uint8_t format) {
    const auto bk = format == pl::kHdr11HL ? static_cast<uint32_t>(b * 3.33) : b;
    const RowList<2> rows(Pair(reg::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(reg::kHdrB, bk));
    return SendPairRows(cam_, rows);
  }

  // The 11-bit group has no low-noise words; the 12-bit group's follow
  // low noise and global reset.
  HRESULT LowNoiseWords(uint8_t format, uint16_t cg) {
    if (ElevenBit(format)) {
      const RowList<2> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0));
      return SendBulkRows(cam_, rows);
    }
    const bool reset = b_.Camera().GlobalResetOn();
    if (b_.Camera().LowNoise() && !reset) return SendBulkRows(cam_, kLowNoiseOn);
    const ResetWords& w = kResetWords[reset ? 1 : 0];
    const RowList<7> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0), Pair(reg::kWord13, kPlainWord13),
                          Pair(reg::kWord11, w.word11), Pair(reg::kWord8, kPlainWord8), Pair(reg::kWord2, w.word2),
                          Pair(reg::kWord0, w.word0));
    return SendBulkRows(cam_, rows);
  }

  // The window's rows, then the speed, 100 ms, the apply strobe, the
  // exposure and the flush.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) override {
    HRESULT hr = SendWindow(w, h, x, y, s.resolution);
    if (hr < 0) return hr;
    b_.Camera().ApplySpeed();
    host::SleepMs(100);
    if ((hr = cam_.bWriteReg(reg::kApply, 1)) < 0) return hr;
    b_.Camera().ExposureAgain();
    return cam_.DdrFlush();
  }

  // The line in I/O clocks: the format's base and the extra; the exposure
  // counts half of 360 + extra in RAW8 and RAW11.
  uint32_t FullLine(Column c) const { return extra_ + kBaseLine[c]; }
  uint32_t ExposureLine(Column c) const { return HalvedLine(c) ? (extra_ + 360) / 2 : FullLine(c); }
  // The lines of `time` past the format's offset, rounded; 0 for a negative
  // count or one past 32 bits.
  uint32_t ExpoLines(uint32_t time, Column c) const {
    const double v = (time - kOffsetUs[c]) * kClockMHz / ExposureLine(c) + 0.5;
    return v < 0 || v > 4294967295.0 ? 0 : static_cast<uint32_t>(v);
  }
  // The lines programmed: one more, even in RAW8 and RAW11.
  uint32_t LinesOf(uint32_t time, Column c) const {
    const uint32_t lines = ExpoLines(time, c) + 1;
    return HalvedLine(c) ? (lines + 1) & ~1u : lines;
  }
  // The frame's lines past the exposure, at least 1.
  uint32_t Blank(uint32_t lines) const { return lines < winH_ + kBlankLines ? winH_ + kBlankLines - lines : 1; }

  // The configuration words of the format's group, then up to ten
  // trainings: trained (3) at once, or busy (1) and trained after the
  // training word; from the second failed attempt the ADC is reset and
  // trained again. A training that never ends is a time-out.
  HRESULT InitAdcTrainingState(Column c) {
    const uint8_t words = WordsOf(c);
    RowList<17> config;
    for (size_t i = 0; i < std::size(kConfigRegs); ++i) config.Add(RegRow{kConfigRegs[i], kConfigWords[words][i]});
    HRESULT hr = SendBulkRows(cam_, config);
    if (hr < 0) return hr;
    uint16_t state = 0;
    for (uint16_t attempt = 0; attempt < kTrainings; ++attempt) {
      if ((hr = cam_.bWriteReg(reg::kTrain, 1)) < 0) return hr;
      host::SleepMs(10);
      state = ReadState();
      if (state == kTraining || state == kTrained) {
        const bool trained = state == kTrained;
        if ((hr = cam_.bWriteReg(reg::kWord1, kTrainingWord1)) < 0) return hr;
        host::SleepMs(2);
        if (!trained) state = ReadState();
        if (state == kTrained) return (hr = cam_.bWriteReg(reg::kApply, 1)) < 0 ? hr : S_OK;
      }
      if (attempt == 0 || attempt + 1 == kTrainings) continue;
      if ((hr = cam_.bWriteReg(reg::kTrainReset, 1)) < 0) return hr;
      host::SleepMs(2);
      if ((hr = cam_.bWriteReg(reg::kTrain, 1)) < 0) return hr;
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitAdcTrainingState", state);
    return kChipTimeout;
  }
  uint16_t ReadState() {
    uint16_t state = 0;
    return cam_.bReadReg(reg::kTrainState, &state) < 0 ? 0 : state;
  }

  // The ADC's bits for the format group: 11 after the conversion gain and
  // with global reset off, 12 with global reset and low noise as set; then
  // the resolution and the speed again.
  HRESULT SetAdcBits(int bits, const SensorState& s) {
    HRESULT hr;
    const Column c = ColumnOf(s.pixelFormat);
    if (bits == 11) {
      const RowList<3> rows(Pair(reg::kCgMode, s.conversionGain), Pair(reg::kLowNoise, 0), Pair(reg::kGlobalReset, 0));
      if ((hr = SendBulkRows(cam_, rows)) < 0 || (hr = InitAdcTrainingState(c)) < 0) return hr;
    } else {
      if ((hr = InitAdcTrainingState(c)) < 0) return hr;
      const bool reset = !ElevenBit(s.pixelFormat) && b_.Camera().GlobalResetOn();
      if ((hr = cam_.bWriteReg(reg::kGlobalReset, reset ? 1 : 0)) < 0 ||
          (hr = LowNoiseWords(s.pixelFormat, s.conversionGain)) < 0)
        return hr;
      b_.Camera().ExposureAgain();
    }
    if ((hr = ApplyResolution(s)) < 0) return hr;
    b_.Camera().ApplySpeed();
    return b_.Camera().ExposureAgain();
  }

  HRESULT ApplyResolution(const SensorState& s) {
    HRESULT hr = SetWindow(cam_.BinnedWidth(), cam_.BinnedHeight(), 0, 0, s);
    if (hr < 0 || (hr = cam_.bWriteReg(reg::kReadout, static_cast<uint16_t>(s.resolution))) < 0) return hr;
    return cam_.bWriteReg(reg::kReadoutSpare, 0);
  }

  // One frame a trigger with its timing applied.
  HRESULT ReleaseOne() {
    const HRESULT hr = cam_.bWriteReg(reg::kRelease, 1);
    return hr < 0 ? hr : cam_.bWriteReg(reg::kApply, 1);
  }
  // The software source on the I/O unit (the stored one kept), one frame a
  // trigger.
  HRESULT ReleaseForSoftware() {
    const HRESULT hr = b_.Io().WriteTriggerSource(kSoftwareSource);
    return hr < 0 ? hr : ReleaseOne();
  }
  // The exposure of a trigger frame, then the pre-trigger.
  HRESULT TriggerFrame(Column c) {
    const HRESULT hr = Exposure(ActualExposureOf(100, c), c);
    return hr < 0 ? hr : SendBulkRows(cam_, kPreTrigger);
  }
};

}  // namespace

ICam* NewAtr3cmos04190kmbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      HdrHlBoardDesc(IoGateFailures::kDropped, IoGateAgain::kExposeAgain),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Atr3cmos04190kmbSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
