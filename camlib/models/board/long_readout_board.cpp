#include "models/board/long_readout_board.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/first_cooled_services.h"
#include "models/board/powered_cooling.h"
#include "models/board/sony_board_consts.h"
#include "models/boards/cooled_bulk_map.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/pl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;
constexpr uint16_t kTemperature = firstcooled::reg::kTemperature;
constexpr uint16_t kTrailer = 68, kShortTail = 20;
constexpr float kNoReading = -2732.0f, kAbsoluteZero = -2730.0f;

HRESULT FlushHeld(CUsb& usb, const MemoryFlushForm& flush) {
  HRESULT hr = usb.bWriteReg(flush.reg, flush.held);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = usb.bFifoReset()) < 0) return hr;
  host::SleepMs(30);
  if ((hr = usb.bWriteReg(flush.reg, flush.released)) < 0) return hr;
  host::SleepMs(1);
  return S_OK;
}

// The long-readout boards, one implementation: the gate's zero before a
// count, the trigger switch's FIFO reset between pauses, the cooling, the
// frame-memory flush and the frame read with its trailer or short tail
// follow the board's form; a sensor that reads frames itself or gives the
// gate its lists hands its steps in.
class LongBoard : public LongReadoutBoard {
 public:
  LongBoard(CUsb& usb, const LongReadoutBoardForm& form)
      : LongReadoutBoard(usb),
        usb_(static_cast<CSonyCmos&>(usb)),
        form_(form),
        consts_(form.consts ? *form.consts : SonyBoardConsts()) {}

  HRESULT Open() override {
    if (form_.ioClockScale != 0)
      dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(usb_)).clockScale = form_.ioClockScale;
    return OpenWithChipCheck(usb_, form_.open);
  }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  uint32_t Caps(uint32_t transportCaps) override {
    const bool extra = form_.capsFromVersion && usb_.fpgaVersion >= form_.capsVersion;
    return extra ? transportCaps | form_.capsFromVersion : transportCaps;
  }

  // The form's gate (LongGate).
  HRESULT Trigger(uint16_t count) override {
    HRESULT hr = S_OK;
    if (form_.gate == LongGate::kLongReadout) {
      LongReadoutLists* lists = steps_ ? steps_->Lists() : nullptr;
      if (!lists || !camera_) return E_NOTIMPL;
      return LongReadoutTrigger(count, camera_->ExposureTime(), *lists, *this);
    }
    if (form_.gate == LongGate::kReadoutAroundFlush) {
      if (!camera_) return E_NOTIMPL;
      return SwitchReadout(count, camera_->ExposureTime());
    }
    if (form_.gate == LongGate::kReadoutAroundFifoReset) {
      if (!camera_) return E_NOTIMPL;
      return SwitchReadoutReArmed(count, camera_->ExposureTime());
    }
    const bool shotFirst = form_.gate == LongGate::kShotFirst, shotWithin = form_.gate == LongGate::kShotWithin;
    if ((shotFirst || shotWithin) && !form_.shot) return E_NOTIMPL;
    if (shotFirst && (hr = Shot()) < 0) return hr;
    if ((hr = usb_.bWriteReg(ioboard::kGate, 0)) < 0) return hr;
    const HRESULT shot = shotWithin ? Shot() : S_OK;
    if (form_.gatePauseMs) host::SleepMs(form_.gatePauseMs);
    hr = usb_.bWriteReg(ioboard::kGate, count);
    return shot < 0 ? shot : hr;
  }
  // The gate shut in trigger mode, open in video mode, then the FIFO reset
  // between pauses; nothing is reported.
  void SwitchTrigger(uint8_t mode) override {
    Trigger(mode ? 0 : 0xFFFF);
    host::SleepMs(20);
    usb_.bFifoReset();
    host::SleepMs(30);
  }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0); }
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    return usb_.bWriteReg(form_.realtimeRegister ? form_.realtimeRegister : ioboard::kRealtime, on ? 1 : 0);
  }
  // Without a rule of the sensor's own: the family's even rectangle.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (form_.storedVersion) return GetStoredFpgaVersion(usb_, version);
    if (!version) return E_POINTER;
    return usb_.bReadReg(form_.versionRegister ? form_.versionRegister : ioboard::kFpgaVersion, version);
  }

  HRESULT GetTemperature(int16_t* tenths) override {
    if (form_.familyThermometer) return ReadFamilyBoardTemperature(usb_, tenths);
    if (form_.firstRevisionThermometer) return firstcooled::Temperature(usb_, tenths);
    return ReadCooledTemperature(usb_, tenths);
  }
  HRESULT SetTEC(int32_t on) override {
    if (form_.noCooler) return usb_.CSonyCmos::SetTEC(on);
    return poweredcooling::SetTec(usb_, on != 0, firstcooled::kTec);
  }
  HRESULT SetTECTarget(int32_t target) override {
    if (form_.noCooler) return usb_.CSonyCmos::SetTECTarget(target);
    return firstcooled::SetTecTarget(usb_, target);
  }
  HRESULT SetFan(int32_t level) override {
    if (form_.fanLevelRegister) {
      const auto word = static_cast<uint16_t>(level);
      return usb_.bWriteReg(form_.fanLevelRegister, form_.fanSwitched ? (word != 0 ? 1 : 0) : word);
    }
    if (form_.fanAtOnce) return firstcooled::SwitchFan(usb_, level);
    if (!form_.fanRun) return firstcooled::SetFan(usb_, level);
    if (level != 0) return usb_.bWriteReg(form_.fanRun, 0);
    usb_.powerSwitch = 0;
    usb_.bWriteReg(form_.fanPower, 0);
    return usb_.bWriteReg(form_.fanSupply, 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return usb_.CSonyCmos::GetTecVoltage(voltage); }

  bool FlushFrameMemory(HRESULT* hr) override {
    if (!form_.flush.reg) return false;
    *hr = FlushHeld(usb_, form_.flush);
    return true;
  }
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    return steps_ && steps_->ReadFrame(*this, expoMax, frame, width, height, abort, got);
  }

  bool SetSequencerMode(int32_t on, HRESULT* hr) override { return steps_ && steps_->SetSequencerMode(on, hr); }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }
  void TakeSteps(LongReadoutSteps& steps) override { steps_ = &steps; }

  HRESULT WritePacketLayout(uint32_t w, uint32_t rows, bool wide, bool highFirst) override {
    return vantrel::WritePacketLayout(usb_, w, rows, wide, highFirst);
  }

  int GrabInto(FrontBuffer* frame, uint32_t bytes, uint16_t tail, uint32_t expoMax, Event* abort) override {
    return GrabFrameInto(usb_, expoMax, frame, bytes, tail, abort);
  }

 protected:
  CSonyCmos& usb_;
  const LongReadoutBoardForm form_;

 private:
  // The form's shot at the sensor's registers.
  HRESULT Shot() { return usb_.bWriteSensor16Table(form_.shot, form_.shotEntries); }

  // The switch's way into the long readout: `in`, the frame memory's flush
  // (`flush`) or the FIFO's reset, `run`, the long-exposure flag then set;
  // the first failure ends it.
  HRESULT IntoLongReadout(bool flush) {
    const LongReadoutSwitch& r = form_.readout;
    HRESULT hr = S_OK;
    if ((hr = usb_.bWriteRegTable(r.in, r.inEntries)) < 0 || (hr = flush ? usb_.DdrFlush() : usb_.bFifoReset()) < 0 ||
        (hr = usb_.bWriteRegTable(r.run, r.runEntries)) < 0)
      return hr;
    SetLongExposure(true);
    return S_OK;
  }

  // kReadoutAroundFlush for `n` frames at an exposure of `t`.
  HRESULT SwitchReadout(uint16_t n, uint32_t t) {
    const LongReadoutSwitch& r = form_.readout;
    HRESULT hr = S_OK;
    if (n == 1 && t > kLongReadoutAboveUs) return IntoLongReadout(true);
    if ((hr = usb_.bWriteRegTable(r.out, r.outEntries)) < 0 || (hr = usb_.DdrFlush()) < 0) return hr;
    SetLongExposure(false);
    host::SleepMs(10);
    return usb_.bWriteReg(r.gate, n);
  }

  // kReadoutAroundFifoReset for `n` frames at an exposure of `t`.
  HRESULT SwitchReadoutReArmed(uint16_t n, uint32_t t) {
    const LongReadoutSwitch& r = form_.readout;
    HRESULT hr = S_OK;
    if (n == 1 && t > kLongReadoutAboveUs) {
      if ((hr = IntoLongReadout(false)) < 0) return hr;
      reArmPending_ = true;
      return S_OK;
    }
    if (n == 1) reArmPending_ = true;
    if ((hr = usb_.bWriteRegTable(r.out, r.outEntries)) < 0) return hr;
    SetLongExposure(false);
    host::SleepMs(1);
    if ((hr = usb_.bFifoReset()) < 0 || (hr = usb_.bWriteRegTable(r.restart, r.restartEntries)) < 0 ||
        (hr = usb_.bWriteReg(r.gate, n)) < 0)
      return hr;
    if (reArmPending_ && ((hr = usb_.bWriteReg(r.reArm, 1)) < 0 || (hr = usb_.bWriteReg(r.reArm, 0)) < 0)) return hr;
    reArmPending_ = false;
    return S_OK;
  }

  const UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
  LongReadoutSteps* steps_ = nullptr;
  // kReadoutAroundFifoReset's re-arm a single frame asked for and the gate
  // has not pulsed yet (the caller's thread only).
  bool reArmPending_ = false;
};

// The later cooled boards: their cooling, lights and real-time switch (the
// slot-cooled ones with the heater at its level and the transport's lights
// and TEC voltage).
class LaterCooledBoard final : public LongBoard {
 public:
  LaterCooledBoard(CUsb& usb, const LongReadoutBoardForm& form) : LongBoard(usb, form), cooling_(CoolingOf(form)) {}

  uint32_t Caps(uint32_t transportCaps) override {
    return form_.caps ? BoardCapsOf(usb_, *form_.caps) : LongBoard::Caps(transportCaps);
  }
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    return usb_.bWriteReg(ioboard::kSlots, on ? 0 : slots_);
  }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(usb_, tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(usb_, on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(usb_, target); }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(usb_, level); }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    if (form_.slotCooling) return LongBoard::GetTecVoltage(voltage);
    if (!voltage) return E_POINTER;
    *voltage = usb_.bReadRegLatched(cooledreg::kTecVoltage);
    return S_OK;
  }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = form_.slotCooling ? poweredcooling::SetHeat(usb_, level) : cooling_.SetHeat(usb_, level);
    return true;
  }
  bool SetLight(uint16_t, uint16_t state, HRESULT* hr) override {
    if (form_.slotCooling) return false;
    *hr = WriteStatusLight(usb_, state);
    return true;
  }
  bool SetTailLight(int32_t on, HRESULT* hr) override {
    if (form_.slotCooling) return false;
    *hr = WriteStatusLight(usb_, static_cast<uint16_t>(on));
    return true;
  }

 private:
  static BoardCooling CoolingOf(const LongReadoutBoardForm& form) {
    if (!form.slotCooling) return BoardCooling(BoardCooling::Writes::kSingle, true);
    return form.ioLineCooling ? BoardCooling(BoardCooling::Writes::kIoLine, true) : BoardCooling();
  }

  BoardCooling cooling_;
};

}  // namespace

HRESULT WritePacketLayout(CUsb& usb, uint32_t w, uint32_t rows, bool wide, bool highFirst) {
  const uint32_t rest = (w >> (wide ? 2 : 3)) & 0x3F, full = w >> (wide ? 8 : 9);
  const uint32_t packets = (full + (rest ? 1 : 0)) * rows;
  usb.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>(rest << 8 | full));
  if (highFirst) {
    usb.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
    return usb.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(packets & 0xFFFF));
  }
  usb.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(packets & 0xFFFF));
  return usb.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
}

HRESULT ReadCooledTemperature(CSonyCmos& usb, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  float degrees = kNoReading;
  bool woken = true;
  if (usb.powerSwitch == 0) {
    static constexpr uint16_t kWake[] = {kTemperature, 0, kPauseRegister, 1, kTemperature, 0, kPauseRegister, 1};
    woken = usb.bWriteRegTable(kWake, static_cast<uint16_t>(std::size(kWake))) >= 0;
  }
  uint16_t word = 0;
  if (woken && usb.bReadReg(kTemperature, &word) >= 0) degrees = static_cast<float>(static_cast<int16_t>(word)) * 0.1f;
  if (degrees <= kAbsoluteZero) return E_FAIL;
  *tenths = static_cast<int16_t>(degrees * 10.0f);
  return S_OK;
}

int GrabFrameInto(CUsb& usb, uint32_t expoMax, FrontBuffer* frame, uint32_t bytes, uint16_t tail, Event* abort) {
  frame->trailerBytes = tail;
  // The byte behind the image may carry the long readout's footer: these
  // boards send no sums of their own.
  frame->sumsBytes = 0;
  const uint32_t total = bytes + tail;
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  if (total > room) {
    LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", total, room);
    return -1;
  }
  return usb.UsbGrabFrame(frame->data, abort, total, UsbFrameTimeoutMs(usb, expoMax), 0, nullptr);
}

int LongReadoutBoard::ReadTrailedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, uint32_t expoMax,
                                       Event* abort, bool trailer, double tickMHz) {
  if (!FrameOk(frame)) return -1;
  uint32_t w = width, h = height;
  FrameWindow(*frame, &w, &h);
  uint32_t bytes = w * h;
  if (SampleBits(frame->pixelFormat) > 8) bytes *= 2;
  const uint16_t tail = trailer ? kTrailer : kShortTail;
  const int result = GrabInto(frame, bytes, tail, expoMax, abort);
  if (result != 1) return result;
  if (trailer) ParseTrailer(frame->data + bytes + tail, kTrailer, tickMHz, frame->info);
  return 1;
}

bool LongReadoutBoard::FrameOk(const FrontBuffer* frame) {
  return frame && frame->data && frame->buffer && frame->data >= frame->buffer;
}

void LongReadoutBoard::FrameWindow(const FrontBuffer& frame, uint32_t* w, uint32_t* h) {
  if (!frame.auxRoiActive) return;
  *w = static_cast<uint32_t>(frame.auxRect.right - frame.auxRect.left);
  *h = static_cast<uint32_t>(frame.auxRect.bottom - frame.auxRect.top);
}

void LongReadoutBoard::SkipLeadingRows(FrontBuffer* frame, uint32_t rows, uint32_t rowBytes) {
  frame->data += size_t{rows} * rowBytes;
}

std::unique_ptr<LongReadoutBoard> NewLongReadoutBoard(CUsb& usb, const LongReadoutBoardForm& form) {
  if (form.laterCooling || form.slotCooling) return std::make_unique<LaterCooledBoard>(usb, form);
  return std::make_unique<LongBoard>(usb, form);
}

}  // namespace vantrel
