// The full-resolution readout tables of the 6224 x 4168 Sony sensor (chip
// 0x1291) on the boards that offer its low-noise readout, and the bodies
// that write them: by sample width (8 bits or more) and low noise, 125
// sensor rows each over pages 0x00 to 0x0A behind the board's bridge, in
// one order. Also the binned readouts' tables, which are the 8-bit table
// without low noise with another readout mode and row 5. Only some rows are
// known here (the sensor maker's mode settings fill the rest): the cameras
// that send them run against the simulator only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
class PlBase;

namespace lownoise {

constexpr uint16_t kTableRows = 125;
// The sensor's readout mode (row 0) and the rows the readouts change.
constexpr uint16_t kReadoutMode = 0x0001;
constexpr uint8_t kModeNormal = 0x00, kModeLowNoise = 0x01, kModeBinned2 = 0x05, kModeBinned3 = 0x07;

// An 8-bit table: its readout mode, row 5 (0x002A: 0x0A at full
// resolution, 0x04 binned) and row 28 (0x02D3: 1 with low noise). Rows 12
// to 27, 29 to 106 and 108 to 110 are not known.
template <uint8_t kMode, uint8_t kRow5, uint8_t kRow28>
inline constexpr RegRow k8BitRows[] = {
    Sen(kReadoutMode, kMode), Sen(0x0002, 0x54), Sen(0x000E, 0x18), Sen(0x0027, 0x06),   Sen(0x0028, 0x00),
    Sen(0x002A, kRow5),       Sen(0x0054, 0xBD), Sen(0x0055, 0x00), Sen(0x005A, 0x96),   Sen(0x005B, 0x00),
    Sen(0x005C, 0xC7),        Sen(0x005D, 0x00), Unknown(16),       Sen(0x02D3, kRow28), Unknown(78),
    Sen(0x0677, 0x11),        Unknown(3),        Sen(0x0A2F, 0x95), Sen(0x0A30, 0x00),   Sen(0x0A31, 0x95),
    Sen(0x0A32, 0x00),        Sen(0x0A36, 0x95), Sen(0x0A37, 0x00), Sen(0x0A66, 0x00),   Sen(0x0A75, 0x00),
    Sen(0x0A76, 0x00),        Sen(0x0A77, 0x00), Sen(0x0A78, 0x00), Sen(0x0A79, 0x00),   Sen(0x0A7A, 0x00),
    Sen(0x0A7B, 0x00)};
// A table of more than 8 bits: some 45 rows of pages 0x00, 0x05, 0x06 and
// 0x0A differ from the 8-bit ones, so only its mode, 0x0002, 0x02D3, 0x0677
// (0x33 with low noise) and 0x0A2F to 0x0A37 (with low noise the 8-bit
// values) are known.
template <bool kLowNoise>
inline constexpr RegRow kHighRows[] = {Sen(kReadoutMode, kLowNoise ? kModeLowNoise : kModeNormal),
                                       Sen(0x0002, 0x80),
                                       Unknown(26),
                                       Sen(0x02D3, kLowNoise ? 0x01 : 0x00),
                                       Unknown(78),
                                       Sen(0x0677, kLowNoise ? 0x33 : 0x11),
                                       Unknown(3),
                                       Sen(0x0A2F, kLowNoise ? 0x95 : 0x8F),
                                       Sen(0x0A30, kLowNoise ? 0x00 : 0x01),
                                       Sen(0x0A31, kLowNoise ? 0x95 : 0x8F),
                                       Sen(0x0A32, kLowNoise ? 0x00 : 0x01),
                                       Sen(0x0A36, kLowNoise ? 0x95 : 0x8F),
                                       Sen(0x0A37, kLowNoise ? 0x00 : 0x01),
                                       Unknown(8)};

static_assert(ProgramRows(k8BitRows<0, 0, 0>) == kTableRows && ProgramRows(kHighRows<false>) == kTableRows,
              "125 rows a table");

// The full-resolution table of the sample width and low-noise setting.
RowTable FullTable(bool highBitDepth, bool lowNoise);
// The binned readouts' tables (2 x 2, 3 x 3).
inline constexpr RowTable kBinned2 = Rows(k8BitRows<kModeBinned2, 0x04, 0x00>);
inline constexpr RowTable kBinned3 = Rows(k8BitRows<kModeBinned3, 0x04, 0x00>);

// The table one write at a time; the first failing write ends it (nothing
// is reported).
void WriteLowNoiseTable(CUsb& cam, const RowTable& table);
void WriteLowNoiseTable(CUsb& cam, bool highBitDepth, bool lowNoise);
// The table as one record list to the board: 1, or the request's failure.
HRESULT SendLowNoiseTable(CSonyCmos& cam, const RowTable& table);
HRESULT SendLowNoiseTable(CSonyCmos& cam, bool highBitDepth, bool lowNoise);

// The low-noise switch, with the pipeline's setting already changed: only
// at full resolution, the table of the sample width and setting, the
// board's mode word (`modeReg`: 0x2B with low noise, 0x2D without), then
// the speed again. S_OK; the table's and the word's results are not looked
// at. The first boards write the table row by row, the later ones send it
// as one record list.
constexpr uint16_t kModeWordLowNoise = 0x2B, kModeWordNormal = 0x2D;
constexpr uint16_t ModeWord(bool lowNoise) { return lowNoise ? kModeWordLowNoise : kModeWordNormal; }
HRESULT SwitchByRows(CUsb& cam, PlBase& pl, uint16_t modeReg);
HRESULT SwitchByRecords(CSonyCmos& cam, PlBase& pl, uint16_t modeReg);

}  // namespace lownoise
}  // namespace vantrel
