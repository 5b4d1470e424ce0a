// The bulk-list boards of the 1280 x 1024 sensor of chip 0x9701
// (boards/board9701_map.h): the chip check with the I/O-line board's EEPROM
// (the pipeline's HDR defaults and the thermometer's offset), version byte
// and version word, the capabilities, the trigger gate with its switch,
// counts and re-arm, the sequencer's switch, the cooled board's flush,
// heater, TEC, fan and thermometer or the sensor's thermometer. A board of
// its own: the two boards gate, trigger and restart otherwise throughout,
// which no trigger form of the bulk-list board holds.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/boards/board9701_map.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// Its two boards gate, trigger and restart otherwise throughout, which no
// trigger form of the bulk-list board holds.
class Sensor9701Board final : public SteppedBulkListBoard {
 public:
  Sensor9701Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board9701Desc& desc);

  // The I/O part counts the described clock; the I/O-line board reads the
  // EEPROM's HDR defaults and thermometer offset, its version byte and its
  // version word after the chip check.
  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  // The I/O-line board leaves the flush to the transport.
  bool FlushFrameMemory(HRESULT* hr) override;

  // The stream paused around the gate: the I/O-line board settles 10 ms on
  // either side and flushes before it goes on, the cooled board 50 ms.
  void SwitchTrigger(uint8_t) override;
  // 0xFFFF lets the stream run free, 0 re-arms the gate, any other count
  // is a burst released at once by a software pulse when software
  // triggers count; a failed pulse is the result.
  HRESULT Trigger(uint16_t count) override;
  bool SetSequencerMode(int32_t on, HRESULT* hr) override;

  // The cooled board's heater, TEC and fan.
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t t) override;
  HRESULT SetFan(int32_t level) override;
  // The cooler's thermometer, or the sensor's with the EEPROM's offset.
  HRESULT GetTemperature(int16_t* temperature) override;

  // The board's trigger gate. The I/O-line board's: the frame counter stops
  // and the gate opens for triggers, or the counter runs free and the gate
  // closes. The cooled board's: open, the free-running frames stop and the
  // memory is flushed before triggers count; closed, flushed first.
  HRESULT Gate(bool open);

  bool Cooled() const { return d_.kind == board9701::Kind::kCooled; }

  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io();

 private:
  bool Mixed();
  // The I/O-line board's trigger logic restarted: the stream halted, the
  // gate closed and opened again, the memory flushed, the stream resumed.
  // The first failure ends the steps; a board that reports failures
  // resumes the stream even then, and the first failure is the result.
  HRESULT Rearm();

  const Board9701Desc d_;
  int16_t temperatureOffset_ = 0;  // the I/O-line board's, from the EEPROM
  BoardCooling cooling_;
};

}  // namespace vantrel
