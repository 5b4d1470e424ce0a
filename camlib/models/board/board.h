// What a camera's logic board does, whatever sensor it carries: the
// register channel, the open's chip check, the trigger and its modes, the
// frame memory, the sample width, the logic version, the capabilities, the
// temperature, the cooler, the fan and the board's I/O controls. One
// implementation per board generation (this folder), each reading its
// board's description (models/boards/); the generic camera holds one and
// sends it what its sensor returns.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/core/chip_poll.h"
#include "models/core/sensor_rows.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The camera's own steps that fall inside a board's or its sensor's
// sequence (a trigger switch sends exposure and gain again before its
// flush and runs the sensor's switch, a line change applies the precise
// rate again), and the resolution with its row's size.
class CameraSide {
 public:
  virtual HRESULT ResendExposure() = 0;
  virtual void ApplyPreciseRate() = 0;
  virtual void ApplySpeed() = 0;
  virtual HRESULT SensorTrigger(uint8_t on) = 0;
  // The camera's exposure set to `micros` as it stands (a dummy frame's).
  virtual HRESULT Expose(uint32_t micros) = 0;
  virtual uint32_t CurrentResolution(uint32_t* rowWidth, uint32_t* rowHeight) = 0;
  // The pipeline's exposure, gain and black level applied again, for a
  // sensor's mode switch that rewrites them (their results).
  virtual HRESULT ExposeAgain() = 0;
  virtual HRESULT GainAgain() = 0;
  virtual HRESULT BlackLevelAgain() = 0;
  // For the sensors whose described sequences take the camera's steps and
  // read its settings as they stand at that step: the speed applied again
  // (its result), the exposure again forced even where it is unchanged, the
  // conversion gain's setting, the low-noise switch, the exposure time the
  // host set, and the fan.
  virtual HRESULT ReapplySpeed() { return E_NOTIMPL; }
  virtual HRESULT ExposureAgain() { return E_NOTIMPL; }
  virtual uint8_t ConversionGain() { return 0; }
  virtual bool LowNoise() { return false; }
  virtual uint32_t ExposureTime() { return 0; }
  virtual uint16_t Fan() { return 0; }
  // For a sensor whose trigger switch runs its whole start-up, which reads
  // the sample width, and whose speed sends again the exposure the camera
  // last sent (0 before any): the width and that exposure.
  virtual bool HighBitDepth() { return false; }
  virtual uint32_t LastExposureTime() { return 0; }
  // The precise rate `rate` applied with the host's stored rate kept, for a
  // sensor whose still reads out at its shortest frame.
  virtual void ApplyRateKept(uint32_t) {}
  // The pipeline's HDR K and B written again, for a sensor whose start-up
  // sets them up (its result).
  virtual HRESULT HdrKbAgain() { return E_NOTIMPL; }
  // The host's global-reset shutter setting, for a board whose trigger
  // counts and a sensor whose exposure follow it.
  virtual bool GlobalResetOn() { return false; }
  // The host's low-power trigger (whether on, and the exposure above which
  // a single frame takes the long path) and its trigger-cancel mode, for a
  // sensor whose single frames follow them.
  virtual bool LowPowerOn() { return false; }
  virtual uint32_t LowPowerTime() { return 0; }
  virtual bool TriggerCancelMode() { return false; }
  // The pipeline's gain setting, `fallback` before a pipeline holds one,
  // for a sensor whose conversion-gain switch writes the range of the gain
  // in force.
  virtual uint16_t PipelineGainOr(uint16_t fallback) { return fallback; }
  // The pipeline's HDR defaults (K, B and the threshold), for a board that
  // keeps them in its EEPROM and reads them at the open.
  virtual void HdrDefaults(uint16_t, uint16_t, uint16_t) {}
  // The pipeline's pixel format as it stands, for a sensor whose HDR
  // factors and global reset follow the format outside any state it is
  // handed.
  virtual uint8_t CurrentPixelFormat() { return 0; }
  // The pipeline's HDR threshold written again, for a sensor whose start-up
  // sets it up after its K and B (its result).
  virtual HRESULT HdrThresholdAgain() { return E_NOTIMPL; }
  // The host's high-full-well setting, for a sensor whose gain and
  // conversion-gain words follow it in slots handed no state.
  virtual bool HighFullwellOn() { return false; }
  // The pipeline's HDR K, B and threshold as they stand, for a board that
  // merges its frames' two-gain pairs itself.
  virtual void HdrMergeFactors(uint16_t* k, uint16_t* b, uint16_t* threshold) { *k = *b = *threshold = 0; }
  // The pipeline's detector bias set, for a board whose open reads the bias
  // calibrated in its EEPROM.
  virtual void VoltageBiasIs(uint16_t) {}
  // A frame read with the transport's constants `consts` (the board's still
  // rule kept), for a board whose frames' trailer follows their width.
  virtual int ReadFrameWith(const UsbModelConsts&, FrontBuffer*, uint32_t, uint32_t, Event*) { return -1; }
  // The 8-bit pipeline's exposure, for a sensor that exposes a still at the
  // still's own timing; false without that pipeline.
  virtual bool Pipeline8Exposure(uint32_t*) { return false; }
  // The window marked to be written again at the next start, nothing sent:
  // for a sensor whose window reads a choice switched in between.
  virtual void MarkWindowPending() {}
  // The pipeline's colour matrix replaced by `matrix` (nine values, row by
  // row) and its initial white balance, if on, turned off so that it holds
  // neutral gains: for a sensor whose camera starts with a matrix of its own
  // (the 5100 USB 2.0 family's, by product identifier).
  virtual void UseOwnColorMatrix(const double*) {}
  // The readout speed index stored, nothing sent: for a sensor whose speed
  // reprograms its whole timing and sends exposure and gain again itself.
  virtual void StoreSpeed(uint16_t) {}
  // The sensor's mosaic set to `mosaic` and the pipeline made again where it
  // changes: for a board that tells its sensor's mosaic at the open.
  virtual void UseMosaic(uint8_t) {}
  // The gain the device last got (0 before any), for a sensor whose still
  // switch carries it into the still's program.
  virtual uint16_t LastGain() { return 0; }

 protected:
  ~CameraSide() = default;
};

class Board {
 public:
  virtual ~Board() = default;

  // The register channel: one row, a flat {register, value} table (the
  // first failure ends it; pause rows wait), one register read.
  virtual HRESULT Write(uint16_t reg, uint32_t value) = 0;
  virtual HRESULT WriteTable(const uint32_t* table, uint32_t words) = 0;
  virtual HRESULT Read(uint16_t reg, uint32_t* value) = 0;
  // A sensor's rows: each run of checked rows as one table, lone rows by
  // themselves; the last run's result (S_OK without one).
  HRESULT WriteRows(const SensorRows& rows);
  // A row of WriteRows written alone; a board whose rows name more than a
  // 16-bit register (a target beside it) reads the whole word.
  virtual HRESULT WriteAlone(uint32_t reg, uint32_t value) { return Write(static_cast<uint16_t>(reg), value); }
  // A chip identifier polled from `startMs`.
  virtual HRESULT PollChip(const ChipPoll32& poll, uint32_t startMs, const char* where) = 0;

  // The transport's open and the board's chip check.
  virtual HRESULT Open() = 0;
  // After the transport's close, for a board that must settle before it
  // is opened again.
  virtual void Closed() {}
  // The per-model constants of the transport's shared bodies (trailer,
  // processor stages).
  virtual const UsbModelConsts& Consts() const = 0;
  // Whether the catalogue flags name a USB 3 link.
  virtual bool Usb3(uint64_t flags) const = 0;
  virtual uint32_t Caps(uint32_t transportCaps) { return transportCaps; }
  // A still grab keeps the second frame the board sends.
  virtual bool StillSecondFrame() const { return false; }
  // The board's processor stages switched on in its own way; false for the
  // transport's.
  virtual bool EnableIsp() { return false; }

  // The sensor run for `count` frames (0 stops, 0xFFFF runs freely).
  virtual HRESULT Trigger(uint16_t count) = 0;
  // The stored trigger mode switched to; results are not kept.
  virtual void SwitchTrigger(uint8_t mode) = 0;
  virtual HRESULT SetHighBitDepth(bool high) = 0;
  virtual HRESULT SetRealtime(bool on) = 0;
  virtual void NormalizeRoi(RECT* rect, uint64_t flags) = 0;
  virtual HRESULT GetFpgaVersion(uint16_t* version) = 0;
  virtual HRESULT GetTemperature(int16_t* tenths) = 0;
  virtual HRESULT SetTEC(int32_t on) = 0;
  virtual HRESULT SetTECTarget(int32_t target) = 0;
  virtual HRESULT SetFan(int32_t level) = 0;
  virtual HRESULT GetTecVoltage(uint32_t* voltage) = 0;
  // An I/O control the board answers itself (`hr` its result); false for
  // the I/O part's own.
  virtual bool IoControl(uint32_t, uint32_t, int32_t, int32_t*, HRESULT*) { return false; }

  // The resolution and its whole frame, told before a region is normalized,
  // for a board whose window rules follow them.
  virtual void FrameIs(uint32_t /*resolution*/, uint32_t /*width*/, uint32_t /*height*/) {}
  // The frame memory flushed (`hr` its result); false for a board that
  // leaves it to the transport's flush.
  virtual bool FlushFrameMemory(HRESULT*) { return false; }
  // The camera the board runs in, for a board whose sequences take its
  // steps.
  virtual void Attach(CameraSide&) {}
  // The board's own services beside those above, false where the board has
  // none and the camera runs its family's (`hr` the result of one that
  // ran): sharpening, denoise and the exposure sequencer.
  virtual bool SetSharpen(int32_t, HRESULT*) { return false; }
  virtual bool SetDenoise(int32_t, HRESULT*) { return false; }
  virtual bool SetSequencerMode(int32_t, HRESULT*) { return false; }
  virtual bool SetSequencerExpoTime(uint32_t, uint32_t, HRESULT*) { return false; }
  virtual bool SetSequencerGain(uint32_t, uint16_t, HRESULT*) { return false; }
  // A guide pulse of `ms` in `direction` where the board counts it in units
  // of its own (`hr` its result); false for the transport's.
  virtual bool GuidePulse(uint32_t /*direction*/, uint32_t /*ms*/, HRESULT*) { return false; }
  // The board's lights (a status light by its index, the tail light) and
  // its heater, false where the board has none and the transport's run.
  virtual bool SetLight(uint16_t, uint16_t, HRESULT*) { return false; }
  virtual bool SetTailLight(int32_t, HRESULT*) { return false; }
  virtual bool SetHeat(uint16_t, HRESULT*) { return false; }
  // The stream paused (or let go) by a board that holds its frames back to
  // pause, and the HDR threshold in a board's register of its own (`hr`
  // the result); false where the board has none and the transport's run.
  virtual bool Pause(bool, HRESULT*) { return false; }
  virtual bool SetHdrThreshold(uint32_t, HRESULT*) { return false; }
  // For the first-generation Sony boards that have them: the frame read of
  // a board that tags its frames (`got` the read's result; `expoMax` the
  // longest exposure, for its time-out), the light source, the focus drive
  // and its part of the start record, and the host's whole tone curve; false
  // (or nothing) where the board has none and the camera runs its own.
  virtual bool ReadFrame(uint32_t, FrontBuffer*, uint32_t, uint32_t, Event*, int*) { return false; }
  virtual bool SetLightSource(int32_t, HRESULT*) { return false; }
  virtual bool SetFocusPos(int32_t, HRESULT*) { return false; }
  virtual bool GetFocusPos(int32_t*, HRESULT*) { return false; }
  virtual void StartRecord(uint8_t[28]) {}
  virtual bool SetGamma(const uint16_t*, uint32_t, HRESULT*) { return false; }
  // The focus drive's motor number and a motor's position (`hr` the
  // result), false where the board has none and the transport's run.
  virtual bool SetMotorNumber(uint32_t, HRESULT*) { return false; }
  virtual bool SetMotorPos(uint32_t, int32_t, HRESULT*) { return false; }
  // The board's word list (slot 64), false where the transport's answers.
  virtual bool GetWordList(WordList*) { return false; }
  // The bit range kept in a board's register (`hr` the result), false
  // where the board keeps none and the transport's answers.
  virtual bool SetBitRange(uint32_t, HRESULT*) { return false; }
  // A host option (slot 137) and a timed trigger's date (slot 138) where
  // the board answers them (`hr` the result); false for the transport's.
  virtual bool Option(uint32_t, int32_t, HRESULT*) { return false; }
  virtual bool SetTimedTrigger(uint32_t, const DateTime*, HRESULT*) { return false; }
  // For a board whose frames come in a form of its own: a block of the
  // grab (`kept` whether the frame goes on, slot 148) and the formats it
  // does not offer (slot 109); false for the transport's.
  virtual bool GrabPacket(GrabPlan&, uint32_t, void*, bool*) { return false; }
  // For a board whose stream starts and stops by legacy steps of its own:
  // a step (`hr` its result) and the finish; false for the transport's.
  virtual bool OwnLegacyStep(uint8_t, HRESULT*) { return false; }
  virtual bool OwnLegacyFinish() { return false; }
  virtual bool PixelFormats(uint32_t, ByteList*) { return false; }
  // The AD offset's trim (slot 101) in a register of the board's own (`hr`
  // the result), false where the transport's answers.
  virtual bool SetAdOffset(uint16_t, HRESULT*) { return false; }
  // The corrections of a board that runs its sensor itself (defects, fixed
  // pattern, CDS), the detector's bias and the flash's zones (`hr`, `size`
  // or `address` the result), false where the transport's answer.
  virtual bool SetHwDefect(int32_t, HRESULT*) { return false; }
  virtual bool SetFpncHw(int32_t, HRESULT*) { return false; }
  virtual bool SetCds(int32_t, HRESULT*) { return false; }
  virtual bool SetVoltageBias(uint32_t, HRESULT*) { return false; }
  virtual bool FlashZoneSize(uint32_t, uint32_t*) { return false; }
  virtual bool FlashDeviceAddress(uint32_t, uint32_t, int64_t*) { return false; }
  // The sequencer's timestamp mode (slot 105) in a register of the board's own, false for the transport's.
  virtual bool SetModeSeqTimestamp(uint32_t, HRESULT*) { return false; }
  // A board whose sensor takes a new speed only with the next frame's window: the camera stores it instead,
  // `same` the result of a speed already in force.
  virtual bool SpeedWithWindow(HRESULT* /*same*/) const { return false; }
  // The request the board's firmware reads (`write` false) or writes its
  // EEPROM with, `transport` the transport's; for a firmware with requests
  // of its own (UCMOS05100KPD's).
  virtual uint8_t EepromRequest(bool /*write*/, uint8_t transport) const { return transport; }
};

}  // namespace vantrel
