#include "models/board/swir_331b_board.h"

#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/board/self_timed_sequencer.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = swirboard::reg;
namespace cool = poweredcooling::reg;
using swirboard::Samples;

constexpr uint8_t kSoftwareSource = 5;
constexpr int32_t kFpncReset = -4, kFpncTake = -3, kFpncOff = -2, kFpncOwn = -1;
// Flash zones: 0xF00000 bytes at 0, then two of 0x10000 bytes.
constexpr uint32_t kFlashMain = 0xF00000, kFlashSmall = 0x10000;

// The chip-0x331B infrared board, one implementation: the EEPROM's bias
// calibration at open, flagged frames, the correction frames and table, the
// trigger path restarted with the stream paused and the flash zones are
// bodies its description's registers cannot say.
class Swir331b : public Swir331bBoard {
 public:
  Swir331b(CUsb& usb, const SwirBoardDesc& desc)
      : Swir331bBoard(usb),
        cam_(static_cast<CSonyCmos&>(usb)),
        d_(desc),
        cooling_(BoardCooling::Writes::kSettled),
        consts_(SonyBulkConsts(swirboard::kChipId, swirboard::kTickMHz)) {}

  // The chip, the bias calibrated in the EEPROM where the model takes it at
  // open, then the version word; the I/O unit ticks at the model's clock.
  HRESULT Open() override {
    Io().clockScale = d_.ioMHz;
    HRESULT hr = cam_.bOpenUSB(true, false);
    if (hr < 0) return hr;
    if ((hr = ChipCheck(cam_, swirboard::kOpen, "OpenUSB", true)) < 0) return hr;
    if (d_.calibration == swirboard::Calibration::kAtOpen) {
      uint16_t bias = 0;
      if (WriteCalibration(&bias)) {
        const ModelSlot* slot = SlotOf(cam_.model);
        if (slot && bias >= slot->modeWordB && bias <= slot->voltagebias) camera_->VoltageBiasIs(bias);
      }
    }
    return cam_.bReadReg(swirboard::kOpen.fpgaVersionRegister, &cam_.fpgaVersion);
  }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t) const override { return false; }
  uint32_t Caps(uint32_t) override { return BoardCapsOf(cam_, {d_.caps, devcap::kIspBlack, 56, false}); }

  // A frame whose trailer's flag byte is not 0 is flagged on the boards
  // that mark frames so.
  bool ReadFrame(uint32_t, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, int* got) override {
    if (!d_.flaggedTrailer) return false;
    PlBase& pl = dynamic_cast<PlBase&>(static_cast<vantrel::Cam&>(cam_));
    *got = UsbReadFrame(pl, cam_, consts_, frame, width, height, abort);
    if (*got == 1) FlagMarkedFrame(frame, width, height, d_.flagByte);
    return true;
  }

  // 0 re-arms the trigger path, 0xFFFF cancels, any other count is a burst;
  // a software pulse follows where software triggers are taken.
  HRESULT Trigger(uint16_t count) override {
    if (count == 0) return Rearm();
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = cam_.bWriteReg(reg::kBurst, 0xFFFF)) < 0) return hr;
    } else if ((hr = Io().SetIoReg03(count)) < 0) {
      return hr;
    }
    if (Io().triggerSource == kSoftwareSource || AlwaysSoftware()) {
      BulkList list(kBoardTarget);
      list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
      if ((hr = SendBulk(cam_, list)) < 0) return hr;
    }
    return S_OK;
  }

  void SwitchTrigger(uint8_t mode) override {
    cam_.Pause(true);
    if (mode == 0) {
      if (cam_.bWriteReg(reg::kTriggerOn, 0) >= 0 && cam_.DdrFlush() >= 0) camera_->ExposeAgain();
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      HRESULT hr = cam_.bWriteReg(reg::kSequencerOn, 0);
      if (d_.sequencerOffTwice) hr = cam_.bWriteReg(reg::kSequencerOn, 0);
      if (hr >= 0) ExposeAgain();
    } else if (mode == 1) {
      if (cam_.DdrFlush() >= 0) cam_.bWriteReg(reg::kTriggerOn, 1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (mode == 2) {
      if (cam_.DdrFlush() >= 0) cam_.bWriteReg(reg::kTriggerOn, 1);
      cam_.bWriteReg(ioboard::kMixedTrigger, AlwaysSoftware() ? 1 : 0);
      Io().SetTriggerSource(Io().triggerSource);
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.Pause(false);
  }

  // The sample width is the format's (WriteSampleForm).
  HRESULT SetHighBitDepth(bool) override { return S_OK; }
  HRESULT SetRealtime(bool on) override { return cam_.bWriteReg(ioboard::kSlots, on ? 0 : ddrFrames_); }

  void FrameIs(uint32_t, uint32_t width, uint32_t height) override {
    width_ = width;
    height_ = height;
  }
  void NormalizeRoi(RECT* rect, uint64_t) override {
    const swirboard::Window w = swirboard::NormalizeWindow({rect->left, rect->top, rect->right, rect->bottom},
                                                           static_cast<int32_t>(width_), static_cast<int32_t>(height_));
    *rect = {w.left, w.top, w.right, w.bottom};
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(cam_, version); }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(cam_, tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(cam_, on != 0); }
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return cam_.bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
  }
  // Any level runs the fan (at a speed on the boards that have them); 0
  // powers the TEC down, then the fan and the TEC's drive, 20 ms apart.
  HRESULT SetFan(int32_t level) override {
    host::SleepMs(20);
    if (static_cast<uint16_t>(level) != 0) {
      const HRESULT hr = cam_.bWriteReg(cool::kFan, 0);
      if (!d_.fanSpeeds) return hr;
      const uint16_t speed = level >= 1 && level <= 4 ? d_.fanSpeeds[level - 1] : d_.fanSpeeds[4];
      return cam_.bWriteReg(cool::kFanSpeed, speed);
    }
    cam_.powerSwitch = 0;
    cam_.bWriteReg(cool::kPower, 0);
    static constexpr uint16_t kOff[] = {0xFFFF, 20, cool::kFanOff, 0, 0xFFFF, 20, cool::kTecOff, 0};
    const HRESULT hr = cam_.bWriteRegTable(kOff, static_cast<uint16_t>(std::size(kOff)));
    return hr < 0 ? hr : S_OK;
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    return selftimed::ReadTecVoltage(cam_, reg::kTecVoltage, voltage);
  }

  bool SetSequencerMode(int32_t on, HRESULT* hr) override {
    *hr = selftimed::SwitchSequencer(cam_, *camera_, reg::kSequencerOn, on);
    return true;
  }
  bool SetSequencerExpoTime(uint32_t index, uint32_t micros, HRESULT* hr) override {
    *hr = selftimed::WriteSequencerExposure(
        cam_, {reg::kSequencerIndex, d_.sequencerExposureHigh, reg::kSequencerExposureLow}, index, micros);
    return true;
  }
  // The entries' gains are not the board's: taken and not written.
  bool SetSequencerGain(uint32_t, uint16_t, HRESULT* hr) override {
    *hr = S_OK;
    return true;
  }

  bool SetHwDefect(int32_t on, HRESULT* hr) override {
    *hr = cam_.bWriteReg(reg::kHwDefect, static_cast<uint8_t>(on));
    return true;
  }
  // -3 takes a correction frame, -2 switches the correction off, -1 runs it
  // on the board's own table, any other value on that table (-4 resets the
  // table where the board has the reset).
  bool SetFpncHw(int32_t code, HRESULT* hr) override {
    *hr = Fpnc(code);
    return true;
  }
  bool SetCds(int32_t level, HRESULT* hr) override {
    if (d_.noCgCds) return false;
    const auto v = static_cast<uint8_t>(level);
    if (v == 0) {
      *hr = cam_.bWriteReg(reg::kCdsOn, 0);
      return true;
    }
    *hr = cam_.bWriteReg(reg::kCdsOn, 1);
    if (*hr >= 0) *hr = cam_.bWriteReg(reg::kCdsLevel, static_cast<uint16_t>(std::trunc(v * 0.15)));
    return true;
  }
  bool SetVoltageBias(uint32_t bias, HRESULT* hr) override {
    if (!d_.biasSetting) return false;
    *hr = cam_.bWriteReg(reg::kBias, static_cast<uint16_t>(bias));
    return true;
  }
  bool FlashZoneSize(uint32_t zone, uint32_t* size) override {
    *size = zone == 0 ? kFlashMain : zone <= 2 ? kFlashSmall : 0;
    return true;
  }
  bool FlashDeviceAddress(uint32_t zone, uint32_t address, int64_t* at) override {
    *at = zone > 2 ? -1 : int64_t{address} + (zone == 0 ? 0 : kFlashMain + (zone - 1) * kFlashSmall);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return cam_; }
  CameraSide& Camera() override { return *camera_; }

  void WriteSampleForm(uint8_t f) override {
    cam_.bWriteReg(reg::kWideSamples, f == pl::kRaw8 ? 0 : 1);
    cam_.bWriteReg(reg::kSampleForm, f == pl::kRaw14 ? swirboard::kForm14 : swirboard::kFormOther);
  }

  void SetFrameMemory(uint32_t width, uint32_t height, uint8_t pixelFormat, bool wide, bool realtime) override {
    const uint32_t p = (width & 0xFFFF) * (height & 0xFFFF);
    const Samples samples = SwirSamplesOf(pixelFormat);
    uint32_t b = samples == Samples::kPacked12 ? p * 3 / 2 : wide ? 2 * p : p;
    b += swirboard::kFrameOverhead;
    ddrFrames_ = static_cast<uint16_t>(d_.frameMemory / b - 1);
    const uint32_t all = uint32_t{ddrFrames_} * b;
    BulkList memory(kBoardTarget);
    memory.B(ioboard::kSlots, realtime ? 0 : ddrFrames_).B(ioboard::kSlotBytesLow, b & 0xFFF8);
    memory.B(ioboard::kSlotBytesHigh, b >> 16).B(ioboard::kMemoryBytesLow, all & 0xFFFF);
    memory.B(ioboard::kMemoryBytesHigh, all >> 16);
    SendBulk(cam_, memory);
    const swirboard::Transfer t = swirboard::TransferOf(p, samples, d_.unitBytes);
    BulkList layout(kBoardTarget);
    layout.B(ioboard::kPacketTail, t.rest).B(ioboard::kPackets, t.packets & 0xFFFF);
    layout.B(ioboard::kPacketsHigh, t.packets >> 16);
    SendBulk(cam_, layout);
  }

  void CalibrateAtStart() override {
    if (d_.calibration == swirboard::Calibration::kAtStart) WriteCalibration(nullptr);
  }

  HRESULT ArmTrigger(bool on) override {
    HRESULT hr;
    if (on) {
      if ((hr = cam_.DdrFlush()) < 0) return hr;
      hr = cam_.bWriteReg(reg::kTriggerOn, 1);
      return hr < 0 ? hr : S_OK;
    }
    if ((hr = cam_.bWriteReg(reg::kTriggerOn, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    camera_->ExposeAgain();
    return S_OK;
  }

 private:
  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(cam_)); }
  bool AlwaysSoftware() const { return cam_.triggerParam != 0; }

  HRESULT Fpnc(int32_t code) {
    const bool full = d_.fpncTableReset;
    switch (code) {
      case kFpncReset:
        if (!full) break;
        cam_.bWriteReg(reg::kFpncTable, swirboard::reg::kFpncTableReset);
        cam_.bWriteReg(reg::kFpncOwn, 0);
        return cam_.bWriteReg(reg::kFpncReset, 1);
      case kFpncTake:
        if (full) cam_.bWriteReg(reg::kFpncOwn, 1);
        return cam_.bWriteReg(reg::kFpncTake, 1);
      case kFpncOff:
        return cam_.bWriteReg(reg::kAntiShutter, 0);
      case kFpncOwn:
        if (full) cam_.bWriteReg(reg::kFpncTable, 0);
        cam_.bWriteReg(reg::kFpncOwn, 1);
        return cam_.bWriteReg(reg::kAntiShutter, 1);
      default:
        break;
    }
    cam_.bWriteReg(reg::kFpncTable, static_cast<uint16_t>(code));
    cam_.bWriteReg(reg::kFpncOwn, 0);
    return cam_.bWriteReg(reg::kAntiShutter, 1);
  }

  // The trigger path restarted with the stream paused; the first failing
  // step's code, else 0.
  HRESULT Rearm() {
    HRESULT first = S_OK;
    const auto keep = [&first](HRESULT h) {
      if (first >= 0 && h < 0) first = h;
    };
    keep(cam_.Pause(true));
    keep(cam_.bWriteReg(reg::kTriggerOn, 0));
    keep(cam_.DdrFlush());
    keep(camera_->ExposeAgain());
    host::SleepMs(10);
    keep(cam_.DdrFlush());
    keep(cam_.bWriteReg(reg::kTriggerOn, 1));
    keep(cam_.DdrFlush());
    keep(cam_.Pause(false));
    host::SleepMs(10);
    return first;
  }

  // The exposure sent again, forced, as the sequencer stops.
  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    camera_->ExposureAgain();
  }

  // The EEPROM's calibration record written to the board when its marker is
  // there: true, with the bias in `bias` when asked for.
  bool WriteCalibration(uint16_t* bias) {
    uint8_t marker[3] = {};
    if (cam_.ReadEEPROM(swirboard::kCalibrationMarkerAt, marker, 3) < 0) return false;
    for (int i = 0; i < 3; ++i)
      if (marker[i] != swirboard::kCalibrationMarker[i]) return false;
    uint8_t v[6] = {};
    if (cam_.ReadEEPROM(swirboard::kCalibrationAt, v, 6) < 0) return false;
    const auto word = [&v](int i) { return static_cast<uint16_t>(v[2 * i] << 8 | v[2 * i + 1]); };
    BulkList list(kBoardTarget);
    list.B(reg::kBias, word(0)).B(reg::kBiasSecond, word(1)).B(reg::kBiasThird, word(2));
    SendBulk(cam_, list);
    if (bias) *bias = word(0);
    return true;
  }

  CSonyCmos& cam_;
  const SwirBoardDesc& d_;
  BoardCooling cooling_;
  const UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
  uint32_t width_ = 0, height_ = 0;  // the resolution's whole frame, for the window rule
  uint16_t ddrFrames_ = 0;           // frame slots of the window, 0xB600 outside real-time mode
};

}  // namespace

void FlagMarkedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, uint8_t byte) {
  // A board that flags its frames in the trailer counts no sums into it.
  frame->sumsBytes = 0;
  const uint32_t bytes = CalcFrameBytes(*frame, width, height);
  if (bytes >= swirboard::kTrailerBytes && frame->data[bytes - swirboard::kTrailerBytes + byte] != 0)
    frame->info.flag |= kFlaggedFrame;
}

swirboard::Samples SwirSamplesOf(uint8_t f) {
  return f == pl::kRaw12Pack ? Samples::kPacked12 : f == pl::kRaw14 ? Samples::kRaw14 : Samples::kRaw8;
}

std::unique_ptr<Swir331bBoard> NewSwir331bBoard(CUsb& usb, const SwirBoardDesc& desc) {
  return std::make_unique<Swir331b>(usb, desc);
}

}  // namespace vantrel
