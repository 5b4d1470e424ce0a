// The bulk-list board of the global-reset cameras of the 0x294A line and of
// the 8256 x 5616 sensor of chip 0x492A on it (boards/reset294a_board.h):
// the chip check of either sensor and its I/O clock, the I/O board's
// capabilities, the trigger switch, counts and re-arm with the stream
// held, the burst counter (two edges a frame, less one, under the
// global-reset shutter), the sequencer's switch, the cooled board's TEC,
// fan, heater and thermometer and the colour board's tone curve. A board of
// its own: its trigger counts follow the global-reset shutter, which no
// trigger form of the bulk-list board does.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/board/board_cooling.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/reset294a_board.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace reset294aboard {

// The stream: 0xFFFF free-running, 0 held.
inline constexpr uint16_t kGate = bulkboard::kFrameCounter;
// The windows' least size and the first line and height of either sensor.
inline constexpr SonyBulkSensor kSensor = {kSensorTarget, 128, 64, false, false, true, 430, 2808, 1};
inline constexpr SonyBulkSensor kWideSensor = {kSensorTarget, 128, 64, false, false, true, 430, 5616, 1};

}  // namespace reset294aboard

// Its burst counter follows the global-reset shutter (two edges a frame,
// less one), which no bulk-list trigger form counts.
class Sensor294aResetBoard final : public SteppedBulkListBoard {
 public:
  Sensor294aResetBoard(CSonyCmos& usb, const Reset294aBoardDesc& desc);

  HRESULT Open() override;
  uint32_t Caps(uint32_t) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;

  // Video mode also turns the sensor's and the board's global reset off.
  void SwitchTrigger(uint8_t mode) override;
  // 0xFFFF cancels the burst (the stored count stays), 0 re-arms the board,
  // any other count is a burst; both released at once when software
  // triggers are accepted.
  HRESULT Trigger(uint16_t count) override;
  // Off: the camera's exposure and gain sent again; the board without
  // global reset has the family's sequencer.
  bool SetSequencerMode(int32_t on, HRESULT* hr) override;

  bool SetHeat(uint16_t level, HRESULT* hr) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTemperature(int16_t* tenths) override;

  // The table's 2^bits points in blocks of 1024 to 0x2200 on.
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override;

  // The I/O part's frames per trigger; with the global-reset shutter the
  // board counts two edges a frame, less one.
  HRESULT SetBurstCounter(uint16_t frames);
  // The I/O unit and the stream for triggers (`armed`: the stream held,
  // the I/O unit on) or free-running; each step only after the one before.
  void Gate(bool armed);

  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io();

 private:
  bool Mixed();
  // The board re-armed with its stream held, each step only after the one
  // before; the stream is let go (pause off) whichever step failed, and the
  // first failure is the result.
  HRESULT ReArm();
  HRESULT WriteBurst(uint16_t frames);
  // 0xEC0A = 0, 1, 0 in one list; S_OK or the list's failure.
  HRESULT SoftwarePulse();
  // Without a sequencer to switch off: video mode ends the global reset
  // and mixed triggering with the stream let go; software triggers hold
  // the stream and take the software source; other modes only pause.
  void SwitchWithoutSequencer(uint8_t mode);
  // The sensor's and the board's global reset off.
  void EndGlobalReset();

  const Reset294aBoardDesc d_;
  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
};

}  // namespace vantrel
