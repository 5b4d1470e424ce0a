// The I/O-line board of chip 0x1291 (boards/board1291.h) as its cameras run
// it: the board-timed bulk-list board with this board's capabilities, its
// region rule (a second row alignment at some resolutions), its real-time
// register, its trigger forms and where its FPGA version comes from.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/board_timed_board.h"

#include <cstdint>

#include "models/boards/board1291.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

// A camera whose board's region rule or capabilities differ beyond the
// forms derives from it.
class Board1291Board : public BoardTimedBulkBoard {
 public:
  // What a camera's board differs in: its capabilities besides the I/O
  // board's, whether video sends exposure and gain again, whether a burst's
  // failed software pulse is the count's result, whether a re-arm lets the
  // held stream go whatever failed, whether the FPGA version is the word
  // the open kept, and the resolutions (bit i: index i) whose top and
  // bottom go to multiples of `otherAlignY` rather than the region rule's.
  struct Forms {
    uint32_t caps = 0;
    bool reapplyInVideo = false;
    bool pulseFailureReported = false;
    bool releases = false;
    bool storedVersion = false;
    uint32_t otherAlignMask = 0;
    int32_t otherAlignY = 0;
  };
  // The chip and the clocks of the frame reader's ticks and the I/O unit.
  // `d`: a model's description, whose bulk geometry (`bulk`), open (`open`,
  // none: board1291::kOpen) and region rule (`roi`) the board reads.
  Board1291Board(CSonyCmos& usb, const Board1291Desc& d, uint16_t chipId, double tickMHz, double ioMHz, Forms forms)
      : Board1291Board(usb, d, SonyBulkConsts(chipId, tickMHz), ioMHz, forms) {}
  // The same for a board whose frames are read in a way of their own
  // (`consts`).
  Board1291Board(CSonyCmos& usb, const Board1291Desc& d, const UsbModelConsts& consts, double ioMHz, Forms forms)
      : BoardTimedBulkBoard(usb, d.bulk, consts, board1291::OpenOf(d.open), ioMHz), roi_(d.roi), forms_(forms) {}

  uint32_t Caps(uint32_t) override;
  HRESULT Trigger(uint16_t count) override;
  void SwitchTrigger(uint8_t) override;
  void FrameIs(uint32_t resolution, uint32_t width, uint32_t height) override {
    res_ = resolution;
    width_ = width;
    height_ = height;
  }
  void NormalizeRoi(RECT* rect, uint64_t) override;
  HRESULT SetRealtime(bool on) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;

 protected:
  const RoiRule roi_;
  const Forms forms_;
  uint32_t res_ = 0, width_ = 0, height_ = 0;
};

}  // namespace vantrel
