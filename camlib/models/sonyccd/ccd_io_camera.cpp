// The camera of a cooled Sony CCD whose board times the sensor itself
// (ccd_io_board.h): 16-bit board registers for exposure, gain, binning,
// frame memory and the I/O block's trigger, cooling through the power
// register, the AD offset from the EEPROM at each start. A family camera of
// its own beside CooledCcdCamera: that board takes 32-bit registers and
// programs the sensor's timing, this one neither.
#include <cstdint>
#include <iterator>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonyccd/ccd_io_board.h"
#include "models/sonyccd/sony_ccd.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {

namespace ccdio {

uint16_t GainCode(uint16_t percent, uint16_t version, uint16_t fineFrom) {
  if (version >= fineFrom) {
    // The camera object keeps the gain at 100 % or more; 0 has no code.
    const double g = percent ? percent : 1;
    return static_cast<uint16_t>(static_cast<int32_t>(63.0 - (600.0 / g - 1.0) * 63.0 / 5.0));
  }
  return percent < 110 ? 0x37 : percent < 130 ? 0x3B : percent < 150 ? 0x3D : 0x3F;
}

}  // namespace ccdio

namespace {

namespace r = ccdio::reg;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kInfinite = 0xFFFF;
constexpr int16_t kNoTemperature = -2730;  // -273.0 degC and below is no reading

constexpr UsbModelConsts CcdIoConsts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = 100.0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

// The first failure of a run of steps that all go on.
struct FirstFailure {
  HRESULT hr = S_OK;
  HRESULT operator()(HRESULT step) {
    if (step < 0 && hr >= 0) hr = step;
    return step;
  }
};

class CcdIoCamera : public CSonyCcd, public PlUsb<CcdIoCamera> {
 public:
  static constexpr UsbModelConsts kUsb = CcdIoConsts();
  static constexpr double kIoClockScale = 100.0;

  CcdIoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CcdIoDesc& d)
      : CSonyCcd(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb(model, cfg),
        d_(d),
        block_{poweredcooling::reg::kPower,
               poweredcooling::reg::kFan,
               poweredcooling::reg::kTecDrive,
               poweredcooling::reg::kTecLimit,
               d.tecLimitValue,
               poweredcooling::reg::kTecOff,
               true,
               poweredcooling::reg::kFanOff,
               false,
               true} {}

  // The transport, the chip polled every 100 ms for 2 s, the version byte,
  // then the version word's read.
  HRESULT OpenUSB() override {  // PlBase 1
    BoardChipCheck check;
    check.reg = r::kChipId;
    check.id = d_.chipId;
    check.sleepAfterMissMs = 100;
    check.askBoardVersion = true;
    check.boardVersionAfter = true;
    check.fpgaVersionRegister = r::kVersion;
    return OpenWithChipCheck(*this, check);
  }

  uint32_t GetCaps() override { return CUsb::GetCaps() | devcap::kReload; }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t count = ccdio::ExposureCount(micros);
    const RowList<3> list(RegRow{r::kExposureHigh, static_cast<uint16_t>(count >> 16)},
                          RegRow{r::kExposureLow, static_cast<uint16_t>(count & 0xFFFF)},
                          RegRow{r::kExposureLatch, r::kExposureLatchValue});
    return SendPairRows(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteReg(r::kGain, ccdio::GainCode(gain, fpgaVersion, d_.fineGainFrom));
  }

  // The frame memory of the output, then the readout's speed.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    FirstFailure first;
    first(SetDdrFrame(width_, height_));
    first(bWriteReg(r::kSpeed, level == 1 ? 0 : 1));
    return first.hr;
  }
  using PlBase::SetSpeed;

  // The memory held while the sample width changes and the speed (with the
  // frame memory) is applied again.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(r::kHighBitDepth, IsHighBitDepth() ? 1 : 0);
    PlBase::SetSpeed(speed, true);
    bWriteReg(ioboard::kFlushStrobe, 0);
  }

  // The new mode with the stream halted; every step is made (so the stream
  // always resumes) and the first failure is the switch's result.
  void SetTriggerMode() override {  // 22
    FirstFailure first;
    first(bLegacyInit(0));
    host::SleepMs(10);
    if (triggerMode == 0) {
      first(Restart(false));
      first(bWriteReg(r::kMixed, 0));
      first(bWriteReg(r::kSequencer, 0));
      first(CallExpoProcBoth());
    } else if (triggerMode == 1) {
      first(Restart(true));
      first(Io().SetTriggerSource(kSoftwareSource));
    } else if (triggerMode == 2) {
      first(Restart(true));
      first(bWriteReg(r::kMixed, Mixed() ? 1 : 0));
    }
    first(DdrFlush());
    first(bLegacyInit(3));
    host::SleepMs(10);
    triggerSwitchResult = first.hr;
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == kInfinite) return Restart(false);
    if (count == 0) return Rearm();
    const HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) SendPairRows(*this, ioboard::kPulseRows);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, block_); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                                 // 34
    host::SleepMs(20);
    return bWriteReg(r::kTecTarget, static_cast<uint16_t>(target));
  }
  // Any level runs the fan; 0 powers the whole block down.
  HRESULT SetFan(int32_t level) override {  // 35
    if (level == 0) return poweredcooling::PowerDown(*this, block_);
    host::SleepMs(20);
    return bWriteReg(r::kFan, 0);
  }
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return ReadLatchedTemperature(*this, r::kTemperature, powerSwitch != 0, tenths, kNoTemperature);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(ioboard::kSlots, on ? 0 : slots_);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override { return poweredcooling::ReadTecVoltage(*this, voltage); }  // 83

  HRESULT AdOffsetHook(uint16_t offset) override {  // 101
    return bWriteReg(r::kAdOffset, ccdio::AdOffsetWord(static_cast<int16_t>(offset)));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The resolution's binning and output, the speed again (frame memory and
  // exposure), the flush, the EEPROM's AD offset where it holds one, the
  // sensor running free and the board started; in trigger mode armed.
  // Every step is made; the first failure is the start-up's result.
  HRESULT SensorInit(uint32_t res) override {  // ICam 194, after the pipeline's first step
    FirstFailure first;
    const ccdio::Mode& m = d_.modes[res < 4 ? res : 0];
    width_ = m.width;
    height_ = m.height;
    const RowList<5> binning(RegRow{r::kBinning, m.binning}, RegRow{r::kBinA, m.binA}, RegRow{r::kBinB, 0},
                             RegRow{r::kWidth, m.width}, RegRow{r::kHeight, m.height});
    first(SendPairRows(*this, binning));
    first(PlBase::SetSpeed(speed, true));
    first(DdrFlush());
    int16_t offset = 0;
    if (GRdAdOffset(&offset, sizeof offset) >= 0) first(AdOffsetHook(static_cast<uint16_t>(offset)));
    const RowList<3> run(RegRow{r::kHighBitDepth, static_cast<uint16_t>(IsHighBitDepth() ? 1 : 0)},
                         RegRow{r::kRun, kInfinite}, RegRow{r::kStart, 1});
    first(SendPairRows(*this, run));
    if (triggerMode) {
      first(Restart(true));
      first(Io().SetTriggerSource(Io().triggerSource));
    }
    return first.hr;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(r::kRun, 0);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<CcdIoCamera>&>(*this); }
  bool Mixed() const { return triggerParam != 0; }

  // Armed: stopped, flushed, armed, one frame a trigger. Off: flushed, the
  // trigger and the sensor stopped, then free running. The first failure
  // ends either.
  HRESULT Restart(bool on) {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(r::kRun, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(r::kArm, 1)) < 0) return hr;
      host::SleepMs(1);
      return bWriteReg(r::kRun, 1);
    }
    if ((hr = DdrFlush()) < 0) return hr;
    static constexpr uint16_t kOff[] = {r::kArm, 0, r::kRun, 0, kPauseRegister, 1, r::kRun, kInfinite};
    return bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
  }

  // The trigger armed again with the stream halted; a failing step ends the
  // re-arm, but the stream always goes on again, and the first failure is
  // the result.
  HRESULT Rearm() {
    HRESULT hr = bLegacyInit(0);
    if (hr >= 0) {
      host::SleepMs(10);
      if ((hr = Restart(false)) >= 0) {
        host::SleepMs(1);
        if ((hr = Restart(true)) >= 0) {
          host::SleepMs(1);
          hr = DdrFlush();
        }
      }
    }
    const HRESULT resumed = bLegacyInit(3);
    host::SleepMs(10);
    return hr < 0 ? hr : resumed < 0 ? resumed : S_OK;
  }

  // The frame memory of a w x h frame: its slots (none in real time), the
  // slot's size and the whole memory's in one list; then its 512-byte blocks
  // and the 8-byte units past them.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool wide = IsHighBitDepth();
    const uint32_t bytes = ccdio::SlotBytes(w, h, wide);
    slots_ = FrameSlotsOf(bytes);
    const uint32_t total = uint32_t{slots_} * bytes;
    const RowList<5> memory(RegRow{ioboard::kSlots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                            RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                            RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                            RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                            RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(total >> 16)});
    FirstFailure first;
    first(SendPairRows(*this, memory));
    const PacketLayout layout = LayoutOf(PacketRule::kPacketsAndRest, w, h, wide ? 2 : 1);
    first(WritePackets(*this, layout.tail, layout.packets));
    return first.hr;
  }

  const CcdIoDesc& d_;
  const poweredcooling::TecBlock block_;
  uint32_t width_ = 0, height_ = 0;  // the output, set at each start-up
  uint16_t slots_ = 0;
  bool realtime_ = false;
};

}  // namespace

ICam* NewCcdIoCamera(const CcdIoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdIoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
