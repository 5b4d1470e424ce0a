// What a camera's image sensor needs, whatever board carries it: the rows of
// an exposure time, a gain and a readout speed, a black level where the
// sensor has one, and its start and stop programs. A sensor reads its
// description and returns rows for its board to write; it never reaches the
// pipeline side: what a formula needs of the camera's state is handed in.
#pragma once

#include <cstdint>
#include <functional>

#include "host/types.h"
#include "models/board/board.h"
#include "models/core/sensor_modes.h"
#include "models/core/sensor_rows.h"

namespace vantrel {

struct SelfTriggerRecord;

// The camera's state a sensor's formulas read.
struct SensorState {
  uint32_t resolution = 0;  // the resolution index
  uint16_t speed = 0;       // the readout speed the pipeline keeps
  bool usb3 = false;        // the link is USB 3
  bool highBitDepth = false;
  uint8_t triggerMode = 0;  // 0 video, 1 software, 2 external, 3 mixed
  // The resolution's whole frame, for the sensors that write their window
  // and the region rules of their own.
  uint32_t rowWidth = 0, rowHeight = 0;
  uint32_t skip = 0;      // the reduced readouts skip rather than bin
  bool realtime = false;  // the stream runs in real time (the frame memory follows it)
  // What the sensors of the I/O-line boards read beside it: the precise
  // frame rate (0.1 frames a second), the bandwidth in percent, RGB888 output,
  // the stored black level, the trigger parameter, whether the precise
  // rate is on.
  uint32_t preciseRate = 0;
  uint32_t bandwidth = 100;
  bool rgb = false;
  uint16_t blackLevel = 0;
  uint32_t triggerParam = 0;
  bool precise = false;  // the precise frame rate is on
  // The conversion-gain mode the pipeline holds (0 LCG, 1 HCG, 2 HDR), for
  // the sensors with one.
  uint8_t conversionGain = 0;
  // In a sample-width switch, the width the host asked for: the pipeline's
  // format (highBitDepth) need not have followed it.
  bool askedHighBitDepth = false;
  // The pipeline's overclock setting, its pixel format and the
  // anti-shutter switch, for the sensors whose clock, frame memory and
  // exposure follow them.
  uint8_t overclock = 0;
  uint8_t pixelFormat = 0;
  bool antiShutter = false;
  // The pipeline's gain setting, for a conversion-gain switch whose range
  // follows the gain.
  uint16_t gain = 0;
  // The pipeline's high-full-well setting, for a sensor that takes it at
  // each start.
  bool highFullwell = false;
  // In a still switch's way in, the still's request flags (raw or not).
  int32_t stillRequest = 0;
  // In a still switch's beginning, the resolution index it names (the
  // still's on the way in; on the way out, the one the camera names).
  uint32_t stillResolution = 0;
  // The pipeline's HDR factors K and B, for a sensor whose start-up and
  // format switch write them again.
  uint16_t hdrK = 0, hdrB = 0;
};

// The camera's readout speed applied again (its result), for a sensor
// operation whose new window or mode takes the line of the speed.
using SpeedAgain = std::function<HRESULT()>;

class Sensor {
 public:
  virtual ~Sensor() = default;

  // The readout modes the sensor's tables hold, one for each resolution
  // index in order (models/core/sensor_modes.h): the camera programs no
  // resolution past them. 0 for a sensor that keeps no tables by
  // resolution.
  virtual uint32_t Modes() const { return 0; }
  // The table index of the state's resolution among those modes.
  uint32_t ModeIndex(const SensorState& s) const { return sensormodes::ModeIndex(Modes(), s.resolution); }

  virtual SensorRows ExposureRows(uint32_t micros, const SensorState& s) = 0;
  virtual SensorRows GainRows(uint16_t percent, const SensorState& s) = 0;
  // The rows of a readout speed; the sensor keeps the line it gives.
  virtual SensorRows SpeedRows(uint16_t speed, const SensorState& s) = 0;
  // A sensor whose readout speed reprograms its whole timing (`force` even
  // where the index is unchanged): true where it takes the speed itself,
  // storing it through the camera's side and sending exposure and gain
  // again, `hr` the result; false for the camera's speed and the rows above.
  virtual bool ProgramSpeed(Board&, uint16_t, bool /*force*/, const SensorState&, HRESULT*) { return false; }
  // The rows of a black level; false for a sensor without one.
  virtual bool BlackLevelRows(uint16_t, const SensorState&, SensorRows*) { return false; }

  // A sensor that writes its own rows on its board (the bulk-list boards'
  // lists mix board and sensor records, and a single sensor write can be
  // an operation's result): true with the result in `hr`; false for a
  // sensor whose rows the camera writes (above).
  virtual bool WriteExposure(Board&, uint32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteGain(Board&, uint16_t, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteSpeed(Board&, uint16_t, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteBlackLevel(Board&, uint16_t, const SensorState&, HRESULT*) { return false; }
  // The conversion-gain mode; false for a sensor without one.
  virtual bool WriteConversionGain(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
  // The high-full-well switch (the pipeline's setting already changed);
  // false for a sensor without one of its own, where the transport answers.
  virtual bool WriteHighFullwell(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
  // The sensor's rows of the sample width, after the board's flag; what
  // the camera applies again before the speed (kReapply bits).
  static constexpr uint8_t kReapplyGain = 1, kReapplyExposure = 2;
  virtual uint8_t WriteDepth(Board&, const SensorState&) { return 0; }

  // The start of a resolution in two parts around the camera's speed (the
  // pipeline applies the stored speed between them): the first's failure
  // ends the start, the second's result is the start's.
  virtual HRESULT StartBeforeSpeed(Board& board, uint32_t res, const SensorState& s) = 0;
  virtual HRESULT StartAfterSpeed(Board& board, uint32_t res, const SensorState& s) = 0;
  virtual HRESULT Stop(Board& board) = 0;

  // The low-noise switch (the pipeline's setting already changed) and the
  // sensor reset of a sensor that has its own (`hr` the result); false
  // for the camera's.
  virtual bool WriteLowNoise(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool Reset(Board&, HRESULT*) { return false; }
  // The global reset (all rows at once) on or off, `hr` its result; false
  // for a sensor without one of its own, where the transport answers.
  virtual bool GlobalReset(Board&, int32_t, HRESULT*) { return false; }
  // A sequencer entry's exposure and gain where the sensor computes them
  // (from the line it keeps and the state's precise rate), `hr` the
  // result; false leaves them to the board's sequencer.
  virtual bool SequencerExpoTime(Board&, uint32_t, uint32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool SequencerGain(Board&, uint32_t, uint16_t, const SensorState&, HRESULT*) { return false; }
  // A stop that reads the camera's state (`hr` its result); false for the
  // sensor's Stop above.
  virtual bool StopWith(Board&, const SensorState&, HRESULT*) { return false; }

  // The sensor's faster clock switched (the pipeline's setting already
  // changed) and its highest setting, a mechanical shutter and the
  // anti-shutter switch, where the sensor has them (`hr` or `max` the
  // result); false for the transport's.
  virtual bool WriteOverClock(Board&, uint32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool OverClockMax(Board&, uint32_t*) { return false; }
  virtual bool WriteShutter(Board&, int32_t, HRESULT*) { return false; }
  virtual bool WriteAntiShutter(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
  // The I/O part's switch of `line` (`hr` its result), for a sensor whose
  // board keeps it in a register of its own; false for the I/O part's.
  virtual bool WriteIoSwitch(Board&, uint32_t, bool, HRESULT*) { return false; }
  // The trigger logic's reset (`hr` its result) and the frames per trigger
  // (the I/O part's slot 4), for a sensor whose board keeps the reset in a
  // register of its own and whose exposure writes carry the count; false
  // for the transport's and the I/O part's.
  virtual bool WriteTriggerReset(Board&, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteBurstCount(Board&, uint16_t, const SensorState&, HRESULT*) { return false; }
  // The I/O part's strobe delay `which` (0 the start's, 1 the end's) in
  // microseconds (`hr` its result), for a sensor that keeps the delays and
  // derives them again from each exposure; false for the I/O part's.
  virtual bool WriteStrobeDelay(Board&, uint8_t, uint32_t, const SensorState&, HRESULT*) { return false; }
  // The board's sharpening and denoise filter (`hr` its result), for a
  // sensor whose board keeps them in registers of its own; false for the
  // board's.
  virtual bool WriteSharpen(Board&, int32_t, HRESULT*) { return false; }
  virtual bool WriteDenoise(Board&, int32_t, HRESULT*) { return false; }
  // The sensor's side of a new trigger source, before the I/O part's
  // register (`hr` its result; a failure leaves the register as it was),
  // for a sensor whose trigger follows the source; false for none.
  virtual bool WriteTriggerSource(Board&, uint8_t, const SensorState&, HRESULT*) { return false; }

  // The cooled boards' own slots where the sensor's board keeps them
  // (`hr` the result); false for the transport's answers: exposure and
  // gain in one list, the board's processing share, the delays of the
  // exposure and of the line (kDelay names), the chamber's and the
  // surroundings' climate, the TEC's voltage limit and its target as the
  // board reads it back, the digital gain, the board's uptime in seconds
  // and its power reading; and the defect table the camera read at its open (null: none), false
  // for the pipeline's.
  static constexpr uint8_t kDelayExposureAfter = 0, kDelayExposureBefore = 1, kDelayLineAfter = 2, kDelayLineBefore = 3;
  virtual bool WriteExposureGain(Board&, uint32_t, uint16_t, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteHwPercent(Board&, int32_t, HRESULT*) { return false; }
  virtual bool WriteDelay(Board&, uint8_t, uint32_t, HRESULT*) { return false; }
  virtual bool ReadClimate(Board&, bool /*chamber*/, int16_t*, int16_t*, HRESULT*) { return false; }
  virtual bool WriteTecVoltage(Board&, uint32_t, HRESULT*) { return false; }
  virtual bool ReadTecTarget(Board&, int32_t*, HRESULT*) { return false; }
  virtual bool ReadDigitalGain(Board&, int32_t*, HRESULT*) { return false; }
  virtual bool WriteDigitalGain(Board&, int32_t, HRESULT*) { return false; }
  virtual bool ReadUptime(Board&, uint64_t*, HRESULT*) { return false; }
  virtual bool ReadPower(Board&, uint32_t*, HRESULT*) { return false; }
  virtual bool DefectData(Board&, const uint8_t*, uint32_t) { return false; }
  // The level range's two counts over the metered area where the sensor's
  // board counts them; false for the transport's (none).
  virtual bool LevelRangeCounts(const RECT&, uint32_t*, uint32_t*) { return false; }

  // A region rule of the sensor's own; false leaves the board's.
  virtual bool NormalizeRoi(RECT*, const SensorState&) { return false; }
  // The window `rect` (all zero: the resolution's whole frame) on the
  // board, `hr` (S_OK as it comes) its result: true when the sensor wrote
  // it; false for a sensor whose window the transport's region writes. A
  // window whose line follows the camera's readout speed runs `speed` where
  // the line is due.
  virtual bool WriteWindow(Board&, const RECT&, const SensorState&, const SpeedAgain&, HRESULT*) { return false; }
  // Several regions read side by side (`bounding` their enclosing window;
  // none: the whole frame), `hr` the result; false for a sensor without
  // them. Not one window: the sensor's region registers, not its window's.
  virtual bool WriteRegions(Board&, const RECT*, uint32_t, const RECT*, const SensorState&, HRESULT*) { return false; }
  // A sensor with a still switch of its own: in two parts around the
  // camera's speed, the resolution already the one it switches to (the
  // first's failure ends the switch, the second's result is the switch's).
  virtual bool SwitchesStill() const { return false; }
  virtual HRESULT StillBeforeSpeed(Board&, bool, const SensorState&) { return S_OK; }
  virtual HRESULT StillAfterSpeed(Board&, bool, const SensorState&) { return S_OK; }
  // A sensor whose still switch is one sequence of its own, without the
  // camera's speed around it: told first (true where it takes the switch,
  // reading what the switch begins with), then run with the resolution
  // already the one it switches to; the run's result is the switch's.
  virtual bool StillBegins(Board&, bool, const SensorState&) { return false; }
  virtual HRESULT StillSteps(Board&, const SensorState&) { return S_OK; }
  // A sensor with a bin/skip switch of its own (the skip setting already
  // changed), `hr` its result; `speed` where the new mode's line is due.
  // False leaves the transport's switch.
  virtual bool BinSkip(Board&, int32_t, const SensorState&, const SpeedAgain&, HRESULT*) { return false; }
  // The operations a sensor runs on its board itself where they are more
  // than rows (a window that lays out the board's frame memory, a
  // sample-width switch that programs the sensor in standby): each is false
  // where the sensor has none of its own, and the camera runs its family's;
  // `hr` (or `rate`) is the result of one that ran. The I/O-line boards'
  // sensors answer them.
  virtual bool Start(Board&, uint32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool StartStream(Board&, const SensorState&, HRESULT*) { return false; }
  virtual bool SwitchDepth(Board&, const SensorState&) { return false; }
  virtual bool SwitchOutput(Board&, uint8_t, const SensorState&) { return false; }
  virtual bool Regions(Board&, const RECT*, uint32_t, const SensorState&, HRESULT*) { return false; }
  virtual bool MaxFrameRate(const SensorState&, uint32_t*) { return false; }
  virtual bool MinFrameRate(const SensorState&, uint32_t*) { return false; }
  virtual bool Bandwidth(Board&, uint32_t, bool, const SensorState&, HRESULT*) { return false; }
  // The HDR combination's K and B, and the line time a device query
  // answers; false where the sensor has none and the transport's run.
  virtual bool WriteHdrKb(Board&, uint32_t, uint32_t, HRESULT*) { return false; }
  virtual bool LineQuery(Board&, uint32_t*) { return false; }
  // The HDR gains (high half the high gain) where the sensor's words take
  // them (`hr` the result), the formats its board offers beyond the
  // catalogue's, and the exposure the lines of a time program (`actual`);
  // false where the sensor has none and the transport's answer. The
  // pipeline asks the last two while it holds its settings, so they are
  // handed no state: the sensor asks the camera for the little it reads.
  virtual bool WriteHdrGain(Board&, uint32_t, HRESULT*) { return false; }
  virtual bool DeviceList(ByteList*) { return false; }
  virtual bool ActualExposure(uint32_t, uint32_t*) { return false; }
  // The sensor and its board into (1) or out of (0) trigger mode, for a
  // board whose trigger switch runs the sensor's.
  virtual HRESULT SetTrigger(Board&, uint8_t) { return E_NOTIMPL; }

  // For a sensor whose mode table and line the trigger rewrites: the
  // trigger-mode switch to the state's mode and a trigger count (`hr` its
  // result); false leaves them to the board.
  virtual bool SwitchTriggerMode(Board&, const SensorState&) { return false; }
  virtual bool WriteTrigger(Board&, uint16_t, const SensorState&, HRESULT*) { return false; }
  // The resolution a still switch of its own (StillBegins) runs at: the
  // still's on the way in and the preview's on the way out, the one it is
  // handed both ways, or the one streaming whatever the switch.
  enum class StillResolution : uint8_t { kStillThenPreview, kHanded, kKept };
  virtual StillResolution StillTakes() const { return StillResolution::kStillThenPreview; }
  // The time a still waits first at the speed index, on the still's stop
  // event: for a sensor whose board exposes a still on its own (0: none).
  virtual uint32_t StillLeadMs(uint16_t /*speed*/) const { return 0; }
  // The sensor's own self trigger (it fires on brightness in a sensing
  // window) and low-power mode (`hr` the result); false for the transport's.
  virtual bool WriteSelfTrigger(Board&, const SelfTriggerRecord*, const SensorState&, HRESULT*) { return false; }
  virtual bool WriteLowPower(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
  // The crop (enabled, offset) and its read-back where the sensor keeps a
  // crop of its own, `hr` the result; false for the transport's. The 1600 x
  // 1200 sensor's offset window uses them.
  virtual bool WriteOffsetCrop(Board&, int32_t, int32_t, int32_t, HRESULT*) { return false; }
  virtual bool ReadOffsetCrop(int32_t*, int32_t*, int32_t*, HRESULT*) { return false; }
  // The light frequency the host set, for a sensor whose own processor
  // cancels the flicker too: its rows after the pipeline's setting took
  // (`hr` their result: a failure is the setting's); false for a sensor
  // without one.
  virtual bool WriteLightFrequency(Board&, int32_t, const SensorState&, HRESULT*) { return false; }
};

// A camera that programs a Sensor: the sensor, for the catalogue's check
// that each resolution of the camera's row has a mode.
class SensorCamera {
 public:
  virtual const Sensor& CameraSensor() const = 0;

 protected:
  ~SensorCamera() = default;
};

}  // namespace vantrel
