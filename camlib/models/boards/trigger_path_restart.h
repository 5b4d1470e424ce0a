// How the record-list I/O-line boards of the short-wave-infrared sensors
// restart their trigger path on a trigger count of 0: the stream paused,
// the board's trigger enable off and on again `gapMs` apart in one record
// list, the frame memory flushed; `flushFirst` flushes it once more (and
// waits 10 ms) before the switch. It ends at the first failure, unless
// `letsGo`: then once the stream is paused every step runs, so the stream
// is always let go, and the first failure is returned. Description data
// only: board/trigger_path_restart.cpp reads it.
#pragma once

#include <cstdint>

namespace vantrel {

struct TriggerPathRestart {
  bool flushFirst;
  uint16_t gapMs;
  bool letsGo = false;
};

namespace triggerpath {
inline constexpr TriggerPathRestart kPlain = {false, 10};
inline constexpr TriggerPathRestart kFlushed = {true, 20};
inline constexpr TriggerPathRestart kLettingGo = {false, 10, true};
}  // namespace triggerpath

}  // namespace vantrel
