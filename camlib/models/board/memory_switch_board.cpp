// The first-generation board with the frame memory's switch and flush of
// its own; it wraps that board and hands every other service to it.
#include "models/board/memory_switch_board.h"

#include "models/boards/io_board.h"
#include "models/boards/realtime_switch_map.h"
#include "models/core/memory_flush.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

// Forwards by hand: a virtual added to SonyFirstBoard with a default body, but without a line
// here, would run that default and miss the wrapped board. The wrapping works one way, since a
// virtual call the wrapped board makes on itself does not see the overrides of this class.
class MemorySwitchBoard : public SonyFirstBoard {
 public:
  // `b_` is bound through `first_` because `first` is already empty after the move. `first` must
  // not be null, as it is dereferenced here.
  MemorySwitchBoard(std::unique_ptr<SonyFirstBoard> first, RawStillVersions raw)
      : first_(std::move(first)), b_(*first_), raw_(raw) {}

  HRESULT SetRealtime(bool on) override {
    // Stored before the write, so Realtime() gives the last request, even after a write that
    // failed.
    realtime_ = on;
    return b_.Write(realtimeswitch::kRealtime, on ? 1 : 0);
  }
  bool Realtime() const override { return realtime_; }
  // Returns true whether or not the flush worked: the outcome is in `*hr` alone. The flush acts on
  // the wrapped board's transport, not through Write().
  bool FlushFrameMemory(HRESULT* hr) override {
    *hr = memoryhold::FlushThrough(b_.Cam(), ioboard::kFlushStrobe);
    return true;
  }
  bool GetWordList(WordList* list) override {
    const uint16_t version = b_.OpenVersion();
    // Both ends count: with `from` 3 and `to` 5, versions 3, 4 and 5 pass while 2 and 6 do not.
    // The test of `to` is needed for the default {0, 0}, whose range would otherwise let version 0
    // through. On false `*list` is left as it was.
    if (!raw_.to || version < raw_.from || version > raw_.to) return false;
    // Static storage keeps the words valid after the return, should the list hold just their
    // address.
    static constexpr uint16_t kRawWords[2] = {0, 0};
    *list = WordList{kRawWords, 2};
    return true;
  }

  // The first-generation board's own.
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
  void NormalizeRoi(RECT* rect, uint64_t flags) override { b_.NormalizeRoi(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override { return b_.GetFpgaVersion(version); }
  HRESULT GetTemperature(int16_t* tenths) override { return b_.GetTemperature(tenths); }
  HRESULT SetTEC(int32_t on) override { return b_.SetTEC(on); }
  HRESULT SetTECTarget(int32_t target) override { return b_.SetTECTarget(target); }
  HRESULT SetFan(int32_t level) override { return b_.SetFan(level); }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return b_.GetTecVoltage(voltage); }
  // The camera is not kept here; Camera() asks the wrapped board for it.
  void Attach(CameraSide& camera) override { b_.Attach(camera); }
  bool SetSharpen(int32_t strength, HRESULT* hr) override { return b_.SetSharpen(strength, hr); }
  bool SetDenoise(int32_t level, HRESULT* hr) override { return b_.SetDenoise(level, hr); }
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
  CSonyCmos& Cam() override { return b_.Cam(); }
  CameraSide& Camera() override { return b_.Camera(); }
  const SonySensor* Described() const override { return b_.Described(); }

 private:
  // Declared before `b_`, since members are initialised in the order of declaration and `b_` needs
  // the board already in place.
  std::unique_ptr<SonyFirstBoard> first_;
  SonyFirstBoard& b_;
  const RawStillVersions raw_;
  bool realtime_ = false;
};

}  // namespace

std::unique_ptr<SonyFirstBoard> NewMemorySwitchBoard(CUsb& usb, const SonyBoardSensor& desc,
                                                     const SonyFirstBoardForm& form, RawStillVersions raw) {
  // `usb`, `desc` and `form` go to the inner board alone; the wrapper keeps `raw` and the
  // ownership of that board.
  return std::make_unique<MemorySwitchBoard>(NewSonyFirstBoard(usb, desc, form), raw);
}

}  // namespace vantrel
