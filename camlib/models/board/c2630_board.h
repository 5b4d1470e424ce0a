// The C2630 boards (models/boards/c2630_board.h): a CMOS board whose frames
// come in the block plan of Calc2630 (a last block up to 32 bytes short is
// taken, the rest follows), whose sensor sits behind the 2630 bridge chip's
// registers, and whose stream is started and stopped by the legacy steps 2
// to 4. The block protocol is written once here.
#pragma once

#include <cstdint>

#include "models/board/board.h"
#include "models/board/cmos_board.h"
#include "models/boards/c2630_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The requests of the block protocol on the board's transport: the format,
// the bridge's registers, the legacy steps and the finish, the stream's
// stop, the sensor's identifier and the grab's blocks.
class C2630Protocol {
 public:
  // `readRequest` reads a sensor register (3 bytes).
  C2630Protocol(CUsb& usb, const C2630BoardDesc& desc, uint8_t readRequest)
      : usb_(usb), desc_(desc), readRequest_(readRequest) {}

  // The frame format: two words (a model's width and height).
  HRESULT Format(uint16_t a, uint16_t b);
  // One of the bridge's registers, and a program of them (results as
  // RunProgramWith).
  HRESULT WriteBridge(uint16_t reg, uint16_t value);
  HRESULT WriteBridge(const RegProgram& program);
  // 1 when the board's block stream has stopped.
  uint8_t BulkStopped();
  // Steps below 2 send nothing; step 4 waits until the block stream stopped.
  HRESULT LegacyStep(uint8_t step);
  void LegacyFinish();
  // A sensor register's raw read (3 bytes into `reply`).
  HRESULT ReadSensor(uint16_t reg, uint8_t* reply);
  // The identifier polled as `w` tells: true when it showed; `last` the
  // identifier its time-out traces. Only a start-up's named wait traces its
  // mismatches and takes any identifier under the global flag 0x80000.
  bool WaitForChipId(const ChipIdWait& w, bool startUp, uint16_t* last);
  // The time-out's trace, naming `caller` (and the expected identifier when
  // the wait is named).
  static void TraceChipTimeout(const ChipIdWait& w, const char* caller, uint16_t last);
  // A block of the grab in the block plan: whether the frame goes on.
  bool TakeBlock(GrabPlan& plan, uint32_t slot);

 private:
  void WaitForBulkStop();

  CUsb& usb_;
  const C2630BoardDesc& desc_;
  uint8_t readRequest_;
};

// Frames on endpoint 1 without trailer; the on-board processor's white
// balance and matrix.
constexpr UsbModelConsts C2630BoardConsts() { return CmosBoardConsts(); }

// The board over the CMOS family's transport (`usb` and `requests` the
// same object): a CMOS board for its registers, sensor rows, trigger, sample
// width, real-time switch, region rule, thermometer and cooling. It takes the
// transport's block plan and block reads in flight at its construction, and
// has the defect table read at the start rather than at the first open.
class C2630Board : public CmosLogicBoard {
 public:
  // `requestSlots`: the block reads in flight (0: the description's).
  C2630Board(CUsb& usb, CmosRequests& requests, const C2630BoardDesc& desc, uint32_t requestSlots = 0);

  // The board's bridge set up at the open and the sensor identified there
  // (before any start), for a camera whose start-ups poll nothing.
  void SetUpAtOpen(const RowTable& bridge, const ChipIdWait& chip) {
    bridge_ = &bridge;
    chip_ = &chip;
  }

  // The open asks the transport's legacy start steps, for a board whose
  // firmware takes them there (else it asks none).
  void OpensWithLegacySteps() { legacyStepsOpen_ = true; }
  // A board below revision `belowRevision` waits `ms` after the transport's
  // close.
  void WaitsAfterClose(uint16_t belowRevision, uint32_t ms) {
    closeWaitBelow_ = belowRevision;
    closeWaitMs_ = ms;
  }
  // The board's revision as the open read it.
  uint16_t Revision() const { return usb_.revision; }

  // The open (its start steps as above); with a set-up at the open, its step, the
  // bridge and the identifier (a failing bridge request or an identifier
  // that never shows ends it; the step's result is not looked at).
  HRESULT Open() override;
  // USB 3 and its later forms.
  bool Usb3(uint64_t flags) const override;
  // The transport's capabilities as they are.
  uint32_t Caps(uint32_t transportCaps) override { return transportCaps; }
  HRESULT GetFpgaVersion(uint16_t* version) override;
  bool GrabPacket(GrabPlan& plan, uint32_t slot, void*, bool* kept) override;
  // The resolution's bytes alone where the description says so.
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override;
  bool OwnLegacyStep(uint8_t step, HRESULT* hr) override;
  bool OwnLegacyFinish() override;
  void Closed() override;

  C2630Protocol& Protocol() { return protocol_; }

 private:
  CUsb& usb_;
  const C2630BoardDesc& desc_;
  C2630Protocol protocol_;
  const RowTable* bridge_ = nullptr;
  const ChipIdWait* chip_ = nullptr;
  bool legacyStepsOpen_ = false;
  uint16_t closeWaitBelow_ = 0;
  uint32_t closeWaitMs_ = 0;
};

}  // namespace vantrel
