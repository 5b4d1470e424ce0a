// The board's I/O unit: frames held back in trigger mode and released by an
// input edge or the software pulse, the burst count per trigger, a flush of
// the frame memory dropping what was released, the strobe pulses of the
// output lines with each frame that leaves, the readiness flag of a
// board that reports it after its first triggered frames, and the snapshot
// mode of a sensor that reads out one frame for each restart.
#include "device.h"

namespace vsim {
namespace {

constexpr uint16_t kSource = 0xEC01, kBurst = 0xEC03, kSoftwarePulse = 0xEC0A, kMixed = 0xEC29;
constexpr uint16_t kOutputMode = 0xEC19;  // lines 1 to 3
constexpr uint16_t kStrobeDelay = 0xEC1C, kStrobeDelayAlternate = 0xEC20, kStrobeWidth = 0xEC1E;
constexpr uint16_t kSoftwareSource = 5;
constexpr uint16_t kFrameMemoryFlush = 0xB200;
constexpr uint32_t kOutputLines = 3;

bool HasUnit(const Device& d) { return d.config.triggerRegister != 0; }
bool Waiting(const Device& d) { return HasUnit(d) && d.registers[d.config.triggerRegister] != 0; }

// A sensor in its snapshot mode reads out only the frames its restarts ask for.
bool Snapshot(const Device& d) {
  const VsimConfig& c = d.config;
  return c.snapshotRegister && (d.registers[c.snapshotRegister] & c.snapshotMask) != 0;
}

// A trigger lets out the burst count of frames, at least one, once the
// board sends frames at all.
int Release(Device& d) {
  if (d.config.streamRegister && d.registers[d.config.streamRegister] == 0) return 0;
  const uint32_t burst = d.registers[kBurst] ? d.registers[kBurst] : 1u;
  d.released += burst;
  d.changed.notify_all();
  return static_cast<int>(burst);
}

uint32_t Ticks(const Device& d, uint16_t high) {
  return uint32_t{d.registers[high]} << 16 | d.registers[static_cast<uint16_t>(high + 1)];
}

uint64_t MicrosecondsOf(const Device& d, uint32_t ticks) {
  return d.config.ioClockKHz ? uint64_t{ticks} * 1000u / d.config.ioClockKHz : ticks;
}

void RecordEdge(Device& d, uint32_t line, uint16_t level, uint64_t atUs) {
  VsimRecord r{};
  r.kind = VSIM_RECORD_LINE;
  r.index = static_cast<uint16_t>(line);
  r.value = level;
  d.Record(r);
  d.transcript.back().timeUs = atUs;
}

}  // namespace

// A sensor in its self-trigger mode fires on every frame of the bright
// simulated scene.
bool SelfTriggered(const Device& d) {
  return d.config.selfTriggerRegister && d.registers[d.config.selfTriggerRegister] == d.config.selfTriggerValue;
}

void IoPowerUp(Device& d) {
  // The board selects the software source until a source is written, as the
  // library's I/O part holds it from construction: a model whose start arms
  // the trigger without selecting a source takes software pulses.
  if (HasUnit(d)) d.registers[kSource] = kSoftwareSource;
}

// Frames a trigger let out pass the stream gate: a board in trigger mode
// shuts the gate on its free-running count and takes its frames from the
// I/O unit.
bool IoReleased(const Device& d) { return Waiting(d) && d.released != 0; }

bool IoHoldsFrame(Device& d) {
  if (Waiting(d)) TimedTriggersFire(d);
  return (Waiting(d) && d.released == 0 && !SelfTriggered(d)) || FreeRunHolds(d) ||
         (Snapshot(d) && d.snapshotsDue == 0);
}

int IoRelease(Device& d) { return Release(d); }

void IoRegisterWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value) {
  // The snapshot sensor: a restart asks for one frame; a change of its mode
  // wakes a held read, and leaving the mode forgets what was asked.
  const VsimConfig& c = d.config;
  if (c.snapshotRegister && reg == c.snapshotRegister) {
    if (!Snapshot(d)) d.snapshotsDue = 0;
    d.changed.notify_all();
  }
  if (c.snapshotRegister && reg == c.snapshotRestartRegister && (value & 1) && Snapshot(d)) {
    ++d.snapshotsDue;
    d.changed.notify_all();
  }
  // Flushing the frame memory drops the frames a trigger released that have
  // not left yet (a start's dummy exposure, say).
  if (reg == kFrameMemoryFlush && value != 0 && HasUnit(d)) {
    d.released = 0;
    return;
  }
  // A read held for a trigger waits until something wakes it: taking the
  // sensor out of trigger mode lets the frame go as surely as a trigger.
  if (reg == d.config.triggerRegister && HasUnit(d) && value != old) d.changed.notify_all();
  // Leaving trigger mode ends a burst still under way (a loop's endless
  // one): the unit armed again waits for its next trigger.
  if (reg == d.config.triggerRegister && HasUnit(d) && value == 0) d.released = 0;
  // The board's own count started: its frames as a trigger's burst.
  if (d.config.countStartRegister && reg == d.config.countStartRegister && value == 1 && Waiting(d)) {
    d.released += d.config.countRegister ? d.registers[d.config.countRegister] : 1u;
    d.changed.notify_all();
    return;
  }
  if (reg != kSoftwarePulse || old != 0 || value == 0 || !Waiting(d)) return;
  if (d.registers[kSource] != kSoftwareSource && d.registers[kMixed] == 0) return;
  Release(d);
  // The board that reports readiness counts the frames asked for even
  // before it sends any.
  if (!d.config.readyRegister) return;
  d.triggeredFrames += d.registers[kBurst] ? d.registers[kBurst] : 1u;
  if (d.triggeredFrames >= d.config.readyAfterFrames) d.registers[d.config.readyRegister] = 1;
}

void IoFifoReset(Device& d) {
  if (HasUnit(d)) d.released = 0;
}

void IoFrameLeaves(Device& d) {
  if (Snapshot(d) && d.snapshotsDue) --d.snapshotsDue;
  if (!HasUnit(d)) return;
  if (Waiting(d) && d.released && !SelfTriggered(d)) --d.released;
  const uint32_t alternate = Ticks(d, kStrobeDelayAlternate);
  const uint64_t now = NowUs();
  const uint64_t rise = now + MicrosecondsOf(d, alternate ? alternate : Ticks(d, kStrobeDelay));
  const uint64_t fall = rise + MicrosecondsOf(d, Ticks(d, kStrobeWidth));
  for (uint32_t line = 1; line <= kOutputLines; ++line) {
    if (d.registers[static_cast<uint16_t>(kOutputMode + line - 1)] != d.config.strobeMode) continue;
    RecordEdge(d, line, 1, rise);
    RecordEdge(d, line, 0, fall);
  }
}

int IoTriggerInput(Device& d, uint32_t line) {
  if (!Waiting(d) || d.registers[kSource] != line) return 0;
  return Release(d);
}

}  // namespace vsim
