// The description side of the Sony conversion-gain sensors (bulk target
// 0x0134) on the board-timed I/O-line boards whose line time follows the
// bandwidth: the board's line times, shortest frames and crop origins
// (IoCgBoardDesc), and what a model on them is besides (IoCgSensor): its
// programs, readout rows, window and gain rules and its black level. Data
// and pure rules only: the sensor that reads them is the generic camera's,
// compiled once in io_cg_sensor.cpp.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/io_board.h"
#include "models/core/cg_gain_rule.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

struct IoCgBoardDesc {
  boardio::Clocks clocks;
  // Line length at full bandwidth by readout (0 full, 1 binned): on a fast
  // link {8 bits, high bit depth}; on USB 2.0 one value, doubled at high
  // bit depth.
  uint16_t fastLine[2][2];
  uint16_t slowLine[2];
  // The shortest frame: the window's height times `frameRows` plus
  // `frameMargin` lines, by readout.
  uint8_t frameRows[2];
  uint16_t frameMargin[2];
  // The board's crop origin by readout; binned, the sensor counts twice the
  // window, both with `sensorPad` more rows and columns.
  uint16_t cropX[2], cropY[2];
  uint16_t sensorPad;
  // The sample-width switch also stops the frame counter and lets it run
  // again after.
  bool depthStopsCounter = true;
  // That counter runs again before the new width is set, not after the
  // line time.
  bool counterFreedBeforeDepth = false;
  // The frame memory is told the frame's size in per-row packets (the
  // 1024-byte packets of a row and the 16-byte units past them) instead of
  // the frame's 16-byte units.
  bool rowPackets = false;
  // The shutter of a sequencer entry longer than its frame (0: the
  // exposure's, clocks.longShutter).
  uint32_t entryLongShutter = 0;
};

// The sensor's registers these cameras write by name.
namespace cgreg {
constexpr uint16_t kStandby = bulkboard::kSensorStandby;  // 1: standby
constexpr uint16_t kHold = 0x3001;                        // 1: later writes held until 0
constexpr uint16_t kMaster = 0x3002;                      // 1: the sensor's own timing stopped
constexpr uint16_t kGainLow = 0x3070, kGainHigh = 0x3071;
constexpr uint16_t kBlackLow = 0x30DC, kBlackHigh = 0x30DD;
}  // namespace cgreg

// A table of bulk records.
struct BulkTable {
  const BulkRecord* rows = nullptr;
  size_t count = 0;
};
template <size_t N>
constexpr BulkTable Records(const BulkRecord (&rows)[N]) {
  return {rows, N};
}

// The gain code of these sensors: 0.3 dB steps of `percent` x `perPercent`
// (0.01 counts from unity; 0.0167 from the high conversion gain), none
// below 0.
inline uint16_t IoCgGainCode(uint32_t percent, double perPercent) {
  const double code = 66.66666666666667 * std::log10(percent * perPercent);
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

// How a model's window reaches the sensor and the board.
enum class IoCgWindow : uint8_t {
  // Both readouts by the sensor's window (binned at twice the window), the
  // board cropping at the readout's origin.
  kSensorBoth,
  // The plain readout by the sensor's window, its column counted from the
  // right edge; the binned one cropped by the board alone, at the window
  // moved by the readout's origin.
  kMirroredPlain,
};

struct IoCgSensor {
  SonyBulkSensor bulk;
  IoCgBoardDesc board;
  BoardChipCheck open;
  uint32_t minFrame, baseLine;  // before the first bandwidth
  double gainPerPercent;        // the IoCgGainCode rule's scale
  IoCgWindow window;
  // Black level: written at the start (the kept 12-bit level at 8 bits) and
  // settable, or not offered by the rows (the camera's refusal).
  bool blackLevel;
  // The wake-up's first program, the main program, the start after the
  // readout rows.
  BulkTable program1, main, start;
  BulkTable fullRows, binnedRows;  // the readout rows
  // The gain code's rule: kScaled by gainPerPercent, or counted from the
  // conversion gain the sensor is in.
  CgGainRule gainRule = CgGainRule::kScaled;
  // With a black level, the start writes the kept level too.
  bool blackLevelAtStart = true;
  // The wake-up puts the sensor's own timing and the sensor in standby
  // before its first program, and the start sets the board's linear gain
  // mode; a sensor woken by its first program alone does neither.
  bool standbyBeforeWake = true;
  // The window's width before the first start (0: none yet); the height
  // is bulk.initialHeight.
  uint16_t initialWidth = 0;
};

// The readout column `column` of a table of {register, full, binned}
// rows, as bulk records of `target`.
template <size_t N>
struct ReadoutColumn {
  BulkRecord rows[N];
};
template <size_t N>
constexpr ReadoutColumn<N> ColumnOf(uint16_t target, const uint16_t (&table)[N][3], unsigned column) {
  ReadoutColumn<N> c{};
  for (size_t i = 0; i < N; ++i) c.rows[i] = {target, table[i][0], table[i][column]};
  return c;
}

// The family camera running `sensor` (defined once, with the camera).
ICam* NewIoCgCamera(const IoCgSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model);

// The catalogue factory of a model that is its description.
template <const IoCgSensor& kDescription>
inline constexpr auto IoCgFactory = DescribedModel<NewIoCgCamera, kDescription>;

}  // namespace vantrel
