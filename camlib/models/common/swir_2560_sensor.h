// The 2560 x 2048 short-wave-infrared Sony sensor (1280 x 1024 binned by 2)
// that the record-list boards carry alone or nine at a time: its common
// register table, sent at every start-up behind the board's bridge, and the
// bodies that every camera of this sensor runs the same way: the exposure
// and gain sequencer on the board's clock of 50 ticks a microsecond. Board
// lists go out as bulk records; the trigger counts are the boards'
// (board/trigger_path_restart.h).
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"

namespace vantrel {

class CSonyCmos;
class PlBase;

namespace swir2560 {

// The board's registers these bodies write.
namespace reg {
constexpr uint16_t kSequencer = ioboard::kSequencer, kSequencerStep = ioboard::kSequencerIndex;
constexpr uint16_t kSequencerGain = 0xEC43, kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
}  // namespace reg

// The board's counters run at 50 ticks a microsecond and leave out the
// exposure's first 8 us.
constexpr double kBoardClockMHz = 50.0;
constexpr uint32_t kExposureOffsetUs = 8;
// The trigger source of software triggers.
constexpr uint8_t kSoftwareSource = 5;

// The common register table: 87 sensor rows on pages 0x02 to 0x1C in
// ascending address order. Its first eleven and last five rows are known;
// the 71 between them are not. Rows 5 to 11 (0x0462 to 0x0680) are the
// ones a cooled camera replaces by its anti-shutter pair.
constexpr uint16_t kCommonRows = 87;
constexpr uint16_t kCommonLevelsFirst = 4, kCommonLevelsCount = 7;  // rows 5 to 11, counted from 0
constexpr uint16_t kCommonUnknownRows = 71;
inline constexpr RegRow kCommonTable[] = {Sen(0x02F7, 0x80), Sen(0x0444, 0x26), Sen(0x0448, 0x26),
                                          Sen(0x044C, 0x26), Sen(0x0462, 0xA5), Sen(0x0463, 0x00),
                                          Sen(0x04D0, 0xFF), Sen(0x04D1, 0x0F), Sen(0x0580, 0xFF),
                                          Sen(0x0581, 0x0F), Sen(0x0680, 0x20), Unknown(kCommonUnknownRows),
                                          Sen(0x1C8E, 0xDE), Sen(0x1C8F, 0x00), Sen(0x1C92, 0xDE),
                                          Sen(0x1C93, 0x00), Sen(0x1CD1, 0xCC)};

// Sequencer on or off (slot 68): the mode's low byte; off sends exposure and
// gain again.
HRESULT SetSequencerMode(CSonyCmos& cam, PlBase& pl, int32_t mode);
// A step's exposure (slot 70): (time - 8 us) in board ticks, truncated,
// high and low 16 bits, in one list with the step.
HRESULT SetSequencerExpoTime(CSonyCmos& cam, uint32_t step, uint32_t timeUs);
// A step's gain (slot 71): the gain's code in 0.1 dB plus one, in one list
// with the step.
HRESULT SetSequencerGain(CSonyCmos& cam, uint32_t step, uint16_t gain);

// The sequencer's exposure ticks of `timeUs` (its 32 bits as the board takes
// them).
uint32_t SequencerTicks(uint32_t timeUs);

}  // namespace swir2560
}  // namespace vantrel
