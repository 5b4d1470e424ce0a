// The cooled bulk-list boards with an I/O block of the 5440 x 3648 sensor
// (boards/cooled5440_io_map.h): the chip check and the clock the I/O part
// counts, the I/O block's capabilities, trigger switch, counts and
// sequencer, the logic version, the cooler, fan, heater and thermometer of
// either revision, the colour model's offsets. A board of its own: its
// revisions cool and count otherwise, which no bulk-list board's form
// holds.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/boards/cooled5440_io_map.h"
#include "models/sonycmos/board_cooling.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

class Cooled5440IoBoard final : public SteppedBulkListBoard {
 public:
  // `ioMHz`: the ticks a microsecond the camera's I/O part counts.
  Cooled5440IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts, double ioMHz,
                    const Cooled5440IoBoardDesc& desc);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  // The later board is asked anew; the earlier one gives the open's word.
  HRESULT GetFpgaVersion(uint16_t* version) override;

  void SwitchTrigger(uint8_t) override;
  // The software pulse as records or as a pair list, its failure reported.
  HRESULT Trigger(uint16_t count) override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;

  bool SetHeat(uint16_t level, HRESULT* hr) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;

  bool GetWordList(WordList* list) override;

  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io();

 private:
  const double ioMHz_;
  const Cooled5440IoBoardDesc d_;
  BoardCooling target_;  // the cooler's target through a single-precision degree
  // The later board's cooler, fan and heater: a cooler whose drive fails to
  // set up is left unpowered and its switch says so.
  BoardCooling later_;
};

}  // namespace vantrel
