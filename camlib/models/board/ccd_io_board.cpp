#include "models/board/ccd_io_board.h"

#include <iterator>

#include "base/hresult.h"
#include "device/cam.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/memory_held_depth.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_board.h"
#include "models/core/frame_memory.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace r = ccdio::reg;

constexpr uint8_t kSoftwareSource = 5;
constexpr double kIoTicksPerMicro = 100.0;
constexpr int16_t kNoTemperature = -2730;  // -273.0 degC and below is no reading
// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

// The frame's trailer (68 bytes) counts the board's 100 MHz.
constexpr UsbModelConsts FrameConsts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = 100.0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}
constexpr UsbModelConsts kConsts = FrameConsts();

// The self-timed CCD board, one implementation: the I/O block's trigger and
// modes around the stream's legacy steps, the frame memory held through a
// width switch, the cooler and the AD offset are sequences on the registers
// its description names.
class SixteenBitBoard final : public CcdIoBoard {
 public:
  SixteenBitBoard(CUsb& usb, const CcdIoBoardDesc& d)
      : CcdIoBoard(usb),
        usb_(static_cast<CSonyCmos&>(usb)),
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

  // A table goes as one pair list.
  HRESULT WriteTable(const uint32_t* t, uint32_t words) override {
    RowList<SensorRows::kMaxRows> rows;
    for (uint32_t i = 0; i + 1 < words; i += 2)
      rows.Add(RegRow{static_cast<uint16_t>(t[i]), static_cast<uint16_t>(t[i + 1])});
    return SendPairRows(usb_, rows);
  }

  // The I/O block's clock, then the transport with the chip polled every
  // 100 ms for 2 s, the version byte, then the version word's read.
  HRESULT Open() override {
    Io().clockScale = kIoTicksPerMicro;
    BoardChipCheck check;
    check.reg = r::kChipId;
    check.id = d_.chipId;
    check.sleepAfterMissMs = 100;
    check.askBoardVersion = true;
    check.boardVersionAfter = true;
    check.fpgaVersionRegister = r::kVersion;
    return OpenWithChipCheck(usb_, check);
  }
  const UsbModelConsts& Consts() const override { return kConsts; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  uint32_t Caps(uint32_t transportCaps) override { return transportCaps | devcap::kReload; }

  // 0xFFFF runs the sensor free, 0 re-arms the trigger with the stream
  // halted; any other count goes to the I/O block, released at once by the
  // software pulse for the software source or the mixed trigger.
  HRESULT Trigger(uint16_t count) override {
    if (count == ccdio::kRunFree) return Restart(false);
    if (count == 0) return Rearm();
    const HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) SendPairRows(usb_, ioboard::kPulseRows);
    return S_OK;
  }

  // The new mode with the stream halted; every step is made (so the stream
  // always resumes) and the first failure is the switch's result.
  void SwitchTrigger(uint8_t mode) override {
    FirstFailure first(usb_.bLegacyInit(0));
    host::SleepMs(10);
    if (mode == 0) {
      first.Keep(Restart(false));
      first.Keep(usb_.bWriteReg(r::kMixed, 0));
      first.Keep(usb_.bWriteReg(r::kSequencer, 0));
      first.Keep(camera_->ResendExposure());
    } else if (mode == 1) {
      first.Keep(Restart(true));
      first.Keep(Io().SetTriggerSource(kSoftwareSource));
    } else if (mode == 2) {
      first.Keep(Restart(true));
      first.Keep(usb_.bWriteReg(r::kMixed, Mixed() ? 1 : 0));
    }
    first.Keep(Flush());
    first.Keep(usb_.bLegacyInit(3));
    host::SleepMs(10);
    usb_.triggerSwitchResult = first.Result();
  }

  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(r::kHighBitDepth, high ? 1 : 0); }
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    return usb_.bWriteReg(ioboard::kSlots, on ? 0 : slots_);
  }
  // The region even, whole without the hardware region.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }

  HRESULT GetTemperature(int16_t* tenths) override {
    return ReadLatchedTemperature(usb_, r::kTemperature, usb_.powerSwitch != 0, tenths, kNoTemperature);
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(usb_, on != 0, block_); }
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return usb_.bWriteReg(r::kTecTarget, static_cast<uint16_t>(target));
  }
  // Any level runs the fan; 0 powers the whole block down.
  HRESULT SetFan(int32_t level) override {
    if (level == 0) return poweredcooling::PowerDown(usb_, block_);
    host::SleepMs(20);
    return usb_.bWriteReg(r::kFan, 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return poweredcooling::ReadTecVoltage(usb_, voltage); }

  bool SetAdOffset(uint16_t offset, HRESULT* hr) override {
    *hr = usb_.bWriteReg(r::kAdOffset, ccdio::AdOffsetWord(static_cast<int16_t>(offset)));
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CameraSide& Camera() override { return *camera_; }
  uint16_t Version() const override { return usb_.fpgaVersion; }

  HRESULT SetFrameMemory(uint32_t w, uint32_t h, bool wide) override {
    const uint32_t bytes = ccdio::SlotBytes(w, h, wide);
    slots_ = FrameSlotsOf(bytes);
    const uint32_t total = uint32_t{slots_} * bytes;
    const RowList<5> memory(RegRow{ioboard::kSlots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                            RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                            RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                            RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                            RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(total >> 16)});
    FirstFailure first(SendPairRows(usb_, memory));
    const PacketLayout layout = LayoutOf(PacketRule::kPacketsAndRest, w, h, wide ? 2 : 1);
    first.Keep(WritePackets(usb_, layout.tail, layout.packets));
    return first.Result();
  }

  HRESULT Flush() override { return usb_.DdrFlush(); }

  // The I/O-line boards' switch with the frame memory held: this board keeps
  // its bit depth where they do.
  void SwitchWidthHeld(bool high) override {
    static_assert(r::kHighBitDepth == ioboard::kHighBitDepth);
    SwitchDepthMemoryHeld(usb_, high, [this] { camera_->ApplySpeed(); });
  }

  HRESULT StoredAdOffset() override {
    int16_t offset = 0;
    if (usb_.GRdAdOffset(&offset, sizeof offset) < 0) return S_OK;
    HRESULT hr = S_OK;
    SetAdOffset(static_cast<uint16_t>(offset), &hr);
    return hr;
  }

  HRESULT ArmWithSource() override {
    FirstFailure first(Restart(true));
    first.Keep(Io().SetTriggerSource(Io().triggerSource));
    return first.Result();
  }

 private:
  CIoUsb& Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(usb_)); }
  bool Mixed() const { return usb_.triggerParam != 0; }

  // Armed: stopped, flushed, armed, one frame a trigger. Off: flushed, the
  // trigger and the sensor stopped, then free running. The first failure
  // ends either.
  HRESULT Restart(bool on) {
    HRESULT hr;
    if (on) {
      if ((hr = usb_.bWriteReg(r::kRun, 0)) < 0 || (hr = Flush()) < 0 || (hr = usb_.bWriteReg(r::kArm, 1)) < 0)
        return hr;
      host::SleepMs(1);
      return usb_.bWriteReg(r::kRun, 1);
    }
    if ((hr = Flush()) < 0) return hr;
    static constexpr uint16_t kOff[] = {r::kArm, 0, r::kRun, 0, kPauseRegister, 1, r::kRun, ccdio::kRunFree};
    return usb_.bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
  }

  // The trigger armed again with the stream halted; a failing step ends the
  // re-arm, but the stream always goes on again, and the first failure is
  // the result.
  HRESULT Rearm() {
    HRESULT hr = usb_.bLegacyInit(0);
    if (hr >= 0) {
      host::SleepMs(10);
      if ((hr = Restart(false)) >= 0) {
        host::SleepMs(1);
        if ((hr = Restart(true)) >= 0) {
          host::SleepMs(1);
          hr = Flush();
        }
      }
    }
    const HRESULT resumed = usb_.bLegacyInit(3);
    host::SleepMs(10);
    return hr < 0 ? hr : resumed < 0 ? resumed : S_OK;
  }

  CSonyCmos& usb_;
  const CcdIoBoardDesc d_;
  const poweredcooling::TecBlock block_;
  CameraSide* camera_ = nullptr;
  uint16_t slots_ = 0;
  bool realtime_ = false;
};

}  // namespace

std::unique_ptr<CcdIoBoard> NewCcdIoBoard(CUsb& usb, const CcdIoBoardDesc& desc) {
  return std::make_unique<SixteenBitBoard>(usb, desc);
}

}  // namespace vantrel
