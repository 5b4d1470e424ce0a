// U3CMOS42930KMA: the 7904 x 5432 large-format sensor (u3cmos42930kma.h).
// A class of its own on the family's I/O-line board: its board takes the
// exposure in lines of the speed level's line length and in I/O ticks with
// the window's readout, packs each line into packets it counts itself,
// mirrors the window horizontally and trains its link to the sensor before
// the set-up runs; none of that is a rule the board description holds.
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos42930kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos42930kma;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = kOpen;
  s.roi = {16, 4, kAllResolutions, kWidth, kHeight, 32, 32, false};
  return s;
}();

class U3cmos42930kma : public SonyIoBoard<U3cmos42930kma> {
  using Base = SonyIoBoard<U3cmos42930kma>;

 public:
  static constexpr double kIoClockScale = kIoClockMHz;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos42930kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kReload, kCapsVersion, true});
  }

  // Lines of the line length, rounded (none when they do not fit 32 bits),
  // the time in I/O ticks and the window's readout in ticks, one pair list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t d = uint64_t{12} * lineLength_;
    const uint64_t q = d ? (uint64_t{time} * 500 + d / 2) / d : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const double clock = Io().clockScale;
    const auto io = static_cast<int64_t>(double(time) * clock);
    const uint32_t rows = (roiHeight_ + kReadoutExtraRows) * lineLength_;
    const auto readout = static_cast<int64_t>(double(rows) * clock / kLineClockMHz);
    const RowList<6> list(RegRow{reg::kLinesHigh, static_cast<uint16_t>(lines >> 16)},
                          RegRow{reg::kLinesLow, static_cast<uint16_t>(lines & 0xFFFF)},
                          RegRow{ioboard::kExposureHigh, static_cast<uint16_t>((io >> 16) & 0xFFFF)},
                          RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)},
                          RegRow{reg::kReadoutTicksHigh, static_cast<uint16_t>((readout >> 16) & 0xFFFF)},
                          RegRow{reg::kReadoutTicksLow, static_cast<uint16_t>(readout & 0xFFFF)});
    return SendPairRows(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    uint16_t step = kFirstGainStep;
    for (const uint16_t threshold : kGainThresholds) {
      if (gain >= threshold) ++step;
    }
    const RowList<2> list(RegRow{reg::kGainCode, static_cast<uint16_t>(4 * step + 1)}, RegRow{reg::kGainStep, step});
    return SendPairRows(*this, list);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetPacketLayout(roiWidth_, roiHeight_);
    const SpeedLine& s = kSpeedLines[Link() ? 0 : 1][HighBitDepth() ? 1 : 0][level < 3 ? level : 3];
    lineLength_ = s.lineLength;
    bWriteReg(reg::kLineValue, s.lineValue);
    return S_OK;
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The stream halted around the switch; results are not looked at.
  void SetTriggerMode() override { SwitchSensorTriggerHeld(); }  // 22

  // 0xFFFF back to free running; 0 re-arms the board with the stream
  // halted, which is let go again whatever failed (the first failure is
  // returned); any other count is a burst, released at once by the software
  // pulse from the software source.
  HRESULT Trigger(uint16_t count) override { return TriggerSensorHeld(count); }  // 23

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), mirrored horizontally
  // on the sensor.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kWidth, kHeight);
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top));
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts = FrameReadConsts(kFrames, 0, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteReg(reg::kMemoryHold, 0);
    if (hr < 0) return hr;
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = TrainLink()) < 0) return hr;
    if ((hr = WriteTable(kSetup)) < 0) return hr;
    SetWindow(kWidth, kHeight, 0, 0);
    for (const RegRow& row : kRun) bWriteReg(row.reg, row.value);
    if (triggerMode) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(Io().triggerSource);
      DdrFlush();
    }
    return S_OK;
  }

  // The board's reset pulsed, then a second for it to settle.
  HRESULT Standby() override {
    bWriteReg(reg::kReset, 1);
    host::SleepMs(100);
    bWriteReg(reg::kReset, 0);
    host::SleepMs(1000);
    return S_OK;
  }

 protected:
  // The board's trigger register; in trigger mode the frame memory flushed,
  // out of it the free run released and committed.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr = bWriteReg(ioboard::kSensorTrigger, on);
    if (hr < 0) return hr;
    if (on) return (hr = DdrFlush()) < 0 ? hr : S_OK;
    if ((hr = bWriteReg(reg::kRelease, kFreeRun)) < 0 || (hr = bWriteReg(reg::kCommit, 1)) < 0) return hr;
    return S_OK;
  }

  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  // Up to five trainings; the state word reads 1 once the link is up (a
  // failed read counts as 0).
  HRESULT TrainLink() {
    uint16_t state = 0;
    for (uint16_t attempt = 0; attempt < kTrainings; ++attempt) {
      bWriteReg(reg::kRelease, kFreeRun);
      bWriteReg(reg::kTrain, 1);
      host::SleepMs(kTrainWaitMs);
      state = 0;
      bReadReg(reg::kTrainState, &state);
      if (state == kTrained) return S_OK;
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", state);
    return kChipTimeout;
  }

  // Packets of 1024 pixels a line (512 with more than 8 bits a sample):
  // the last packet's sixteenths (eighths) and the whole packets, then the
  // packets of the frame.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const bool wide = HighBitDepth();
    const unsigned unitShift = wide ? 3 : 4, packetShift = wide ? 9 : 10;
    const uint32_t q = (w >> unitShift) & 0x3F;
    const uint32_t n = (w >> packetShift) + (q != 0 ? 1 : 0);
    bWriteReg(reg::kPacketTail, static_cast<uint16_t>((q << 8) + (w >> packetShift)));
    const uint32_t packets = uint32_t{h} * n;
    bWriteReg(reg::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    return bWriteReg(reg::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiWidth_ = w;
    roiHeight_ = h;
    bWriteReg(reg::kCropWidth, static_cast<uint16_t>(w >> 3));
    bWriteReg(reg::kCropHeight, static_cast<uint16_t>(h + 2));
    bWriteReg(reg::kCropLeft, static_cast<uint16_t>(x >> 3));
    bWriteReg(reg::kCropTop, y);
    return Pl().SetSpeed(Pl().speed, true);
  }

  uint32_t lineLength_ = kInitialLineLength;
  uint32_t roiWidth_ = kWidth;
  uint32_t roiHeight_ = kHeight;
};

}  // namespace

ICam* CreateU3cmos42930kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos42930kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
