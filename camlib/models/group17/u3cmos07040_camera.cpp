// U3CMOS07040KMA and U3CMOS07040KPA: the 3200 x 2200 sensor of chip 0x428A
// on the board with I/O lines (u3cmos07040kma.h). A class of its own on the
// family's I/O-line board: the sensor crops the full readout (its vertical
// offset counted from the bottom edge) while the board crops the binned
// one, the frame memory takes half-size frames in half the memory before
// FPGA version 0x700, and the board's read-out wait rides with each
// exposure; none is a rule the board description holds. The colour board
// differs only in its start-up's end and in which start-step results it
// looks at.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/group17/bridged_7425_camera.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos07040kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos07040kma;
namespace sensor7425 = group17::sensor7425;
using sensor7425::kExposureOffsetUs;
using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
using sensor7425::TicksOf;

constexpr uint8_t kSoftwareSource = 5;
// The full readout's rows from the bottom edge; the sensor switched into a
// trigger mode only from video; a re-arm's failed flush its result.
constexpr group17::Bridged7425 kCamera = {kHeight,         true,  true, kLineUsb3[0][0], kFirstMinFrame,
                                          kLineUsb3[0][0], kWidth};

// Windows on 16 x 4 pixels, at least 256 x 32 of the resolution's frame.
constexpr SonyIoSensor kSensor = sensor7425::OnIoBoard(kOpen, {16, 4, kAllResolutions, 0, 0, 256, 32, false});

template <bool kColourBoard>
class U3cmos07040 : public group17::Bridged7425Camera<U3cmos07040<kColourBoard>> {
  using Base = group17::Bridged7425Camera<U3cmos07040<kColourBoard>>;

 public:
  U3cmos07040(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kCamera, kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    uint32_t caps =
        BoardCapsOf(*this, {0, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, kCapsVersion, true});
    if (this->fpgaVersion >= kReloadVersion) caps |= devcap::kReload;
    return caps;
  }

  // The shutter and frame length in the sensor, then the board's exposure
  // timing (the exposure past its 5 us, the 5 us, the read-out wait), one
  // list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // Below the offset the difference wraps (sensor7425::ExposureLines).
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_);
    const uint32_t rate = this->Pl().preciseRate.load();
    const uint32_t frame = sensor7425::FrameAtRate(rate, line_, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    const bool binned = Binned();
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame, binned ? kBinnedShutterMargin : 0));
    const double io = this->Io().clockScale;
    const uint32_t m = TicksOf(time * io);
    const uint32_t u = TicksOf((roiHeight_ + double{kReadoutExtraLines}) * line_ * io / kLineClockMHz);
    const uint32_t v =
        TicksOf(static_cast<double>(binned ? kBinnedLeastWaitLines : kLeastWaitLines) * line_ * io / kLineClockMHz);
    const uint32_t wait = sensor7425::ReadoutWait(u, v, m);
    const uint32_t e = TicksOf(io * d), f = TicksOf(io * kExposureOffsetUs);
    RowList<13> rows;
    sensor7425::AddShutterAndFrame(rows, fs.shutter, fs.frameLength);
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(e >> 16)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(e & 0xFFFF)});
    rows.Add(RegRow{board::kFixed, static_cast<uint16_t>(f & 0xFFFF)});
    rows.Add(RegRow{board::kWaitHigh, static_cast<uint16_t>(wait >> 16)});
    rows.Add(RegRow{board::kWaitLow, static_cast<uint16_t>(wait & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // In a trigger mode the sensor switched, one software-triggered 100 us
  // exposure on the software source (written, not stored), then exposure,
  // gain and the stored source again; then the stream and the flush. The
  // monochrome board looks at the stream's write, the colour board at the
  // source's.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (this->triggerMode) {
      if ((hr = SetSensorTrigger(1)) < 0) return hr;
      this->Io().WriteTriggerSource(kSoftwareSource);
      SetExpoTime(kStartStepUs);
      if ((hr = this->WriteTable(ioboard::kPulseRows)) < 0) return hr;
      this->Pl().CallExpoProcBoth();
      hr = this->Io().SetTriggerSource(this->Io().triggerSource);
      if (kColourBoard && hr < 0) return hr;
      host::SleepMs(5);
    }
    hr = this->bWriteReg(ioboard::kStream, 1);
    if (!kColourBoard && hr < 0) return hr;
    return this->DdrFlush();
  }

  // The sample width with the frame memory held; the line for it follows.
  void SetHighBitDepth(bool) override {  // 20
    this->SwitchSampleWidth([this] { Bandwidth(this->Pl().bandwidth, true); });
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return this->ReadSensorTemp(temperature, sensor7425::kBoardThermometer);
  }

  // Without frame memory (up to FPGA version 0x205) the legacy flag;
  // otherwise the frame memory keeps as many frames as it holds unless in
  // real time.
  HRESULT SetRealtime(bool on) override {  // 50
    if (this->fpgaVersion > kLastWithoutMemory) return Base::SetRealtime(on);
    this->realtime_ = on;
    return this->bWriteReg(board::kLegacyRealtime, on ? 1 : 0);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const UsbModelConsts consts = FrameReadConsts(kFrames, this->fpgaVersion, Base::kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The fixed settings, the clocks, the sample width, the levels (each
  // failure ends the start-up), the readout mode (its failure not looked
  // at), the board's readout mode from FPGA version 0x700, the window of
  // the resolution, then the sensor out of standby and running; the colour
  // board sets up its processor last.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = this->WriteTable(kMain07040);
    if (hr < 0) return hr;
    host::SleepMs(kMainMs);
    if ((hr = this->WriteTable(kClockSetup)) < 0) return hr;
    if ((hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = this->WriteTable(kLevels)) < 0) return hr;
    const bool binned = Binned();
    this->WriteTable(kReadoutModes[binned ? 1 : 0]);
    if (this->fpgaVersion >= kWholeFrameVersion) this->bWriteReg(board::kReadoutMode, binned ? 1 : 0);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    const RegRow running = Reg(reg::kStandby, 0), set = Reg(reg::kSetting, 0);
    this->bWriteReg(running.reg, running.value);
    host::SleepMs(kRunMs);
    hr = this->bWriteReg(set.reg, set.value);
    if constexpr (kColourBoard) return this->IspSetup(kIspBayer, kIspDemosaic);
    return hr;
  }

  HRESULT Standby() override { return this->StandbySensor(10); }

 protected:
  // The readout switch, 10 ms before the sensor's setting window closes,
  // the board's trigger register last; one table ending at the first
  // failure.
  HRESULT SetSensorTrigger(uint8_t on) override {
    return this->WriteTable(sensor7425::SensorTriggerTable(on, 10, ioboard::kSensorTrigger));
  }

 private:
  using Base::baseLine_;
  using Base::Binned;
  using Base::line_;
  using Base::minFrame_;
  using Base::roiHeight_;
  using Base::roiWidth_;

  // The line of the row, readout and sample width at `percent`, the
  // board's settle value for them; the frame memory of the window first.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const bool binned = Binned(), wide = this->HighBitDepth(), fast = this->Link();
    minFrame_ = binned ? kBinnedFrame : roiHeight_ + kFrameBlanking;
    FrameMemory(roiWidth_, roiHeight_);
    baseLine_ = fast ? kLineUsb3[binned][wide] : kLineUsb2[binned] * (wide ? 2 : 1);
    line_ = this->LineAtBandwidth(baseLine_, percent);
    const uint16_t settle = fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2);
    const HRESULT hr = this->WriteTable(sensor7425::LineRows(line_, RegRow{board::kSettle, settle}));
    if (hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The frame memory past FPGA version 0x205 (its result not looked at):
  // half-size frames (whole ones at wide samples) in 256,000,000 bytes,
  // from 0x700 whole frames (doubled at wide samples) in 512,000,000. Then
  // the packets of a row of the window, the last write's result returned.
  HRESULT FrameMemory(uint32_t w, uint32_t h) {
    const bool wide = this->HighBitDepth();
    const uint16_t v = this->fpgaVersion;
    if (v > kLastWithoutMemory) {
      const bool whole = v >= kWholeFrameVersion;
      const uint32_t pixels = w * h;
      const uint32_t bytes =
          whole ? pixels * (wide ? 2 : 1) + kWholeFrameExtra : (wide ? pixels : pixels / 2) + kHalfFrameExtra;
      this->slots_ = FrameSlotsOf(bytes, whole ? kWholeMemoryBytes : kHalfMemoryBytes);
      const uint32_t total = uint32_t{this->slots_} * bytes;
      const RowList<5> rows(RegRow{ioboard::kSlots, static_cast<uint16_t>(this->realtime_ ? 0 : this->slots_)},
                            RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                            RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                            RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                            RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(total >> 16)});
      this->WriteTable(rows);
    }
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
    this->bWriteReg(board::kPacketTail, p.tail);
    return this->bWriteReg(board::kPackets, static_cast<uint16_t>(p.packets));
  }

  // The window w x h from (x, y): the full readout crops in the sensor
  // (16 columns and 8 rows larger) with the board's fixed crop, the binned
  // one in the board; then the frame memory and, past FPGA version 0x205,
  // its flush. No result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    roiWidth_ = w;
    roiHeight_ = h;
    RowList<13> rows;
    if (Binned()) {
      rows.Add(Reg(reg::kWindowMode, 0));
      rows.Add(Reg(kWindowMode2, 0));
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, static_cast<uint16_t>(x / 4 + board::kCropLeftValue)});
      rows.Add(RegRow{ioboard::kCropTop, static_cast<uint16_t>(y + board::kBinnedCropTop)});
    } else {
      rows.Add(Reg(reg::kWindowMode, 0x03));
      sensor7425::AddWindow(rows, w, h, x, y);
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, board::kCropLeftValue});
      rows.Add(RegRow{ioboard::kCropTop, board::kCropTopValue});
    }
    this->WriteTable(rows);
    FrameMemory(w, h);
    if (this->fpgaVersion > kLastWithoutMemory) this->DdrFlush();
  }
};

}  // namespace

ICam* CreateU3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos07040<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos07040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos07040<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
