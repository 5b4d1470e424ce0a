// The monochrome 3840 x 2160 Sony sensor (bulk target 0x0134) that several
// boards read in full or binned 2 x 2, with samples up to 12 bits: its
// start-up programs, readout records, window writer, gain and black level.
// The board crops a binned frame itself; in full resolution the sensor's
// window does. A model's sensor adds its exposure and line times.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/board/bulk_list_board.h"
#include "models/common/sensor_3840_desc.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

// The sensor's records, which its cameras' bodies send: each added to
// `list` (the sensor's target), the list returned.
namespace sensor3840mono {
// The gain in 0.3 dB steps in 0x3090/0x3091, held by 0x3001.
BulkList GainRecords(BulkList list, uint16_t gain);
BulkList BlackLevelRecords(BulkList list, uint16_t level, bool highBitDepth);
// The window: the board's crop of a binned frame, else the sensor's window.
BulkList WindowRecords(BulkList list, bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y);
// The readout records of the full (or binned) mode.
BulkList ModeRecords(BulkList list, bool binned);
// An exposure of `lines` in the frame of the window's `height` (binned: a
// fixed frame): the held shutter and the board's frame length.
BulkList ExposureRecords(BulkList list, uint32_t lines, bool binned, uint32_t height);
// The line time of a speed level on a fast link.
uint16_t LineTime(uint16_t level, bool binned, bool highBitDepth);
// The start of the sensor's bring-up on `board`: 50 ms, the gate closed,
// standby, the depth flag, programs A, B and C (`programC` of `count`
// records); the depth write and program A end it on a failure.
HRESULT WakeWithPrograms(BulkListBoard& board, bool highBitDepth, const BulkRecord* programC, size_t count);
// Its end: the sensor operating, 10 ms, the gate opened outside trigger
// mode, the stream.
HRESULT Operate(BulkListBoard& board, bool triggerMode);
}  // namespace sensor3840mono

}  // namespace vantrel
