#include "models/board/swir_first_cooled_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/boards/swir_first_cooled_map.h"
#include "models/boards/swir_sony_board.h"
#include "models/core/frame_memory.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"

namespace vantrel {
namespace {

namespace cooled = swirsony::cooled;

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;
constexpr uint16_t kGate = ioboard::kGate, kMemoryHold = ioboard::kFlushStrobe;

// The TEC block behind the power switch 0x4000: fan, drive and limit 50
// set up before it is powered. A failing set-up write is reported and
// leaves the block unpowered: the camera must not tell a cooler that never
// started as switched on.
constexpr poweredcooling::TecBlock kTec = {
    cooled::kPower,  cooled::kFanOn, cooled::kTecSetUp, cooled::kTecLimit, cooled::kTecLimitValue,
    cooled::kTecOff, true,           cooled::kFanOff};

// The first cooled infrared board, one implementation: its gate shut between
// the legacy steps with the memory flushed, the temperature latched while the
// block is unpowered and the slots laid out with their packets.
class FirstCooled : public SwirFirstCooledBoard {
 public:
  FirstCooled(CUsb& usb, const BoardChipCheck& open)
      : SwirFirstCooledBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), open_(open) {}

  HRESULT Open() override { return OpenWithChipCheck(usb_, open_); }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  uint32_t Caps(uint32_t) override { return BoardCapsOf(usb_, {devcap::kHwUsm | devcap::kDenoise, 0, 0, true}); }

  // 0xFFFF runs freely; n lets n frames through the shut gate; 0 shuts it
  // between the legacy steps with the memory flushed.
  HRESULT Trigger(uint16_t count) override {
    if (count == 0xFFFF) return usb_.bWriteReg(kGate, 0xFFFF);
    HRESULT hr = S_OK;
    if (count != 0) return (hr = usb_.bWriteReg(kGate, 0)) < 0 ? hr : usb_.bWriteReg(kGate, count);
    if ((hr = usb_.bLegacyInit(0)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = usb_.bWriteReg(kGate, 0)) < 0 || (hr = Flush()) < 0 || (hr = usb_.bLegacyInit(3)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  void SwitchTrigger(uint8_t mode) override {
    usb_.bLegacyInit(0);
    Trigger(mode ? 0 : 0xFFFF);
    Flush();
    usb_.bLegacyInit(3);
    host::SleepMs(10);
  }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0); }
  // Real time: no slots; else the slots of the last frame memory.
  HRESULT SetRealtime(bool on) override { return usb_.bWriteReg(ioboard::kSlots, on ? 0 : slots_); }
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }

  // The reading latched while the block is unpowered, then read; E_FAIL
  // when a step fails.
  HRESULT GetTemperature(int16_t* temperature) override {
    if (usb_.powerSwitch == 0) {
      if (usb_.bWriteReg(cooled::kTemperatureEcho, 0) < 0) return E_FAIL;
      host::SleepMs(1);
      if (usb_.bWriteReg(cooled::kTemperatureEcho, 0) < 0) return E_FAIL;
      host::SleepMs(1);
    }
    uint16_t raw = 0;
    if (usb_.bReadReg(cooled::kTemperatureEcho, &raw) < 0) return E_FAIL;
    const float degrees = static_cast<float>(static_cast<int16_t>(raw)) * 0.1f;
    if (temperature) *temperature = static_cast<int16_t>(degrees * 10.0f);
    return S_OK;
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(usb_, on != 0, kTec); }
  // Tenths of a degree as 16-bit two's complement, 20 ms after the call.
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    const float tenths = static_cast<float>(target) * 0.1f * 10.0f;
    const auto word = static_cast<uint16_t>(static_cast<int32_t>(tenths < 0 ? tenths + 65536.0f : tenths));
    return usb_.bWriteReg(cooled::kTecTarget, word);
  }
  // The power-down's own 20 ms stand for the fan's.
  HRESULT SetFan(int32_t level) override {
    if (level == 0) return PowerDown();
    host::SleepMs(20);
    return usb_.bWriteReg(cooled::kFanOn, 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    return poweredcooling::ReadTecVoltage(usb_, voltage, cooled::kTecVoltage);
  }

  bool FlushFrameMemory(HRESULT* hr) override {
    *hr = Flush();
    return true;
  }
  bool SetSharpen(int32_t value, HRESULT* hr) override {
    const auto v = static_cast<uint16_t>(value / 3);
    *hr = SendPairRows(usb_, RowList<2>(RegRow{cooled::kSharpen, v}, RegRow{cooled::kSharpenSecond, v}));
    return true;
  }
  bool SetDenoise(int32_t value, HRESULT* hr) override {
    int16_t w[64] = {}, k[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(value), w, k);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r :
         boardfilters::DenoiseRowsAt(swirsony::firstcooled::kDenoise1d, swirsony::firstcooled::kDenoise2d, w, k))
      rows.Add(r);
    rows.Add(RegRow{swirsony::kDenoiseEnable, static_cast<uint16_t>(control)});
    *hr = SendPairRows(usb_, rows);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }

  // The slots with the memory's 4104 bytes each, then the packets of the
  // frame and its 64 bytes.
  void SetFrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime) override {
    const uint32_t pixels = w * h * (wide ? 2u : 1u);
    const uint32_t bytes = pixels + 4104;
    slots_ = FrameSlotsOf(bytes);
    const uint32_t total = uint32_t{slots_} * bytes;
    const RowList<5> memory(RegRow{ioboard::kSlots, static_cast<uint16_t>(realtime ? 0 : slots_)},
                            RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                            RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                            RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                            RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(total >> 16)});
    SendPairRows(usb_, memory);
    const uint32_t t = pixels + 64;
    usb_.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>(t >> 3 & 0x3F));
    usb_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(t >> 9 & 0xFFFF));
    usb_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(t >> 25));
  }

  HRESULT Flush() override {
    HRESULT hr = usb_.bWriteReg(kMemoryHold, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = usb_.bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    if ((hr = usb_.bWriteReg(kMemoryHold, 0)) < 0) return hr;
    host::SleepMs(1);
    return S_OK;
  }

  HRESULT PowerDown() override { return poweredcooling::PowerDown(usb_, kTec); }

 private:
  CSonyCmos& usb_;
  const BoardChipCheck& open_;
  const UsbModelConsts consts_ = SwirCooledFrameConsts();
  CameraSide* camera_ = nullptr;
  uint16_t slots_ = 0;
};

}  // namespace

std::unique_ptr<SwirFirstCooledBoard> NewSwirFirstCooledBoard(CUsb& usb, const BoardChipCheck& open) {
  return std::make_unique<FirstCooled>(usb, open);
}

}  // namespace vantrel
