// The bulk-list boards of the conversion-gain Sony sensors
// (sonycmos/cg_bulk_sensor.h), cooled or not: the bulk-list board's register
// channel, frame memory, flush and window rules, with what these boards
// differ in as the model's description says: the open's chip check, the
// GPS unit's longer trailer, the capabilities, the frame counter, the gate
// switch, the thermometer, the lights, the cooler, the fan and the heater.
#pragma once

#include <cstdint>

#include "models/board/board.h"
#include "models/board/board_cooling.h"
#include "models/board/bulk_list_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

struct CgBulkSensor;

// The conversion-gain family's board, compiled once: what its boards differ
// in is the model's description, read here.
class CgBulkBoard final : public BulkListBoard {
 public:
  CgBulkBoard(CSonyCmos& usb, const CgBulkSensor& desc);

  HRESULT Open() override;
  // With a GPS unit the frame ends in the long trailer.
  const UsbModelConsts& Consts() const override { return gps_ ? gpsConsts_ : BulkListBoard::Consts(); }
  uint32_t Caps(uint32_t transportCaps) override;

  HRESULT Trigger(uint16_t count) override;
  // The bulk-list board's switch as the description names its end, then
  // the exposure again where the model asks.
  void SwitchTrigger(uint8_t mode) override;
  // The cooled boards' is the version their open kept.
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t on, HRESULT* hr) override;
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensor writes through beside the board's channel: the
  // camera's steps, the FPGA version the open read.
  CameraSide& Camera() { return *camera_; }
  uint16_t OpenVersion() const { return usb_.fpgaVersion; }
  // The GPS unit's word, read at a start on a board with a unit (0 when
  // none answers); the frames end in the long trailer while it is not 0.
  void ReadGps();
  uint16_t Gps() const { return gps_; }

 private:
  CSonyCmos& usb_;
  const CgBulkSensor& d_;
  const UsbModelConsts gpsConsts_;
  BoardCooling cooling_;
  CameraSide* camera_ = nullptr;
  uint16_t gps_ = 0;
};

}  // namespace vantrel
