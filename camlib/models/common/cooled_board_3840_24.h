// The cooled cameras of the 3840 x 2160 Sony sensor on the 24 MHz I/O-line
// board, as ATR3CMOS08290KMB first did them and later cooled cameras do
// them again: they open without the OEM identifier, tell the frame memory
// the packets a row takes, give the board a fixed frame period of 2175
// lines, program the sensor in standby with the board quiet, take stills by
// reprogramming the readout (the readout index inside the mode list), and
// drive a TEC with its target, a fan and a four-level heater. A camera is
// its readout rows, the sensor's last list before it runs and the forms it
// differs in (Cooled3840At24), run by the generic USB camera.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/board_3840_24_desc.h"

namespace vantrel {
namespace atr3cmos08290kmb {

// The board's frame period in lines of the current line length.
constexpr uint64_t kFramePeriodLines = 2175;

// The readout rows, {register, full resolution, binned}.
using ModeRows = uint16_t[19][3];

// Out of standby with the black level's start value.
inline constexpr BulkRecord kRunningWithBlack[] = {board3840at24::S(0x3020, 0x01), board3840at24::S(0x30DC, 0x0F),
                                                   board3840at24::S(0x30DD, 0x00), board3840at24::S(0x3000, 0x00)};

}  // namespace atr3cmos08290kmb

// A cooled camera of the board: its description, the readout rows, the
// sensor's last list before it runs (`running`, `runningCount` records),
// and what the later cameras differ in.
struct Cooled3840At24 {
  const Board3840At24Desc& camera;
  const atr3cmos08290kmb::ModeRows& modeRows;
  const BulkRecord* running;
  size_t runningCount;
  // Triggers from software alone, no sequencer (ATR3CMOS08290KMC,
  // ATR3CMOS08290KPG).
  bool softwareTrigger;
  // The sample width switched with the stream paused and the frame memory
  // held; else the depth flag and the line time alone.
  bool depthPaused;
};

// The generic USB camera running `desc` (cooled_board_3840_24.cpp).
ICam* NewCooled3840At24Camera(const Cooled3840At24& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

}  // namespace vantrel
