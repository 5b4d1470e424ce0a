// The Sony I/O-line board as the generic camera's board reads it: the
// sensor behind its bridge (open, bracket, window rule, sequencer), how it
// takes lists and the software pulse, how it holds the stream around a
// trigger switch, its clocks (picked by its FPGA version where a later
// board runs others), its real-time switch, its filters and what its flush
// after a re-arm does. Description data only: board/sony_io_board.cpp reads
// it.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/boards/io_board.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/io_release_gate.h"
#include "models/boards/sensor_thermometer.h"
#include "models/boards/single_frame_trigger.h"

namespace vantrel {

struct FrameRead;
struct SingleFrameTrigger;
struct TrailerForm;

namespace sonyioboard {
// 1 while the frame memory is flushed, on the boards that hold it so
// (SonyIoBoardDesc::flushHeld).
constexpr uint16_t kMemoryHold = 0xE800;
}  // namespace sonyioboard

// The board's lists: register pairs (one pair-list request) or bulk records.
enum class IoListForm : uint8_t { kPairs, kRecords };
// The software pulse: one list in the board's form, three single writes
// ending at the first failure, or three single writes whatever becomes of
// them.
enum class IoPulseForm : uint8_t { kList, kWrites, kEachWrite };
// What follows a trigger switch: the frame memory flushed (a re-arm's flush
// counted where `restartFlushCounts`), or the FIFO reset, 30 ms and the
// flush on a board with extended I/O (a re-arm's failures of either
// counted as `rearmFifoCounts`, `restartFlushCounts` say).
enum class IoSwitchFlush : uint8_t { kFlush, kFifoThenFlush };
// The stream around a trigger switch: halted by the legacy initialisation's
// steps 0 and 3, or paused (request 0x89).
enum class IoHoldForm : uint8_t { kLegacy, kPause };

// The trigger's switch and counts: the family's (the stream held around
// the sensor's switch, the sequencer and mixed flag, the flush), or the
// sensor's switch alone with the stream held, a re-arm ending at its first
// failure, bursts in the trigger count register released by the pulse
// from the software source only; or the board's alone, the sensor never
// switched (the stream paused around it, a trigger mode entered with a
// 10 us exposure, the flush and the exposure again; a re-arm only flushes,
// free running leaves the device as it is); or the sensor's switch with
// the stream paused around it (a trigger mode entered with a 10 us
// exposure and 10 ms before the sensor goes in; video takes the sensor
// out, clears the mixed flag and the sequencer and sends exposure and gain
// again once the sequencer took its write; then the flush and the exposure
// again), the counts the family's; or the board's gate through the
// sensor's trigger with the stream paused (video flushes the frame memory
// and lets the stream go before the mixed flag and the sequencer clear,
// exposure and gain go again and the gate opens; a trigger mode closes the
// gate only coming from video, takes the source or the mixed flag, exposure
// and gain again, the flush and 10 ms), a re-arm opening and closing it
// 1 ms apart before the flush, its first failure ending it with the stream
// left paused, and a burst's failed pulse returned; or the sensor's switch
// alone with the stream held and the frame memory flushed before it goes
// on, the counts the family's; or the gate's switch with the sensor
// switched into every trigger mode, a re-arm with the stream held (the
// sensor out, one frame a trigger, 1 ms, in, 1 ms, the flush) going on
// past a failing step, a cancel that returns the sensor to free running
// without the trigger counter and writes the counter's endless count with
// it, and bursts released by the pulse as the family's; or the counts at
// the board's release gate (`releaseGate`), its switch the sensor's: a
// cancel frees the gate, a re-arm with the stream held arms it, and a
// burst sets the I/O part's count and the gate's, released by the pulse.
// (The counts as tables of steps are `singleFrame`'s, whatever the form.)
enum class IoTriggerForm : uint8_t {
  kFamily,
  kSensorOnly,
  kBoardOnly,
  kSensorPaused,
  kGate,
  kSensorFlushed,
  kHeld,
  kReleaseGate
};

// The bursts released at once by the software pulse: those from the
// software source or of a mixed external trigger, from the software source
// only, or from the software source or whenever the trigger parameter is
// set.
enum class IoBurstPulse : uint8_t { kSoftwareOrMixed, kSoftwareOnly, kSoftwareOrParam };

// A TEC block powered through `power`: its fan, drive and limit (at
// `limitValue`) set up before it is powered, its off switches, the target,
// the cooler's voltage and the latched temperature; `reportsFailures`: a
// failed set-up write is returned and the block left unpowered.
struct IoTecBlock {
  uint16_t power, fan, drive, limit, limitValue, off, fanOff;
  uint16_t target, voltage, temperature;
  bool reportsFailures;
};

// A sensor thermometer read from a board register through the calibration
// the board's EEPROM records (sonycmos/board_temperature.h): the register,
// the record's marker and its slope and offset at these EEPROM addresses.
struct CalibratedThermometer {
  uint16_t reg;
  uint32_t recordAt, valuesAt;
};

struct SonyIoBoardDesc {
  SonyIoSensor io{};
  IoListForm lists = IoListForm::kPairs;
  IoPulseForm pulse = IoPulseForm::kList;
  IoHoldForm hold = IoHoldForm::kLegacy;
  IoTriggerForm trigger = IoTriggerForm::kFamily;
  IoReleaseGate releaseGate{};  // the gate of IoTriggerForm::kReleaseGate
  // The counts as the single-frame trigger in this form (tables of steps,
  // boards/single_frame_trigger.h), in place of `trigger`'s: the switch and
  // re-arm its steps name are the sensor's side where the sensor gives one
  // (SonyIoLineBoard::TakeTriggerSide), else the sensor's switch as the
  // board's camera reaches it; none: `trigger`'s.
  const SingleFrameTrigger* singleFrame = nullptr;
  // Where the family's switch keeps the mixed flag.
  uint16_t mixedTrigger = ioboard::kMixedTrigger;
  bool sequencerWrites = false;     // the sequencer's rows as single writes
  bool reexposeOnRestart = false;   // a re-armed trigger sends exposure and gain again before its flush
  bool restartFlushCounts = false;  // a re-armed trigger returns its flush's failure
  // The family's switch to video sends exposure and gain again only once
  // the sequencer took its write.
  bool resendAfterSequencer = false;
  // A family re-arm's steps end at their first failure, which is its
  // result; the stream is let go whatever failed.
  bool rearmEndsAtFailure = false;
  bool rearmSettlesAlways = false;  // its 10 ms after the stream's release even past a failure
  // A held trigger's cancel (0xFFFF) returns the sensor to free running on
  // a board with the trigger counter too.
  bool cancelFreesSensor = false;
  // A held trigger's re-arm waits this long between the sensor's return to
  // trigger mode and the flush.
  uint32_t heldRearmSettleMs = 1;
  // Which bursts the software pulse releases at once.
  IoBurstPulse burstPulse = IoBurstPulse::kSoftwareOrMixed;
  IoSwitchFlush switchFlush = IoSwitchFlush::kFlush;
  bool rearmFifoCounts = false;
  bool filters = false;  // sharpening and denoise
  // The frame memory flushed while held (sonyioboard::kMemoryHold): held,
  // 1 ms, the FIFO reset, 30 ms, let go, 1 ms, the first failure ending it
  // (else the transport's flush).
  bool flushHeld = false;
  // The register that holds it.
  uint16_t memoryHold = sonyioboard::kMemoryHold;
  // Where the frame memory's slot count, a slot's bytes (low, high) and all
  // slots' bytes (low, high) sit.
  uint16_t memory[5] = {ioboard::kSlots, ioboard::kSlotBytesLow, ioboard::kSlotBytesHigh, ioboard::kMemoryBytesLow,
                        ioboard::kMemoryBytesHigh};
  bool sequencer = true;  // the exposure sequencer (else the camera's answers)
  // The sequencer's rows as one pair list whatever the board's lists.
  bool sequencerPairs = false;
  // The family's region alignment, even edges where the catalogue row has
  // regions (else the sensor's region rule).
  bool evenRoi = false;
  devcap::CapsRule caps{kIoBoardCaps};
  // The open: every board's I/O taken as an older board's where its version
  // says so (beside the check's own), the board's version byte asked for
  // (request 0x10) and the open's result S_OK once the check passed.
  bool olderBoardsAlways = false;
  bool versionByte = false;
  // A board without extended I/O sends a 60-byte trailer counting 96.002
  // ticks a microsecond.
  bool olderTrailer = false;
  bool storedVersion = false;  // the logic version the open read, whatever the check
  // The logic version read again from the open's version register at every
  // query, whatever the open read.
  bool versionReadAgain = false;
  bool neverExtended = false;  // the board never has the extended I/O lines
  // The sensor's temperature through the board's registers ({register,
  // value, register, value, low, high}); none: the board reads none.
  const uint16_t (*sensorTemperature)[6] = nullptr;
  // The sensor's own thermometer read through its registers
  // (boards/sensor_thermometer.h), before any other; none where its count
  // registers are 0.
  SensorThermometer sensorThermometer{};
  // The sensor's temperature as a count in this register, whole degrees at
  // (count - 80) x 0.625 + 30, a failed read counting 0; 0: none.
  uint16_t countTemperature = 0;
  // The sensor's temperature through its EEPROM calibration, the record
  // read where the sensor's start asks for it
  // (SonyIoLineBoard::ReadThermometerRecord), a failed read returned;
  // none: none.
  const CalibratedThermometer* calibratedTemperature = nullptr;
  // The family's board thermometer (sonycmos/board_temperature.h).
  bool familyThermometer = false;
  const IoTecBlock* tec = nullptr;  // the cooler, fan and latched temperature; none: the board has none
  bool poweredHeater = false;       // the heater of the block switched through the power register
  // The cooler, fan, heater and thermometer of a cooler generation
  // (boards/io_line_cooler.h) in place of the above; kNone: not one of them.
  IoLineCoolerDesc cooler{};
  // The cooler's temperature read as it stands in hundredths of a degree
  // (not latched), and no voltage read.
  bool tecHundredths = false;
  // The sequencer's mode written as given (else 1 or 0), its exposure in
  // the older boards' 50 MHz ticks after `sequencerOffsetUs` (else I/O
  // ticks after the board's fixed part).
  bool sequencerModeAsGiven = false;
  // Off (exposure and gain sent again) is the low byte's 0 (else the whole
  // mode's).
  bool sequencerOffByLowByte = false;
  bool sequencerBoardTicks = false;
  uint32_t sequencerOffsetUs = 0;
  // The same ticks of the exposure less the offset taken unsigned, as the
  // board takes it, and cut to 32 bits.
  bool sequencerTicksWrap = false;
  // The sequencer's exposure in I/O ticks after `sequencerOffsetUs` (none
  // below it) instead of after the board's fixed part.
  bool sequencerIoTicks = false;
  // The sensor's clock (lines, frames, the I/O part's ticks) and the
  // trailer's stamps a microsecond; from FPGA version word `laterFrom` on
  // (0: one board) the later ones.
  double clockMHz = 0, tickMHz = 100.0;
  uint16_t laterFrom = 0;
  double laterClockMHz = 0, laterTickMHz = 0;
  // Up to this version word real time is the board's own switch
  // (ioboard::kRealtime) instead of the frame memory's slot count; 0: never,
  // 0xFFFF: on every board.
  uint16_t ownRealtimeUpTo = 0;
  uint16_t ownRealtime = ioboard::kRealtime;  // where that switch sits
  // Trigger reload (devcap::kReload) from this FPGA version on beside the
  // capability rule (0: by the rule alone).
  uint16_t reloadFrom = 0;
  // Sharpening and denoise (devcap::kHwUsm, kDenoise) from this FPGA
  // version on beside the capability rule (0: by the rule alone).
  uint16_t filtersFrom = 0;
  // The trigger counter (devcap::kLoopTrigger) from this FPGA version on
  // beside the capability rule (0: by the rule alone).
  uint16_t loopTriggerFrom = 0;
  // A still grab keeps the second frame the board sends.
  bool stillSecondFrame = false;
  // The host's tone curve sent in the board's curve blocks.
  bool curveBlocks = false;
  // The curve's size taken from the low 5 bits of the count it comes with.
  bool curveSizeLowBits = false;
  // A trailer whose form the FPGA version picks; none: the board's 68 bytes.
  const FrameRead* frames = nullptr;
  // A trailer of another length on every board, decoded in `trailerForm`
  // (none: the form of its length).
  uint16_t trailerBytes = 68;
  const TrailerForm* trailerForm = nullptr;
  // The board's word list (slot 64); none: the transport's.
  const uint16_t* words = nullptr;
  uint16_t wordCount = 0;
};

}  // namespace vantrel
