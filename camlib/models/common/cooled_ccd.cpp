// The camera of the cooled 2748 x 2200 Sony CCD board (cooled_ccd_desc.h):
// the sensor's identifier and readout timing at every start, the line
// stretched by speed, link and sample width, the exposure in lines of the
// stored frame, gain, black level, trigger modes and the family's cooling.
// Compiled once; a model is its description.
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_ccd_desc.h"
#include "models/sonyccd/sony_ccd.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {

namespace cc = cooledccd;

uint32_t CooledCcdStretch(const CooledCcdDesc& d, uint32_t speed, bool usb3, bool highBitDepth) {
  if (speed > 1) return 0;
  return d.stretch[speed][usb3 ? 0 : highBitDepth ? 1 : 2];
}

uint32_t CooledCcdExposureLines(uint32_t micros, uint32_t line) {
  return SonyCcdExposureLines(micros, cc::kPixelClockMHz, line);
}

uint16_t CooledCcdGainCode(uint16_t percent) { return SonyCcdGainCode(percent, 0.028); }

namespace {

// The links counted as USB 3 in the catalogue flags.
constexpr uint64_t kUsb3Links = 0x0C00000000000040ull;

constexpr UsbModelConsts CcdConsts() {
  UsbModelConsts c;
  c.trailerBytes = 4;  // read after each frame, not kept
  c.trailerRecorded = false;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

class CooledCcdCamera : public CSonyCcd, public PlUsb<CooledCcdCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CcdConsts();

  CooledCcdCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CooledCcdDesc& d)
      : CSonyCcd(nullptr, 1, model, cfg, path, 4, 0), PlUsb(model, cfg), d_(d) {}

  HRESULT OpenUSB() override { return OpenSonyCcd(*this, cc::kBoardId); }  // PlBase 1

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return WriteSonyCcdExposure(*this, CooledCcdExposureLines(micros, line_), frame_);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteFPGA32(cc::reg::kGain, CooledCcdGainCode(gain));
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t b = CooledCcdStretch(d_, speed, UsbThree(), IsHighBitDepth());
    line_ = cc::kLineBase + b;
    const bool full = resolution == 0;
    bWriteFPGA32(cc::reg::kSpeedBase, cc::kTimingBase + b);
    bWriteFPGA32(cc::reg::kSpeedLine, line_);
    bWriteFPGA32(cc::reg::kSpeedVertical, full ? cc::kFullVertical : d_.binnedVertical);
    bWriteFPGA32(cc::reg::kSpeedFrame, full ? cc::kFullFrame : d_.binnedFrame);
    uint32_t table[28];
    const SonyCcdPositions positions = {cc::kPositionAStart * cc::kPositionScale, cc::kPositionC0,
                                        cc::kPositionDHigh * cc::kPositionScale + cc::kPositionDLow};
    const uint32_t n = SonyCcdLineRows(table, cc::kTimingBase + b, line_, b, positions);
    return bWriteFPGA32Table(table, n);
  }
  using PlBase::SetSpeed;

  // The board told the sample width, then the speed again: the line's
  // stretch follows the width on a USB 2.0 link.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteFPGA32(cc::reg::kHighBitDepth, high ? 1 : 0);
    PlBase::SetSpeed(speed, true);
  }

  void SetTriggerMode() override { SwitchSonyCcdTrigger(*this); }  // 22

  HRESULT Trigger(uint16_t count) override {  // 23
    const HRESULT hr = bWriteFPGA32(cc::reg::kAcquisition, 0);
    if (hr < 0) return hr;
    return bWriteFPGA32(cc::reg::kAcquisition, count);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return bWriteFPGA32(cc::reg::kBlackLevel, IsHighBitDepth() ? level : static_cast<uint16_t>(level << 6));
  }

  HRESULT GetTemperature(int16_t* temperature) override { return SonyCcdTemperature(*this, temperature); }  // 38

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (!version) return E_POINTER;
    return bReadReg(cc::reg::kFpgaVersion, version);
  }

  HRESULT SensorInit(uint32_t res) override {  // ICam 194, after the pipeline's first step
    const uint32_t start = host::TickCountMs();
    HRESULT hr = bWriteFPGA32(cc::kSensorId, cc::kSensorChip & 0xFFFF);
    if (hr < 0) return hr;
    hr = PollChipId32(*this, {cc::kSensorId, cc::kSensorChip, cc::kSensorLimitMs, cc::kPollPauseMs, false, 0}, start,
                      "InitSensor");
    if (hr < 0) return hr;
    bWriteFPGA32(cc::reg::kReset, cc::kResetValue);
    bWriteFPGA32(cc::reg::kMode, d_.modeWord);
    bWriteFPGA32(cc::reg::kHighBitDepth, IsHighBitDepth() ? 1 : 0);
    WriteTiming(res);
    PlBase::SetSpeed(speed, true);
    SetExpoTime(10000);
    if ((hr = Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(800);
    if ((hr = Trigger(0)) < 0) return hr;
    if (triggerMode) return S_OK;
    hr = Trigger(0xFFFF);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    host::SleepMs(10);
    return Trigger(0);
  }

 private:
  bool UsbThree() const { return Cam::model && (Cam::model->flag & kUsb3Links); }

  // The readout's timing of a resolution (a failed write ends the table it
  // is in; the next one is still written), then its frame kept.
  void WriteTiming(uint32_t res) {
    if (res > 1) return;
    const bool full = res == 0;
    const uint32_t* values = full ? cc::kFullTiming : cc::kBinnedTiming;
    uint32_t table[2 * std::size(cc::kFullTiming)];
    for (uint32_t i = 0; i < std::size(cc::kFullTiming); ++i) {
      uint32_t v = values[i];
      if (!full && i >= cc::kBinnedModelRow && i < cc::kBinnedModelRow + 3)
        v = d_.binnedTiming[i - cc::kBinnedModelRow];
      table[2 * i] = cc::reg::kTiming0 + i;
      table[2 * i + 1] = v;
    }
    bWriteFPGA32Table(table, static_cast<uint32_t>(std::size(table)));
    if (full && !UsbThree())
      bWriteFPGA32(cc::reg::kTimingShift,
                   cc::kFullTiming[cc::reg::kTimingShift - cc::reg::kTiming0] | cc::kSlowLinkShift);
    vertical_ = full ? cc::kFullVertical : d_.binnedVertical;
    frame_ = full ? cc::kFullFrame : d_.binnedFrame;
    const uint32_t second[] = {
        cc::reg::kTimingBase, cc::kTimingBase, cc::reg::kLine,   cc::kLineBase,
        cc::reg::kVertical,   vertical_,       cc::reg::kFrame,  frame_,
        cc::reg::kWidth,      cc::kWidth,      cc::reg::kHeight, full ? cc::kFullHeight : cc::kBinnedHeight};
    bWriteFPGA32Table(second, static_cast<uint32_t>(std::size(second)));
  }

  const CooledCcdDesc& d_;
  uint32_t line_ = cc::kLineBase;  // the line of the speed, in pixel clocks
  // The resolution's vertical value and frame lines, kept by the timing.
  uint32_t vertical_ = cc::kFullVertical;
  uint32_t frame_ = cc::kFullFrame;
};

}  // namespace

ICam* NewCooledCcdCamera(const CooledCcdDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CooledCcdCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
