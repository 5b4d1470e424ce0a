// The description of a cooled camera of the 5440 x 3648 sensor (chip
// 0x183A) on the board with an I/O block: every sensor write through the
// board's bridge in bulk record lists, lines of 49.005 MHz that follow the
// bandwidth share, a precise frame rate, the board's exposure timing and
// exposure sequencer, the frame memory sized from the window, triggers on
// the I/O block and a cooler switched through its power register. The
// family camera (compiled once in cooled_5440_io.cpp) reads it.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/sensor_5440.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Cooled5440IoDesc {
  // The sensor's set-up (sent behind the held frame output) and its level
  // rows (sent before its restart), as bridge rows.
  RowTable setUp, levels;
  // The readout program by mode (page 0 registers 0x03 to 0x07).
  const uint8_t* readouts[3];
  // The board's window top by mode, added to the window's own.
  uint16_t topBias[3];
  // The colour sensor: the board's processor set up at the start and off
  // for a raw still, and its offset list of two zeros.
  bool colour;
  // The software trigger's pulse as hardware-bulk records; otherwise as a
  // board pair list.
  bool pulseAsRecords;
  // The later board with a heater: the whole start-up (the mode held,
  // set-up, depth, levels, restart) in one list before the mode's program;
  // the frame memory's row packets; the still's restart one write at a time
  // with the host's waits; the sequencer's shutter clocks in a full word;
  // the cooler, fan and heater on the later cooled boards' registers; a
  // re-arm that lets the held stream go past a failing step; the FPGA
  // version read from the board when asked. Its colour
  // sensor keeps its processor through a still and the family's offsets.
  bool laterBoard = false;
  // The later board as the fourth revision of ATR3CMOS19850KMD and
  // ATR3CMOS19850KPD carries it: no exposure sequencer (the family's slot
  // refuses it), the TEC voltage the Sony family's latched read, and a
  // capability word of the trigger reload alone.
  bool fourthRevision = false;
};

// The fourth board revision of ATR3CMOS19850KMD and ATR3CMOS19850KPD: the
// sensor's set-up with its output on, the later I/O boards' levels, the
// readouts by mode (full, binned by 2, by 3), the window's top + `full`
// in full and + `binned` binned, the software pulse as records, the later
// board as its fourth revision.
constexpr Cooled5440IoDesc FourthRevisionBoard(bool colour, uint16_t full, uint16_t binned) {
  return {Rows(sensor5440::kSetupOutputOn),
          Rows(sensor5440::kLaterIoLevels),
          {sensor5440::kFullReadout, sensor5440::kBinnedReadouts[1], sensor5440::kBinnedReadouts[2]},
          {full, binned, binned},
          colour,
          true,
          true,
          true};
}

// The family camera running `desc` (defined once, with the camera).
ICam* NewCooled5440IoCamera(const Cooled5440IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Cooled5440IoDesc& kDescription>
inline constexpr auto Cooled5440IoFactory = DescribedModel<NewCooled5440IoCamera, kDescription>;

}  // namespace vantrel
