// The rules that the sensor models share, each written once and driven by the
// model's constants: exposure time to lines, the frame-length/shutter rule,
// gain codes, identifier polls and the normalisation of a region of interest.
// Pure functions, apart from the device clock of the polls.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "device/caps.h"
#include "host/clock.h"
#include "host/types.h"

namespace vantrel {

class CUsb;
struct ResolutionRow;

// ---------------------------------------------------------------------------
// Exposure.

// Lines of an exposure of `timeUs` microseconds at `clockMHz` with a line of
// `lineLength` clocks: trunc(t x clock / L + 0.5) in double precision; 0 when
// the value does not fit 32 bits (or is not a number).
uint32_t ExposureLines(uint32_t timeUs, double clockMHz, int32_t lineLength);
// The same count truncated, without the half line: trunc(t x clock / L).
uint32_t LinesTruncated(uint32_t timeUs, double clockMHz, int32_t lineLength);

// How a sensor turns lines into its shutter register and the board's frame
// length, given the frame length V0 of the window: while N < V0 - margin the
// frame keeps V0 lines and the shutter is V0 - startOffset - N; a longer
// exposure sets the shutter to longShutter and stretches the frame to
// N + longExtra lines (all-ones when that overflows). N is taken as at least 1.
struct ShutterRule {
  uint32_t margin;
  uint32_t startOffset;
  uint32_t longShutter;
  uint32_t longExtra;
};

struct FrameShutter {
  uint32_t shutter;
  uint32_t frameLength;
};

FrameShutter ApplyShutterRule(uint32_t lines, uint32_t baseFrame, const ShutterRule& rule);

// The clock that counts exposure lines: a named rule of the closed set a
// description picks from.
enum class ExposureClockRule : uint8_t {
  kPixelClock,     // the pixel clock at every resolution
  kBinnedDivided,  // the pixel clock at resolution 0; beyond it divided by
                   // skipDivisor in skip sampling, binDivisor in bin sampling
};
struct ExposureClock {
  ExposureClockRule rule = ExposureClockRule::kPixelClock;
  uint8_t skipDivisor = 1, binDivisor = 1;
};
double ExposureClockMHz(const ExposureClock& rule, double clockMHz, uint32_t resolution, bool skip);

// Gain in percent (100 = unity) as a sensor code in steps of 20 / stepsPerDecade
// dB: trunc(stepsPerDecade x log10(g / 100)), kept as 16 bits.
uint16_t GainCode(uint16_t percent, double stepsPerDecade);
constexpr double kGainSteps03dB = 200.0 / 3.0;  // 0.3 dB per step
constexpr double kGainSteps01dB = 200.0;        // 0.1 dB per step

// The line length at `percent` of the bandwidth from the full-speed one
// (boards whose speed levels are bandwidth steps): rounded up to even, at
// least 2, at most 0xFFFE.
uint32_t LineAtBandwidth(uint32_t base, uint32_t percent);

// ---------------------------------------------------------------------------
// Identifier polls.

struct IdPoll {
  uint16_t id;
  uint32_t tries;             // 0: no limit by count
  uint32_t timeoutMs;         // 0: no limit by time (from a tick count noted first)
  uint32_t sleepBeforeMs;     // before every read
  uint32_t sleepAfterMissMs;  // after every read that missed, unless the poll ends
};

// Reads with `read(&value)` until the value is the identifier. True when it
// appeared; `last` holds the last value read (0 for a failed read). The poll
// ends at whichever limit comes first; with neither it reads once.
template <typename Read>
bool PollForId(const IdPoll& poll, Read&& read, uint16_t* last);

// The capability word of `cam` under its board's rule (devcap::CapsOf with the
// camera's catalogue bit, FPGA and board versions).
uint32_t BoardCapsOf(const CUsb& cam, const devcap::CapsRule& rule);

// The FPGA version word that the model's open stored, without a transfer.
HRESULT GetStoredFpgaVersion(const CUsb& cam, uint16_t* version);
// The FPGA version word read from the board's 0xFEFF at each call (the
// read's result).
HRESULT ReadBoardFpgaVersion(CUsb& cam, uint16_t* version);

// ---------------------------------------------------------------------------
// Regions of interest.

// Without model flag bit 3 (region of interest in hardware) the whole frame
// (all zero); with it the rectangle with an odd left or top lowered by one and
// an odd right or bottom raised by one.
void NormalizeRoiEven(RECT* rect, uint64_t modelFlags);

// A model's normalisation of a requested window.
struct RoiRule {
  int32_t alignX, alignY;            // left/right and top/bottom multiples
  uint32_t normalisedMask;           // bit i: resolution index i is normalised
  uint32_t fixedWidth, fixedHeight;  // the full window; 0: the current row's size
  int32_t minWidth, minHeight;
  bool centreVertically;
};
constexpr uint32_t kAllResolutions = 0xFFFFFFFFu;

// Normalises in place. rowWidth and rowHeight: the current resolution row.
void NormalizeRoiRule(RECT* rect, const RoiRule& rule, uint32_t resIndex, uint32_t rowWidth, uint32_t rowHeight);

// An all-zero rectangle as the whole window of the current resolution.
RECT WholeWindowIfZero(const RECT& rect, uint32_t rowWidth, uint32_t rowHeight);
// The same window as its size and offset, for a sensor whose window
// rows take them.
struct WindowBox {
  uint16_t w, h, x, y;
};
WindowBox WindowBoxOf(const RECT& rect, uint32_t rowWidth, uint32_t rowHeight);

// A rectangle narrower than 128 columns (or with both side edges at 0)
// widened to 128, and one lower than 32 rows raised to 32, each toward the
// side of the w x h frame with more room beyond it.
void WidenRoiToLeast(RECT& r, int32_t w, int32_t h);

// The level range's two counts over the metered area a of `r` (unsigned
// 32-bit): 0.6 % of it, truncated, and the rest.
void SplitLevelRange(const RECT& r, uint32_t* first, uint32_t* second);

// The resolution a still switch goes to: the still resolution on the way
// in, remembering the preview's; the preview's again on the way out (the
// camera object names the still resolution both times).
struct StillReturn {
  uint8_t preview = 0;
  uint8_t Target(uint8_t current, uint32_t res, int32_t entering) {
    if (!entering) return preview;
    preview = current;
    return static_cast<uint8_t>(res);
  }
};

// The catalogue's resolution row `res` of a model, or null beyond its rows.
const ResolutionRow* ResolutionRowOf(const CamModel* model, uint8_t res);
// The rectangle; null or all zero, the whole frame of the model's
// resolution row `res` (empty beyond its rows).
RECT WindowOrWholeFrame(const RECT* rect, const CamModel* model, uint8_t res);

// ---------------------------------------------------------------------------

template <typename Read>
bool PollForId(const IdPoll& poll, Read&& read, uint16_t* last) {
  const uint32_t start = host::TickCountMs();
  for (uint32_t attempt = 1;; ++attempt) {
    if (poll.sleepBeforeMs) host::SleepMs(poll.sleepBeforeMs);
    uint16_t value = 0;
    read(&value);
    if (last) *last = value;
    if (value == poll.id) return true;
    const bool outOfTries = poll.tries != 0 && attempt >= poll.tries;
    const bool outOfTime = poll.timeoutMs != 0 && host::TickCountMs() - start >= poll.timeoutMs;
    if (outOfTries || outOfTime || (poll.tries == 0 && poll.timeoutMs == 0)) return false;
    if (poll.sleepAfterMissMs) host::SleepMs(poll.sleepAfterMissMs);
  }
}

}  // namespace vantrel
