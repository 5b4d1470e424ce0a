// The I/O-line boards of the colour 2448 x 2048 Sony sensor (chip 0x304A,
// boards/board2448.h) as the generic camera's board: bulk lists of the
// board's records, in which the sensor's registers go through the board's
// bridge; the open with the chip poll and the board's generation; the
// trigger switch with the stream paused around the sensor's switch, the
// trigger counts (a re-arm, bursts released by the software pulse); the
// sequencer's mode; the sensor's thermometer words; the capability word;
// the stored logic version; the real-time switch; on the fifth board the
// tone curve and sharpening. The bulk-list board's channel, link and region
// rules are its own; the frame memory is flushed by the transport's pulse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "models/board/bulk_list_board.h"
#include "models/boards/board2448.h"
#include "models/core/bulk_record.h"

namespace vantrel {

class BulkList;
class CIoUsb;
class CSonyCmos;

// A board of its own: its open polls the chip and tells the generation, its
// trigger switch pauses the stream around the sensor's, bursts go by the
// software pulse and the fifth board adds tone curve and sharpening.
class Board2448Board final : public BulkListBoard {
 public:
  // `generations`: boards from version 100 on are of the newer generation.
  Board2448Board(CUsb& usb, const Board2448Form& form, bool generations);

  HRESULT Open() override;
  uint32_t Caps(uint32_t transportCaps) override;
  // 0xFFFF cancels the burst, 0 re-arms the sensor's trigger, any other
  // count is a burst that a software pulse releases at once with the
  // software source or mixed triggers.
  HRESULT Trigger(uint16_t count) override;
  void SwitchTrigger(uint8_t mode) override;
  HRESULT SetRealtime(bool on) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  // The transport's flush, not the bulk boards' pulse.
  bool FlushFrameMemory(HRESULT*) override { return false; }
  void Attach(CameraSide& camera) override { camera_ = &camera; }
  bool SetSequencerMode(int32_t mode, HRESULT* hr) override;
  bool SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) override;
  bool SetSharpen(int32_t value, HRESULT* hr) override;

  // What the sensor reaches of the board: its lists, their records sent in
  // one bulk request, the software pulse, the sensor's trigger with the
  // board's gate, the generation the open read.
  BulkList List() const;
  HRESULT Send(const BulkList& list);
  HRESULT Send(const BulkRecord* records, size_t count);
  HRESULT SoftwarePulse();
  // The sensor into (1) or out of (0) trigger mode, then the gate where it
  // follows; the gate's result.
  HRESULT ArmSensor(uint8_t mode);
  // The sensor into trigger mode and the gate opened, whichever does it.
  HRESULT EnterTrigger();
  bool NewGeneration() const { return newBoard_; }
  CSonyCmos& Cam() { return cam_; }
  CIoUsb& Io();
  CameraSide& Camera() { return *camera_; }

 private:
  CSonyCmos& cam_;
  const Board2448Form& form_;
  const bool generations_;
  CameraSide* camera_ = nullptr;
  bool newBoard_ = false;
};

std::unique_ptr<Board2448Board> NewBoard2448Board(CUsb& usb, const Board2448Form& form, bool generations);

}  // namespace vantrel
