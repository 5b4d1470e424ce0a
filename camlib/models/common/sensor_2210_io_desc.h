// The 1920 x 1080 sensor of chip 0x2210 (sensor_2210.h) on the I/O-line
// board with frame memory: its registers reached as bulk records of target
// 0x0166, the board's own as records of 0x02BA. One register table per mode
// (resolution, sample width, trigger operation), a line length from the
// bandwidth, a line stretched for an exposure longer than the sensor's
// frame lines allow, the board's frame period, exposure and wait in 27 MHz
// ticks, trigger lines and an exposure sequencer. What the models on it
// differ in is here; Sensor2210IoCamera (compiled once) reads it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sensor_2210.h"

namespace vantrel {

namespace sensor2210io {
inline constexpr uint16_t kTarget = 0x0166;

// A mode table: its known first and last rows around those not known here,
// and up to two known rows between them.
struct ModeTable {
  BulkRecord rows[13];
};
// A known row between the first six and the last two: its place in the
// table (counted from 0) and its register and value; place 0: none.
struct KnownRow {
  uint16_t at, reg, value;
};
// `fast`: the 8-bit video table of full resolution, whose second pair of
// clock rows differs from the other tables'.
constexpr ModeTable Table(uint16_t total, bool fast, KnownRow first = {}, KnownRow second = {}) {
  const uint16_t a = first.at ? first.at : 6, b = second.at ? second.at : a + 1;
  const auto known = [](KnownRow r) { return r.at ? BulkRecord{kTarget, r.reg, r.value} : BulkUnknown(0); };
  // clang-format off
  return {{{kTarget, 0x0103, 1}, {kTarget, 0x0100, 0}, {kTarget, 0x36E9, 0x80}, {kTarget, 0x36F9, 0x80},
           {kTarget, 0x3001, static_cast<uint16_t>(fast ? 0x00 : 0x07)},
           {kTarget, 0x3002, static_cast<uint16_t>(fast ? 0x00 : 0xC0)},
           BulkUnknown(static_cast<uint16_t>(a - 6)), known(first),
           BulkUnknown(static_cast<uint16_t>(b - a - 1)), known(second),
           BulkUnknown(static_cast<uint16_t>(total - 2 - (second.at ? b + 1 : first.at ? a + 1 : 6))),
           {kTarget, 0x4818, 0x00}, {kTarget, 0x4819, 0x80}}};
  // clang-format on
}

// One readout form: its sensor clock, shortest frame in lines, the line
// length at full bandwidth on the fast link and its mode table.
struct Form {
  double clockHz;
  uint32_t minLines;
  uint32_t linkLine;
  const ModeTable* table;
};

// How the frame-rate limits and the precise rate's frame time a line:
// rounded from the line alone, or truncated with the line's blanking added
// (the precise rate's frame lines then kept to 16 bits, not held at
// 0xFFFF).
enum class RateLine : uint8_t { kRounded, kBlanked };

struct Desc {
  Form full, fast, binned;
  bool hasFast;  // the fast form, taken for 8-bit video at full resolution
  RateLine rateLine;
  // The mode table's end: the sensor stopped 30 ms before it runs again.
  bool restartAfterTable;
  bool periodInDoubles;   // the board's frame period from doubles, truncated
  uint16_t topAtFull;     // rows the board's window starts lower at full resolution
  bool ispAtStart;        // the board's ISP set up before the stream starts
  bool triggerResults;    // the trigger switch returns its last write's result
  bool rearmChecked;      // a re-arm returns a failing trigger gate write
  uint16_t minRateLines;  // the slowest frame's lines
};
}  // namespace sensor2210io

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor2210IoCamera(const sensor2210io::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const sensor2210io::Desc& kDescription>
inline constexpr auto Sensor2210IoFactory = DescribedModel<NewSensor2210IoCamera, kDescription>;

}  // namespace vantrel
