// The camera of the I/O-line board of chip 0x178B (board_178b_desc.h),
// compiled once for the sensors described on it. The board's shared
// behaviour (frame memory, real time, regions, the sample-width switch with
// the memory held) is SonyIoBoardBase's; the sensor is written over the
// board's Sony I2C master, and the board itself runs acquisition and the
// trigger (0x0A00, 0xEC00), so the stream start has nothing left to do.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_178b_desc.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace sen = board178b::sensor;
using board178b::kClockMHz;
constexpr uint32_t kFrameMemoryExtra = 4096;  // bytes a frame's slot holds beyond its pixels
constexpr uint8_t kSoftwareSource = 5;

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

// A class, not a model: the family camera that runs every Board178bDesc.
class Board178bCamera : public SonyIoBoard<Board178bCamera> {
  using Base = SonyIoBoard<Board178bCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  Board178bCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board178bDesc& d)
      : Base(d.io, model, cfg, path),
        d_(d),
        line_(d.baseLine[0]),
        baseLine_(d.baseLine[0]),
        width_(d.fullWidth),
        height_(d.fullHeight),
        minFrame_(4u * d.fullHeight + d.frameMargin) {}

  // The I/O part counts the board's 27 MHz.
  HRESULT OpenUSB() override {
    Io().clockScale = kClockMHz;
    return Base::OpenUSB();
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double clocks = double(time) * kClockMHz;
    const uint32_t ticks = Clamp32(std::trunc(clocks));
    const auto offset = static_cast<uint16_t>(std::trunc(line_ * 0.008888888888888889));
    uint32_t lines = Clamp32(std::trunc((clocks - offset) / line_));
    const uint32_t rate = Pl().preciseRate;
    const uint64_t period = uint64_t{rate} * line_;
    uint32_t frame = std::max(period ? Clamp32(double(board178b::kFrameClock10 / period)) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    lines = std::max<uint32_t>(lines, 1);
    uint32_t shutter = 8;
    if (frame >= 7 && lines < frame - 7)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFF7u ? 0xFFFFFFFFu : lines + 8;
    const RowList<5> sensor(Word(sen::kHold, 1), Word(sen::kShutter, shutter & 0xFF),
                            Word(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                            Word(sen::kShutter + 2, (shutter >> 16) & 1), Word(sen::kHold, 0));
    HRESULT hr = SendSensorPairRows(*this, sensor.data(), sensor.size());
    if (hr < 0) return hr;
    const uint64_t burst = uint64_t{line_} * (uint64_t{burstCount_} * frame + board178b::kBurstLines);
    const RowList<8> board(Word(ioboard::kFrameLengthHigh, frame >> 16), Word(ioboard::kFrameLengthLow, frame),
                           Word(ioboard::kExposureHigh, ticks >> 16), Word(ioboard::kExposureLow, ticks),
                           Word(board178b::kShutterCopy, shutter), Word(board178b::kBurstTop, burst >> 32),
                           Word(board178b::kBurstHigh, burst >> 16), Word(board178b::kBurstLow, burst));
    return SendPairRows(*this, board);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(Word(sen::kHold, 1), Word(sen::kGain, code & 0xFF), Word(sen::kGain + 1, code >> 8),
                          Word(sen::kHold, 0));
    return SendSensorPairRows(*this, rows.data(), rows.size());
  }

  // Start-up leaves the board acquiring and, in a trigger mode, armed.
  HRESULT StartStep() override { return S_FALSE; }  // 19

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { SetBandwidth(Pl().bandwidth, true); });
  }

  // The board's trigger: the stream held, free-running (after the flush)
  // or triggered, then flushed and let go.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode == 0) {
      FreeRunning();
    } else if (triggerMode == 1) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      SetSensorTrigger(1);
    }
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF frees the board, 0 re-arms it with the stream held (always let
  // go again, the first failure the result), any other count is a burst
  // that the exposure's burst time follows, released at once by a pulse
  // when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = FreeRunning()) < 0 ? hr : S_OK;
    if (count == 0) {
      hr = bLegacyInit(0);
      if (hr >= 0) {
        host::SleepMs(10);
        if ((hr = FreeRunning()) >= 0) {
          host::SleepMs(1);
          if ((hr = SetSensorTrigger(1)) >= 0) {
            host::SleepMs(1);
            hr = DdrFlush();
          }
        }
      }
      const HRESULT resumed = bLegacyInit(3);
      host::SleepMs(10);
      if (hr < 0) return hr;
      return resumed < 0 ? resumed : S_OK;
    }
    if ((hr = Burst(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
    return S_OK;
  }

  HRESULT SetCG(int32_t) override { return E_NOTIMPL; }                            // 36
  HRESULT GetTemperature(int16_t*) override { return E_NOTIMPL; }                  // 38
  HRESULT SetSequencerMode(int32_t) override { return E_NOTIMPL; }                 // 68
  HRESULT SetSequencerExpoTime(uint32_t, uint32_t) override { return E_NOTIMPL; }  // 70
  HRESULT SetSequencerGain(uint32_t, uint16_t) override { return E_NOTIMPL; }      // 71

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    return clocks ? static_cast<uint32_t>(board178b::kFrameClock10 / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * board178b::kSlowestFrame;
    return static_cast<uint32_t>(board178b::kFrameClock10 / clocks + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    minFrame_ = 4 * height_ + d_.frameMargin;
    SetDdrFrame(width_, height_);
    baseLine_ = d_.baseLine[Link() ? 0 : 1];
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the other edge; then the line and frame again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, d_.fullWidth, d_.fullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(d_.fullWidth - r.right), static_cast<uint16_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  // The frames per trigger (the I/O part's slot 4): none is no count; the
  // count goes into the burst time, so the exposure is sent again.
  HRESULT SetBurstCounter(uint16_t count) {
    if (count == 0) return E_INVALIDARG;
    return Burst(count);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0 || (hr = SendList(d_.listA)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = SendList(d_.listB)) < 0) return hr;
    host::SleepMs(5);
    if ((hr = SendList(d_.listC)) < 0) return hr;
    bWriteReg(board178b::kStartUp, 0);
    SendList(d_.listD);
    SetWindow(d_.fullWidth, d_.fullHeight, 0, 0);
    static constexpr RegRow kRun[] = {
        {sen::kHold, 0}, {sen::kStart, 6}, vantrel::Pause(5), {sen::kStart, 0}, vantrel::Pause(25)};
    if ((hr = WriteSensorRowsSingly(*this, kRun)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kGate, board178b::kGateFree)) < 0 || (hr = bWriteReg(ioboard::kStream, 1)) < 0)
      return hr;
    ArmStoredTrigger();
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteSonyI2C(sen::kStandby, 1);
    host::SleepMs(10);
    return hr;
  }

 protected:
  // The board into trigger mode (1): acquisition stopped, the flush, the
  // mode cleared, triggered acquisition, the mode; or out of it (0).
  HRESULT SetSensorTrigger(uint8_t on) override {
    if (!on) return FreeRunning();
    HRESULT hr;
    if ((hr = bWriteReg(ioboard::kGate, board178b::kGateStopped)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ||
        (hr = bWriteReg(ioboard::kGate, board178b::kGateTriggered)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  static uint32_t Clamp32(double v) { return v <= 0 ? 0 : v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

  HRESULT SendList(const RowTable& t) { return SendSensorPairRows(*this, t.rows, t.count); }

  // Free-running: the flush, then acquisition and the board's mode, each
  // only once the one before went.
  HRESULT FreeRunning() {
    HRESULT hr;
    if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kGate, board178b::kGateFree)) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, 0);
  }

  HRESULT Burst(uint16_t count) {
    HRESULT hr = bWriteReg(ioboard::kTriggerCount, count);
    if (hr < 0) return hr;
    burstCount_ = count;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The window w x h at column x, row y in the sensor's quarter units and
  // the board's crop (their results not looked at), then its frame memory.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t cx = 4u * x, cy = 4u * y, cw = 4u * w + d_.windowExtra[0], ch = 4u * h + d_.windowExtra[1];
    const RowList<10> sensor(Word(sen::kWindowOn[0], 1), Word(sen::kWindowOn[1], 1), Word(sen::kLeft, cx & 0xFF),
                             Word(sen::kLeft + 1, cx >> 8), Word(sen::kTop, cy & 0xFF), Word(sen::kTop + 1, cy >> 8),
                             Word(sen::kWidth, cw & 0xFF), Word(sen::kWidth + 1, cw >> 8),
                             Word(sen::kHeight, ch & 0xFF), Word(sen::kHeight + 1, ch >> 8));
    SendSensorPairRows(*this, sensor.data(), sensor.size());
    const RowList<4> board(Word(ioboard::kCropWidth, w >> 2), Word(ioboard::kCropHeight, h),
                           Word(ioboard::kCropLeft, 0), Word(ioboard::kCropTop, 2));
    SendPairRows(*this, board);
    SetDdrFrame(w, h);
  }

  // The frame memory for w x h frames (its result not looked at), then the
  // row packets: the row's layout in 0x5C00, the frame's packets in 0x5E00,
  // whose result is returned.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    SendPairRows(*this, FrameMemory(w * h * bytesPerPixel + kFrameMemoryExtra));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
    bWriteReg(ioboard::kPackets, p.tail);
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets));
  }

  const Board178bDesc& d_;
  uint32_t line_, baseLine_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint16_t burstCount_ = 0;  // frames per trigger, part of the burst time
};

}  // namespace

ICam* NewBoard178bCamera(const Board178bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board178bCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
