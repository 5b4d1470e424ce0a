// The gated I/O-line boards of the colour 3840 x 2160 sensor of chip 0x485A
// (ATR3CMOS08290KPC, ITCMOS08290KPC): what both do the same way on top of
// the I/O-line board: the gain, black level and conversion gain in the
// sensor, the stream start and the frame gate armed around the trigger
// (models/common/gated_io_stream.h), the software pulse, the sequencer's
// gain, the FPGA version the open kept and the stop into standby. A model
// adds its timing, window, start-up and trigger-mode switch.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

template <class CModel>
class Sensor485aBoard : public SonyIoBoard<CModel> {
 public:
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return sensor485a::WriteGain(*this, sensor485a::GainCode(gain));
  }
  // In a trigger mode the gate armed and the stored source; in video mode
  // the gate open; then the stream.
  HRESULT StartStep() override {  // 19
    return gatedio::StartStream(*this, this->Io(), [this](uint8_t on) { return SetSensorTrigger(on); });
  }
  HRESULT SetCG(int32_t mode) override { return this->bWriteSonyI2C(cooled4700::kSensorCg, mode ? 1 : 0); }  // 36
  HRESULT SetBlackLevel(uint16_t level) override {                                                           // 37
    return sensor485a::WriteBlackLevel(*this, level, this->HighBitDepth());
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return sensor485a::WriteSequencerGain(*this, index, gain);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146
  HRESULT Standby() override { return sensor485a::Standby(*this); }

 protected:
  using SonyIoBoard<CModel>::SonyIoBoard;

  // The gate and the I/O block's trigger mode.
  HRESULT SetSensorTrigger(uint8_t on) override { return gatedio::ArmGate(*this, on); }
  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }
  // A restart's flush 1 ms after the gate is armed again; its failure counts.
  HRESULT FlushAfterTriggerSwitch(bool restarting) override {
    if (restarting) host::SleepMs(1);
    return this->DdrFlush();
  }
  HRESULT SoftwarePulse() override { return this->WriteTable(ioboard::kPulseRows); }

  bool Binned() { return this->Resolution() != 0; }
};

}  // namespace vantrel
