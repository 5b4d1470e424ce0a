// What the sensors of the I/O-line board of chip 0x1291 with frame memory
// (the cooled 2992 x 3000 and 6224 x 4168 sensors) do alike on that board:
// the board's run switch and trigger mode around the frame memory's flush,
// the trigger count (written twice less one while the sensor runs its long
// exposure), the priming frame's list and the way into video mode out of a
// long exposure; the board's description names its cooler
// (boards/io_line_cooler.h: the TEC, fan, heater and thermometer on its
// registers). A sensor of the board adds its exposure, gain, windows,
// read-out sets and long-exposure lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/hresult.h"
#include "models/board/sony_io_board.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/io_sensor_rows.h"

namespace vantrel {

// The board's description as both its sensors read it, `io` the sensor's
// chip check and window rule: bulk records, the frame memory flushed
// through its strobe, the sequencer's mode written as given, the version
// the open read, the I/O part at 50 MHz.
SonyIoBoardDesc IoDdrBoardDesc(const SonyIoSensor& io);

// A base of sensors of their own: the burst count doubled less one in the
// long exposure and the board's run switch around the memory's flush are
// the board's sequences, which no named rule holds.
class IoDdrSensor : public IoLineSensor {
 public:
  explicit IoDdrSensor(SonyIoLineBoard& board);

  // The frames a trigger takes (0 refused), twice less one in the long
  // exposure; the stored count even when the board refuses it.
  bool WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = SetBurstCounter(frames);
    return true;
  }
  HRESULT SetTrigger(Board&, uint8_t on) override { return SetBoardTrigger(on != 0); }

 protected:
  static constexpr uint8_t kSoftwareSource = 5;

  HRESULT SetBurstCounter(uint16_t frames);
  HRESULT WriteSen(uint16_t address, uint8_t value);
  // The count register of `frames` (none for 0), twice less one in the
  // long exposure; the high word's result is not looked at.
  HRESULT WriteCount(uint16_t frames);
  // One software-triggered frame, then the stored count again: at least 1,
  // or as stored (0 before one is set) when `asStored`.
  RowList<5> PrimingRows(bool asStored = false);
  // Off: the memory flushed, the board run on, its trigger mode off. On:
  // the board stopped, the memory flushed, its trigger mode on. A failure
  // ends it.
  HRESULT SetBoardTrigger(bool on);
  // Into video mode: a long exposure left first (the sensor's `leave` list,
  // an exposure of `leavingUs`, the software pulse), then the video switch,
  // the mixed flag and the sequencer off and the exposure and gain again.
  // Nothing is looked at.
  template <size_t N>
  void SwitchToVideo(const RegRow (&leave)[N], uint32_t leavingUs) {
    SwitchToVideo(leave, static_cast<uint16_t>(N), leavingUs);
  }
  void SwitchToVideo(const RegRow* leave, uint16_t count, uint32_t leavingUs);
  // The board's fan off, as a stop leaves it.
  HRESULT FanOff();

  bool longExposure_ = false;  // the sensor runs its long exposure
};

}  // namespace vantrel
