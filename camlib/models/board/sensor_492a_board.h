// The I/O-line boards of the 8176 x 5616 Sony sensor of chip 0x492A
// (boards/sensor492a_board.h): the chip check and clock, the two-frame
// still, the I/O board's capabilities, the trigger gate with its switch,
// counts and re-arm, the sequencer's switch, real time, the cooled board's
// TEC, fan and thermometer (else the board's thermometer) and the stored
// logic version. A board of its own: the stream held around the trigger's
// steps by a pause or the legacy steps, and a re-arm that lets it go by the
// board's revision, are no trigger form of the bulk-list board.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/boards/sensor492a_board.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// The stream held around the trigger's steps by a pause or the legacy
// steps, and a re-arm that lets it go by revision, are no bulk-list form.
class Sensor492aCameraBoard final : public SteppedBulkListBoard {
 public:
  // `pausesStream`: the stream held by a pause, else the legacy steps;
  // `cooled`: the TEC with fan and the sensor's thermometer on board
  // registers.
  Sensor492aCameraBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const Sensor492aBoard& board, bool pausesStream,
                        bool cooled);

  HRESULT Open() override;
  // The first frame after a still's switch is the sensor's first of its
  // new mode.
  bool StillSecondFrame() const override { return true; }
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;

  void SwitchTrigger(uint8_t mode) override;
  HRESULT Trigger(uint16_t count) override;
  // Off: the camera's exposure and gain sent again.
  bool SetSequencerMode(int32_t on, HRESULT* hr) override;
  HRESULT SetRealtime(bool on) override;

  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  // On: the fan runs; off: the TEC block powered down, the fan stopped.
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTemperature(int16_t* temperature) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;

  // The trigger gate closed: the frame counter stopped, the memory flushed,
  // the I/O block's trigger logic on; each step only after the last one
  // succeeded.
  void CloseGate();

  // The camera's I/O part is a sibling of its transport in the camera
  // object.
  CIoUsb& Io();

 private:
  bool Mixed();
  // The stream held around a switch: paused, or the legacy steps.
  HRESULT Hold(bool on);
  // A running burst stopped and the gate armed again for the stored count.
  // On the boards that check the restart the stream is let go whatever
  // failed, and the first failure is the result.
  HRESULT Rearm();
  // A failed re-arm's result, the stream let go first where the board
  // checks the restart.
  HRESULT Released(HRESULT failure);

  const Sensor492aBoard& b_;
  const bool pausesStream_, cooled_;
  BoardCooling cooling_{BoardCooling::Writes::kPaced};  // the TEC's target and the latched thermometer
};

}  // namespace vantrel
