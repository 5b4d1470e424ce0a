// The bulk-list boards with I/O lines that generate the frame timing
// themselves (the sensor takes only its shutter; the board the frame
// length, the exposure in ticks of its I/O clock and the shutter's and the
// shortest frame's clocks), on the generic USB camera: the open's chip
// check with the I/O clock, the capabilities, the trigger gate's counts and
// modes and the start step on the board's frame counter, the sequencer's
// switch, the transport's flush and the FPGA version the open kept.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/stepped_bulk_list_board.h"

#include <cstdint>

#include "models/board/board_io_trigger.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {

// A board generation of its own: the board, not the sensor, times the
// frame, so its open sets the I/O clock and its trigger, start step and
// sequencer run on the board's frame counter and gate.
class BoardTimedBulkBoard : public SteppedBulkListBoard {
 public:
  // `ioMHz`: the clock the camera's I/O part counts; `gate`: the frame
  // counter the trigger gate stops and frees, where a board keeps it
  // elsewhere than the bulk-list board; `toneCurve`: the board applies the
  // host's tone curve (every 256th point in one request) and takes HDR K/B.
  BoardTimedBulkBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                      const BoardChipCheck& open, double ioMHz, uint16_t gate = boardio::kFrameCounter,
                      bool toneCurve = false)
      : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts),
        open_(open),
        ioMHz_(ioMHz),
        gate_(gate),
        toneCurve_(toneCurve) {}

  HRESULT Open() override;
  // With a tone curve, the host's table applies to samples beyond 8 bits.
  uint32_t Caps(uint32_t) override;
  bool SetGamma(const uint16_t* table, uint32_t, HRESULT* hr) override;
  HRESULT Trigger(uint16_t count) override { return boardio::Trigger(Usb(), Io(), count, gate_); }
  void SwitchTrigger(uint8_t) override { boardio::SwitchTriggerMode(Usb(), Io(), Camera(), gate_); }
  // The transport's flush, not the bulk-list board's pulse.
  bool FlushFrameMemory(HRESULT*) override { return false; }
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override {
    *hr = boardio::SetSequencerMode(Usb(), Camera(), mode);
    return true;
  }
  HRESULT GetFpgaVersion(uint16_t* version) override;

  // After the sensor's start-up: the gate as the trigger mode wants it, the
  // source, then the stream.
  HRESULT StartStep() { return boardio::StartStep(Usb(), Io(), gate_); }

  // The camera's I/O part is a sibling of its transport in the camera object.
  CIoUsb& Io();
  // The trigger source a triggered stream starts on: the stored one.
  virtual uint8_t StreamTriggerSource();

 protected:
  // For the boards whose software pulse goes as a pair list: a burst's
  // count on the I/O part, then the pulse where the software source or the
  // mixed trigger wants it, its failure reported; video and the stop go
  // through the gate, `releases` letting the held stream go whatever the
  // restart's step gave.
  HRESULT PairPulseTrigger(uint16_t count, bool releases);

 private:
  const BoardChipCheck& open_;
  double ioMHz_;
  const uint16_t gate_;
  const bool toneCurve_;
};

}  // namespace vantrel
