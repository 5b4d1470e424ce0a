#include "models/board/board4040_board.h"

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/self_timed_sequencer.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = board4040::reg;

constexpr uint8_t kSoftwareSource = 5;
// Reload, mixed trigger, sharpening and denoise in the board, the loop
// trigger, global reset, HDR K and B, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kHwUsm | devcap::kDenoise |
                           devcap::kLoopTrigger | devcap::kGlobalReset | devcap::kHdrKb | devcap::kSequencer |
                           devcap::kUart;
// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 128 x 16.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 16, false};
// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

// The chip-0x4040 board, one implementation: its bursts and re-arm with the
// stream paused, the mode switch's mixed trigger and sequencer, its cooling
// and sequencer entries are sequences on the registers its description
// names, which no other board generation runs alike.
class Board4040 : public Board4040Board {
 public:
  Board4040(CUsb& usb, const Board4040Desc& desc)
      : Board4040Board(usb),
        cam_(static_cast<CSonyCmos&>(usb)),
        d_(desc),
        cooling_(BoardCooling::Writes::kSettled),
        consts_(SonyBulkConsts(board4040::kChipId, board4040::kTickMHz)) {}

  HRESULT Open() override { return OpenWithChipCheck(cam_, board4040::kOpen); }
  // The long trailer while the location receiver answered at the last start.
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }
  uint32_t Caps(uint32_t) override { return BoardCapsOf(cam_, {kCaps, 0, 0, true}); }

  // 0 re-arms the trigger unit, 0xFFFF runs the loop trigger, any other
  // count is a burst; a software pulse releases the frames at once where
  // software triggers are taken.
  HRESULT Trigger(uint16_t count) override {
    HRESULT hr;
    if (count == 0) {
      FirstFailure first(cam_.Pause(true));
      first.Keep(ArmTrigger(false));
      host::SleepMs(10);
      first.Keep(ArmTrigger(true));
      first.Keep(cam_.Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    if (count == 0xFFFF) {
      if (!(cam_.GetCaps() & devcap::kLoopTrigger)) return ArmTrigger(false);
      if ((hr = cam_.bWriteReg(reg::kBurst, 0xFFFF)) < 0) return hr;
    } else {
      if ((hr = cam_.bWriteReg(reg::kBurst, count)) < 0) return hr;
      Io().reg03 = count;
      if (cam_.triggerMode && (hr = cam_.bWriteReg(reg::kTriggerFrames, count)) < 0) return hr;
    }
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      if ((hr = SoftwarePulse()) < 0) return hr;
    }
    return S_OK;
  }

  // The switch with the stream paused.
  void SwitchTrigger(uint8_t mode) override {
    cam_.Pause(true);
    host::SleepMs(10);
    if (mode == 0) {
      ArmTrigger(false);
      cam_.bWriteReg(reg::kMixedTrigger, 0);
      if (cam_.bWriteReg(reg::kSequencerOn, 0) >= 0) ExposeAgain();
    } else if (mode == 1) {
      ArmTrigger(true);
      Io().SetTriggerSource(kSoftwareSource);
    } else {
      ArmTrigger(true);
      cam_.bWriteReg(reg::kMixedTrigger, Mixed() ? 1 : 0);
      Io().SetTriggerSource(Io().triggerSource);
    }
    cam_.Pause(false);
    host::SleepMs(10);
  }

  // The sample width is the sensor's format switch; the board keeps no
  // frames of its own to let go.
  HRESULT SetHighBitDepth(bool) override { return S_OK; }
  // The frame memory's real-time switch of the family.
  HRESULT SetRealtime(bool on) override { return cam_.bWriteReg(ioboard::kRealtime, on ? 1 : 0); }

  void FrameIs(uint32_t resolution, uint32_t width, uint32_t height) override {
    resolution_ = resolution;
    width_ = width;
    height_ = height;
  }
  void NormalizeRoi(RECT* rect, uint64_t) override { NormalizeRoiRule(rect, kRoi, resolution_, width_, height_); }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(cam_, version); }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(cam_, tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(cam_, on != 0); }
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(cam_, target); }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFanSpeed(cam_, level, d_.fanSpeeds, d_.otherFanSpeed); }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    return selftimed::ReadTecVoltage(cam_, reg::kTecVoltage, voltage);
  }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = cooling_.SetHeat(cam_, level);
    return true;
  }

  bool SetSharpen(int32_t strength, HRESULT* hr) override {
    BulkList list(kBoardTarget);
    list.B(reg::kSharpen, static_cast<uint32_t>(strength)).B(reg::kSharpenSecond, static_cast<uint32_t>(strength));
    *hr = SendBulk(cam_, list);
    return true;
  }
  bool SetDenoise(int32_t level, HRESULT* hr) override {
    BulkList list(kBoardTarget);
    list.B(reg::kDenoiseOff, level == 0 ? board4040::kDenoiseOffValue : 0).B(reg::kDenoise, level / 10);
    *hr = SendBulk(cam_, list);
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* hr) override {
    *hr = selftimed::SwitchSequencer(cam_, *camera_, reg::kSequencerOn, on);
    return true;
  }
  bool SetSequencerExpoTime(uint32_t index, uint32_t micros, HRESULT* hr) override {
    *hr = selftimed::WriteSequencerExposure(
        cam_, {reg::kSequencerIndex, reg::kSequencerExposureHigh, reg::kSequencerExposureLow}, index, micros);
    return true;
  }
  bool SetSequencerGain(uint32_t index, uint16_t gain, HRESULT* hr) override {
    *hr = cam_.bWriteReg(reg::kSequencerIndex, static_cast<uint16_t>(index));
    if (*hr >= 0) *hr = cam_.bWriteReg(reg::kSequencerGain, gain);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return cam_; }
  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io() override { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(cam_)); }
  CameraSide& Camera() override { return *camera_; }

  HRESULT ArmTrigger(bool on) override {
    const HRESULT hr = cam_.bWriteReg(reg::kTriggerFrames, on ? 0 : 0xFFFF);
    return hr < 0 ? hr : cam_.bWriteReg(reg::kTriggerOn, on ? 1 : 0);
  }
  bool Mixed() override { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  void AskLocation() override {
    const ModelSlot* slot = SlotOf(cam_.model);
    if (!slot || slot->pidgroup != board4040::kLocationVariant) return;
    uint16_t word = 0;
    if (cam_.bReadReg(reg::kLocation, &word) < 0 || word == board4040::kNoLocation) word = 0;
    LOG_DEBUG("%s: gps = %hu", "InitSensor", word);
    consts_.trailerBytes = word ? board4040::kLocationTrailerBytes : board4040::kTrailerBytes;
  }

 private:
  HRESULT SoftwarePulse() {
    BulkList list(kBoardTarget);
    list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
    return SendBulk(cam_, list);
  }
  // The exposure sent again, forced, as the sequencer stops.
  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    camera_->ExposureAgain();
  }

  CSonyCmos& cam_;
  const Board4040Desc& d_;
  BoardCooling cooling_;
  UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
  // The resolution and its whole frame, for the window rule.
  uint32_t resolution_ = 0, width_ = 0, height_ = 0;
};

}  // namespace

std::unique_ptr<Board4040Board> NewBoard4040Board(CUsb& usb, const Board4040Desc& desc) {
  return std::make_unique<Board4040>(usb, desc);
}

}  // namespace vantrel
