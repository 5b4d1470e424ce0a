#include "models/board/board_1081_board.h"

#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/date_time.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/boards/board1081_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_registers.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = board1081;
namespace cool = poweredcooling::reg;

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
// Reload, mixed trigger, the loop trigger, the sequencer's exposures in I/O
// ticks, the sequencer and the UART; the timed trigger with a location
// receiver.
// The TEC block behind the power switch, written without the switch's
// settling pauses; its power-down goes on past a failing write.
constexpr poweredcooling::TecBlock kTec = {cool::kPower,  cool::kFan, cool::kTecDrive, cool::kTecLimit, 48,
                                           cool::kTecOff, false,      cool::kFanOff,   false,           true};
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kLoopTrigger | devcap::kSeqFollowsRate |
                           devcap::kSequencer | devcap::kUart;

// The chip-0x1081 board, one implementation: the trigger block's bursts and
// re-arm, the timed triggers at calendar dates, the location receiver's
// longer trailer and the crop in fours are sequences on the registers its
// description names; no other board's trigger or timer form runs them.
class Board1081Board : public Board1081 {
 public:
  Board1081Board(CUsb& usb, const BoardChipCheck& open)
      : Board1081(usb),
        usb_(static_cast<CSonyCmos&>(usb)),
        open_(open),
        consts_(SonyBulkConsts(open.id, reg::kTickMHz)) {}

  HRESULT Open() override { return OpenWithChipCheck(usb_, open_); }
  // The long trailer while the location receiver answered at the last start.
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kFastLink) != 0; }
  uint32_t Caps(uint32_t) override {
    return BoardCapsOf(usb_, {kCaps | (location_ ? devcap::kTimedTrigger : 0u), 0, 0, true});
  }

  // 0xFFFF runs continuously, any other count is a burst, 0 re-arms; a
  // software pulse or the frame start releases the frames where software
  // triggers are taken.
  HRESULT Trigger(uint16_t count) override {
    HRESULT hr;
    if (count == 0) {
      FirstFailure first(usb_.Pause(true));
      BulkList list(kBoardTarget);
      list.Pause(10).B(reg::kTriggerOn, 0).Pause(10).B(reg::kTriggerOn, 1);
      first.Keep(SendBulk(usb_, list));
      first.Keep(usb_.DdrFlush());
      first.Keep(usb_.Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    const bool software = Io().triggerSource == kSoftwareSource || Mixed();
    BulkList list(kBoardTarget);
    if (count == reg::kContinuous) {
      if ((hr = usb_.bWriteReg(reg::kBurst, reg::kContinuous)) < 0) return hr;
      list.B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0);
    } else if ((hr = Io().SetIoReg03(count)) < 0) {
      return hr;
    }
    if (!software) return S_OK;
    list.B(reg::kFrames, count).B(reg::kFrameStart, 1);
    hr = SendBulk(usb_, list);
    return hr < 0 ? hr : S_OK;
  }
  // The sensor switches the trigger mode: its frame bound follows it.
  void SwitchTrigger(uint8_t) override {}
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(reg::kSampleBits, high ? 16 : 8); }
  HRESULT SetRealtime(bool on) override {
    const HRESULT hr = usb_.bWriteReg(reg::kRealtime, on ? 1 : 0);
    return hr < 0 ? hr : usb_.DdrFlush();
  }
  // The sensor keeps the window rule.
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(usb_, tenths); }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(usb_, on != 0); }
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return usb_.bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
  }
  // 0 powers the cooler down; 1 to 3 run the fan at their speeds, 4 and
  // above stop it.
  HRESULT SetFan(int32_t level) override {
    const auto l = static_cast<uint16_t>(level);
    if (l == 0) {
      PowerDown();
      return S_OK;
    }
    host::SleepMs(20);
    usb_.bWriteReg(cool::kFan, 0);
    return usb_.bWriteReg(cool::kFanSpeed, l <= 4 ? reg::kFanSpeeds[l - 1] : 0);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {
    if (!voltage) return E_POINTER;
    *voltage = usb_.bReadRegLatched(cool::kTecVoltage);
    return S_OK;
  }
  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = cooling_.SetHeat(usb_, level, reg::kHeatLevels);
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* hr) override {
    *hr = usb_.bWriteReg(reg::kSequencerOn, static_cast<uint16_t>(on));
    if (*hr < 0) return true;
    if (!on) camera_->ResendExposure();
    *hr = S_OK;
    return true;
  }
  // The exposure in I/O ticks after an 8 us lead.
  bool SetSequencerExpoTime(uint32_t index, uint32_t micros, HRESULT* hr) override {
    const double ticks = (double(micros) - 8.0) * reg::kIoMHz;
    const auto c = static_cast<uint32_t>(ticks > 0.0 && ticks < 4294967296.0 ? ticks : 0.0);
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(reg::kSequencerTicksHigh, c >> 16).B(reg::kSequencerTicksLow, c & 0xFFFF);
    *hr = SendBulk(usb_, list);
    return true;
  }
  // The gain as 200 x log10 of its factor, plus 1.
  bool SetSequencerGain(uint32_t index, uint16_t gain, HRESULT* hr) override {
    const double code = gain ? 200.0 * std::log10(gain * 0.01) : 0.0;
    BulkList list(kBoardTarget);
    list.B(reg::kSequencerIndex, index).B(reg::kSequencerGain, static_cast<int32_t>(code) + 1);
    *hr = SendBulk(usb_, list);
    return true;
  }

  // The count of timed triggers, their switch and its mirror.
  bool Option(uint32_t option, int32_t value, HRESULT* hr) override {
    if (option != NX_OPTION_TIMED_TRIGGER_NUM) return false;
    const auto n = static_cast<uint16_t>(value);
    usb_.bWriteReg(reg::kFrames, n);
    usb_.bWriteReg(reg::kTimedOn, n ? 1 : 0);
    *hr = usb_.bWriteReg(reg::kTimedCount, n);
    return true;
  }
  // Entry `index`'s date, its year counted from 2000 already.
  bool SetTimedTrigger(uint32_t index, const DateTime* date, HRESULT* hr) override {
    if (!date) {
      *hr = E_POINTER;
      return true;
    }
    BulkList list(kBoardTarget);
    list.B(reg::kTimedIndex, index).B(reg::kTimedYear, date->year).B(reg::kTimedMonth, date->month);
    list.B(reg::kTimedDay, date->day).B(reg::kTimedHour, date->hour).B(reg::kTimedMinute, date->minute);
    list.B(reg::kTimedSecond, date->second).B(reg::kTimedMilli, date->millisecond);
    list.B(reg::kTimedMicro, date->microsecond);
    *hr = SendBulk(usb_, list);
    return true;
  }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CIoUsb& Io() override { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(usb_)); }
  CameraSide& Camera() override { return *camera_; }

  void ReadLocation() override {
    uint16_t word = 0;
    if (usb_.bReadReg(reg::kLocation, &word) < 0 || word == reg::kNoLocation) word = 0;
    location_ = word;
    consts_.trailerBytes = location_ ? reg::kLocationTrailerBytes : reg::kTrailerBytes;
    LOG_DEBUG("%s: gps = %hu", "InitSensor", location_);
  }

  // The board's crop in fours from its 8th column and 92nd row.
  HRESULT Crop(uint16_t width, uint16_t height, uint16_t x, uint16_t y) override {
    BulkList list(kBoardTarget);
    list.B(reg::kCropWidth, width / 4).B(reg::kCropHeight, height);
    list.B(reg::kCropLeft, static_cast<uint16_t>(x / 4 + 8)).B(reg::kCropTop, static_cast<uint16_t>(y + 92));
    SendBulk(usb_, list);
    return usb_.DdrFlush();
  }

  void PowerDown() override { poweredcooling::PowerDown(usb_, kTec); }

 private:
  bool Mixed() const { return usb_.triggerMode == 2 && usb_.triggerParam != 0; }

  CSonyCmos& usb_;
  const BoardChipCheck& open_;
  UsbModelConsts consts_;
  BoardCooling cooling_{BoardCooling::Writes::kSettled};
  CameraSide* camera_ = nullptr;
  uint16_t location_ = 0;  // the location receiver's word at the last start; 0 without one
};

}  // namespace

std::unique_ptr<Board1081> NewBoard1081(CUsb& usb, const BoardChipCheck& open) {
  return std::make_unique<Board1081Board>(usb, open);
}

}  // namespace vantrel
