#include "models/board/sony_ccd_board.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/cam.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

uint16_t SonyCcdFanDuty(int32_t level) {
  switch (level) {
    case 1:
      return 20;
    case 2:
      return 30;
    case 3:
      return 35;
    default:
      return 100;
  }
}

pulseout::Counts pulseout::CountsOf(uint32_t frequency, uint32_t duty) {
  const uint32_t f = std::clamp(frequency, kMinHz, kMaxHz);
  const uint32_t period = kClockHz / f;
  const uint32_t d = std::min(duty, kFullDuty);
  return {period, static_cast<uint32_t>(static_cast<double>(d) / kFullDuty * period)};
}

// A chip that did not answer in time (kChipTimeout of the Sony boards).
constexpr HRESULT kChipTimedOut = static_cast<HRESULT>(0x8007001Fu);

static HRESULT Read32(CUsb& usb, uint16_t reg, uint32_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = usb.VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr >= 0 && value) *value = BigEndian32(reply);
  return hr < 0 ? hr : 0;
}

HRESULT PollChipId32(CUsb& usb, const ChipPoll32& poll, uint32_t startMs, const char* where) {
  for (;;) {
    uint32_t value = 0;
    if (Read32(usb, poll.reg, &value) < 0) value = 0;
    if (value == poll.id || (poll.openForm && LogOn(kFlagBareOpen))) return S_OK;
    if (poll.second && value == poll.second) return S_FALSE;
    if (host::TickCountMs() - startMs >= poll.limitMs) {
      if (poll.openForm)
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", where, static_cast<uint16_t>(value),
                  static_cast<uint16_t>(poll.id));
      else
        LOG_ERROR("%s: chipid timeout, chipid = 0x%08x", where, value);
      return kChipTimedOut;
    }
    if (poll.openForm)
      LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", where, static_cast<uint16_t>(value),
                static_cast<uint16_t>(poll.id));
    host::SleepMs(poll.pauseMs);
  }
}

namespace {

constexpr UsbModelConsts BoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 4;  // read after each frame, not kept
  c.trailerRecorded = false;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}
constexpr UsbModelConsts kConsts = BoardConsts();

// The Sony CCD board of 32-bit registers, one implementation: the masked
// pair writes, the identifier polled at open, the latched temperature read
// and the pulse outputs are its channel and bodies, which its description
// parametrises.
class SonyCcdBoard final : public Board {
 public:
  SonyCcdBoard(CUsb& usb, const SonyCcdBoardDesc& d) : usb_(usb), d_(d) {}

  HRESULT Write(uint16_t reg, uint32_t value) override {
    VenReqSetup s[2];
    Fpga32Writes(reg, value, usb_.revision, s);
    return usb_.SendMaskedWrites(s, 2);
  }

  HRESULT WriteTable(const uint32_t* t, uint32_t n) override {
    return WalkRegTable(
        t, n, [this](uint32_t r, uint32_t v) { return Write(static_cast<uint16_t>(r), v); }, host::SleepMs);
  }

  HRESULT Read(uint16_t reg, uint32_t* value) override { return Read32(usb_, reg, value); }

  HRESULT PollChip(const ChipPoll32& poll, uint32_t startMs, const char* where) override {
    return PollChipId32(usb_, poll, startMs, where);
  }

  // The transport, then the identifier polled in register 0xFFFF for up to
  // 2 s, the description's pause between the tries (and before the first
  // where it says so).
  HRESULT Open() override {
    const HRESULT hr = usb_.bOpenUSB(true, false);
    if (hr < 0) return hr;
    const uint32_t start = host::TickCountMs();
    if (d_.openPauseFirst) host::SleepMs(d_.openPauseMs);
    return PollChipId32(usb_, {sonyccdreg::kChipId, d_.boardId, kChipTimeoutMs, d_.openPauseMs, true, 0}, start,
                        "OpenUSB");
  }

  const UsbModelConsts& Consts() const override { return kConsts; }
  bool Usb3(uint64_t flags) const override { return (flags & d_.usb3Links) != 0; }

  HRESULT Trigger(uint16_t count) override {
    const HRESULT hr = Write(d_.runRegister, 0);
    if (hr < 0) return hr;
    if (d_.triggerMs) host::SleepMs(d_.triggerMs);
    return Write(d_.runRegister, count);
  }

  void SwitchTrigger(uint8_t mode) override {
    if (mode == 0) {
      Trigger(0xFFFF);
    } else if (mode == 1) {
      Trigger(0);
      if (d_.trigger == SonyCcdTriggerForm::kSource) Write(sonyccdreg::kTriggerSource, 1);
    } else if (mode == 2 && d_.trigger == SonyCcdTriggerForm::kSource) {
      Trigger(0);
      Write(sonyccdreg::kTriggerSource, 0);
      Trigger(1);
    }
    usb_.bFifoReset();
    host::SleepMs(30);
  }

  HRESULT SetHighBitDepth(bool high) override { return Write(d_.highBitDepthRegister, high ? 1 : 0); }

  HRESULT SetRealtime(bool on) override { return usb_.bWriteReg(sonyccdreg::kRealtime, on ? 1 : 0); }

  // The region even, whole without the hardware region.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }

  // The logic version: the low half of register 0xFFF0 (none for a reading
  // of all 0x99 bytes on a board that keeps no version), or a 16-bit
  // register of the board's own.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (!version) return E_POINTER;
    if (d_.fpga == SonyCcdFpgaForm::kWord) return usb_.bReadReg(d_.fpgaWordRegister, version);
    uint32_t v = 0;
    const HRESULT hr = Read(sonyccdreg::kFpgaVersion, &v);
    if (hr < 0) return hr;
    if (d_.fpga == SonyCcdFpgaForm::kKept && v == 0x99999999u) return E_NOTIMPL;
    *version = static_cast<uint16_t>(v);
    return S_OK;
  }

  // The sensor's temperature in tenths of a degree; E_FAIL when unread.
  HRESULT GetTemperature(int16_t* temperature) override {
    if (!d_.temperature) return E_NOTIMPL;
    if (!temperature) return E_POINTER;
    const float degrees = ReadTemperature();
    if (degrees <= -2730.0f) return E_FAIL;
    *temperature = static_cast<int16_t>(static_cast<int32_t>(degrees * 10));
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override {
    if (on) {
      static constexpr uint32_t kDrive[] = {sonyccdreg::kRealtime,  0,
                                            kPauseRegister,         10,
                                            sonyccdreg::kTecDriveA, 0,
                                            kPauseRegister,         10,
                                            sonyccdreg::kTecDrive,  sonyccdreg::kTecDriveValue,
                                            kPauseRegister,         20};
      const HRESULT hr = WriteTable(kDrive, static_cast<uint32_t>(std::size(kDrive)));
      if (hr < 0) return hr;
      return SetTecPower(1);
    }
    const HRESULT hr = SetTecPower(0);
    if (hr < 0) return hr;
    const HRESULT off = Write(sonyccdreg::kPowerDownB, 0);
    host::SleepMs(10);
    return off;
  }

  HRESULT SetTECTarget(int32_t target) override { return Write(sonyccdreg::kTecTarget, static_cast<uint16_t>(target)); }

  HRESULT SetFan(int32_t level) override {
    if (level == 0) {
      static constexpr uint32_t kOff[] = {sonyccdreg::kPowerDownA, 0, kPauseRegister, 10,
                                          sonyccdreg::kPowerDownB, 0, kPauseRegister, 10};
      return WriteTable(kOff, 8);
    }
    HRESULT hr = Write(sonyccdreg::kRealtime, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = Write(sonyccdreg::kFanBeforeDuty, 1000)) < 0) return hr;
    if ((hr = Write(sonyccdreg::kFanDuty, SonyCcdFanDuty(level))) < 0) return hr;
    host::SleepMs(20);
    return 0;
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {
    if (!voltage) return E_POINTER;
    uint32_t v = 0;
    *voltage = ReadLatched(sonyccdreg::kTecVoltage, &v) < 0 ? 0xFFFFFFFFu : v;
    return S_OK;
  }

  // The pulse outputs' controls on a board that has them (every other code
  // is none of its); the I/O part's own on the others.
  bool IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out, HRESULT* hr) override {
    if (!d_.pulseOutputs) return false;
    *hr = PulseIoControl(line, code, static_cast<uint32_t>(value), out);
    return true;
  }

 private:
  HRESULT SetTecPower(uint16_t on) {
    const HRESULT hr = Write(sonyccdreg::kTecPower, on & 0xFF);
    host::SleepMs(100);
    return hr;
  }

  // A latched register: written with 0 twice, then read.
  HRESULT ReadLatched(uint16_t reg, uint32_t* value) {
    HRESULT hr = Write(reg, 0);
    if (hr >= 0) hr = Write(reg, 0);
    if (hr >= 0) hr = Read(reg, value);
    return hr;
  }

  // The sensor's temperature in degrees Celsius (the latched register's
  // signed low half in tenths); kSonyCcdNoTemperature when a step fails.
  float ReadTemperature() {
    uint32_t v = 0;
    if (ReadLatched(sonyccdreg::kTemperature, &v) < 0) return kSonyCcdNoTemperature;
    return static_cast<float>(static_cast<int16_t>(v & 0xFFFF)) * 0.1f;
  }

  HRESULT PulseIoControl(uint32_t index, uint32_t code, uint32_t value, int32_t* out) {
    namespace po = pulseout;
    if (code < po::kGetFrequency || code > po::kSetDuty) return E_NOTIMPL;
    if (index >= po::kOutputs) return E_INVALIDARG;
    if (code == po::kGetFrequency || code == po::kGetDuty) {
      if (!out) return E_POINTER;
      *out = static_cast<int32_t>(code == po::kGetFrequency ? frequency_[index] : duty_[index]);
      return S_OK;
    }
    (code == po::kSetFrequency ? frequency_ : duty_)[index] = value;
    // The setting is kept whatever the board made of it.
    SetPwm(index, frequency_[index], duty_[index]);
    return S_OK;
  }

  HRESULT SetPwm(uint32_t index, uint32_t frequency, uint32_t duty) {
    const pulseout::Counts c = pulseout::CountsOf(frequency, duty);
    Write(static_cast<uint16_t>(pulseout::kPeriod + index), c.period);
    return Write(static_cast<uint16_t>(pulseout::kHigh + index), c.high);
  }

  CUsb& usb_;
  const SonyCcdBoardDesc d_;
  uint32_t frequency_[pulseout::kOutputs] = {pulseout::kFirstHz, pulseout::kFirstHz};
  uint32_t duty_[pulseout::kOutputs] = {pulseout::kFirstDuty, pulseout::kFirstDuty};
};

}  // namespace

std::unique_ptr<Board> NewSonyCcdBoard(CUsb& usb, const SonyCcdBoardDesc& desc) {
  return std::make_unique<SonyCcdBoard>(usb, desc);
}

}  // namespace vantrel
