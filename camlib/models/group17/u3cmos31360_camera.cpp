// U3CMOS31360KMA and U3CMOS31360KPA: the 6464 x 4852 sensor of chip 0x342A
// on the board with I/O lines (u3cmos31360kma.h). A class of its own on the
// family's I/O-line board: its exposure counts past 31 us with a fixed
// read-out wait, its window's rows reach past 4095, it has no frame memory
// and no start step (the start-up ends with the trigger set-up), and its
// readout switch sits in the sensor; none a rule the board description
// holds. The colour board differs in a level, its binned readout, the
// window's top, its sample-width switch with the stream stopped, its
// capabilities and which results it looks at.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/group17/bridged_7425_camera.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos31360kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos31360kma;
namespace sensor7425 = group17::sensor7425;
using sensor7425::kLineClockMHz;
using sensor7425::kLongestFrame;
using sensor7425::Reg;
using sensor7425::TicksOf;

// The full readout's rows from the bottom edge; the sensor switched into a
// trigger mode from any mode; a re-arm's failed flush its result on the
// monochrome board only.
constexpr group17::Bridged7425 kCamera = {kHeight, false, true, kFirstLine, kFirstMinFrame, kFirstBaseLine, kWidth};
constexpr group17::Bridged7425 kColourCamera = {kHeight,        false,          false, kFirstLine,
                                                kFirstMinFrame, kFirstBaseLine, kWidth};

// Windows on 16 x 4 pixels; the full readout's at least 32 x 32, the
// binned one's only rounded.
constexpr SonyIoSensor kSensor = sensor7425::OnIoBoard(kOpen, {16, 4, 0x1, kWidth, kHeight, 32, 32, false});

template <bool kColourBoard>
class U3cmos31360 : public group17::Bridged7425Camera<U3cmos31360<kColourBoard>> {
  using Base = group17::Bridged7425Camera<U3cmos31360<kColourBoard>>;

 public:
  U3cmos31360(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(kColourBoard ? kColourCamera : kCamera, kSensor, model, cfg, path) {}

  // Trigger reload from FPGA version 0x108; the monochrome board's
  // sequencer, UART and mixed triggers from 0x200.
  uint32_t GetCaps() override {  // 3
    uint32_t caps =
        kColourBoard
            ? BoardCapsOf(*this, {0, 0, 0, true})
            : BoardCapsOf(*this, {0, devcap::kSequencer | devcap::kUart | devcap::kMixedTrigger, kCapsVersion, true});
    if (this->fpgaVersion >= kReloadVersion) caps |= devcap::kReload;
    return caps;
  }

  // The shutter and frame length in the sensor, the board's exposure past
  // 31 us, the 31 us and the fixed read-out wait, one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double d = static_cast<uint32_t>(time - kExposureOffsetUs);
    const uint32_t lines = sensor7425::ExposureLines(time, line_, kExposureOffsetUs);
    const uint32_t rate = this->Pl().preciseRate.load();
    const uint32_t frame = sensor7425::FrameAtRate(rate, line_, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    const bool binned = Binned();
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(binned ? kBinnedShutterMargin : kShutterMargin, kLongestFrame));
    const double io = this->Io().clockScale;
    const uint32_t e = TicksOf(io * d), f = TicksOf(io * kExposureOffsetUs);
    const uint32_t wait = TicksOf(line_ * io * (binned ? kBinnedWaitLines : kWaitLines) / kLineClockMHz);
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

  // No start step of its own: the start-up arms the trigger.
  HRESULT StartStep() override { return 1; }  // 19

  // The sample width, then the line for it; the colour board stops the
  // stream around the switch and flushes before it starts it again.
  void SetHighBitDepth(bool) override {  // 20
    if constexpr (kColourBoard) {
      this->bLegacyInit(0);
      host::SleepMs(10);
    }
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    Bandwidth(this->Pl().bandwidth, true);
    if constexpr (kColourBoard) {
      this->DdrFlush();
      host::SleepMs(10);
      this->bLegacyInit(3);
      host::SleepMs(10);
    }
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return this->ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  // No frame memory: the real-time flag of the family.
  HRESULT SetRealtime(bool on) override {  // 50
    this->realtime_ = on;
    return this->bWriteReg(ioboard::kRealtime, on ? 1 : 0);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts = FrameReadConsts(kFrames, 0, Base::kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The fixed settings, the clocks and the levels (each failure ends the
  // start-up), the sample width and the readout mode (not looked at), the
  // window, the sensor out of standby, then the stream and, in a trigger
  // mode, the sensor armed with the stored source and the flush; the colour
  // board sets up its processor first and looks at those results.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = this->WriteTable(kMain);
    if (hr < 0 || (hr = this->WriteTable(kClockSetup)) < 0 || (hr = this->WriteTable(kLevels[kColourBoard])) < 0)
      return hr;
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if (Binned())
      this->WriteTable(kBinnedModes[kColourBoard]);
    else
      this->WriteTable(kFullMode);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    const RegRow running = Reg(reg::kStandby, 0), set = Reg(kSetting, 0);
    this->bWriteReg(running.reg, running.value);
    host::SleepMs(kRunMs);
    this->bWriteReg(set.reg, set.value);
    if (kColourBoard && (hr = this->IspSetup(kIspBayer, kIspDemosaic)) < 0) return hr;
    this->bWriteReg(ioboard::kStream, 1);
    if (!this->triggerMode) return S_OK;
    hr = SetSensorTrigger(1);
    if (kColourBoard && hr < 0) return hr;
    hr = this->Io().SetTriggerSource(this->Io().triggerSource);
    if (kColourBoard && hr < 0) return hr;
    hr = this->DdrFlush();
    return kColourBoard && hr < 0 ? hr : S_OK;
  }

  // The sensor to standby, no pause.
  HRESULT Standby() override { return this->StandbySensor(0); }

 protected:
  // The readout switch inside the sensor's setting window, 30 ms before it
  // closes, the board's trigger register last; one table ending at the
  // first failure.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<10> rows(Reg(reg::kStandby, 1), Reg(kSetting, 1), sensor7425::Bracket(true),
                           Reg(reg::kReadout, 0x19 + 2 * on), Reg(reg::kTrigger, on), sensor7425::Bracket(false),
                           Reg(reg::kStandby, 0), vantrel::Pause(30), Reg(kSetting, 0),
                           RegRow{ioboard::kSensorTrigger, on});
    return this->WriteTable(rows);
  }

 private:
  using Base::baseLine_;
  using Base::Binned;
  using Base::line_;
  using Base::minFrame_;
  using Base::roiHeight_;
  using Base::roiWidth_;

  // The line of the row, readout and sample width at `percent`, the
  // board's settle value; the packets of the window first.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const bool binned = Binned(), wide = this->HighBitDepth(), fast = this->Link();
    minFrame_ = binned ? kBinnedFrame : roiHeight_ + kFrameBlanking;
    PacketLayoutOf(roiWidth_, roiHeight_);
    baseLine_ = kLineUsb3[binned] * (fast ? 1 : kLineUsb2Factor) * (wide ? 2 : 1);
    line_ = this->LineAtBandwidth(baseLine_, percent);
    const uint16_t settle = fast ? (wide ? kSettleUsb3Wide : kSettleUsb3) : (wide ? kSettleUsb2Wide : kSettleUsb2);
    this->WriteTable(sensor7425::LineRows(line_, RegRow{board::kSettle, settle}));
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The packets of a row of the window; the last write's result.
  HRESULT PacketLayoutOf(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, this->HighBitDepth() ? 2 : 1);
    this->bWriteReg(board::kPacketTail, p.tail);
    return this->bWriteReg(board::kPackets, static_cast<uint16_t>(p.packets));
  }

  // The window w x h from (x, y): the full readout crops in the sensor
  // (16 columns and 8 rows larger, rows past 4095), the binned one in the
  // board (the monochrome board's writes one by one); then the packets. No
  // result.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    roiWidth_ = w;
    roiHeight_ = h;
    if (Binned()) {
      const RowList<4> rows(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{ioboard::kCropHeight, h},
                            RegRow{ioboard::kCropLeft, static_cast<uint16_t>((x + board::kBinnedLeftBias) / 4)},
                            RegRow{ioboard::kCropTop, static_cast<uint16_t>(y + board::kBinnedTopBias)});
      if constexpr (kColourBoard) {
        this->WriteTable(rows);
      } else {
        for (const RegRow& r : rows) this->bWriteReg(r.reg, r.value);
      }
    } else {
      const uint32_t fullW = w + 16u, fullH = h + 8u, left = x, top = y;
      const uint32_t values[8] = {left & 0xFF,  (left >> 8) & 0x1F,  top & 0xFF,   (top >> 8) & 0x1F,
                                  fullW & 0xFF, (fullW >> 8) & 0x1F, fullH & 0xFF, (fullH >> 8) & 0x1F};
      RowList<12> rows;
      for (uint16_t i = 0; i < 8; ++i) rows.Add(Reg(static_cast<uint16_t>(reg::kWindow + i), values[i]));
      rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{ioboard::kCropHeight, h});
      rows.Add(RegRow{ioboard::kCropLeft, 2});
      rows.Add(RegRow{ioboard::kCropTop, board::kCropTop[kColourBoard]});
      this->WriteTable(rows);
    }
    PacketLayoutOf(w, h);
  }
};

}  // namespace

ICam* CreateU3cmos31360kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos31360<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos31360kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos31360<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
