#include "models/board/cooled_6064_board.h"

#include <iterator>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/boards/cooled6064_bulk_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace reg = cooled6064bulk;
namespace cool = poweredcooling::reg;

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
// Reload and the tail light; the processor's black level; a 56-line frame
// beyond the window.
constexpr devcap::CapsRule kCaps = {devcap::kReload | devcap::kTailLight, devcap::kIspBlack, 56, false};
constexpr uint32_t kFrameMemoryBytes = 512000000, kFrameOverheadBytes = 4096;

// The heater's level register by level 2 to 4, 350 for any other.
constexpr uint16_t HeaterLevel(uint16_t level) { return level == 2 ? 250 : level == 3 ? 150 : level == 4 ? 100 : 350; }

// The cooled chip-0x1291 board of the 6064 x 4040 sensor, one
// implementation: its gate, the frame memory's slots given up in real time
// and the cooler's drive set up 10 ms apart before power are bodies on the
// registers its description names.
class Cooled6064 : public Cooled6064Board {
 public:
  Cooled6064(CUsb& usb, const BoardChipCheck& open, double tickMHz)
      : Cooled6064Board(usb),
        usb_(static_cast<CSonyCmos&>(usb)),
        open_(open),
        consts_(SonyBulkConsts(open.id, tickMHz)) {}

  HRESULT Open() override { return OpenWithChipCheck(usb_, open_); }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kFastLink) != 0; }
  uint32_t Caps(uint32_t) override { return BoardCapsOf(usb_, kCaps); }

  // The gate: 0 closed, 0xFFFF free running, n frames.
  HRESULT Trigger(uint16_t count) override { return usb_.bWriteReg(reg::kGate, count); }
  void SwitchTrigger(uint8_t mode) override { Trigger(mode ? 0 : 0xFFFF); }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(reg::kSampleWidth, high ? 1 : 0); }
  // Real time: no slots; else those of the last frame memory.
  HRESULT SetRealtime(bool on) override { return usb_.bWriteReg(ioboard::kSlots, on ? 0 : slots_); }
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(usb_, tenths); }
  // The cooler off, or its drive set up 10 ms apart and powered; 0 always.
  HRESULT SetTEC(int32_t on) override {
    usb_.powerSwitch = 0;
    usb_.bWriteReg(cool::kPower, 0);
    if (!on) {
      host::SleepMs(10);
      usb_.bWriteReg(cool::kTecOff, 0);
      return S_OK;
    }
    static constexpr RegRow kDrive[] = {
        {cool::kFan, 0}, vantrel::Pause(10), {cool::kTecDrive, 0}, vantrel::Pause(10), {cool::kTecLimit, 0x30}};
    if (WriteRows(kDrive, std::size(kDrive)) < 0) return S_OK;
    usb_.powerSwitch = 1;
    usb_.bWriteReg(cool::kPower, 1);
    return S_OK;
  }
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return usb_.bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
  }
  // Any level runs the fan; 0 powers the TEC down, then the fan and its drive.
  HRESULT SetFan(int32_t level) override {
    if (static_cast<uint16_t>(level)) return usb_.bWriteReg(cool::kFan, 0);
    usb_.powerSwitch = 0;
    usb_.bWriteReg(cool::kPower, 0);
    usb_.bWriteReg(cool::kFanOff, 0);
    host::SleepMs(10);
    return usb_.bWriteReg(cool::kTecOff, 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    if (!voltage) return E_POINTER;
    *voltage = usb_.bReadRegLatched(cool::kTecVoltage);
    return S_OK;
  }

  bool FlushFrameMemory(HRESULT* hr) override {
    *hr = Flush();
    return true;
  }
  bool SetLight(uint16_t, uint16_t state, HRESULT* hr) override {
    *hr = WriteLight(state);
    return true;
  }
  bool SetTailLight(int32_t state, HRESULT* hr) override {
    *hr = WriteLight(static_cast<uint16_t>(state));
    return true;
  }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    if (level == 0) {
      usb_.bWriteReg(cool::kHeater, 0);
      *hr = S_OK;
      return true;
    }
    *hr = usb_.bWriteReg(cool::kHeaterLevel, HeaterLevel(level));
    if (*hr >= 0) *hr = usb_.bWriteReg(cool::kHeater, 1);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }

  void SetFrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime) override {
    const uint32_t pixels = (w & 0xFFFF) * (h & 0xFFFF);
    const uint32_t bytes = (wide ? 2 * pixels : pixels) + kFrameOverheadBytes;
    slots_ = static_cast<uint16_t>(kFrameMemoryBytes / bytes - 1);
    const uint32_t total = bytes * slots_;
    // The frame's bytes and 64 more in 1024-byte packets and 16-byte units.
    const uint32_t packed = (wide ? 2 * pixels : pixels) + 64, blocks = packed / 1024, rest = (packed % 1024) / 16;
    BulkList list(kBoardTarget);
    list.B(ioboard::kSlots, realtime ? 0 : slots_).B(ioboard::kSlotBytesLow, bytes & 0xFFF8);
    list.B(ioboard::kSlotBytesHigh, bytes >> 16).B(ioboard::kMemoryBytesLow, total & 0xFFFF);
    list.B(ioboard::kMemoryBytesHigh, total >> 16).B(ioboard::kPacketTail, rest);
    list.B(ioboard::kPackets, blocks & 0xFFFF).B(ioboard::kPacketsHigh, blocks >> 16);
    SendBulk(usb_, list);
  }

  HRESULT Flush() override { return usb_.CUsb::DdrFlush(); }

 private:
  // The status and tail light: 1 on, 2 refused, anything else off.
  HRESULT WriteLight(uint16_t state) {
    if (state == 2) return E_NOTIMPL;
    return usb_.bWriteReg(reg::kLight, state == 1 ? 1 : 0);
  }
  // Single writes and pauses, as a register table is walked.
  HRESULT WriteRows(const RegRow* rows, size_t count) {
    return WalkRegRows(
        rows, static_cast<uint32_t>(count), [this](uint16_t r, uint16_t v) { return usb_.bWriteReg(r, v); },
        [](auto ms) { host::SleepMs(ms); });
  }

  CSonyCmos& usb_;
  const BoardChipCheck& open_;
  const UsbModelConsts consts_;
  BoardCooling cooling_{BoardCooling::Writes::kSettled};
  CameraSide* camera_ = nullptr;
  uint16_t slots_ = 0;
};

}  // namespace

std::unique_ptr<Cooled6064Board> NewCooled6064Board(CUsb& usb, const BoardChipCheck& open, double tickMHz) {
  return std::make_unique<Cooled6064>(usb, open, tickMHz);
}

}  // namespace vantrel
