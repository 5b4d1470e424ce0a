// U3CMOS04190KMA: the 2048 x 2046 sensor on its link-trained board
// (u3cmos04190kma.h). A class of its own on the family's I/O-line board:
// the exposure in 11.2 us units, the speed level as a line value with the
// readout's ticks, a window cut by the board alone (its values doubled in
// the binned mode), the 0x1040-based sensor words of gain, conversion gain
// and global reset, and a start that trains the link first; none of that
// is a rule the board description holds. The training, the packet layout,
// the gain's code words and the memory flush are the 2048-column sensor's
// shared bodies.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/memory_hold_board.h"
#include "models/core/packet_layout.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos04190kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos04190kma;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = kOpen;
  s.roi = kFullRoi;
  return s;
}();

constexpr uint8_t kHdr = 2;

class U3cmos04190kma : public SonyIoBoard<U3cmos04190kma> {
  using Base = SonyIoBoard<U3cmos04190kma>;

 public:
  static constexpr double kIoClockScale = kIoClockMHz;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos04190kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kGlobalReset}); }  // 3

  // Units of 11.2 us to the nearest (t x 50 + 280) / 560, and the time in
  // I/O ticks, one pair list. A 32-bit time always fits the units.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto units = static_cast<uint32_t>((uint64_t{time} * 50 + 280) / 560);
    const auto io = static_cast<int64_t>(double(time) * Io().clockScale);
    const RowList<4> list(RegRow{tb::kLinesHigh, static_cast<uint16_t>(units >> 16)},
                          RegRow{tb::kLinesLow, static_cast<uint16_t>(units & 0xFFFF)},
                          RegRow{ioboard::kExposureHigh, static_cast<uint16_t>((io >> 16) & 0xFFFF)},
                          RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)});
    return SendPairRows(*this, list);
  }

  // The step s = (3g / 2 - 100) / 50 picks the code words (fixed under HDR,
  // their results not looked at), then the extra word, whose result counts.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const int32_t s = (3 * int32_t{gain} / 2 - 100) / 50;
    const tb::GainCodes g = tb::GainOfStep(s);
    const bool hdr = Pl().GetCG() == kHdr;
    bWriteReg(reg::kGainCode, hdr ? tb::kHdrCode : tb::GainCodeWord(g.code));
    bWriteReg(reg::kGainHigh, hdr ? tb::kHdrHigh : tb::GainHighWord(g.code));
    bWriteReg(reg::kGainLow, hdr ? tb::kHdrLow : tb::GainLowWord(g.code));
    return bWriteReg(reg::kGainExtra, g.extra);
  }

  // The window's packets, the level's line value, then the readout after
  // each frame in I/O ticks.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetPacketLayout(roiWidth_, roiHeight_);
    bWriteReg(reg::kLineValue, LineValue(level));
    const auto r = static_cast<uint32_t>(double((roiHeight_ + 1u) * kReadoutTicksPerRow) / Io().clockScale);
    bWriteReg(kReadoutTicksHigh, static_cast<uint16_t>(r >> 16));
    return bWriteReg(kReadoutTicksLow, static_cast<uint16_t>(r & 0xFFFF));
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(tb::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  void SetTriggerMode() override { SwitchSensorTriggerHeld(); }  // 22

  // 0xFFFF back to free running, 0 a re-arm that always lets the stream go
  // again, any other count a burst (software pulse from the software source).
  HRESULT Trigger(uint16_t count) override { return TriggerSensorHeld(count); }  // 23

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, Binned() ? kBinnedRoi : kFullRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The mode to the board, then the gain again (its words follow HDR).
  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(tb::kCgMode, static_cast<uint8_t>(mode));
    return Pl().CallExpoProcGain();
  }

  HRESULT DdrFlush() override { return memoryhold::FlushHeld(*this); }  // 49

  // The family's real-time switch: 0xB000 = on.
  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kRealtime, on ? 1 : 0); }  // 50

  HRESULT SetGlobalReset(int32_t on) override {  // 66
    HRESULT hr = bWriteReg(reg::kResetModeA, on ? kResetOnA : kResetOffA);
    if (hr < 0 || (hr = bWriteReg(reg::kResetModeB, on ? kResetOnB : kResetOffB)) < 0) return hr;
    host::SleepMs(kGlobalResetMs);
    return bWriteReg(reg::kGlobalReset, on ? 1 : 0);
  }

  // The board runs no sequencer: the family's answers.
  HRESULT SetSequencerMode(int32_t on) override { return Cam::SetSequencerMode(on); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {               // 70
    return Cam::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override { return Cam::SetSequencerGain(index, gain); }  // 71

  // The board's version word, read at each call.
  HRESULT GetFpgaVersion(uint16_t* version) override { return ReadBoardFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame of the resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts = FrameReadConsts(kFrames, 0, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The sample width, the link trained (its failure ends the start), the
  // board's set-up with the whole window (results not looked at), global
  // reset off, the conversion gain and the stream; in a trigger mode the
  // board armed with the stored source and the memory flushed.
  HRESULT SensorInit(uint32_t) override {
    const bool high = HighBitDepth();
    HRESULT hr = bWriteReg(tb::kHighBitDepth, high ? 1 : 0);
    if (hr < 0 || (hr = tb::TrainLink(*this, kTraining, high ? 1 : 0)) < 0) return hr;
    bWriteReg(tb::kCommit, high ? 1 : 0);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteReg(tb::kBinned, Resolution());
    bWriteReg(tb::kReadout, 0);
    bWriteReg(reg::kResetModeA, kResetOffA);
    bWriteReg(reg::kResetModeB, kResetOffB);
    bWriteReg(tb::kCgMode, Pl().GetCG());
    bWriteReg(tb::kStream, 1);
    if (triggerMode) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(Io().triggerSource);
      DdrFlush();
    }
    return S_OK;
  }

  HRESULT Standby() override { return bWriteReg(tb::kGate, 0); }

 protected:
  // The board's trigger register; into trigger mode the release closed, 1
  // ms and the memory flushed; out of it the memory flushed, the release
  // closed and opened free running, committed and the exposure sent again.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr = bWriteReg(ioboard::kSensorTrigger, on);
    if (hr < 0) return hr;
    if (on) {
      if ((hr = bWriteReg(tb::kRelease, 0)) < 0) return hr;
      host::SleepMs(1);
      return (hr = DdrFlush()) < 0 ? hr : S_OK;
    }
    if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(tb::kRelease, 0)) < 0 || (hr = bWriteReg(tb::kRelease, 0xFFFF)) < 0 ||
        (hr = bWriteReg(tb::kCommit, 1)) < 0 || (hr = Pl().CallExpoProcTime()) < 0)
      return hr;
    return S_OK;
  }

  // A trigger switch or re-arm ends with the sensor's own switch.
  void AfterTriggerSwitch(bool) override {}

 private:
  static constexpr uint16_t kReadoutTicksHigh = 0xEC24, kReadoutTicksLow = 0xEC25;

  bool Binned() { return Resolution() == kBinnedRes; }

  uint16_t LineValue(uint16_t level) {
    if (Link()) return level < 3 ? kFastLines[level] : 0;
    return kSlowLines[level < 3 ? level : 3][Binned() ? 1 : 0][HighBitDepth() ? 1 : 0];
  }

  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, HighBitDepth() ? 2 : 1);
    bWriteReg(tb::kPacketTail, p.tail);
    bWriteReg(tb::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // The window w x h from (x, y): the board's crop, row start and frame rows
  // (doubled in the binned mode, where the first failure ends them
  // silently), then the speed again for the new window.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiWidth_ = w;
    roiHeight_ = h;
    const uint32_t k = Binned() ? 2 : 1;
    const RowList<6> rows(
        RegRow{tb::kCropTop, static_cast<uint16_t>(k * y)}, RegRow{tb::kCropHeight, static_cast<uint16_t>(k * h)},
        RegRow{tb::kCropLeft, static_cast<uint16_t>(k * x)}, RegRow{tb::kCropWidth, static_cast<uint16_t>(k * w)},
        RegRow{tb::kRowStart, static_cast<uint16_t>(k * y)}, RegRow{tb::kFrameRows, static_cast<uint16_t>(k * h + 2)});
    WriteTable(rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

  uint16_t roiWidth_ = kWidth;
  uint16_t roiHeight_ = kHeight;
};

}  // namespace

ICam* CreateU3cmos04190kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos04190kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
