// The trigger, timing and sequencer bodies of the Sony-sensor boards with
// I/O lines whose speed levels are bandwidth steps: the board's trigger gate
// (B 0xEC00 with the frame counter 0x0100), trigger counts and software
// pulses, the trigger-mode switch and the start step, the exposure
// sequencer, and the board's exposure timing in ticks of its I/O clock
// (exposure, shutter and frame period) beside the sensor's frame length
// from the precise frame rate. Each model on such a board calls these with
// its own clocks; the sensor's own registers stay in the model.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/boards/wide_io_map.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {

class PlBase;

namespace boardio {

// The board's frame counter that the trigger gate stops and frees; boards
// that keep it elsewhere name theirs.
constexpr uint16_t kFrameCounter = bulkboard::kFrameCounter;

// The board's exposure timing besides the frame period and the shutter
// (ioboard): the exposure in I/O ticks (high and low word), and a sequencer
// entry's exposure ticks, shutter lines, frame lines and shutter clocks
// (high and low words).
constexpr uint16_t kExposureTicksHigh = wideio::kExposureMid, kExposureTicksLow = wideio::kExposureLow;
constexpr uint16_t kEntryExposureHigh = 0xEC44, kEntryExposureLow = 0xEC46, kEntryShutter = 0xEC48;
constexpr uint16_t kEntryFrameHigh = 0xEC49, kEntryFrameLow = 0xEC4A;
constexpr uint16_t kEntryShutterClocksHigh = wideio::kEntryShutterHigh,
                   kEntryShutterClocksLow = wideio::kEntryShutterLow;

// Capabilities of these boards: sequencer, reload, mixed trigger and the
// rest of the I/O set; 0x10000 with catalogue bit 56, 0x20000 from the FPGA
// version byte 56 on.
uint32_t Caps(const CUsb& cam);  // Cam 3
// The same common bits on a board's own set `bits`.
uint32_t Caps(const CUsb& cam, uint32_t bits);

// The board's trigger gate: on, the frame counter stops, the frame memory is
// flushed and the gate takes `mode`; off, the memory is flushed and the
// counter runs free. The first failure ends it.
HRESULT SetBoardTrigger(CUsb& cam, uint8_t mode, uint16_t counter = kFrameCounter);

// 0xFFFF runs free, 0 re-arms the gate, any other count is a burst that a
// software pulse releases at once when the software source is chosen or
// software triggers are mixed in (a failed pulse is the result only where
// `pulseFailureReported`); boards that take the pulse as a pair list say
// `pulseAsPairs`, the others take it as bulk records. A board whose re-arm
// `releases` lets the held stream go (pause off, 10 ms) after a failing
// step too, then returns the failure.
HRESULT Trigger(CSonyCmos& cam, CIoUsb& io, uint16_t count, uint16_t counter = kFrameCounter,
                bool pulseFailureReported = false, bool pulseAsPairs = false, bool releases = false);  // Cam 23
// The stored trigger mode on the board: video stops the sequencer and sends
// exposure and gain again (boards that keep their timing through the switch
// pass `reapplyInVideo` false); software trigger takes the software source;
// external trigger mixes software triggers in when asked.
void SwitchTriggerMode(CUsb& cam, CIoUsb& io, PlBase& pl, uint16_t counter = kFrameCounter,
                       bool reapplyInVideo = true);  // Cam 22
// The same on a board of the generic camera, which sends exposure and gain
// again through the camera's side it was handed.
void SwitchTriggerMode(CUsb& cam, CIoUsb& io, CameraSide& camera, uint16_t counter = kFrameCounter,
                       bool reapplyInVideo = true);
// After the start-up: the gate as the trigger mode wants it, the source,
// then the stream.
HRESULT StartStep(CUsb& cam, CIoUsb& io, uint16_t counter = kFrameCounter);  // Cam 19

// The sample width switched with the stream paused, the frame counter held
// and the frame memory's strobe raised around a FIFO reset: the depth flag,
// then `lineLength` sets the line length for the new width. Boards that
// `freeCounterFirst` let the counter run again before the depth flag.
template <typename LineLength>
void SwitchSampleWidth(CUsb& cam, bool high, LineLength&& lineLength, uint16_t counter = kFrameCounter,
                       bool freeCounterFirst = false) {
  cam.Pause(true);
  cam.bWriteReg(counter, 0);
  cam.bWriteReg(bulkreg::kFlushStrobe, 1);
  host::SleepMs(1);
  cam.bFifoReset();
  host::SleepMs(1);
  if (freeCounterFirst) cam.bWriteReg(counter, 0xFFFF);
  cam.bWriteReg(bulkreg::kHighBitDepth, high ? 1 : 0);
  lineLength();
  if (!freeCounterFirst) cam.bWriteReg(counter, 0xFFFF);
  cam.bWriteReg(bulkreg::kFlushStrobe, 0);
  host::SleepMs(5);
  cam.Pause(false);
}

// Exposure and gain sent again (PlBase::CallExpoProcBoth), by the pipeline
// side or by the generic camera's side.
HRESULT ReapplyExposure(PlBase& pl);
HRESULT ReapplyExposure(CameraSide& camera);

// The stored trigger mode on the boards whose sensor has its own trigger
// readout, switched by `sensorTrigger(on)`, between pauses of the stream
// with 10 ms after the pause: video flushes the frame memory, clears the
// mixed trigger and the sequencer, sends exposure and gain again and the
// sensor's free readout (the stream resumed right after the flush where
// `resumeBeforeVideo`, else last); software and external triggers take the
// sensor's trigger readout and the software source or the mixed trigger,
// exposure and gain again, the flush and 10 ms. No step's failure is
// reported. `side` sends exposure and gain again: the pipeline side or the
// generic camera's side (ReapplyExposure).
template <typename Side, typename SensorTrigger>
void SwitchSensorTriggerMode(CUsb& cam, CIoUsb& io, Side& side, SensorTrigger&& sensorTrigger,
                             bool resumeBeforeVideo = false) {
  constexpr uint16_t kMixedTrigger = ioboard::kMixedTrigger, kSequencer = ioboard::kSequencer;
  constexpr uint8_t kSoftwareSource = 5;
  cam.Pause(true);
  host::SleepMs(10);
  if (cam.triggerMode == 0) {
    cam.DdrFlush();
    if (resumeBeforeVideo) cam.Pause(false);
    cam.bWriteReg(kMixedTrigger, 0);
    cam.bWriteReg(kSequencer, 0);
    ReapplyExposure(side);
    sensorTrigger(0);
    if (resumeBeforeVideo) return;
  } else if (cam.triggerMode == 1 || cam.triggerMode == 2) {
    sensorTrigger(1);
    if (cam.triggerMode == 1)
      io.SetTriggerSource(kSoftwareSource);
    else
      cam.bWriteReg(kMixedTrigger, cam.triggerParam ? 1 : 0);
    ReapplyExposure(side);
    cam.DdrFlush();
    host::SleepMs(10);
  }
  cam.Pause(false);
}

// The sensor's conversion gain as one switch: high for any mode but LCG.
HRESULT SetConversionGain(CUsb& cam, int32_t mode);  // Cam 36

HRESULT SetSequencerMode(CUsb& cam, PlBase& pl, int32_t mode);  // Cam 68
// The same on a board of the generic camera: leaving the sequencer sends
// exposure and gain again through the camera's side.
HRESULT SetSequencerMode(CUsb& cam, CameraSide& camera, int32_t mode);
HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain);  // Cam 71
// A sequencer entry's gain as the board's code of the sensor's own steps.
HRESULT SetSequencerGainCode(CUsb& cam, uint32_t index, uint16_t code);
// The same into the board's entry gain register `reg`.
HRESULT SetSequencerGainCode(CUsb& cam, uint32_t index, uint16_t code, uint16_t reg);

// One exposure on the board: lines, frame length, shutter (lines from the
// frame's end), the exposure in I/O ticks, the shutter's clocks and the
// shortest frame's clocks. Products that pass 32 bits are kept at the
// registers' largest value.
struct Timing {
  uint32_t lines, frame, shutter;
  uint32_t exposureTicks, shutterClocks;
  uint64_t minFrameClocks;
};
// `minFrame` lines at least, longer when the precise rate (0.1 frames a
// second) asks for it.
Timing TimingOf(uint32_t micros, uint32_t line, uint32_t minFrame, uint32_t preciseRate, const Clocks& c);
// The highest rate in 0.1 frames a second of the shortest frame.
uint32_t MaxFrameRate(uint32_t minFrame, uint32_t line, const Clocks& c);
// The lowest: the longest frame (all ones but one of 32 bits) of lines at
// the line length of full bandwidth, `baseLine`; the product in 64 bits.
uint32_t MinFrameRate(uint32_t baseLine, const Clocks& c);
// The board's records of an exposure: frame length (high and low word in
// the board's frame registers), exposure ticks, the shutter's clocks and the
// shortest frame's clocks.
void AddTimingRecords(BulkList& list, const Timing& t, uint16_t frameHigh = 0x0500, uint16_t frameLow = 0x0600);
// An exposure on the sensors that take only the held shutter (0x3050 to
// 0x3052 between 0x3001 = 1 and 0): `list` with the shutter and the board's
// timing records, sent as one bulk request.
HRESULT SendShutterAndTiming(CSonyCmos& cam, BulkList list, const Timing& t);
// An exposure of sequencer entry `index`, as single writes.
HRESULT SetSequencerTiming(CUsb& cam, uint32_t index, const Timing& t);
// The same entry's rows ({register, value}, in the order they are written),
// for boards that take them as one list.
RowList<8> SequencerTimingRows(uint32_t index, const Timing& t);
// The same into a board's own entry registers: exposure ticks (high, low),
// shutter, frame (high, low), shutter clocks (high, low).
RowList<8> SequencerTimingRows(uint32_t index, const Timing& t, const uint16_t (&regs)[7]);
// Rows as one register table (CUsb::bWriteRegTable); its result.
HRESULT WriteRegTableRows(CUsb& cam, const RowList<8>& rows);

}  // namespace boardio
}  // namespace vantrel
