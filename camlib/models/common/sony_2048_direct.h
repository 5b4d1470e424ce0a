// The 2048 x 1536 Sony CMOS sensor whose 8-bit registers sit one to one
// behind board registers 0x1000 + r (U3CMOS03150KPD, U3CMOS03150KPF,
// UCMOS03100KPJ): the rules its cameras share. The sensor times its own
// frame: a frame of at least 1608 lines with the shutter the rest, its line
// in 0x07/0x08 rewritten only when it changes, an exposure too long for the
// longest frame on a stretched line of its own. Its gain is a table of
// 0.3 dB codes with a coarse stage in bits 10-15 beyond it.
//
// The cameras that program the sensor in place, without resetting the
// board (U3CMOS03150KPF, UCMOS03100KPJ), are one camera read from a
// description (sony_2048_direct.cpp); U3CMOS03150KPD resets and restarts
// for every change and keeps a class of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "base/frame_info.h"
#include "base/implcfg.h"
#include "models/core/catalogue_model.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
class CSonyCmos;
class CUsb;
class Event;
struct FrontBuffer;
}  // namespace vantrel

namespace vantrel::sony2048 {

// The sensor's registers.
inline constexpr uint16_t kRun = 0x00;  // 0x44 streaming
inline constexpr uint16_t kGainLow = 0x05, kGainHigh = 0x06, kGainCoarse = 0x61;
inline constexpr uint16_t kLineLow = 0x07, kLineHigh = 0x08;
inline constexpr uint16_t kFrameLow = 0x09, kFrameMiddle = 0x0A, kFrameTop = 0x0B;
inline constexpr uint16_t kShutterLow = 0x0C, kShutterHigh = 0x0D;
inline constexpr uint16_t kRestartRegister = 0x2D;

// The line at construction and at every entry into a still.
inline constexpr uint32_t kFirstLine = 3732;

// The gain's code for `percent`: i = (13 g / 10 - 100) / 3, the table up to
// index 80, beyond it 959 with i - 80 in bits 10-15. Past i 143 that count
// would wrap the 16-bit code back to a small coarse stage, so the code holds
// at its top (0xFFBF) there. A gain below 77 % would index before the table;
// it takes its first code.
uint16_t GainCode(uint16_t percent);

// The line of the speed index (the last for larger ones).
uint32_t SpeedLine(uint16_t level);

// Writes one register; the write's result.
HRESULT Write(CSonyCmos& cam, uint16_t reg, uint32_t value);
// The line into 0x07/0x08; the second write's result.
HRESULT WriteLine(CSonyCmos& cam, uint32_t line);
// The gain's code into 0x05, 0x06 and 0x61; the last write's result.
HRESULT WriteGain(CSonyCmos& cam, uint16_t percent);
// An exposure of `clocks` on the line `line`: a line count past the longest
// frame takes the line 4095 for this exposure alone; 0x07/0x08 written when
// the line used differs from `cache` (which takes it); the frame and shutter
// registers after. The shutter's high byte's result.
HRESULT WriteExposure(CSonyCmos& cam, uint32_t clocks, uint32_t line, uint32_t* cache);

// A frame of `bytes` bytes into the frame record, nothing behind it: -1 for a
// record it does not fit, else the transfer's result.
int ReadFrameBytes(CUsb& usb, FrontBuffer* frame, uint64_t bytes, uint32_t timeoutMs, Event* abort);

// A frame read by `readOne`; a still reads another after a good one and
// keeps the second.
template <typename Frame, typename ReadOne>
int ReadStillSecond(const Frame* frame, ReadOne readOne) {
  const bool still = frame && (frame->info.flag & kInfoStreamStill);
  const int first = readOne();
  if (!still || first <= 0) return first;
  return readOne();
}

// A resolution's exposure clock: its MHz on a link faster than USB 2.0 and
// on USB 2.0, and its bin k (the clocks counted k x k times).
struct ResolutionClock {
  double fastMHz, slowMHz;
  uint32_t bin;
};
// A resolution's readout: the board's mode (0x2000), then the sensor's 0x02
// and 0x04, the latter on a link faster than USB 2.0 and on USB 2.0.
struct ResolutionMode {
  uint16_t board;
  uint8_t r02, r04, r04Usb2;
};

// A camera that programs the sensor in place: its board (frame endpoint,
// the line at construction; no chip read at the open), the value of 0x25 at
// start-up, per resolution its clock, readout and exposure range, and the
// tone table it starts with.
struct InPlaceSensor {
  SonyBoardSensor board;
  uint8_t r25;
  const ResolutionClock* clocks;
  const ResolutionMode* modes;
  const modelrows::ExposureRange* exposure;
  uint8_t resolutions;
  const uint8_t* defaultLut;
};

// The camera of such a description.
ICam* NewInPlaceCamera(const InPlaceSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model);

// The tone table U3CMOS03150KPF and UCMOS03100KPJ start with (256 entries).
extern const uint8_t kInPlaceLut[256];

}  // namespace vantrel::sony2048
