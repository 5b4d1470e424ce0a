// ATR3CMOS00560KMA: the cooled monochrome 2112 x 264 camera (chip 0x432A in board register
// 0xFFFF) whose eight resolutions keep the full width and bin the lines, the
// last into a single line. The board times the sensor from a set of board
// records at every start, counts the exposure in 20 ns ticks, crops only
// columns, keeps frames in its memory in 16-bit words and runs the I/O
// lines' trigger block; the cooler and fan block switches through the power
// register. No gain, sequencer or bandwidth.
// A class of its own: its bin factors, column-only window and word-counted
// frame memory are no rule a board description holds.
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/packet_layout.h"
#include "models/group04/atr3cmos00560kma.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos00560kma;
namespace pc = poweredcooling;

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = kOpen;
  return s;
}
constexpr SonyIoSensor kSensor = IoSensor();

class Atr3cmos00560kma : public SonyIoBoard<Atr3cmos00560kma> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = kTickMHz;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Atr3cmos00560kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  // The I/O boards' set without the sequencer, which this camera does not
  // have: with the sequencer offered, every exposure would also be sent to
  // its entry 0 and fail there.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps & ~devcap::kSequencer});
  }

  // The exposure in 20 ns ticks, 48 bits of it in three writes.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t ticks = uint64_t{time} * 1000 / kTickNs;
    bWriteReg(ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 32));
    bWriteReg(ioboard::kExposureLow, static_cast<uint16_t>(ticks >> 16));
    return bWriteReg(reg::kExposureLow, static_cast<uint16_t>(ticks));
  }
  HRESULT SetExpoGain(uint16_t gain) override { return CSonyCmos::SetExpoGain(gain); }  // 14

  // The level does not change the board's timing: the frame memory and the
  // exposure are written again.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t) override {  // 16
    SetDdrFrame();
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  HRESULT StartStep() override { return DdrFlush(); }  // 19

  void SetHighBitDepth(bool high) override {  // 20
    const RowList<2> rows(RegRow{kFlushStrobe, 1}, RegRow{ioboard::kHighBitDepth, uint16_t{high}});
    SendPairRows(*this, rows);
    SetDdrFrame();
    host::SleepMs(1);
    bWriteReg(kFlushStrobe, 0);
  }

  // The stream paused; a trigger mode starts with a short exposure. The
  // board's trigger gate is never written.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      bWriteReg(ioboard::kMixedTrigger, 0);
      SetSequencerMode(0);
    } else {
      SetExpoTime(10);
      host::SleepMs(10);
      if (triggerMode == 1)
        Io().SetTriggerSource(5);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    Pause(false);
  }

  // 0xFFFF does nothing, 0 flushes the frame memory with the stream paused,
  // any other count is a burst, released at once when software triggers are
  // accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return S_OK;
    if (count == 0) {
      if ((hr = Pause(true)) < 0) return hr;
      host::SleepMs(10);
      host::SleepMs(1);
      host::SleepMs(1);
      if ((hr = DdrFlush()) < 0 || (hr = Pause(false)) < 0) return hr;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource == 5 || Mixed()) return (hr = SendBulk(*this, kPulse, std::size(kPulse))) < 0 ? hr : S_OK;
    return S_OK;
  }

  // The family's alignment: even edges where the catalogue row has regions.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return pc::SetTec(*this, on != 0); }                            // 33
  HRESULT SetTECTarget(int32_t target) override { return BoardCooling().SetTecTarget(*this, target); }  // 34
  // On runs the fan; off powers the block down.
  HRESULT SetFan(int32_t on) override {  // 35
    if (!on) {
      const HRESULT hr = pc::PowerDown(*this);
      return hr < 0 ? hr : S_OK;
    }
    host::SleepMs(20);
    return bWriteReg(pc::reg::kFan, 0);
  }

  // The register in hundredths of a degree, signed.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (!tenths) return E_POINTER;
    uint16_t raw = 0;
    const HRESULT hr = bReadReg(pc::reg::kTemperature, &raw);
    if (hr < 0) return hr;
    *tenths = static_cast<int16_t>(static_cast<int16_t>(raw) / 10);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t mode) override { return CSonyCmos::SetSequencerMode(mode); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {                         // 70
    return CSonyCmos::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return CSonyCmos::SetSequencerGain(index, gain);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: columns only (all zero: the whole frame); the top edge is not
  // used.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left));
    return S_OK;
  }

  // The board's timing set (its result not looked at), the bin factor, the
  // resolution's window and frame memory, the sample width last.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    SendBulk(*this, kTimingSet, std::size(kTimingSet));
    const uint8_t res = Resolution();
    bWriteReg(reg::kBinning, res < std::size(kBinFactors) ? kBinFactors[res] : 1);
    SetWindow(kWidth, RowHeight(), kColumnOffset);
    SetDdrFrame();
    return bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
  }

  HRESULT Standby() override {  // ICam 195
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t) override { return S_OK; }
  void AfterTriggerSwitch(bool) override {}

 private:
  // A window of w x h from column x (not divided); rows from the first.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x) {
    BulkList list(kBoardTarget);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h).B(reg::kCropLeft, x).B(reg::kCropTop, 0);
    SendBulk(*this, list);
    Pl().SetSpeed(Pl().speed, true);
    return DdrFlush();
  }

  // The frame memory for the resolution's whole frame (not the window) in
  // 16-bit words, two 8-bit pixels a word, with the board's 2056 words of
  // trailer; then the frame in 1024-byte packets a row.
  HRESULT SetDdrFrame() {
    const uint32_t w = RowWidth(), h = RowHeight(), bytesPerPixel = HighBitDepth() ? 2 : 1;
    const uint32_t words = (bytesPerPixel == 2 ? w * h : w * h / 2) + kFrameTrailerWords;
    slots_ = static_cast<uint16_t>(kMemoryWords / words - 1);
    const uint32_t total = uint32_t{slots_} * words;
    BulkList list(kBoardTarget);
    list.B(reg::kMemorySlots, realtime_ ? 0 : slots_).B(reg::kFrameWordsLow, words & 0xFFF8);
    list.B(reg::kFrameWordsHigh, words >> 16).B(reg::kMemoryWordsLow, total & 0xFFFF);
    list.B(reg::kMemoryWordsHigh, total >> 16);
    SendBulk(*this, list);
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
    bWriteReg(ioboard::kPacketTail, p.tail);
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }
};

}  // namespace

ICam* NewAtr3cmos00560kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos00560kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
