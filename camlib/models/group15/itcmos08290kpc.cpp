// ITCMOS08290KPC's camera. A class of its own beside ATR3CMOS08290KPC's: the
// same sensor tables, gate and trigger order (models/common/sensor_485a.h,
// gated_io_stream.h), but a line length that follows the bandwidth, a frame
// that follows the precise frame rate, a frame time of the frame and 2250
// lines, its own frame memory with row packets and no cooler.
#include "models/group15/itcmos08290kpc.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/common/sensor_485a_board.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group15::itcmos08290kpc {
namespace {

class Camera : public Sensor485aBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Sensor485aBoard<Camera>(kIo, model, cfg, path) {}

  // The I/O board's bits and the sequencer following the frame rate;
  // 0x20000 from the capability byte 56 on that the open reads.
  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true}); }  // 3

  // Exposure in lines of the bandwidth's line length within the precise
  // rate's frame: the sensor's shutter in its hold, then the board's frame,
  // the I/O block's exposure, the shutter's time and the frame time.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t frame = FrameOfPrecise();
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, Pl().preciseRate.load(),
              line_);
    const sensor485a::Timing t = sensor485a::TimingOf(time, kClockMHz, line_, frame);
    const HRESULT hr = sensor485a::WriteShutter(*this, t.shutter);
    if (hr < 0) return hr;
    const uint64_t frameTime = uint64_t{line_} * static_cast<uint32_t>(t.frame + kFrameTimeLines);
    return WriteTable(sensor485a::TimingRows(t, line_, frameTime));
  }

  // The sample width switched with the stream halted and the frame memory
  // held, the bandwidth's line and memory for it.
  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    SwitchSampleWidthBy([this, high] { return bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0); },
                        [this] { SetBandwidth(Pl().bandwidth, true); });
    bLegacyInit(3);
  }

  // The stored trigger mode with the stream halted; the mixed flag in this
  // board's own register.
  void SetTriggerMode() override {  // 22
    gatedio::SwitchTriggerModeHalted(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, reg::kMixedTrigger);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38

  uint32_t GetMaxFrameRate() override { return kRateNumerator / (minFrame_ * line_); }  // 51
  uint32_t GetMinFrameRate() override {                                                 // 52
    return static_cast<uint32_t>(kRateNumerator / (uint64_t{lineBase_} * 0xFFFFFFFEu)) + 1;
  }

  // The shortest frame and the frame memory for the window, the line length
  // at `percent` of the link's, mode's and width's base; with `apply` the
  // precise rate again (and with it the exposure).
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    minFrame_ = Binned() ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin;
    SetDdrFrame(width_, height_);
    const bool high = HighBitDepth();
    if (Link())
      lineBase_ = Binned() ? kFastBinnedLine : kFastLine[high ? 1 : 0];
    else
      lineBase_ = (Binned() ? kSlowBinnedLine : kSlowLine) * (high ? 2u : 1u);
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    bWriteReg(ioboard::kLineLength, LowWord(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // Entry `index`: its exposure clocks, shutter, frame and shutter time.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    return WriteTable(
        sensor485a::SequencerRows(index, sensor485a::TimingOf(time, kClockMHz, line_, FrameOfPrecise()), line_));
  }

  // 156: the rectangle (all zero: the whole resolution); mode 0's sensor
  // counts its horizontal start from the right edge. Then the bandwidth for
  // the new window.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned() ? static_cast<uint32_t>(r.left) : RowWidth() - right;
    SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), x,
              static_cast<uint32_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  // 10 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width, the readout mode and its whole window, the close with
  // the sensor running; the board's ISP.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(10);
    HRESULT hr = bWriteReg(reg::kReadoutMode, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = sensor485a::WriteStartMode(*this, Binned())) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, sensor485a::kSetup)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if (Binned())
      WriteSensorRowsSingly(*this, sensor485a::kMode1);
    else
      WriteSensorRowsSingly(*this, sensor485a::kMode0);
    bWriteReg(reg::kReadoutMode, Binned() ? 1 : 0);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    if ((hr = WriteSensorRowsSingly(*this, kClose)) < 0) return hr;
    return IspSetup(4, 2);
  }

 private:
  // The precise rate's frame in lines, at least the shortest.
  uint32_t FrameOfPrecise() {
    const uint32_t product = line_ * static_cast<uint32_t>(Pl().preciseRate);
    const uint32_t frame = product ? kRateNumerator / product : 0xFFFFFFFFu;
    return frame < minFrame_ ? minFrame_ : frame;
  }

  // Mode 0's window on the sensor (+ 48 each way) and the board's crop at
  // its origin; mode 1's on the board alone. Nothing is reported.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    if (Resolution() > 1) return;
    sensor485a::WriteWindowAndCrop(*this, Binned(), w, h, x, y, kCrop);
  }

  // The frame memory for w x h frames and their row packets; the packets'
  // write is the result.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    WriteTable(FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    bWriteReg(reg::kRowPackets, p.tail);
    return bWriteReg(reg::kFramePackets, LowWord(p.packets));
  }

  uint32_t line_ = 310, lineBase_ = 310, minFrame_ = 2250;
  uint32_t width_ = 3840, height_ = 2160;
};

}  // namespace

ICam* NewItcmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::itcmos08290kpc
