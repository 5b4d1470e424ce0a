// ATR3CMOS04190KMB: the cooled monochrome 2048 x 2048 camera (chip 0x1200,
// opened as MTR3CMOS04160KPA is) whose sensor is set up through 16-bit
// configuration words at board registers 0x1000-0x100E and its ADC trained
// at every start and at every switch between its two format groups: the
// 11-bit group (RAW8, RAW11, HDR11HL) and the 12-bit group (every other
// format). Lines are timed in 50 MHz clocks, a base line by format plus an
// extra chosen by speed; the board crops the window, keeps frames in its
// memory, merges HDR, sharpens and denoises, runs an exposure sequencer
// and holds frames back for triggers (0x1F04: 0xFFFF free-running, 0
// armed, or the burst count). A class of its own: its format groups with
// their training, halved lines in the 11-bit formats and trigger holding
// at the board's 0x1F00 registers are no rule a board description holds.
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/hdr_hl_camera.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos04190kmb;

constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;

// A class of its own beside ATR3CMOS04190KMF on the same base: the 11-bit
// formats' halved lines, its configuration words and the re-training at a
// format-group switch differ from that camera's in nearly every formula, so
// no board description or named rule of the family holds them.
class Atr3cmos04190kmb : public HdrHlCamera<Atr3cmos04190kmb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(mtr3cmos04160kpa::kChipId, kTickMHz);
  static constexpr double kIoClockScale = kClockMHz;

  Atr3cmos04190kmb(const CamModel* model, Implcfg* cfg, const char16_t* path) : HdrHlCamera(model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, mtr3cmos04160kpa::kOpen); }  // PlBase 1

  uint32_t GetCaps() override { return BoardCapsOf(*this, hdrhl::kCaps); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time);
    const uint32_t fb = Blank(lines) * FullLine();
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, fb >> 16), Pair(ioboard::kFramePeriodLow, fb),
                           Pair(ioboard::kShutterHigh, fb >> 16), Pair(ioboard::kShutterLow, fb));
    return SendBulkRows(*this, rows);
  }

  // The frame memory for the window, then the line extra for the speed,
  // the link and the format.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    extra_ = LineExtra(FastLink(), Pl().resolution, Col(), speed);
    return bWriteReg(reg::kLineExtra, extra_);
  }

  // In trigger mode the board re-armed with the software source for the
  // start (a trigger frame first with global reset), then its stored
  // source and the mixed flag; every start ends with the flush.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr;
      if ((hr = ArmTrigger(0)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = ArmTrigger(1)) < 0 || (hr = ReleaseForSoftware()) < 0) return hr;
      if (Pl().globalReset && (hr = TriggerFrame()) < 0) return hr;
      Pl().CallExpoProcTime();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0 ||
          (hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0)
        return hr;
      host::SleepMs(50);
    }
    return DdrFlush();
  }

  // The stream paused; the ADC trained again when the format crosses
  // between the groups; the merge or the conversion gain; the sample width
  // with the frame memory held. No result is looked at.
  void SetPixelFormat(uint8_t previous) override {  // 21
    const uint8_t format = Pl().pixelFormat;
    Pause(true);
    if (ElevenBit(format))
      SetAdcBits(11);
    else if (ElevenBit(previous))
      SetAdcBits(12);
    if (Hdr(format)) {
      SetHdrKb(Pl().hdrK, Pl().hdrB);
      bWriteReg(reg::kCgMode, kHdrMerge);
    } else {
      bWriteReg(reg::kCgMode, Pl().GetCG());
    }
    bWriteReg(ioboard::kFlushStrobe, 1);
    bWriteReg(reg::kSampleWidth, format == pl::kRaw8 ? 0 : 1);
    Pl().SetSpeed(Pl().speed, true);
    ExposeAgain();
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(30);
    bWriteReg(ioboard::kFlushStrobe, 0);
    Pause(false);
  }

  // The stream paused around the switch; trigger modes take one trigger
  // frame through the software source. The results are not looked at.
  void SetTriggerMode() override {  // 22
    const uint8_t mode = triggerMode;
    Pause(true);
    host::SleepMs(10);
    if (mode == 0) {
      ArmTrigger(0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      ExposeAgain();
    } else if (mode == 1) {
      ArmTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
      ReleaseOne();
      TriggerFrame();
      ExposeAgain();
    } else {
      ArmTrigger(1);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      ReleaseForSoftware();
      TriggerFrame();
      Pl().CallExpoProcTime();
      Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    host::SleepMs(50);
    Pause(false);
    host::SleepMs(10);
  }

  // 0xFFFF leaves trigger mode on the board, 0 re-arms it, any other count
  // is a burst, released at once when software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) {
      ArmTrigger(0);
      return S_OK;
    }
    if (count == 0) {
      Pause(true);
      ArmTrigger(0);
      host::SleepMs(10);
      ArmTrigger(1);
      DdrFlush();
      Pause(false);
      host::SleepMs(10);
      return S_OK;
    }
    return TriggerBurst(count);
  }

  // HDR keeps the merge; with low noise and no global reset the mode is
  // the low-noise one.
  HRESULT SetCG(int32_t mode) override {  // 36
    if (Hdr(Pl().pixelFormat)) return bWriteReg(reg::kCgMode, kHdrMerge);
    if (!Pl().globalReset && Pl().GetLowNoise()) mode = kLowNoiseMode;
    const HRESULT hr = bWriteReg(reg::kCgMode, static_cast<uint8_t>(mode));
    return hr < 0 ? hr : ExposeAgain();
  }

  // The 11-bit group has no low-noise words; the 12-bit group's follow
  // low noise and global reset.
  HRESULT SetLowNoise(int32_t) override {  // 39
    const uint16_t cg = Pl().GetCG();
    if (ElevenBit(Pl().pixelFormat)) {
      const RowList<2> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0));
      return SendBulkRows(*this, rows);
    }
    const bool reset = Pl().globalReset != 0;
    if (Pl().GetLowNoise() && !reset) return SendBulkRows(*this, kLowNoiseOn);
    const ResetWords& w = kResetWords[reset ? 1 : 0];
    const RowList<7> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0), Pair(reg::kWord13, kPlainWord13),
                          Pair(reg::kWord11, w.word11), Pair(reg::kWord8, kPlainWord8), Pair(reg::kWord2, w.word2),
                          Pair(reg::kWord0, w.word0));
    return SendBulkRows(*this, rows);
  }

  // Not available in the 11-bit group.
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    if (ElevenBit(Pl().pixelFormat)) return bWriteReg(reg::kGlobalReset, 0);
    HRESULT hr = bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    if (hr < 0 || (hr = SetLowNoise(0)) < 0) return hr;
    return ExposeAgain();
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
    if (hr < 0) return hr;
    if (!on) ExposeAgain();
    return S_OK;
  }

  // An entry's lines (at least one in the blank), clocks and the rest of
  // its frame.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const auto clocks = static_cast<uint32_t>(time * kClockMHz);
    const uint32_t d = ExpoLines(time), g = d ? d : 1;
    const uint32_t fb = Blank(g) * FullLine();
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, fb >> 16),
                          Pair(reg::kSeqRestLow, fb), Pair(reg::kSeqLinesHigh, d >> 16), Pair(reg::kSeqLinesLow, g),
                          Pair(reg::kSeqClocksHigh, clocks >> 16), Pair(reg::kSeqClocksLow, clocks));
    return SendBulkRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return hdrhl::SetSequencerGain(*this, index, gain);
  }

  // K x 1.28; B x 3.33 in HDR11HL, as it is otherwise.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    const auto bk = Pl().pixelFormat == pl::kHdr11HL ? static_cast<uint32_t>(b * 3.33) : b;
    const RowList<2> rows(Pair(reg::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(reg::kHdrB, bk));
    return SendPairRows(*this, rows);
  }

  // The 11-bit words in HDR11HL alone.
  HRESULT SetHdrGain(uint32_t gains) override {  // 100
    return SendBulkRows(*this, hdrhl::HdrGainRows(gains, Pl().pixelFormat == pl::kHdr11HL));
  }

  // 1 us asks for the line time; otherwise the exposure of the lines that
  // time programs.
  uint32_t GetActualExposureTime(uint32_t time) override {  // 133
    if (time == 1) return static_cast<uint32_t>(ExposureLine() / kClockMHz);
    const uint64_t lines = LinesOf(time) - 1;
    const Column c = Col();
    const uint64_t clocks = HalvedLine(c) ? lines * (extra_ + 360) / 2 : lines * FullLine();
    return static_cast<uint32_t>(static_cast<double>(clocks) / kClockMHz + kOffsetUs[c]);
  }

  // ICam 194: the calibration bytes, the sample width, the ADC trained,
  // the resolution, the format group, the conversion gain and the HDR
  // factors; the sensor starts last. A training that never ends fails the
  // start.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = hdrhl::CopyCalibration(*this);
    if (hr < 0 || (hr = bWriteReg(reg::kSampleWidth, Pl().IsHighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = InitAdcTrainingState()) < 0 || (hr = ApplyResolution()) < 0 ||
        (hr = bWriteReg(boardfilters::kControl, boardfilters::kOffValue)) < 0)
      return hr;
    const uint8_t format = Pl().pixelFormat;
    if ((hr = SetAdcBits(ElevenBit(format) ? 11 : 12)) < 0) return hr;
    const bool merged = format == pl::kHdr11HL || format == pl::kHdr12HL;
    if ((hr = bWriteReg(reg::kCgMode, merged ? kHdrMerge : Pl().GetCG())) < 0 ||
        (hr = SetHdrKb(Pl().hdrK, Pl().hdrB)) < 0)
      return hr;
    return bWriteReg(reg::kSensorStart, 1);
  }
  HRESULT Standby() override { return S_OK; }  // ICam 195: nothing to stop

  // A window of w x h from (x, y); binned, the board reads twice the rows
  // (the first row's register takes y as it is).
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    HRESULT hr = SendWindow(w, h, x, y);
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(100);
    if ((hr = bWriteReg(reg::kApply, 1)) < 0) return hr;
    ExposeAgain();
    return DdrFlush();
  }

 private:
  bool FastLink() const { return Cam::model && (Cam::model->flag & kFastLink) != 0; }
  Column Col() { return ColumnOf(Pl().pixelFormat); }
  // The line in I/O clocks: the format's base and the extra; the exposure
  // counts half of 360 + extra in RAW8 and RAW11.
  uint32_t FullLine() { return extra_ + kBaseLine[Col()]; }
  uint32_t ExposureLine() { return HalvedLine(Col()) ? (extra_ + 360) / 2 : FullLine(); }
  // The lines of `time` past the format's offset, rounded; 0 for a negative
  // count or one past 32 bits.
  uint32_t ExpoLines(uint32_t time) {
    const double v = (time - kOffsetUs[Col()]) * kClockMHz / ExposureLine() + 0.5;
    return v < 0 || v > 4294967295.0 ? 0 : static_cast<uint32_t>(v);
  }
  // The lines programmed: one more, even in RAW8 and RAW11.
  uint32_t LinesOf(uint32_t time) {
    const uint32_t lines = ExpoLines(time) + 1;
    return HalvedLine(Col()) ? (lines + 1) & ~1u : lines;
  }
  // The frame's lines past the exposure, at least 1.
  uint32_t Blank(uint32_t lines) const { return lines < winH_ + kBlankLines ? winH_ + kBlankLines - lines : 1; }

  // The configuration words of the format's group, then up to ten
  // trainings: trained (3) at once, or busy (1) and trained after the
  // training word; from the second failed attempt the ADC is reset and
  // trained again. A training that never ends is a time-out.
  HRESULT InitAdcTrainingState() {
    const uint8_t words = WordsOf(Col());
    RowList<17> config;
    for (size_t i = 0; i < std::size(kConfigRegs); ++i) config.Add(RegRow{kConfigRegs[i], kConfigWords[words][i]});
    HRESULT hr = SendBulkRows(*this, config);
    if (hr < 0) return hr;
    uint16_t state = 0;
    for (uint16_t attempt = 0; attempt < kTrainings; ++attempt) {
      if ((hr = bWriteReg(reg::kTrain, 1)) < 0) return hr;
      host::SleepMs(10);
      state = ReadState();
      if (state == kTraining || state == kTrained) {
        const bool trained = state == kTrained;
        if ((hr = bWriteReg(reg::kWord1, kTrainingWord1)) < 0) return hr;
        host::SleepMs(2);
        if (!trained) state = ReadState();
        if (state == kTrained) return (hr = bWriteReg(reg::kApply, 1)) < 0 ? hr : S_OK;
      }
      if (attempt == 0 || attempt + 1 == kTrainings) continue;
      if ((hr = bWriteReg(reg::kTrainReset, 1)) < 0) return hr;
      host::SleepMs(2);
      if ((hr = bWriteReg(reg::kTrain, 1)) < 0) return hr;
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitAdcTrainingState", state);
    return kChipTimeout;
  }
  uint16_t ReadState() {
    uint16_t state = 0;
    return bReadReg(reg::kTrainState, &state) < 0 ? 0 : state;
  }

  // The ADC's bits for the format group: 11 after the conversion gain and
  // with global reset off, 12 with global reset and low noise as set; then
  // the resolution and the speed again.
  HRESULT SetAdcBits(int bits) {
    HRESULT hr;
    if (bits == 11) {
      const RowList<3> rows(Pair(reg::kCgMode, Pl().GetCG()), Pair(reg::kLowNoise, 0), Pair(reg::kGlobalReset, 0));
      if ((hr = SendBulkRows(*this, rows)) < 0 || (hr = InitAdcTrainingState()) < 0) return hr;
    } else {
      if ((hr = InitAdcTrainingState()) < 0) return hr;
      const bool reset = !ElevenBit(Pl().pixelFormat) && Pl().globalReset;
      if ((hr = bWriteReg(reg::kGlobalReset, reset ? 1 : 0)) < 0 || (hr = SetLowNoise(0)) < 0) return hr;
      ExposeAgain();
    }
    if ((hr = ApplyResolution()) < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return ExposeAgain();
  }

  HRESULT ApplyResolution() {
    HRESULT hr = SetWindow(BinnedWidth(), BinnedHeight(), 0, 0);
    if (hr < 0 || (hr = bWriteReg(reg::kReadout, Pl().resolution)) < 0) return hr;
    return bWriteReg(reg::kReadoutSpare, 0);
  }

  // Off: the I/O unit first, the flush, then the board free-running with
  // its timing applied. On: the board armed (no frame released), the
  // flush, then the I/O unit.
  HRESULT ArmTrigger(uint8_t on) {
    if (on) return hdrhl::Arm(*this);
    const HRESULT hr = hdrhl::Release(*this);
    if (hr < 0) return hr;
    Pl().CallExpoProcTime();
    return S_OK;
  }
  // One frame a trigger with its timing applied.
  HRESULT ReleaseOne() {
    const HRESULT hr = bWriteReg(reg::kRelease, 1);
    return hr < 0 ? hr : bWriteReg(reg::kApply, 1);
  }
  // The software source on the I/O unit (the stored one kept), one frame a
  // trigger.
  HRESULT ReleaseForSoftware() {
    const HRESULT hr = Io().WriteTriggerSource(kSoftwareSource);
    return hr < 0 ? hr : ReleaseOne();
  }
  // The exposure of a trigger frame, then the pre-trigger.
  HRESULT TriggerFrame() {
    const HRESULT hr = SetExpoTime(GetActualExposureTime(100));
    return hr < 0 ? hr : SendBulkRows(*this, kPreTrigger);
  }

  uint16_t extra_ = 16;  // I/O clocks added to the format's base line
};

}  // namespace

ICam* NewAtr3cmos04190kmbCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos04190kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
