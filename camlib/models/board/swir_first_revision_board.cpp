#include "models/board/swir_first_revision_board.h"

#include <iterator>

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/board/swir_first_cooled_board.h"
#include "models/boards/swir_first_revision_map.h"
#include "models/boards/swir_sony_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace reg = swirsony::firstrevision;
namespace cooled = swirsony::cooled;

// The firmware from which the board times exposures itself.
constexpr uint16_t kTimedBoard = 0x0300;
constexpr uint32_t kMemoryBytes = 512000000u, kFrameOverhead = 4104, kPacketOverhead = 64;

// The TEC block behind the power switch: its switch reports a failing
// set-up (the cooler then left unpowered); a power-down does not.
constexpr poweredcooling::TecBlock Tec(bool reportsFailures) {
  return {cooled::kPower,         cooled::kFanOn,  cooled::kTecSetUp, cooled::kTecLimit,
          cooled::kTecLimitValue, cooled::kTecOff, reportsFailures,   cooled::kFanOff};
}

// The first infrared board revision without I/O lines, one implementation
// of both its generations: below firmware 0x0300 frames pass its gate and
// its switch runs between the legacy steps; from it on the trigger unit's
// pulse releases them and the sensor takes the free run and the switch.
class FirstRevision : public SwirFirstRevisionBoard {
 public:
  FirstRevision(CUsb& usb, const SwirFirstRevisionForm& form)
      : SwirFirstRevisionBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), form_(form) {}

  HRESULT Open() override { return OpenWithChipCheck(usb_, form_.open); }
  const UsbModelConsts& Consts() const override { return consts_; }
  // The USB 3 bit or catalogue bits 58 and 59.
  bool Usb3(uint64_t flags) const override { return (flags & (modelflag::kUsb3 | 0x0C00000000000000ull)) != 0; }
  // The anti-shutter, denoise and sharpening in the board.
  uint32_t Caps(uint32_t) override {
    return BoardCapsOf(usb_, {devcap::kAntiShutter | devcap::kDenoise | devcap::kHwUsm, 0, 0, true});
  }

  // 0xFFFF opens the gate (the earlier logic's free run; the later one's is
  // its sensor's); 0 re-arms with the stream stopped, always starting it
  // again (a stream left stopped by one refused write would deliver nothing
  // more) and returning its first failure; any other count releases that
  // many frames: through the gate, or by the trigger unit's pulse.
  HRESULT Trigger(uint16_t n) override {
    HRESULT hr;
    if (n == 0xFFFF) return usb_.bWriteReg(reg::kGate, 0xFFFF);
    if (n == 0) {
      FirstFailure first(usb_.bLegacyInit(0));
      host::SleepMs(10);
      if (first.Result() >= 0) {
        if (Timed()) {
          static constexpr RegRow kRearm[] = {{reg::kTriggerOn, 0}, vantrel::Pause(10), {reg::kTriggerOn, 1}};
          first.Keep(WriteSingly(kRearm, static_cast<uint16_t>(std::size(kRearm))));
        } else {
          first.Keep(usb_.bWriteReg(reg::kGate, 0));
        }
        if (first.Result() >= 0) first.Keep(usb_.DdrFlush());
      }
      first.Keep(usb_.bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    if (!Timed()) return (hr = usb_.bWriteReg(reg::kGate, 0)) < 0 ? hr : usb_.bWriteReg(reg::kGate, n);
    if ((hr = usb_.bWriteReg(reg::kBurst, n)) < 0) return hr;
    const RowList<3> pulse(Pair(reg::kPulse, 0), Pair(reg::kPulse, 1), Pair(reg::kPulse, 0));
    return SendPairRows(usb_, pulse);
  }
  // The earlier logic's switch: the gate between the legacy steps, the
  // memory flushed (the later logic's is its sensor's).
  void SwitchTrigger(uint8_t mode) override {
    usb_.bLegacyInit(0);
    host::SleepMs(10);
    Trigger(mode != 0 ? 0 : 0xFFFF);
    usb_.DdrFlush();
    host::SleepMs(10);
    usb_.bLegacyInit(3);
  }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(reg::kWide, high ? 1 : 0); }
  // Real time: no slots; else the slots of the last frame memory.
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    return usb_.bWriteReg(reg::kSlots, on ? 0 : slots_);
  }
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }

  HRESULT GetTemperature(int16_t* tenths) override {
    return form_.temperature ? form_.temperature(usb_, tenths) : E_NOTIMPL;
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(usb_, on != 0, Tec(true)); }
  // 20 ms, then the target's tenths through a single-precision degree.
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return usb_.bWriteReg(cooled::kTecTarget, poweredcooling::TargetWord(target));
  }
  // 20 ms, then on: the fan runs; off: the block powered down.
  HRESULT SetFan(int32_t level) override {
    host::SleepMs(20);
    if (!level) return PowerDown();
    return usb_.bWriteReg(cooled::kFanOn, 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    return poweredcooling::ReadTecVoltage(usb_, voltage, cooled::kTecVoltage);
  }
  bool SetSharpen(int32_t level, HRESULT* hr) override {
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(level) / 3);
    *hr = usb_.bWriteReg(cooled::kSharpen, v);
    if (*hr >= 0) *hr = usb_.bWriteReg(cooled::kSharpenSecond, v);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }
  bool Timed() const override { return usb_.fpgaVersion >= kTimedBoard; }

  HRESULT WriteSingly(const RegRow* rows, uint16_t count) override {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                          [this](ProgramTarget, uint16_t r, uint16_t value) { return usb_.bWriteReg(r, value); });
  }

  HRESULT SetFrameMemory(uint32_t w, uint32_t h, bool wide) override {
    const uint32_t p = w * h * (wide ? 2 : 1);
    const uint32_t f = p + kFrameOverhead;
    slots_ = static_cast<uint16_t>(kMemoryBytes / f - 1);
    const uint32_t total = uint32_t{slots_} * f;
    const RegRow memory[] = {{reg::kSlots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                             {reg::kSlotBytesLow, static_cast<uint16_t>(f & 0xFFF8)},
                             {reg::kSlotBytesHigh, static_cast<uint16_t>(f >> 16)},
                             {reg::kMemoryLow, static_cast<uint16_t>(total)},
                             {reg::kMemoryHigh, static_cast<uint16_t>(total >> 16)}};
    WriteSingly(memory, static_cast<uint16_t>(std::size(memory)));
    const uint32_t t = p + kPacketOverhead;
    usb_.bWriteReg(reg::kPacketTail, static_cast<uint16_t>((t >> 3) & 0x3F));
    usb_.bWriteReg(reg::kPackets, static_cast<uint16_t>(t >> 9));
    return usb_.bWriteReg(reg::kPacketsHigh, static_cast<uint16_t>(t >> 25));
  }

  HRESULT PowerDown() override { return poweredcooling::PowerDown(usb_, Tec(false)); }

 private:
  CSonyCmos& usb_;
  const SwirFirstRevisionForm form_;
  const UsbModelConsts consts_ = SwirCooledFrameConsts();
  CameraSide* camera_ = nullptr;
  uint16_t slots_ = 0;
  bool realtime_ = false;
};

}  // namespace

std::unique_ptr<SwirFirstRevisionBoard> NewSwirFirstRevisionBoard(CUsb& usb, const SwirFirstRevisionForm& form) {
  return std::make_unique<FirstRevision>(usb, form);
}

}  // namespace vantrel
