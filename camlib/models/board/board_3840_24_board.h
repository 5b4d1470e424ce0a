// The 24 MHz I/O-line board of the 3840 x 2160 Sony sensor
// (boards/board3840_24.h), its frames timed by the board: the chip, the
// version byte, the OEM identifier and the firmware version word at the
// open; the bit range and thermometer of the later revision; burst counts
// whose software pulse goes as a pair list; the word list of the revision
// of bulk records. The cooled cameras' board adds the I/O set's
// capabilities, the cooling with its double settling pause before a new
// target, a fan and a four-level heater, and on the later cameras the
// software trigger alone without a sequencer.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/board_timed_board.h"

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/boards/board3840_24.h"

namespace vantrel {

struct SonyBulkSensor;

// The 24 MHz board of the 3840 x 2160 sensor: the board-timed bulk-list
// board with its own open (OEM identifier, firmware word), a burst's pulse
// as a pair list and the later revision's thermometer and bit range.
class Board3840At24Board : public BoardTimedBulkBoard {
 public:
  // The board over `usb`, the generic camera's Sony CMOS transport, its
  // frames of `sensor`'s geometry.
  Board3840At24Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board3840At24Desc& d)
      : Board3840At24Board(usb, sensor, d, d.records ? board3840at24::kRecordsOpen : board3840at24::kOpen) {}

  // The chip poll, the board's version byte, its OEM identifier (0xF700
  // the high word) and its firmware version word.
  HRESULT Open() override;
  uint32_t Caps(uint32_t transportCaps) override;
  // A burst's software pulse goes as a pair list, its failure reported;
  // the revision of bulk records takes the I/O board's trigger.
  HRESULT Trigger(uint16_t count) override;
  // The family's board thermometer before the later revision's own.
  HRESULT GetTemperature(int16_t* tenths) override;
  bool SetBitRange(uint32_t value, HRESULT* hr) override;
  bool GetWordList(WordList* list) override;

 protected:
  Board3840At24Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board3840At24Desc& d,
                     const BoardChipCheck& open);

  const Board3840At24Desc& d_;
};

// Its cooled cameras' board: the cooling with the double settling pause
// before a new target, the four-level heater and, on the later cameras, the
// software trigger alone without a sequencer.
class Cooled3840At24Board final : public Board3840At24Board {
 public:
  // `softwareTrigger`: the later cameras' software triggering alone, with
  // no sequencer.
  Cooled3840At24Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board3840At24Desc& d, bool softwareTrigger)
      : Board3840At24Board(usb, sensor, d, board3840at24::kCooledOpen), softwareTrigger_(softwareTrigger) {}

  // The chip check alone, the firmware version word among it.
  HRESULT Open() override { return BoardTimedBulkBoard::Open(); }
  uint32_t Caps(uint32_t) override;
  // Video frees the gate, software trigger takes the software source; the
  // later cameras have no other mode.
  void SwitchTrigger(uint8_t mode) override;
  // The later cameras start a triggered stream on the software source.
  uint8_t StreamTriggerSource() override;
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;
  bool SetHeat(uint16_t level, HRESULT* hr) override;
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(Usb(), on != 0); }
  // The board takes a new target only after a double settling pause.
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(Usb(), level); }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(Usb(), tenths); }

 private:
  const bool softwareTrigger_;
  BoardCooling cooling_;
};

}  // namespace vantrel
