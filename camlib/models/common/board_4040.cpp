// The family camera of the chip-0x4040 board that times its sensor itself
// (board_4040.h): every body writes board registers only and reads the
// model's description where the models differ.
#include "models/common/board_4040.h"

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "pipeline/core/pixel_format.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = board4040::reg;

constexpr uint8_t kSoftwareSource = 5;
// Reload, mixed trigger, sharpening and denoise in the board, the loop
// trigger, global reset, HDR K and B, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kHwUsm | devcap::kDenoise |
                           devcap::kLoopTrigger | devcap::kGlobalReset | devcap::kHdrKb | devcap::kSequencer |
                           devcap::kUart;
// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 128 x 16.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 16, false};

class Board4040Camera : public CSonyCmos, public PlUsb<Board4040Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(board4040::kChipId, board4040::kTickMHz);
  static constexpr double kIoClockScale = board4040::kIoMHz;

  Board4040Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board4040Desc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Board4040Camera>(model, cfg),
        d_(desc),
        cooling_(BoardCooling::Writes::kSettled) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, board4040::kOpen); }  // PlBase 1
  // PlBase 3: the long trailer while the location receiver answered at the
  // last start.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    if (location_) c.trailerBytes = board4040::kLocationTrailerBytes;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kCaps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    BulkList list(kBoardTarget);
    list.B(reg::kExposureHigh, micros >> 16).B(reg::kExposureLow, micros & 0xFFFF);
    list.B(reg::kFrameRate, Pl().preciseRate.load() & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return d_.takesGain ? bWriteReg(reg::kGain, gain) : CSonyCmos::SetExpoGain(gain);
  }

  // In trigger mode the trigger unit armed (its failure ends the step), the
  // count of frames a trigger releases, the source and the mixed trigger;
  // then the frame memory flushed.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      const HRESULT hr = ArmTrigger(true);
      if (hr < 0) return hr;
      const uint16_t count = Io().reg03;
      if (count && bWriteReg(reg::kBurst, count) >= 0) bWriteReg(reg::kTriggerFrames, count);
      Io().SetTriggerSource(Io().triggerSource);
      bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
    }
    return DdrFlush();
  }

  // The new format's width, merge and frame-rate limit with the stream
  // paused.
  void SetPixelFormat(uint8_t) override {  // 21
    Pause(true);
    bWriteReg(reg::kSampleBits, SampleBits());
    if (Hdr()) {
      SetHdrKb(Pl().hdrK, Pl().hdrB);
      bWriteReg(reg::kConversionGain, board4040::kHdrMerge);
    } else {
      bWriteReg(reg::kConversionGain, Pl().GetCG());
    }
    bandwidth_ = Pl().bandwidth;
    Pl().SetPrecise(Pl().preciseRate.load());
    Pause(false);
  }

  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      ArmTrigger(false);
      bWriteReg(reg::kMixedTrigger, 0);
      if (bWriteReg(reg::kSequencerOn, 0) >= 0) ExposeAgain();
    } else if (triggerMode == 1) {
      ArmTrigger(true);
      Io().SetTriggerSource(kSoftwareSource);
    } else {
      ArmTrigger(true);
      bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
      Io().SetTriggerSource(Io().triggerSource);
    }
    Pause(false);
    host::SleepMs(10);
  }

  // 0 re-arms the trigger unit, 0xFFFF runs the loop trigger, any other
  // count is a burst; a software pulse releases the frames at once where
  // software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0) {
      FirstFailure first(Pause(true));
      first.Keep(ArmTrigger(false));
      host::SleepMs(10);
      first.Keep(ArmTrigger(true));
      first.Keep(Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    if (count == 0xFFFF) {
      if (!(GetCaps() & devcap::kLoopTrigger)) return ArmTrigger(false);
      if ((hr = bWriteReg(reg::kBurst, 0xFFFF)) < 0) return hr;
    } else {
      if ((hr = bWriteReg(reg::kBurst, count)) < 0) return hr;
      Io().reg03 = count;
      if (triggerMode && (hr = bWriteReg(reg::kTriggerFrames, count)) < 0) return hr;
    }
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      if ((hr = SoftwarePulse()) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Pl().resolution, FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }             // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }                 // 33
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(*this, target); }  // 34
  HRESULT SetFan(int32_t level) override {                                                        // 35
    return cooling_.SetFanSpeed(*this, level, d_.fanSpeeds, d_.otherFanSpeed);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    return bWriteReg(reg::kConversionGain, Hdr() ? board4040::kHdrMerge : static_cast<uint8_t>(mode));
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  // The board keeps no frames of its own to let go.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  uint32_t GetMaxFrameRate() override {  // 51
    const uint8_t res = Pl().resolution != 0 ? 1 : 0;
    const uint32_t factor = d_.rateFactor[res][Pl().pixelFormat == pl::kRaw8 ? 1 : 0];
    return board4040::MaxFrameRate(FullHeight(), window_, factor, res == 1 && d_.halvedAtIndex1, bandwidth_);
  }
  uint32_t GetMinFrameRate() override { return board4040::kMinFrameRate; }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    bandwidth_ = percent & 0xFF;
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  HRESULT SetSharpen(int32_t strength) override {  // 55
    BulkList list(kBoardTarget);
    list.B(reg::kSharpen, static_cast<uint32_t>(strength)).B(reg::kSharpenSecond, static_cast<uint32_t>(strength));
    return SendBulk(*this, list);
  }

  HRESULT SetDenoise(int32_t level) override {  // 56
    BulkList list(kBoardTarget);
    list.B(reg::kDenoiseOff, level == 0 ? board4040::kDenoiseOffValue : 0).B(reg::kDenoise, level / 10);
    return SendBulk(*this, list);
  }

  HRESULT SetGlobalReset(int32_t on) override { return bWriteReg(reg::kGlobalReset, on ? 1 : 0); }  // 66

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(reg::kSequencerOn, static_cast<uint8_t>(on));
    if (hr < 0) return hr;
    if (!on) ExposeAgain();
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(reg::kSequencerExposureHigh, micros >> 16);
    list.B(reg::kSequencerExposureLow, micros & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(reg::kSequencerIndex, static_cast<uint16_t>(index));
    return hr < 0 ? hr : bWriteReg(reg::kSequencerGain, gain);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(reg::kTecVoltage);
    return S_OK;
  }

  // The merge's factors as the family writes them; the binned readout's
  // with its offsets.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    if (Pl().resolution == 0) return CSonyCmos::SetHdrKb(k, b);
    return CSonyCmos::SetHdrKb(k + d_.hdrOffsetAt1[0], (b + d_.hdrOffsetAt1[1]) & 0xFFFF);
  }

  ByteList GetDeviceList() override { return ByteList{{pl::kHdr12HL}, 1}; }  // 110: HDR12HL

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the window (all zero: the whole frame) in one list whose result is
  // not looked at, then the frame-rate limit it moves.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    window_ = static_cast<uint16_t>(r.bottom - r.top);
    BulkList list(kBoardTarget);
    list.B(reg::kCropTop, static_cast<uint32_t>(r.top)).B(reg::kCropHeight, static_cast<uint32_t>(r.bottom - r.top));
    list.B(reg::kCropLeft, static_cast<uint32_t>(r.left)).B(reg::kCropWidth, static_cast<uint32_t>(r.right - r.left));
    list.B(reg::kWindowTake, 1);
    SendBulk(*this, list);
    bandwidth_ = Pl().bandwidth;
    Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  // CIoUsb 4: none is refused; the count stored and, in trigger mode, on the
  // trigger unit too.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (frames == 0) return E_INVALIDARG;
    HRESULT hr = bWriteReg(reg::kBurst, frames);
    if (hr < 0) return hr;
    Io().reg03 = frames;
    if (triggerMode && (hr = bWriteReg(reg::kTriggerFrames, frames)) < 0) return hr;
    return S_OK;
  }

  // ICam 194: the location receiver asked on its rows, the sample width,
  // denoise off, the merge, the resolution; only the HDR factors' result
  // counts.
  HRESULT SensorInit(uint32_t) override {
    const ModelSlot* slot = SlotOf(Cam::model);
    if (slot && slot->pidgroup == board4040::kLocationVariant) {
      uint16_t word = 0;
      if (bReadReg(reg::kLocation, &word) < 0 || word == board4040::kNoLocation) word = 0;
      location_ = word;
      LOG_DEBUG("%s: gps = %hu", "InitSensor", location_);
    }
    bWriteReg(reg::kSampleBits, SampleBits());
    bWriteReg(reg::kDenoiseOff, board4040::kDenoiseOffValue);
    bWriteReg(reg::kConversionGain, Hdr() ? board4040::kHdrMerge : Pl().GetCG());
    window_ = static_cast<uint16_t>(FullHeight());
    bWriteReg(reg::kResolution, Pl().resolution);
    return SetHdrKb(Pl().hdrK, Pl().hdrB);
  }
  HRESULT Standby() override { return S_OK; }  // ICam 195: nothing to stop

 private:
  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<Board4040Camera>&>(*this); }

  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  bool Hdr() { return Pl().pixelFormat >= pl::kHdr8HL && Pl().pixelFormat <= pl::kHdr14HL; }
  uint16_t SampleBits() { return Pl().pixelFormat == pl::kRaw8 ? 8 : Pl().pixelFormat == pl::kRaw12 ? 12 : 16; }
  uint32_t FullWidth() { return Row().width; }
  uint32_t FullHeight() { return Row().height; }
  ResolutionRow Row() {
    const ModelSlot* slot = SlotOf(Cam::model);
    const uint8_t res = Pl().resolution;
    return slot && slot->resTable && res < Cam::model->preview ? slot->resTable[res] : ResolutionRow{};
  }

  // The trigger unit on (0 frames held back per trigger) or off (0xFFFF),
  // then the trigger logic.
  HRESULT ArmTrigger(bool on) {
    const HRESULT hr = bWriteReg(reg::kTriggerFrames, on ? 0 : 0xFFFF);
    return hr < 0 ? hr : bWriteReg(reg::kTriggerOn, on ? 1 : 0);
  }
  HRESULT SoftwarePulse() {
    BulkList list(kBoardTarget);
    list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
    return SendBulk(*this, list);
  }
  // The exposure sent again, forced, as the sequencer stops.
  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  const Board4040Desc& d_;
  BoardCooling cooling_;
  uint32_t bandwidth_ = 100;  // percent, of which the frame-rate limit takes its share
  uint16_t window_ = 4096;    // the window's height in rows
  uint16_t location_ = 0;     // the location receiver's word at the last start; 0 without one
};

}  // namespace

ICam* NewBoard4040Camera(const Board4040Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board4040Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
