// The cooled bulk-list boards with an I/O block (boards/cooled_io_board.h),
// of the 1600 x 1100 and the 5440 x 3648 sensors: the chip check and the
// clock the I/O part counts, the I/O block's capabilities, trigger switch,
// counts and sequencer, the sample width's switch, the logic version, the
// cooler, fan, heater and thermometer in the description's form, the colour
// model's offsets.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>
#include <functional>

#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/boards/cooled_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {

struct SonyBulkSensor;

// A board whose trigger runs otherwise derives from it.
class CooledIoBoard : public SteppedBulkListBoard {
 public:
  // `ioMHz`: the ticks a microsecond the camera's I/O part counts.
  CooledIoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts, double ioMHz,
                const CooledIoBoardDesc& desc);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;

  void SwitchTrigger(uint8_t) override;
  // The software pulse as records or as a pair list, its failure reported.
  HRESULT Trigger(uint16_t count) override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;

  // The sample width switched with the frame memory held (its flush strobe
  // raised, 1 ms, the FIFO reset, 1 ms): the depth flag at `high`, then
  // `follow` (the sensor's line and frame memory for the new width), then
  // the strobe lowered. No result: the sensor's slot reports none.
  void SwitchDepth(bool high, const std::function<void()>& follow);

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
  bool Later() const { return d_.cooler == CooledIoCooler::kLater; }

  const double ioMHz_;
  const CooledIoBoardDesc d_;
  const poweredcooling::TecBlock tec_;
  BoardCooling target_;  // the powered cooler's target through a single-precision degree
  BoardCooling later_;   // the later boards' cooler, fan and heater, its state in the power switch
};

}  // namespace vantrel
