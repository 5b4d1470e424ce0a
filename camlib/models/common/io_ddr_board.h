// The I/O-line board of chip 0x1291 with frame memory that carries the
// cooled 2992 x 3000 and 6224 x 4168 sensors behind its bridge: what its
// cameras do alike whatever the sensor: the board's run switch and trigger
// mode around the frame memory's flush, the trigger count (written twice
// less one while the sensor runs its long exposure), the priming frame's
// list, the sequencer switch, the TEC, fan, heater and thermometer on board
// registers, and the version word read at open. A camera adds its sensor
// (exposure, gain, windows, read-out sets, long-exposure lists).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "models/boards/io_board.h"
#include "models/common/memory_hold_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

template <class CModel>
class IoDdrBoard : public SonyIoBoard<CModel> {
  using Base = SonyIoBoard<CModel>;

 public:
  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level, kHeaterLevels); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }                     // 33
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(*this, target); }      // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }                    // 35
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }    // 38

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, ioboard::kFlushStrobe); }  // 49

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = this->bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on & 0xFF));
    if (hr < 0) return hr;
    if (!on) this->Pl().CallExpoProcBoth();
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The frames a trigger takes (0 refused), twice less one in the long
  // exposure; the stored count even when the board refuses it.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (frames == 0) return E_INVALIDARG;
    this->Io().reg03 = frames;
    return WriteCount(frames);
  }

 protected:
  static constexpr uint16_t kRun = 0x0100;  // 0 armed for triggers, 0xFFFF running on
  static constexpr uint16_t kCountHigh = 0xEC0E;
  static constexpr uint8_t kSoftwareSource = 5;

  IoDdrBoard(const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(sensor, model, cfg, path) {}

  HRESULT SetSensorTrigger(uint8_t on) override { return SetBoardTrigger(on != 0); }
  void AfterTriggerSwitch(bool) override {}

  HRESULT WriteSen(uint16_t address, uint8_t value) {
    const RegRow r = Sen(address, value);
    return this->bWriteReg(r.reg, r.value);
  }

  // The count register of `frames` (none for 0), twice less one in the
  // long exposure; the high word's result is not looked at.
  HRESULT WriteCount(uint16_t frames) {
    if (frames == 0) return S_OK;
    const uint32_t c = longExposure_ ? 2u * frames - 1 : frames;
    this->bWriteReg(kCountHigh, static_cast<uint16_t>(c >> 16));
    return this->bWriteReg(ioboard::kTriggerCount, static_cast<uint16_t>(c & 0xFFFF));
  }

  // One software-triggered frame, then the stored count again: at least 1,
  // or as stored (0 before one is set) when `asStored`.
  RowList<5> PrimingRows(bool asStored = false) {
    const uint16_t count = this->Io().reg03 || asStored ? this->Io().reg03 : 1;
    return RowList<5>(RegRow{ioboard::kTriggerCount, 1}, RegRow{ioboard::kSoftwarePulse, 0},
                      RegRow{ioboard::kSoftwarePulse, 1}, RegRow{ioboard::kSoftwarePulse, 0},
                      RegRow{ioboard::kTriggerCount, count});
  }

  // Off: the memory flushed, the board run on, its trigger mode off. On:
  // the board stopped, the memory flushed, its trigger mode on. A failure
  // ends it.
  HRESULT SetBoardTrigger(bool on) {
    HRESULT hr;
    if (!on) {
      if ((hr = this->DdrFlush()) < 0 || (hr = this->bWriteReg(kRun, 0xFFFF)) < 0) return hr;
      return this->bWriteReg(ioboard::kSensorTrigger, 0);
    }
    if ((hr = this->bWriteReg(kRun, 0)) < 0 || (hr = this->DdrFlush()) < 0) return hr;
    return this->bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // Into video mode: a long exposure left first (the sensor's `leave` list,
  // an exposure of `leavingUs`, the software pulse), then the video switch,
  // the mixed flag and the sequencer off and the exposure and gain again.
  // Nothing is looked at.
  template <size_t N>
  void SwitchToVideo(const RegRow (&leave)[N], uint32_t leavingUs) {
    if (longExposure_) {
      longExposure_ = false;
      SendBulkRows(*this, leave);
      static_cast<CSonyCmos&>(*this).SetExpoTime(leavingUs);  // the camera's, not the pipeline's
      SendBulkRows(*this, ioboard::kPulseRows);
    }
    SetBoardTrigger(false);
    this->bWriteReg(ioboard::kMixedTrigger, 0);
    this->bWriteReg(ioboard::kSequencer, 0);
    this->Pl().CallExpoProcBoth();
  }

  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
  bool longExposure_ = false;  // the sensor runs its long exposure

 private:
  static constexpr uint16_t kHeaterLevels[4] = {350, 250, 150, 0};
};

}  // namespace vantrel
