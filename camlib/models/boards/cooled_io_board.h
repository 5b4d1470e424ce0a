// The cooled bulk-list boards with an I/O block (board/cooled_io_board.h):
// the 1600 x 1100 sensor's, chip 0x432A, and the 5440 x 3648 sensor's,
// chip 0x183A, in its revisions. Their chip check, and what each board and
// revision differs in: capabilities, sequencer, TEC voltage, where the FPGA
// version comes from, the cooler's form, the software pulse and the colour
// models' offset list. Description data only.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/boards/io_board.h"

namespace vantrel {

// The cooler of a cooled I/O board.
enum class CooledIoCooler : uint8_t {
  // Switched through the power register: fan, drive and limit set up before
  // the block is powered, a failing write reported and the block left
  // unpowered, a power-down that goes on past a failing write; the target
  // through a single-precision degree.
  kPowered,
  // The later cooled boards' cooler, fan and heater: a cooler whose drive
  // fails to set up is left unpowered and its switch says so.
  kLater,
};

struct CooledIoBoardDesc {
  const BoardChipCheck* open = nullptr;
  // The I/O block's own capability bits (devcap::), beside the bits every
  // such board has by its catalogue row and version.
  uint32_t caps = 0;
  bool sequencer = true;  // the exposure sequencer (else the family's slot refuses it)
  // The board's own TEC voltage reading; else the Sony family's latched read.
  bool tecVoltage = true;
  // The FPGA version read from the board when asked; else the word the
  // open kept.
  bool versionAsked = false;
  CooledIoCooler cooler = CooledIoCooler::kPowered;
  // The powered cooler's drive limit of the catalogue's voltage, and whether
  // its power register is written with the settling pauses.
  uint16_t tecLimit = 0;
  bool powerSettles = false;
  // A burst's software pulse as a board pair list (else as records); a
  // re-arm that lets the held stream go past a failing step too.
  bool pulseAsPairs = false, releases = false;
  // The colour model's offset list of two words (none: no list), reported
  // with both words from board version word `offsetsVersion` on and empty
  // before it.
  const uint16_t* offsets = nullptr;
  uint16_t offsetsVersion = 0;
};

namespace cooledio {

// The open of either board: the chip in 0xFF00 every 100 ms, the version
// byte asked for once it matched, the version word in 0xFE00.
constexpr BoardChipCheck OpenOf(uint16_t chipId) { return {0xFF00, chipId, 100, 0, true, 0xFE00, false, true}; }

// The colour models' offset lists: the 1600 board's two words of all ones,
// the 5440 board's two zeros.
inline constexpr uint16_t kOnesOffsets[2] = {0xFFFF, 0xFFFF};
inline constexpr uint16_t kZeroOffsets[2] = {0, 0};

}  // namespace cooledio

namespace cooled1600io {

inline constexpr uint16_t kChipId = 0x432A;
inline constexpr BoardChipCheck kOpen = cooledio::OpenOf(kChipId);
// The I/O set with the loop trigger.
inline constexpr uint32_t kBoardCaps =
    devcap::kSequencer | devcap::kUart | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload;

// The board of a model: the cooler's drive limit, and for the colour model
// the offset list from board version word `offsetsVersion` on. The power
// register written with its settling pauses.
constexpr CooledIoBoardDesc Desc(uint16_t tecLimit, bool colour, uint16_t offsetsVersion) {
  CooledIoBoardDesc d;
  d.open = &kOpen;
  d.caps = kBoardCaps;
  d.tecLimit = tecLimit;
  d.powerSettles = true;
  d.offsets = colour ? cooledio::kOnesOffsets : nullptr;
  d.offsetsVersion = offsetsVersion;
  return d;
}

}  // namespace cooled1600io

namespace cooled5440io {

inline constexpr uint16_t kChipId = 0x183A;
inline constexpr BoardChipCheck kOpen = cooledio::OpenOf(kChipId);
// The cooler's drive limit of the catalogue's voltage.
inline constexpr uint16_t kTecDriveLimit = 11;
// The I/O set with the sequencer following the rate; the fourth revision's
// trigger reload alone.
inline constexpr uint32_t kBoardCaps =
    devcap::kSequencer | devcap::kUart | devcap::kSeqFollowsRate | devcap::kMixedTrigger | devcap::kReload;
inline constexpr uint32_t kFourthRevisionCaps = devcap::kReload;

// The board of a model: the colour model's offset list; the software pulse
// as records or as a pair list. The earlier board: the version word of the
// open, the cooler through the power register without settling pauses. The
// later board (`laterBoard`): the later cooled boards' cooler, fan and
// heater, no offset list, a re-arm that lets the held stream go past a
// failing step, the FPGA version read when asked. Its fourth revision: no
// exposure sequencer, the family's TEC voltage, the trigger reload alone in
// the capability word.
constexpr CooledIoBoardDesc Desc(bool colour, bool pulseAsRecords, bool laterBoard, bool fourthRevision) {
  CooledIoBoardDesc d;
  d.open = &kOpen;
  d.caps = fourthRevision ? kFourthRevisionCaps : kBoardCaps;
  d.sequencer = d.tecVoltage = !fourthRevision;
  d.versionAsked = laterBoard;
  d.cooler = laterBoard ? CooledIoCooler::kLater : CooledIoCooler::kPowered;
  d.tecLimit = kTecDriveLimit;
  d.pulseAsPairs = !pulseAsRecords;
  d.releases = laterBoard;
  d.offsets = colour && !laterBoard ? cooledio::kZeroOffsets : nullptr;
  return d;
}

}  // namespace cooled5440io
}  // namespace vantrel
