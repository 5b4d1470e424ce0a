// The description of a camera around the cooled 2992 x 3000 sensor of chip
// 0x1291 on the I/O-line board with frame memory: what its monochrome and
// colour variants differ in (the window's offsets, the colour board's
// demosaic at start-up, the monochrome sensor's black level and the order
// of the trigger re-arm), and the six read-out register sets both share.
// The later cooled series of the same sensor (ATR3CMOS08980KMB/KPB) reads
// the same description with its own mode tables and series. Data only: the
// camera that reads it is Sensor2992Camera, compiled once in
// sensor_2992.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_2992_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::sensor2992 {

// The read-out sets: 80 records each over sensor pages 0x00 to 0x0A in one
// order, told apart by their first record (the set code in sensor 0x0001);
// the sensor maker's values between the first and the last four are not
// known here, so they are never sent.
constexpr RegRow SetCode(uint8_t code) { return Sen(0x0001, code); }
#define VANTREL_SENSOR2992_SET(code) \
  { SetCode(code), Unknown(75), Sen(0x00D4, 0x00), Sen(0x0501, 0x08), Sen(0x0502, 0x05), Sen(0x0503, 0x00) }
inline constexpr RegRow kFullWide[] = VANTREL_SENSOR2992_SET(0x40);
inline constexpr RegRow kFullWideLowNoise[] = VANTREL_SENSOR2992_SET(0x41);
inline constexpr RegRow kFull8[] = VANTREL_SENSOR2992_SET(0x80);
inline constexpr RegRow kFull8LowNoise[] = VANTREL_SENSOR2992_SET(0x81);
inline constexpr RegRow kBinned2[] = VANTREL_SENSOR2992_SET(0x84);
inline constexpr RegRow kBinned3[] = VANTREL_SENSOR2992_SET(0x88);
#undef VANTREL_SENSOR2992_SET

// The later series' tables: the same 80 records with the binned codes the
// other way round (0x88 for 2 x 2, 0x84 for 3 x 3), the readout width in
// 0x0025 second (2 full, 4 binned) and without the 0x00D4 row at the end.
#define VANTREL_SENSOR2992_LATER_SET(code, width) \
  { SetCode(code), Sen(0x0025, width), Unknown(75), Sen(0x0501, 0x08), Sen(0x0502, 0x05), Sen(0x0503, 0x00) }
inline constexpr RegRow kLaterFullWide[] = VANTREL_SENSOR2992_LATER_SET(0x40, 0x02);
inline constexpr RegRow kLaterFullWideLowNoise[] = VANTREL_SENSOR2992_LATER_SET(0x41, 0x02);
inline constexpr RegRow kLaterFull8[] = VANTREL_SENSOR2992_LATER_SET(0x80, 0x02);
inline constexpr RegRow kLaterFull8LowNoise[] = VANTREL_SENSOR2992_LATER_SET(0x81, 0x02);
inline constexpr RegRow kLaterBinned2[] = VANTREL_SENSOR2992_LATER_SET(0x88, 0x04);
inline constexpr RegRow kLaterBinned3[] = VANTREL_SENSOR2992_LATER_SET(0x84, 0x04);
#undef VANTREL_SENSOR2992_LATER_SET
static_assert(ProgramRows(kLaterFull8) == 80 && ProgramRows(kFull8) == 80, "80 records a table");

// The six tables a camera sends: full resolution by sample width and low
// noise, then 2 x 2 and 3 x 3.
struct ModeTables {
  RowTable fullWide, fullWideLowNoise, full8, full8LowNoise, binned2, binned3;
};
inline constexpr ModeTables kFirstTables = {Rows(kFullWide),      Rows(kFullWideLowNoise), Rows(kFull8),
                                            Rows(kFull8LowNoise), Rows(kBinned2),          Rows(kBinned3)};
inline constexpr ModeTables kLaterTables = {Rows(kLaterFullWide), Rows(kLaterFullWideLowNoise),
                                            Rows(kLaterFull8),    Rows(kLaterFull8LowNoise),
                                            Rows(kLaterBinned2),  Rows(kLaterBinned3)};

// The board generation: the first (I/O lines, the exposure sequencer, the
// colour board's demosaic before the mode table, the trigger armed at a
// count of at least 1 under a software source written but not kept) or the
// later cooled series (the series' capability word, no sequencer, the
// demosaic after the mode table and its window, the trigger armed at the
// stored count with the software source kept, external trigger only paused
// and flushed, the gamma table's size in the low 5 bits of its count, the
// stop's result that of its last write).
enum class Series : uint8_t { kFirst, kLater };

// The variant's trigger re-arm: A lowers the line length before the board
// is armed again, B after it (and gives the stream 10 ms, not 50).
enum class RearmOrder : uint8_t { kA, kB };

struct Desc {
  WindowOffsets window;
  bool colour;      // the board's demosaic set up after the first start-up list
  bool blackLevel;  // the sensor's black level is the camera's
  RearmOrder rearm;
  const ModeTables* tables = &kFirstTables;
  Series series = Series::kFirst;
  // From FPGA version 1281 on the board reads the columns mirrored: a
  // region's x counts from the right edge and the 3 x 3 crop starts at x / 4.
  bool mirroredFrom1281 = false;
};

}  // namespace vantrel::sensor2992

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor2992Camera(const sensor2992::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const sensor2992::Desc& kDescription>
inline constexpr auto Sensor2992Factory = DescribedModel<NewSensor2992Camera, kDescription>;

}  // namespace vantrel
