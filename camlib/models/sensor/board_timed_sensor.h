// The sensors of the Sony bulk-list sensors on the I/O-line boards that
// generate the frame timing themselves (board/board_timed_board.h): the
// exposure with the board's timing, the start step, the conversion-gain
// switch, the sequencer's timing, the frame-rate limits from the shortest
// frame and the line length of full bandwidth, and the bandwidth's line. A
// model's sensor adds its programs, window, gain and line lengths.
#pragma once

// The board's and the sensor's interfaces first: the bulk records' Board()
// would hide the class's name from them.
#include "models/sensor/own_list_sensor.h"

#include "models/board/board_timed_board.h"

#include <cstdint>

#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/board/memory_held_depth.h"
#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

// A base of sensors of their own: the exposure split between the sensor's
// shutter and the board's frame timing, with rate limits from the shortest
// frame, is no named rule; each model adds its programs, window and gain.
class BoardTimedSensor : public BandwidthLineSensor {
 public:
  // After the start-up: the gate as the trigger mode wants it, the source,
  // then the stream.
  bool StartStream(class Board& board, const SensorState&, HRESULT* hr) override;
  // The sensor's conversion gain as one switch: high for any mode but LCG.
  bool WriteConversionGain(class Board& board, int32_t mode, const SensorState&, HRESULT* hr) override;
  bool MaxFrameRate(const SensorState&, uint32_t* rate) override;
  bool MinFrameRate(const SensorState&, uint32_t* rate) override;
  bool SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                         HRESULT* hr) override;
  HRESULT Stop(class Board& board) override;

 protected:
  // `minFrame` the shortest frame in lines and `baseLine` the line length
  // at full bandwidth before the first bandwidth.
  BoardTimedSensor(const SonyBulkSensor& sensor, const boardio::Clocks& clocks, uint32_t minFrame, uint32_t baseLine)
      : sensor_(sensor),
        clocks_(clocks),
        line_(sensor.initialLine),
        winH_(sensor.initialHeight),
        minFrame_(minFrame),
        baseLine_(baseLine) {}

  static BoardTimedBulkBoard& Timed(class Board& board) { return static_cast<BoardTimedBulkBoard&>(board); }
  BulkList List() const { return BulkList(sensor_.sensorTarget); }
  boardio::Timing TimingOf(uint32_t micros, const SensorState& s) const {
    return boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, clocks_);
  }
  // The exposure: the held shutter in `list`'s sensor records and the
  // board's timing, in one bulk request.
  HRESULT SendExposure(class Board& board, uint32_t micros, const SensorState& s) {
    return boardio::SendShutterAndTiming(Timed(board).Usb(), List(), TimingOf(micros, s));
  }
  // The bandwidth's work on these boards: the shortest frame and the line
  // length of full bandwidth kept, the frame memory laid out for the
  // window, the line length at `percent` (even, 2 to 0xFFFE) on the board;
  // with `apply` the precise rate applied again within the new limits.
  HRESULT ApplyBandwidth(class Board& board, uint32_t minFrame, uint32_t baseLine, uint32_t percent, bool apply,
                         const SensorState& s);
  // The frame memory laid out for the window; a sensor whose board tells it
  // its packets in another form writes its own.
  virtual void WriteFrameMemory(BoardTimedBulkBoard& board, const SensorState& s) {
    board.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
  }
  // The sensor's readout rewritten by `write` between standby (Sony pair
  // 0x3000 = 1, 20 ms) and operation (25 ms, 0x3000 = 0, 20 ms); a failed
  // standby write skips its pause.
  template <typename Write>
  static void InStandby(BoardTimedBulkBoard& board, Write&& write) {
    if (board.WriteSensor(sonyreg::kStandby, 1) >= 0) host::SleepMs(20);
    write();
    host::SleepMs(25);
    if (board.WriteSensor(sonyreg::kStandby, 0) >= 0) host::SleepMs(20);
  }

  // The sensor in standby (Sony pair 0x3000 = 1), 20 ms: the stop of the
  // sensors whose board keeps running.
  static HRESULT StandbyStop(class Board& board);
  // The sample width switched with the stream paused and the frame memory
  // held, the FIFO reset first; `line` sets the line time for the new
  // width before the memory is let go.
  template <typename Line>
  static void SwitchDepthFlushed(CSonyCmos& usb, bool high, Line&& line) {
    usb.Pause(true);
    SwitchDepthMemoryHeld(usb, high, line);
    usb.Pause(false);
  }

  const SonyBulkSensor& sensor_;
  const boardio::Clocks& clocks_;
  uint32_t line_;
  uint32_t winW_ = 0, winH_;
  uint32_t minFrame_;  // the shortest frame in lines
  uint32_t baseLine_;  // the line length at full bandwidth
};

}  // namespace vantrel
