#include "models/board/sony_first_board.h"

#include <cstring>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/board/sony_board_consts.h"
#include "models/board/sony_trigger_switch.h"
#include "models/core/memory_flush.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/bare_frame.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/focus_drive.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/tagged_frame.h"
#include "models/sonycmos/tone_curve.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

// The first-generation Sony board, one implementation: rows split between
// board writes, I2C writes and sensor pair lists, frames between two
// markers, and the gate's stored mode with the FIFO reset; the board part of
// each model's description says which registers and forms it takes.
class FirstBoard : public SonyFirstBoard {
 public:
  FirstBoard(CUsb& usb, const SonyBoardSensor& desc, const SonyFirstBoardForm& form)
      : usb_(static_cast<CSonyCmos&>(usb)), d_(desc), form_(form), consts_(SonyBoardConsts(TrailerBytes())) {
    if (form.frameMarkers) usb_.boardVersion = 1;  // frames carry markers until the board says otherwise
    usb_.endpoint = desc.frameEndpoint;
  }

  HRESULT Write(uint16_t reg, uint32_t value) override { return usb_.bWriteReg(reg, static_cast<uint16_t>(value)); }

  // Plain rows one at a time to the board, sensor rows one at a time over
  // the I2C master, each run of list rows as one sensor pair list; the
  // first failure ends the table.
  HRESULT WriteTable(const uint32_t* t, uint32_t words) override {
    HRESULT hr = S_OK;
    RegRow list[SensorRows::kMaxRows];
    for (uint32_t i = 0; i + 1 < words;) {
      if (!(t[i] & kSensorListRow)) {
        const auto value = static_cast<uint16_t>(t[i + 1]);
        if ((hr = WriteAlone(t[i], value)) < 0) return hr;
        i += 2;
        continue;
      }
      uint16_t n = 0;
      for (; i + 1 < words && (t[i] & kSensorListRow) && n < SensorRows::kMaxRows; i += 2)
        list[n++] = {static_cast<uint16_t>(t[i]), static_cast<uint16_t>(t[i + 1])};
      if ((hr = SensorList(list, n)) < 0) return hr;
    }
    return hr;
  }

  // A plain row to the board, a sensor row over the I2C master or the
  // bridge.
  HRESULT WriteAlone(uint32_t reg, uint32_t value) override {
    const auto r = static_cast<uint16_t>(reg);
    const auto v = static_cast<uint16_t>(value);
    if (reg & kSensorRow) return WriteSensor(r, v);
    if (reg & kSensor16Row) return usb_.bWriteSensor16(r, v);
    if (reg & kSensorDirectRow) return usb_.bWriteSensorDirect(r, v);
    return Write(r, v);
  }

  HRESULT Read(uint16_t reg, uint32_t* value) override {
    uint16_t v = 0;
    const HRESULT hr = usb_.bReadReg(reg, &v);
    if (value) *value = v;
    return hr;
  }
  // The first-generation boards check their chip at the open only.
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }

  HRESULT Open() override {
    const HRESULT hr = OpenBoard();
    if (hr < 0 || !form_.described) return hr;
    // Boards of the newer logic versions take the newer description (and
    // within its range, the one newer still) from then on.
    const SonySensor* chosen = form_.described;
    const uint16_t version = usb_.fpgaVersion;
    while (chosen->newer && version >= chosen->newerFrom && (!chosen->newerTo || version <= chosen->newerTo))
      chosen = chosen->newer;
    described_ = chosen;
    form_ = DescribedBoardForm(*chosen);
    form_.described = base_;
    return hr;
  }

  HRESULT OpenBoard() {
    if (form_.legacyStepsOpen) {
      const HRESULT hr = LegacyStepsOpen(usb_);
      if (hr < 0 || !form_.versionAtOpen) return hr;
      return usb_.bReadReg(form_.versionAtOpen, &usb_.fpgaVersion);
    }
    if (!d_.openEndsStopped) return OpenWithChipCheck(usb_, d_.open);
    const HRESULT hr = usb_.bOpenUSB(false, false);
    return hr < 0 ? hr : usb_.bLegacyInit(0);
  }

  // The trailer of the board's logic version, once the open has read it.
  uint32_t Caps(uint32_t transportCaps) override { return form_.caps ? BoardCapsOf(usb_, *form_.caps) : transportCaps; }
  const UsbModelConsts& Consts() const override {
    const uint16_t version = usb_.fpgaVersion;
    if (form_.frames) {
      consts_ = FrameReadConsts(*form_.frames, version, SonyBoardConsts(TrailerBytes()));
    } else if (form_.earlierTrailerBytes) {
      const bool later = version >= form_.laterFrom && version <= form_.laterTo;
      consts_ = SonyBoardConsts(later ? TrailerBytes() : form_.earlierTrailerBytes);
    }
    if (form_.trailerUnread) consts_.trailerRecorded = consts_.trailerParsed = false;
    return consts_;
  }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  bool StillSecondFrame() const override { return form_.stillSecondFrame; }
  // The frame between its two markers: a frame whose markers differ is not
  // delivered, and the grab loop goes on to the next one.
  // A sensor's frame steps name the trailer and follow each read; the
  // camera object's pipeline side is a sibling of its transport.
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    if (steps_) {
      PlBase& pl = dynamic_cast<PlBase&>(static_cast<vantrel::Cam&>(usb_));
      *got = UsbReadFrame(pl, usb_, steps_->FrameConsts(usb_.fpgaVersion), frame, width, height, abort);
      steps_->FrameRead(*got);
      return true;
    }
    if (form_.bareFrames) {
      *got = ReadStillSecond(frame, [&] { return ReadBareFrame(expoMax, frame, width, height, abort); });
      return true;
    }
    if (!form_.frameMarkers || form_.frames) return false;
    *got = ReadTaggedFrame(usb_, expoMax, usb_.boardVersion >= 1, frame, width, height, abort);
    return true;
  }

  HRESULT Trigger(uint16_t count) override { return form_.noGate ? usb_.CSonyCmos::Trigger(count) : Gate(count); }
  // The stored mode at the gate (shut, then open in video mode), 20 ms, the
  // FIFO reset, 30 ms; nothing is reported.
  void SwitchTrigger(uint8_t mode) override {
    if (form_.noGate) return usb_.CSonyCmos::SetTriggerMode();
    SwitchGateTrigger(*this, usb_, mode);
  }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(sonyboard::kHighBitDepth, high ? 1 : 0); }
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    const uint16_t reg = form_.realtimeRegister ? form_.realtimeRegister
                         : form_.cooledRealtime ? firstcooled::reg::kRealtime
                                                : sonyreg::kRealtime;
    return usb_.bWriteReg(reg, on ? 1 : 0);
  }
  // The family's even rectangle.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (form_.noVersion) return E_NOTIMPL;
    if (form_.storedVersion) return GetStoredFpgaVersion(usb_, version);
    // The boards of the legacy-steps open ask the board even without a place
    // for the answer.
    if (!version && !form_.legacyStepsOpen) return E_POINTER;
    return usb_.bReadReg(form_.versionRegister ? form_.versionRegister : sonyreg::kFpgaVersion, version);
  }
  HRESULT GetTemperature(int16_t* tenths) override {
    if (form_.wokenTemperature) return firstcooled::Temperature(usb_, tenths);
    if (form_.i2cThermometer) return ReadI2cThermometer(usb_, *form_.i2cThermometer, tenths);
    if (form_.sensorTemperature) {
      uint16_t regs[6];
      std::memcpy(regs, form_.sensorTemperature, sizeof(regs));
      return usb_.ReadSensorTemp(tenths, regs);
    }
    return form_.boardThermometer ? ReadFamilyBoardTemperature(usb_, tenths) : E_NOTIMPL;
  }
  // The cooler and its target on the cooled revision's TEC block, none
  // elsewhere; the fan on that block, or where the board has its register;
  // no cooler voltage on these boards.
  HRESULT SetTEC(int32_t on) override {
    if (!form_.tec) return E_NOTIMPL;
    poweredcooling::TecBlock tec = *form_.tec;
    if (form_.tecLimitValue >= 0) tec.limitValue = static_cast<uint16_t>(form_.tecLimitValue);
    return poweredcooling::SetTec(usb_, on != 0, tec);
  }
  HRESULT SetTECTarget(int32_t target) override {
    return form_.tec ? firstcooled::SetTecTarget(usb_, target) : E_NOTIMPL;
  }
  HRESULT SetFan(int32_t on) override {
    if (form_.tec)
      return form_.fanAtOnce ? firstcooled::SwitchFan(usb_, on, *form_.tec) : firstcooled::SetFan(usb_, on, *form_.tec);
    if (form_.fanLevel) return usb_.bWriteReg(sonyreg::kFan, static_cast<uint16_t>(on));
    if (!form_.fan) return E_NOTIMPL;
    const bool running = form_.fanByLowWord ? static_cast<uint16_t>(on) != 0 : on != 0;
    return usb_.bWriteReg(sonyreg::kFan, running ? (form_.fanOn ? form_.fanOn : 1) : 0);
  }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    if (form_.heaterEnable) {
      *hr = poweredcooling::SetHeatAt(usb_, level, form_.heaterLevel, form_.heaterEnable);
      return true;
    }
    if (!form_.splitHeater) return false;
    *hr = firstcooled::SetSplitHeat(usb_, level);
    return true;
  }
  // The revision's strobe from its logic version on; nothing to flush on
  // the boards below it.
  bool FlushFrameMemory(HRESULT* hr) override {
    if (form_.memoryHold) {
      *hr = memoryhold::FlushThrough(usb_, form_.memoryHold, form_.memoryHoldLevel);
      return true;
    }
    if (form_.flushStop) {
      *hr = usb_.bWriteReg(form_.flushStop, 0);
      return true;
    }
    if (!form_.flushStrobe) return false;
    *hr = S_OK;
    if (usb_.fpgaVersion < form_.flushFrom) return true;
    if (form_.flushChecked) {
      *hr = memoryhold::FlushThrough(usb_, firstcooled::reg::kFlushStrobe);
    } else {
      firstcooled::FlushFrameMemory(usb_);
    }
    return true;
  }
  bool SetSharpen(int32_t strength, HRESULT* hr) override {
    if (!form_.sharpen) return false;
    *hr = SendSonySharpen(usb_, *form_.sharpen, strength);
    return true;
  }
  bool SetLightSource(int32_t level, HRESULT* hr) override {
    if (!form_.light) return false;
    *hr = SetBoardLight(usb_, *form_.light, level);
    return true;
  }
  bool SetFocusPos(int32_t position, HRESULT* hr) override {
    if (!form_.focus) return false;
    *hr = MoveFocus(usb_, *form_.focus, position);
    return true;
  }
  bool GetFocusPos(int32_t* position, HRESULT* hr) override {
    if (!form_.focus) return false;
    *hr = ReadFocus(usb_, *form_.focus, position);
    return true;
  }
  // The focus-motor record: the drive's first field, the rest as it was.
  void StartRecord(uint8_t record[28]) override {
    if (!form_.focus) return;
    const uint32_t first = form_.focus->recordFirst;
    for (int i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(first >> (8 * i));
  }
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override {
    if (!form_.curveBlocks) return false;
    *hr = SendCurveBlocks(usb_, table, bits);
    return true;
  }
  bool SetDenoise(int32_t level, HRESULT* hr) override {
    if (!form_.denoise) return false;
    *hr = SendSonyDenoise(usb_, *form_.denoise, level);
    return true;
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return usb_.CSonyCmos::GetTecVoltage(voltage); }
  // Two zero words on the logic versions that take raw stills; the
  // camera's answer on the others.
  bool GetWordList(WordList* list) override {
    const uint16_t version = usb_.fpgaVersion;
    if (!form_.rawStills.to || version < form_.rawStills.from || version > form_.rawStills.to) return false;
    static constexpr uint16_t kRawWords[2] = {0, 0};
    *list = WordList{kRawWords, 2};
    return true;
  }

  HRESULT Gate(uint16_t n) override {
    if (form_.shotBeforeGate) {
      const HRESULT shot = usb_.bWriteSensor16(sensor1200::kShot, 1);
      if (shot < 0) return shot;
    }
    const HRESULT hr = usb_.bWriteReg(sonyreg::kGate, 0);
    if (hr < 0) return hr;
    if (d_.gatePauseMs) host::SleepMs(d_.gatePauseMs);
    return usb_.bWriteReg(sonyreg::kGate, n);
  }
  HRESULT WriteSensor(uint16_t reg, uint16_t value) override { return usb_.bWriteSonyI2C(reg, value); }
  HRESULT WriteSensor8(uint16_t reg, uint8_t value) override { return usb_.bWriteSensor8(reg, value); }
  HRESULT SensorList(const RegRow* rows, uint16_t count) override { return SendSensorPairRows(usb_, rows, count); }
  HRESULT BoardList(const RegRow* rows, uint16_t count) override { return SendPairRows(usb_, rows, count); }
  HRESULT IspSetup(uint16_t bayer, uint16_t demosaic) override { return usb_.IspSetup(bayer, demosaic); }
  HRESULT LegacyStep(uint8_t step) override { return usb_.bLegacyInit(step); }
  HRESULT WaitSensorId(const SensorIdWait& wait) override { return vantrel::WaitSensorId(usb_, wait); }
  uint16_t OpenVersion() const override { return usb_.fpgaVersion; }
  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }
  const SonySensor* Described() const override { return described_; }
  bool Realtime() const override { return realtime_; }
  void TakeFrameSteps(FirstFrameSteps& steps) override { steps_ = &steps; }

 private:
  // A still keeps the second frame; the wait follows the streaming
  // resolution's longest exposure.
  int ReadBareFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    uint32_t rowWidth = 0, rowHeight = 0;
    const uint32_t res = camera_->CurrentResolution(&rowWidth, &rowHeight);
    const uint32_t longest = form_.exposure && res < form_.exposureCount ? form_.exposure[res].max : expoMax;
    const uint64_t bytes = uint64_t{width} * height * (form_.bareWideSamples && Wide(frame) ? 2 : 1);
    return ReadFrameBytes(usb_, frame, bytes, UsbFrameTimeoutMs(usb_, longest), abort);
  }
  static bool Wide(const FrontBuffer* frame) { return frame && SampleBits(frame->pixelFormat) > 8; }

  uint16_t TrailerBytes() const { return form_.trailerBytes ? form_.trailerBytes : d_.frameExtraBytes; }

  CSonyCmos& usb_;
  const SonyBoardSensor d_;
  SonyFirstBoardForm form_;
  mutable UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
  const SonySensor* const base_ = form_.described;
  const SonySensor* described_ = form_.described;
  bool realtime_ = false;
  FirstFrameSteps* steps_ = nullptr;
};

}  // namespace

SonyFirstBoardForm DescribedBoardForm(const SonySensor& s) {
  SonyFirstBoardForm form;
  form.frames = s.frameRead;
  form.boardThermometer = s.boardThermometer;
  form.storedVersion = s.versionFromOpen;
  form.caps = s.caps;
  form.sensorTemperature = s.temperature;
  form.i2cThermometer = s.i2cThermometer;
  form.fan = s.fan;
  form.sharpen = s.sharpen;
  form.denoise = s.denoise;
  // The family's frames end in the 4-byte tail whatever the board's extra
  // bytes.
  form.frameMarkers = s.frameMarkers;
  form.trailerBytes = 4;
  form.light = s.light;
  form.focus = s.focus;
  form.curveBlocks = s.curveBlocks;
  form.described = &s;
  return form;
}

std::unique_ptr<SonyFirstBoard> NewSonyFirstBoard(CUsb& usb, const SonyBoardSensor& desc,
                                                  const SonyFirstBoardForm& form) {
  return std::make_unique<FirstBoard>(usb, desc, form);
}

}  // namespace vantrel
