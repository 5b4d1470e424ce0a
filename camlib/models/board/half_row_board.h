// The board of chip 0xB01A that sends ATR3CMOS557060KMA's frames as half
// rows (boards/half_row_map.h): it frames itself while free run is on, at a
// period of its 50 MHz clock, reaches the sensor controller's 32-bit
// registers through a window of its own, and keeps the trigger block and
// its re-arming around the legacy steps, the TEC, fan and heater behind the
// power switch, the latched temperature and TEC voltage, the sequencer's
// exposures and the stored logic version. The frame's form (how its blocks
// are placed and put back in order) is the model's: its camera derives from
// this board and answers the frame read and the grab's blocks.
#pragma once

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
class CIoUsb;

// A board of its own: it frames itself in free run at a period of its
// clock and reaches the sensor controller's 32-bit registers through its
// own window, which no board description holds.
class HalfRowBoard : public PlainChannelBoard {
 public:
  // What the board is given after a free-run switch.
  static constexpr uint32_t kFreeRunPauseMs = 10;

  // Over `usb`, the generic camera's Sony CMOS transport, opened with
  // `open`'s chip check; `consts` the trailer and its clock.
  HalfRowBoard(CUsb& usb, const BoardChipCheck& open, const UsbModelConsts& consts);

  HRESULT Open() override;
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override;
  uint32_t Caps(uint32_t) override;
  HRESULT Trigger(uint16_t count) override;
  void SwitchTrigger(uint8_t mode) override;
  HRESULT SetHighBitDepth(bool high) override;
  HRESULT SetRealtime(bool on) override;
  void NormalizeRoi(RECT*, uint64_t) override {}  // the sensor keeps the window rule
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  bool SetSequencerMode(int32_t on, HRESULT* hr) override;
  bool SetSequencerExpoTime(uint32_t index, uint32_t micros, HRESULT* hr) override;
  bool SetSequencerGain(uint32_t, uint16_t, HRESULT* hr) override;
  bool PixelFormats(uint32_t, ByteList* formats) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  // What the sensor reaches beside the rows: the camera's transport and
  // the camera's own steps inside a sequence.
  CSonyCmos& Cam() { return usb_; }
  CameraSide& Camera() { return *camera_; }
  // A 32-bit controller register through the board's window: its address,
  // then the high and low words; a read the same way.
  HRESULT WriteController(uint16_t address, uint32_t value);
  uint32_t ReadController(uint16_t address);
  // Free run on or off, 10 ms given after it.
  HRESULT FreeRun(bool on);

 private:
  CIoUsb& Io();
  bool Mixed() const;
  // Free run in video mode, none in a trigger mode.
  HRESULT FreeRunForMode();

  CSonyCmos& usb_;
  const BoardChipCheck& open_;
  const UsbModelConsts consts_;
  BoardCooling cooling_{BoardCooling::Writes::kSettled};
  CameraSide* camera_ = nullptr;
};

}  // namespace vantrel
