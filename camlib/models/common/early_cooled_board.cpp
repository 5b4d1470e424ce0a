// The family camera of the earlier cooled I/O-line board and of the same
// sensors' uncooled boards (early_cooled_board_desc.h), compiled once for
// the sensors described on them. The board's shared behaviour (trigger
// switch with the legacy steps, trigger counts, frame memory, regions,
// sequencer rows, real time) is SonyIoBoardBase's; the cooler is the
// power-switched TEC block's.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board74.h"
#include "models/common/early_cooled_board_desc.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = earlycooled::reg;

// The TEC block: the fan, drive and limit (50) set up before it is powered
// through 0x4200, a failed write reported and the block left unpowered.
constexpr poweredcooling::TecBlock kTec = {reg::kPower, reg::kFan,    reg::kDrive, reg::kLimit,
                                           50,          reg::kTecOff, true,        reg::kFanOff};

class EarlyCooledCamera : public SonyIoBoard<EarlyCooledCamera> {
  using Base = SonyIoBoard<EarlyCooledCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  EarlyCooledCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const EarlyCooledDesc& d)
      : Base(d.sensor, model, cfg, path), d_(d) {}

  // The board's version word picks the sensor's clock where it is described
  // to; the rest of the camera's life runs on it.
  HRESULT OpenUSB() override {
    const HRESULT hr = Base::OpenUSB();
    const EarlyCooledDesc::ClockByVersion& c = d_.clockByVersion;
    laterClock_ = c.from && hr >= 0 && fpgaVersion >= c.from;
    clock_ = {laterClock_ ? c.clockMHz : earlycooled::kLineClockMHz,
              laterClock_ ? FrameClock10Of(c.clockMHz) : earlycooled::kFrameClock10, 0xFFFFFF};
    return hr;
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > d_.offsetUs ? time - d_.offsetUs : 0;
    const uint32_t ticks = board74::Ticks(t);
    const uint32_t lines = board74::ExposureLines(t, line_, clock_.lineMHz);
    const uint32_t precise = Pl().preciseRate;
    const uint32_t clocks = precise * line_;
    const uint32_t frame = std::max(clocks ? static_cast<uint32_t>(clock_.frameClock10 / clocks) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(d_.shutterMargin, d_.longestFrame, d_.stretchedShutter));
    const uint32_t rows = d_.readoutOfShortestFrame ? minFrame_ : height_;
    const auto readout =
        static_cast<uint32_t>(std::trunc(line_ * 50.0 * (rows + earlycooled::kReadoutExtraLines) / clock_.lineMHz));
    const RowList<13> list(Bracket(true), SenWide(d_.shutter, fs.shutter, 3, d_.topMask),
                           SenWide(d_.frame, fs.frameLength, 3, d_.topMask), Bracket(false),
                           RegRow{d_.exposureRegs[0], High(ticks)}, RegRow{d_.exposureRegs[1], Low(ticks)},
                           RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(d_.offsetUs))},
                           RegRow{d_.readoutRegs[0], High(readout)}, RegRow{d_.readoutRegs[1], Low(readout)});
    return SendPairRows(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Bracket(true), Sen(d_.gain, code & 0xFF), Sen(d_.gain + 1, (code >> 8) & 1), Bracket(false));
    return SendPairRows(*this, rows);
  }

  // In a trigger mode one software-triggered frame of 100 us flushes the
  // sensor; then the stream and the frame memory.
  HRESULT StartStep() override { return PrimedStartStep(d_.pulseAsList, d_.streamFailureReported); }  // 19

  // The uncooled revision-4 board switches its sensor's readout with the
  // width, in one list whose result is not looked at.
  void SetHighBitDepth(bool wide) override {  // 20
    const auto line = [this] { Bandwidth(Pl().bandwidth, Precise()); };
    const RowTable& list = d_.widthSwitch[wide ? 1 : 0];
    if (!list.count) {
      SwitchSampleWidth(line);
      return;
    }
    SwitchSampleWidthBy(
        [&] {
          SendPairRows(*this, list.rows, list.count);
          return S_OK;
        },
        line);
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    if (!Cooled()) return Cam::SetTEC(on);
    return poweredcooling::SetTec(*this, on != 0, kTec);
  }

  // 20 ms, then the target's tenths through a single-precision degree, in
  // 16-bit two's complement.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    if (!Cooled()) return Cam::SetTECTarget(target);
    host::SleepMs(20);
    return bWriteReg(reg::kTarget, poweredcooling::TargetWord(target));
  }

  // Any level runs the fan; 0 powers the TEC block down, fan and TEC off.
  HRESULT SetFan(int32_t level) override {  // 35
    if (!Cooled()) return Cam::SetFan(level);
    if (level == 0) return poweredcooling::PowerDown(*this, kTec);
    host::SleepMs(20);
    return bWriteReg(kTec.fan, 0);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (d_.thermometer) return ReadSensorTemp(temperature, *d_.thermometer);
    return ReadLatchedTemperature(*this, reg::kTemperature, powerSwitch != 0, temperature);
  }

  uint32_t GetMaxFrameRate() override { return TriggerFrameMaxRate(false, 0, minFrame_, line_, clock_); }  // 51
  uint32_t GetMinFrameRate() override { return TriggerFrameMinRate(false, line_, baseLine_, clock_); }     // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(mode & 0xFF));
    if (hr < 0) return hr;
    if (mode == 0) Pl().CallExpoProcBoth();
    return S_OK;
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!Cooled()) return Cam::GetTecVoltage(voltage);
    return poweredcooling::ReadTecVoltage(*this, voltage, reg::kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the right edge (or its rows from the bottom); then the line and
  // frame again, whose result is the call's.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, d_.fullWidth, d_.fullHeight);
    const bool fromBottom = d_.rowsFromBottom;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(fromBottom ? r.left : d_.fullWidth - r.right),
              static_cast<uint32_t>(fromBottom ? d_.fullHeight - r.bottom : r.top));
    return Bandwidth(Pl().bandwidth, Precise());
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if (d_.standbyFirst && (hr = StandbySensor(0)) < 0) return hr;
    for (uint8_t i = 0; i < d_.listCount; ++i) {
      if (i == d_.depthBefore) {
        const RowTable& depth = d_.depthRows[HighBitDepth() ? 1 : 0];
        if ((hr = WriteDepth()) < 0 || (hr = WriteTable(depth.rows, depth.count)) < 0) return hr;
      }
      const earlycooled::StartList& list = d_.lists[i];
      const RowTable& rows = i == d_.wideList && HighBitDepth() ? d_.wideRows : list.rows;
      hr = SendPairRows(*this, rows.rows, rows.count);
      if (!list.resultIgnored && hr < 0) return hr;
      if (list.pauseMs) host::SleepMs(list.pauseMs);
    }
    if ((hr = SetWindow(d_.fullWidth, d_.fullHeight, 0, 0)) < 0 && d_.listFailuresReported) return hr;
    const RegRow run = Page(iosensor::kStandbyPage, iosensor::kStandby, 0);
    if ((hr = bWriteReg(run.reg, run.value)) < 0) return hr;
    host::SleepMs(25);
    return WriteRelease();
  }

  // The sensor into standby, then the TEC block powered down.
  HRESULT Standby() override {
    if (!Cooled()) return StandbySensor(10);
    StandbySensor(0);
    const HRESULT hr = poweredcooling::PowerDown(*this, kTec);
    host::SleepMs(10);
    return hr;
  }

 protected:
  // The sensor's readout switch, then its release and the board's side.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowTable& list = d_.triggerRows[on ? 1 : 0];
    HRESULT hr = SendPairRows(*this, list.rows, list.count);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = WriteRelease()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, on ? 1 : 0);
  }

  // A re-armed trigger waits 1 ms before the flush, whose failure the
  // re-arm returns.
  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }
  HRESULT FlushAfterTriggerSwitch(bool restarting) override {
    if (restarting) host::SleepMs(1);
    return DdrFlush();
  }

  uint32_t SequencerTicks(uint32_t timeUs) override {
    const uint32_t offset = d_.sequencerOffsetUs;
    return board74::Ticks(timeUs > offset ? timeUs - offset : 0);
  }

 private:
  bool Cooled() const { return d_.thermometer == nullptr; }
  bool Precise() { return d_.alwaysPrecise || Pl().precise != 0; }
  HRESULT WriteDepth() { return bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0); }
  HRESULT WriteRelease() {
    const RegRow row = Sen(d_.release, 0);
    return bWriteReg(row.reg, row.value);
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = height_ + d_.frameMargin;
    SetDdrFrame(width_, height_);
    const uint8_t link = Link() ? 0 : 1;
    baseLine_ = laterClock_                               ? d_.clockByVersion.baseLine[link]
                : HighBitDepth() && d_.wideBaseLine[link] ? d_.wideBaseLine[link]
                                                          : d_.baseLine[link];
    line_ = LineAtBandwidth(baseLine_, percent & 0xFF);
    const RowList<4> rows(Bracket(true), SenWide(d_.lineLength, line_, 2), Bracket(false));
    const HRESULT hr = SendPairRows(*this, rows);
    if (d_.listFailuresReported && !d_.lineFailureQuiet && hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The window's sensor and board rows (their result not looked at unless
  // the board reports it), then its frame memory and the flush, whose
  // result is the window's.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t right, uint32_t top) {
    width_ = w;
    height_ = h;
    const uint32_t cw = w + d_.windowWidthExtra;
    const uint32_t ch = d_.heightInSixteens ? ((h + d_.windowHeightExtra) & 0xFFF0) + 16 : h + d_.windowHeightExtra;
    const uint16_t b = d_.windowBase;
    const RowList<13> rows(Sen(d_.windowMode, 0x03), Sen(b, right & 0xFF), Sen(b + 1, (right >> 8) & 0x1F),
                           Sen(b + 2, top & 0xFF), Sen(b + 3, (top >> 8) & 0x0F), Sen(b + 4, cw & 0xFF),
                           Sen(b + 5, (cw >> 8) & 0x1F), Sen(b + 6, ch & 0xFF), Sen(b + 7, (ch >> 8) & 0x0F),
                           RegRow{d_.boardWindow[0], static_cast<uint16_t>(w / 4)},
                           RegRow{d_.boardWindow[1], static_cast<uint16_t>(h)}, RegRow{d_.boardWindow[2], d_.boardLeft},
                           RegRow{d_.boardWindow[3], d_.boardTop});
    const HRESULT hr = SendPairRows(*this, rows);
    if (d_.listFailuresReported && hr < 0) return hr;
    const HRESULT memory = SetDdrFrame(w, h);
    if (d_.listFailuresReported && memory < 0) return memory;
    return DdrFlush();
  }

  // The frame memory for w x h frames (the list's result) and the packets
  // (theirs not looked at).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    const HRESULT hr = SendPairRows(*this, FrameMemory(w * h * bytesPerPixel + 4096));
    const bool units = d_.unitPackets;
    const PacketLayout p = LayoutOf(units ? PacketRule::kUnitsOf64 : PacketRule::kRowPackets, w, h, bytesPerPixel);
    bWriteReg(units ? ioboard::kPacketTail : reg::kPacketRow, p.tail);
    bWriteReg(units ? ioboard::kPackets : reg::kPackets, static_cast<uint16_t>(p.packets));
    return hr;
  }

  static uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  const EarlyCooledDesc& d_;
  uint32_t line_ = d_.line, baseLine_ = d_.line;
  uint32_t width_ = d_.fullWidth, height_ = d_.fullHeight;
  uint32_t minFrame_ = d_.fullHeight + d_.frameMargin;
  // The sensor's line clock, fixed at the open (the described one before it).
  TriggerFrameClock clock_ = {earlycooled::kLineClockMHz, earlycooled::kFrameClock10, 0xFFFFFF};
  bool laterClock_ = false;
};

}  // namespace

ICam* NewEarlyCooledCamera(const EarlyCooledDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return MakeUsbCamera<ImplUsb<EarlyCooledCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
