// The cooled board with an I/O block of the 1600 x 1100 sensor
// (boards/cooled1600_io_map.h): the chip check, the I/O board's
// capabilities and clock, the trigger switch, counts and start step around
// the sensor's readout switch (which the sensor runs, through the camera),
// the sequencer's switch, the cooler through its power register and the
// colour model's offsets by logic version. A board of its own: its trigger
// runs the sensor's readout switch inside the board's counts, which no
// trigger form of the bulk-list board does.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/boards/cooled1600_io_map.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

class Cooled1600IoBoard final : public SteppedBulkListBoard {
 public:
  // `ioMHz`: the ticks a microsecond the camera's I/O part counts.
  Cooled1600IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts, double ioMHz,
                    const Cooled1600IoBoardDesc& desc);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  // The board's logic runs the trigger in a loop.
  bool LoopTrigger();

  // In a trigger mode: the trigger readout, the software source (not
  // stored) and two frames of a short exposure on one pulse, then the
  // stored count, exposure and source again. The flush in every mode.
  HRESULT StartStep();
  // Video resumes the stream before the settings go out again.
  void SwitchTrigger(uint8_t) override;
  HRESULT Trigger(uint16_t count) override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;

  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;

  bool GetWordList(WordList* list) override;

 private:
  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io();
  // A software pulse when the software source is chosen or software
  // triggers are mixed in; its result.
  HRESULT SoftwarePulse();

  const double ioMHz_;
  const Cooled1600IoBoardDesc d_;
  poweredcooling::TecBlock tec_;
  BoardCooling target_;  // the cooler's target through a single-precision degree
};

}  // namespace vantrel
