// ATR3CMOS47190KMA's board, which reads nine sensors behind its bridge as
// the tiles of one picture (boards/mosaic_board_map.h): the open's chip
// check, the GPS receiver whose block lengthens the trailer, the timed
// triggers at dates, real time, the even region rule, the sequencer's
// switch, the TEC, fan and heater behind the power switch, the latched
// temperature and TEC voltage, the stored logic version and the trigger
// counts with the restart of the sensors' trigger path. The frame's form
// (the tiles placed as the grab's blocks come, the two-gain pairs merged)
// is the model's: its camera derives from this board.
#pragma once

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
class CIoUsb;

// A board of its own: nine sensors read as the tiles of one picture, with
// timed triggers at dates and the GPS block's longer trailer; the model's
// camera derives from it for the tiles and the counts.
class MosaicBoard : public PlainChannelBoard {
 public:
  // Over `usb`, the generic camera's Sony CMOS transport, opened with
  // `open`'s chip check; `consts` the trailer's clock and the processor.
  MosaicBoard(CUsb& usb, const BoardChipCheck& open, const UsbModelConsts& consts);

  HRESULT Open() override;
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override;
  uint32_t Caps(uint32_t) override;
  // The sensors switch the trigger mode: their links train again.
  void SwitchTrigger(uint8_t) override {}
  // The counts; 0 restarts the trigger path (board/trigger_path_restart.h).
  HRESULT Trigger(uint16_t count) override;
  // The pixel format's switch writes the sample width.
  HRESULT SetHighBitDepth(bool) override { return S_OK; }
  HRESULT SetRealtime(bool on) override;
  // No window of the sensors' own: the whole frame, cropped by the host.
  void NormalizeRoi(RECT* rect, uint64_t flags) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;
  bool Option(uint32_t option, int32_t value, HRESULT* hr) override;
  bool SetTimedTrigger(uint32_t index, const DateTime* date, HRESULT* hr) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensors reach beside the rows: the camera's transport, its
  // I/O part and the camera's own steps inside a sequence.
  CSonyCmos& Cam() { return usb_; }
  CIoUsb& Io();
  CameraSide& Camera() { return *camera_; }
  // The GPS receiver's kind read (none: 0), which the trailer and the
  // capabilities follow until the next start.
  void ReadGps();
  uint16_t Gps() const { return gps_; }

 private:
  CSonyCmos& usb_;
  const BoardChipCheck& open_;
  const UsbModelConsts consts_;
  BoardCooling cooling_{BoardCooling::Writes::kSettled};
  CameraSide* camera_ = nullptr;
  uint16_t gps_ = 0;  // the receiver's kind at the last start; 0 without one
};

}  // namespace vantrel
