// The first-generation board with a service of a model's own: each wraps
// that board and hands it every other service its cameras' forms name.
#include "models/board/first_board_extras.h"

#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/cooled4700_services.h"
#include "models/board/first9568_services.h"
#include "models/board/powered_cooling.h"
#include "models/boards/later9568_map.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

// The first-generation board's own services.
class Wrapped : public SonyFirstBoard {
 public:
  // The reference is bound through first_, so first_ must be non-null and stay declared ahead of
  // b_; with the two members swapped, b_ would be bound before the pointer holds the board.
  explicit Wrapped(std::unique_ptr<SonyFirstBoard> first) : first_(std::move(first)), b_(*first_) {}

  // Plain forwarding from here on. A call the wrapped board makes to one of its own methods stays
  // inside that board and does not reach an override in a class derived from this one, so an
  // override here changes only what callers of the wrapper see.
  HRESULT Write(uint16_t reg, uint32_t value) override { return b_.Write(reg, value); }
  HRESULT WriteTable(const uint32_t* table, uint32_t words) override { return b_.WriteTable(table, words); }
  HRESULT Read(uint16_t reg, uint32_t* value) override { return b_.Read(reg, value); }
  HRESULT WriteAlone(uint32_t reg, uint32_t value) override { return b_.WriteAlone(reg, value); }
  HRESULT PollChip(const ChipPoll32& poll, uint32_t startMs, const char* where) override {
    return b_.PollChip(poll, startMs, where);
  }
  HRESULT Open() override { return b_.Open(); }
  const UsbModelConsts& Consts() const override { return b_.Consts(); }
  bool Usb3(uint64_t flags) const override { return b_.Usb3(flags); }
  uint32_t Caps(uint32_t transportCaps) override { return b_.Caps(transportCaps); }
  bool StillSecondFrame() const override { return b_.StillSecondFrame(); }
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    return b_.ReadFrame(expoMax, frame, width, height, abort, got);
  }
  HRESULT Trigger(uint16_t count) override { return b_.Trigger(count); }
  void SwitchTrigger(uint8_t mode) override { b_.SwitchTrigger(mode); }
  HRESULT SetHighBitDepth(bool high) override { return b_.SetHighBitDepth(high); }
  HRESULT SetRealtime(bool on) override { return b_.SetRealtime(on); }
  void NormalizeRoi(RECT* rect, uint64_t flags) override { b_.NormalizeRoi(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override { return b_.GetFpgaVersion(version); }
  HRESULT GetTemperature(int16_t* tenths) override { return b_.GetTemperature(tenths); }
  HRESULT SetTEC(int32_t on) override { return b_.SetTEC(on); }
  HRESULT SetTECTarget(int32_t target) override { return b_.SetTECTarget(target); }
  HRESULT SetFan(int32_t level) override { return b_.SetFan(level); }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return b_.GetTecVoltage(voltage); }
  bool FlushFrameMemory(HRESULT* hr) override { return b_.FlushFrameMemory(hr); }
  // The wrapper keeps no camera pointer of its own; Camera() below answers from the wrapped board,
  // which is the one attached here.
  void Attach(CameraSide& camera) override { b_.Attach(camera); }
  // For these optional services both the returned bool and hr are the wrapped board's, passed on
  // unchanged.
  bool SetSharpen(int32_t strength, HRESULT* hr) override { return b_.SetSharpen(strength, hr); }
  bool SetDenoise(int32_t level, HRESULT* hr) override { return b_.SetDenoise(level, hr); }
  bool SetHeat(uint16_t level, HRESULT* hr) override { return b_.SetHeat(level, hr); }
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override { return b_.SetGamma(table, bits, hr); }

  HRESULT Gate(uint16_t n) override { return b_.Gate(n); }
  HRESULT WriteSensor(uint16_t reg, uint16_t value) override { return b_.WriteSensor(reg, value); }
  HRESULT WriteSensor8(uint16_t reg, uint8_t value) override { return b_.WriteSensor8(reg, value); }
  HRESULT SensorList(const RegRow* rows, uint16_t count) override { return b_.SensorList(rows, count); }
  HRESULT BoardList(const RegRow* rows, uint16_t count) override { return b_.BoardList(rows, count); }
  HRESULT IspSetup(uint16_t bayer, uint16_t demosaic) override { return b_.IspSetup(bayer, demosaic); }
  HRESULT LegacyStep(uint8_t step) override { return b_.LegacyStep(step); }
  HRESULT WaitSensorId(const SensorIdWait& wait) override { return b_.WaitSensorId(wait); }
  uint16_t OpenVersion() const override { return b_.OpenVersion(); }
  // The derived wrappers reach the registers through this transport, so their writes and the
  // wrapped board's go to the same object and share its powerSwitch.
  CSonyCmos& Cam() override { return b_.Cam(); }
  CameraSide& Camera() override { return b_.Camera(); }
  bool Realtime() const override { return b_.Realtime(); }
  const SonySensor* Described() const override { return b_.Described(); }
  void TakeFrameSteps(FirstFrameSteps& steps) override { b_.TakeFrameSteps(steps); }

 protected:
  // Owns the wrapped board for the wrapper's whole life; b_ is only a shorter way to reach it.
  std::unique_ptr<SonyFirstBoard> first_;
  SonyFirstBoard& b_;
};

// The cooling behind power switch 0x4700: the target and voltage on its own
// registers, the fan's off ending in the block's power-down 20 ms apart, and
// the temperature latched or read by the cooling's form.
class Cooled4700Board : public Wrapped {
 public:
  // The form must carry a TEC block, as its pointer is followed here. Block and flag are copied,
  // so this class does not need the form after construction.
  Cooled4700Board(std::unique_ptr<SonyFirstBoard> first, const SonyFirstBoardForm& form, Cooled4700Cooling cooling)
      : Wrapped(std::move(first)), tec_(*form.tec), fanByLowWord_(form.fanByLowWord), cooling_(cooling) {}

  HRESULT SetTECTarget(int32_t target) override { return cooled4700::SetTecTarget(b_.Cam(), target); }
  HRESULT SetFan(int32_t level) override {
    // With the flag set, 0x10000 becomes 0 and counts as off; without it the same level stays
    // non-zero and runs the fan.
    const int32_t l = fanByLowWord_ ? level & 0xFFFF : level;
    // The wrapped board gets the level after masking. It also handles level 0 itself unless
    // fanOffEnds asks for the sequence below.
    if (l || !cooling_.fanOffEnds) return b_.SetFan(l);
    // 20 ms, the block unpowered, the fan off, the TEC off, 20 ms before
    // each of the last two; the first failure ends it.
    CSonyCmos& cam = b_.Cam();
    host::SleepMs(20);
    // Power goes first, so a failure in either later write leaves the block already unpowered.
    HRESULT hr = cam.bWritePowerReg(0, tec_.power);
    if (hr < 0) return hr;
    host::SleepMs(20);
    // Returning here skips the TEC's off register, which then keeps its earlier value.
    if ((hr = cam.bWriteReg(tec_.fanOff, 0)) < 0) return hr;
    host::SleepMs(20);
    hr = cam.bWriteReg(tec_.off, 0);
    // Any success code is reduced to S_OK; failures pass through as they are.
    return hr < 0 ? hr : S_OK;
  }
  HRESULT GetTemperature(int16_t* tenths) override {
    CSonyCmos& cam = b_.Cam();
    // Only this path hands over the power switch's state; the other gives its helper just the
    // transport and the result pointer.
    if (cooling_.latchedTemperature)
      return ReadLatchedTemperature(cam, cooled4700::reg::kTemperature, cam.powerSwitch != 0, tenths);
    return cooled4700::Temperature(cam, tenths);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    // The register is named because these boards keep the voltage elsewhere than the helper's
    // default, which Later9568Board uses.
    return poweredcooling::ReadTecVoltage(b_.Cam(), voltage, cooled4700::reg::kTecVoltage);
  }

 private:
  const poweredcooling::TecBlock tec_;
  const bool fanByLowWord_;
  const Cooled4700Cooling cooling_;
};

// The first board of the cooled 9568 x 6380 cameras: its heater, target and
// temperature bodies; the real-time switch and the status light are the
// first board's.
class First9568Board : public Wrapped {
 public:
  explicit First9568Board(std::unique_ptr<SonyFirstBoard> first) : Wrapped(std::move(first)) {}

  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = first9568board::SetHeat(b_.Cam(), level);
    // True says the board has this service, even when the write failed; the caller must look at hr
    // for the outcome.
    return true;
  }
  HRESULT SetTECTarget(int32_t target) override { return first9568board::SetTecTarget(b_.Cam(), target); }
  HRESULT GetTemperature(int16_t* tenths) override { return first9568board::Temperature(b_.Cam(), tenths); }
};

// The later revision: its cooling writes paced, failures reported.
class Later9568Board : public Wrapped {
 public:
  // The slot count is shared rather than copied, so a value stored later by its other holder is
  // the one SetRealtime writes. The pointer must not be null, since SetRealtime follows it.
  Later9568Board(std::unique_ptr<SonyFirstBoard> first, uint16_t heaterLevel4, std::shared_ptr<const uint16_t> slots)
      : Wrapped(std::move(first)),
        cooling_(BoardCooling::Writes::kPaced, true),
        heaterLevel4_(heaterLevel4),
        slots_(std::move(slots)) {}

  bool SetHeat(uint16_t level, HRESULT* hr) override {
    // Built on each call because the last entry differs by camera. The entries run from level 1 to
    // level 4, so level 2 takes 250 and level 4 takes heaterLevel4_.
    const uint16_t levels[4] = {350, 250, 150, heaterLevel4_};
    *hr = cooling_.SetHeat(b_.Cam(), level, levels);
    return true;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(b_.Cam(), on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(b_.Cam(), target); }
  // The level goes down whole, without the cut to 16 bits that Cooled4700Board can apply; the 10
  // is the fan's wait in milliseconds.
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(b_.Cam(), level, 10); }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(b_.Cam(), tenths); }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return poweredcooling::ReadTecVoltage(b_.Cam(), voltage); }
  // No frame count in real time, the window's count again after it.
  HRESULT SetRealtime(bool on) override { return b_.Write(later9568board::reg::kSlots, on ? 0 : *slots_); }
  // The first argument is ignored: this board has one status light, so only the state matters.
  bool SetLight(uint16_t, uint16_t state, HRESULT* hr) override {
    *hr = WriteStatusLight(b_.Cam(), state);
    return true;
  }
  // Drives the same light as SetLight, but only from a given logic version on. A board opened with
  // version 1055 gets E_NOTIMPL in hr and no write, one with 1056 gets the write, and both return
  // true. The value is cut to 16 bits first.
  bool SetTailLight(int32_t on, HRESULT* hr) override {
    *hr = b_.OpenVersion() < kTailLightVersion ? E_NOTIMPL : WriteStatusLight(b_.Cam(), static_cast<uint16_t>(on));
    return true;
  }

 private:
  static constexpr uint16_t kTailLightVersion = 1056;

  BoardCooling cooling_;
  const uint16_t heaterLevel4_;
  // Read-only from this side. With a count of 7, switching real time on writes 0 and switching it
  // off writes 7; if the window has changed the count to 5 in between, 5 is written.
  const std::shared_ptr<const uint16_t> slots_;
};

}  // namespace

std::unique_ptr<SonyFirstBoard> NewCooled4700Board(CUsb& usb, const SonyBoardSensor& desc,
                                                   const SonyFirstBoardForm& form, Cooled4700Cooling cooling) {
  // The one form feeds both objects: the wrapped board is built from it, and the wrapper copies
  // its TEC block and fan flag.
  return std::make_unique<Cooled4700Board>(NewSonyFirstBoard(usb, desc, form), form, cooling);
}

std::unique_ptr<SonyFirstBoard> NewFirst9568Board(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form) {
  // Nothing beyond the wrapped board is needed, as the heater, target and temperature bodies keep
  // no state of their own here.
  return std::make_unique<First9568Board>(NewSonyFirstBoard(usb, desc, form));
}

std::unique_ptr<SonyFirstBoard> NewLater9568Board(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form, uint16_t heaterLevel4,
                                                  std::shared_ptr<const uint16_t> slots) {
  // The caller keeps its own share of the slot count to update it; moving this one in only avoids
  // an extra reference count step.
  return std::make_unique<Later9568Board>(NewSonyFirstBoard(usb, desc, form), heaterLevel4, std::move(slots));
}

}  // namespace vantrel
