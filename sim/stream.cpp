// The frame stream: frames of the configured window with their trailer, cut
// into the reads the host queues. A read takes what is left of the frame up
// to its length; a frame that ends exactly on a full read is followed by a
// zero-length read, as a USB device ends such a transfer.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <utility>

#include "device.h"
#include "host/overlapped.h"
#include "isp_statistics.h"

namespace vsim {
namespace {

using namespace vantrel::host;

struct TrailerForm {
  uint16_t size;
  uint16_t frameNumberBack;  // bytes before the end
  uint16_t ticksBack;
};
// The 196-byte trailer keeps the frame number at byte 48 (148 before the
// end), the ticks at 56 (140).
constexpr TrailerForm kTrailers[] = {{68, 20, 12},       {60, 4, 12},        {84, 36, 28},   {132, 84, 76},
                                     {2132, 2084, 2076}, {2140, 2092, 2084}, {196, 148, 140}};
// The short trailers of the boards that count them (shortTrailerCounted).
constexpr TrailerForm kShortTrailers[] = {{12, 4, 12}, {20, 20, 12}};
// The focus form also carries the board's luminance and focus value.
constexpr uint16_t kFocusTrailerBytes = 84;
// The short focus form keeps the basic trailer's size.
constexpr uint16_t kShortFocusTrailerBytes = 68;

void PutLittle(uint8_t* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The card covers the centre fifth of the picture: columns 2W/5 .. 3W/5 and
// rows 2H/5 .. 3H/5, the default balance rectangles.
bool OnGreyCard(const VsimConfig& c, uint32_t x, uint32_t y) {
  if (!c.greyCard[0] && !c.greyCard[1] && !c.greyCard[2]) return false;
  const uint32_t left = 2u * c.width / 5, top = 2u * c.height / 5;
  return x >= left && x < left + c.width / 5u && y >= top && y < top + c.height / 5u;
}

// The eight bars: white, yellow, cyan, green, magenta, red, blue, black.
bool BarChannel(uint32_t x, uint32_t width, int channel) {
  const uint32_t bar = x * 8 / width;
  switch (channel) {
    case 0:
      return bar == 0 || bar == 1 || bar == 4 || bar == 5;
    case 1:
      return bar <= 3;
    default:
      return bar == 0 || bar == 2 || bar == 4 || bar == 6;
  }
}

// Per mille of full scale, red, green and blue: six colour patches (red,
// green, blue, yellow, magenta, cyan) and six grey ones, white to black.
constexpr uint16_t kChartColours[6][3] = {{700, 120, 100}, {130, 600, 150}, {110, 160, 650},
                                          {720, 680, 120}, {650, 140, 600}, {120, 600, 680}};
constexpr uint16_t kChartGreys[6] = {900, 700, 500, 330, 180, 50};

// The chart scene in three bands of rows: the colour patches, the grey
// patches across the middle (under the default balance and metering
// rectangles, so they balance and meter on grey), then the bars. Patches
// have a dark border of a twentieth of their size.
uint32_t ChartChannel(const VsimConfig& c, uint32_t x, uint32_t y, int channel, uint32_t full) {
  const uint32_t band = y * 3 / c.height;
  if (band == 2) return BarChannel(x, c.width, channel) ? full : 0;
  const uint32_t cell = c.width / 6 ? c.width / 6 : 1, rowHeight = c.height / 3 ? c.height / 3 : 1;
  const uint32_t col = std::min(5u, x / cell), cx = x % cell, cy = y % rowHeight;
  const uint32_t border = cell / 20;
  if (cx < border || cx >= cell - border || cy < border || cy >= rowHeight - border) return full / 20;
  const uint32_t mille = band == 0 ? kChartColours[col][channel] : kChartGreys[col];
  return full * mille / 1000;
}

// Grey ramp across the width, or eight vertical colour bars laid out RGGB,
// or the chart; the grey card over each (its green sample in a monochrome
// scene).
uint32_t Sample(const VsimConfig& c, uint32_t x, uint32_t y) {
  const uint32_t full = (1u << (c.bytesPerPixel == 2 ? c.bitDepth : 8)) - 1;
  if (OnGreyCard(c, x, y)) return c.greyCard[c.mono ? 1 : (y % 2) + (x % 2)];
  if (c.scene == VSIM_SCENE_CHART && c.width && c.height) {
    if (!c.mono) {
      // A mosaic of another order is the RGGB one moved by a column, a row
      // or both (an RGB or UYVY board takes its cell's colours as RGGB).
      const bool own = c.bytesPerPixel != 3 && !c.uyvy;
      const uint32_t m = own ? uint32_t(c.chartMosaic) : uint32_t(VSIM_MOSAIC_RGGB);
      const uint32_t mx = x + (m == VSIM_MOSAIC_BGGR || m == VSIM_MOSAIC_GRBG ? 1 : 0);
      const uint32_t my = y + (m == VSIM_MOSAIC_GBRG || m == VSIM_MOSAIC_BGGR ? 1 : 0);
      const int channel = (my % 2) + (mx % 2) == 1 ? 1 : int(my % 2) * 2;
      const uint32_t v = ChartChannel(c, x, y, channel, full);
      return c.chartResponse[channel] ? v * c.chartResponse[channel] / 1000 : v;
    }
    return (ChartChannel(c, x, y, 0, full) * 299 + ChartChannel(c, x, y, 1, full) * 587 +
            ChartChannel(c, x, y, 2, full) * 114) /
           1000;
  }
  if (c.mono) return c.width > 1 ? std::min(full, x * full / (c.width - 1u)) : 0;
  const int channel = (y % 2) + (x % 2) == 1 ? 1 : int(y % 2) * 2;
  return BarChannel(x, c.width, channel) ? full : 0;
}

// Down the picture the chart changes only at its bands' and patches' edges
// (and with a row's parity in the mosaic): a row's band and whether it runs
// along a patch's border make its place, and rows two apart in one place
// are alike.
uint32_t ChartRowPlace(const VsimConfig& c, uint32_t y) {
  const uint32_t band = y * 3 / c.height;
  if (band == 2) return 4;  // the bars
  const uint32_t cell = c.width / 6 ? c.width / 6 : 1, rowHeight = c.height / 3 ? c.height / 3 : 1;
  const uint32_t cy = y % rowHeight, border = cell / 20;
  return band * 2 + (cy < border || cy >= rowHeight - border ? 1 : 0);
}

// Whether scene row `y` (with the row under it where `pairs`: a row of
// 2 x 2 cells reads both) draws as row y - 2 does. A grey card breaks the
// likeness; the bars and the ramp never change down the picture.
bool SceneRowRepeats(const VsimConfig& whole, uint32_t y, bool pairs) {
  if (whole.greyCard[0] || whole.greyCard[1] || whole.greyCard[2] || y < 2) return false;
  if (whole.scene != VSIM_SCENE_CHART || !whole.width || !whole.height) return true;
  const uint32_t top = pairs ? y & ~1u : y;
  if (top < 2 || ChartRowPlace(whole, top) != ChartRowPlace(whole, top - 2)) return false;
  return !pairs || ChartRowPlace(whole, top + 1) == ChartRowPlace(whole, top - 1);
}

// The exposure and the gain scale the light the scene sends, up to the
// sensor's full scale.
uint32_t Lit(const VsimConfig& c, uint32_t sample, uint32_t lines, double gain) {
  const uint64_t full = (1u << (c.bytesPerPixel == 2 ? c.bitDepth : 8)) - 1;
  uint64_t v = sample;
  if (c.shutterRegister && c.exposureUnity) v = std::min<uint64_t>(full, v * lines / c.exposureUnity);
  if (gain != 1.0) v = static_cast<uint64_t>(std::min(double(full), double(v) * gain));
  return static_cast<uint32_t>(v);
}

// A row as an ISP sends it: each pixel the R, G and B samples of its
// 2 x 2 cell of the RGGB scene.
void RgbRow(const VsimConfig& c, const VsimConfig& whole, uint32_t x0, uint32_t y, uint32_t lines, double gain,
            uint8_t* out) {
  const uint32_t top = y & ~1u;
  for (uint32_t col = 0; col < c.width; ++col) {
    const uint32_t left = (x0 + col) & ~1u;
    const uint32_t rgb[3] = {Sample(whole, left, top), Sample(whole, left + 1, top), Sample(whole, left + 1, top + 1)};
    for (int k = 0; k < 3; ++k) out[col * 3 + k] = static_cast<uint8_t>(Lit(c, rgb[k], lines, gain));
  }
}

// A row of UYVY pixels as these boards send them: each pair of pixels its
// red difference, first luma, blue difference, second luma (the order the
// library reads), the colours of the mosaic's cell as RgbRow takes them, in
// the BT.601 weights.
void UyvyRow(const VsimConfig& c, const VsimConfig& whole, uint32_t x0, uint32_t y, uint32_t lines, double gain,
             uint8_t* out) {
  const uint32_t top = y & ~1u;
  const auto clamp = [](int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  for (uint32_t col = 0; col + 1 < c.width; col += 2) {
    int32_t luma[2] = {}, r = 0, g = 0, b = 0;
    for (uint32_t k = 0; k < 2; ++k) {
      const uint32_t left = (x0 + col + k) & ~1u;
      const auto lit = [&](uint32_t v) { return static_cast<int32_t>(Lit(c, v, lines, gain) & 0xFF); };
      const int32_t pr = lit(Sample(whole, left, top)), pg = lit(Sample(whole, left + 1, top)),
                    pb = lit(Sample(whole, left + 1, top + 1));
      luma[k] = (77 * pr + 150 * pg + 29 * pb) >> 8;
      r += pr;
      g += pg;
      b += pb;
    }
    uint8_t* p = out + size_t{col} * 2;
    p[0] = clamp(128 + ((128 * r - 107 * g - 21 * b) >> 9));
    p[1] = clamp(luma[0]);
    p[2] = clamp(128 + ((-43 * r - 85 * g + 128 * b) >> 9));
    p[3] = clamp(luma[1]);
  }
}

// The longest real wait of a paced frame before the clock is read again.
constexpr uint64_t kPaceSliceUs = 2000;
// The frames whose times vsim_frame_times reports.
constexpr size_t kFrameTimesKept = 64;

void Complete(Device& d, std::unique_lock<std::mutex>& lock, const PendingRead& read, uint32_t error, uint32_t count) {
  ++d.completing;
  lock.unlock();
  read.done(read.context, error, count);
  lock.lock();
  --d.completing;
  d.changed.notify_all();
}

// A frame of the long-exposure readout carries its footer after the image
// or in the board's footer registers.
void LongReadoutFooter(Device& d, const VsimConfig& c, std::vector<uint8_t>& frame) {
  if (!c.longReadoutRegister || !d.registers[c.longReadoutRegister]) return;
  if (c.footerRegisters[0]) {
    for (uint16_t reg : c.footerRegisters)
      if (reg) d.registers[reg] = c.footerValue;
    if (!c.footerInFrameToo) return;
  }
  const size_t image = frame.size() - c.trailerBytes - 2 * MarkerBytes(c);
  if (image < frame.size()) frame[image] = static_cast<uint8_t>(c.footerValue);
}

// No frame is on its way.
bool FrameIdle(const Device& d) { return d.frame.empty() && d.halfRow.total == 0; }

// The frame is done with (sent, or cut by an abort): its bytes wait for the
// next frame.
void SetFrameAside(Device& d) {
  if (d.frame.empty()) return;
  d.sentFrame = std::move(d.frame);
  d.frame = std::vector<uint8_t>();
}

// Next piece of the stream for a read of `length` bytes (lock held).
uint32_t NextPiece(Device& d, uint8_t* out, uint32_t length) {
  if (d.zeroLengthDue) {
    d.zeroLengthDue = false;
    SetFrameAside(d);
    d.halfRow = {};
    return 0;
  }
  if (FrameIdle(d)) {
    if (d.gateFrames != Device::kGateOpen && d.gateFrames) --d.gateFrames;
    d.sensorShot = false;
    const VsimConfig geometry = FrameGeometry(d);
    if (d.config.ispRegister && !d.registers[d.config.ispRegister]) ++d.unprocessedFrames;
    if (PacketsCarryWindow(d, geometry) == 0) ++d.misframedFrames;
    if (d.config.halfRowStream) {
      HalfRowBegin(d, geometry, d.frameNumber++);
    } else {
      // Grown or cut to this frame's size; only bytes it grows by are zeroed.
      d.frame = std::move(d.sentFrame);
      d.sentFrame = std::vector<uint8_t>();
      d.frame.resize(FrameBytes(geometry));
      const SceneWindow scene = FrameWindow(d, geometry);
      RenderFrame(geometry, scene, d.frameNumber++, d.frame.data(), static_cast<uint32_t>(d.frame.size()),
                  ProgrammedLines(d), ProgrammedGain(d));
      uint8_t* samples = d.frame.data() + MarkerBytes(geometry);
      const uint32_t sampleBytes = static_cast<uint32_t>(d.frame.size()) -
                                   std::min<uint32_t>(static_cast<uint32_t>(d.frame.size()), 2 * MarkerBytes(geometry));
      IspStatisticsFrame(d, geometry, scene, samples, sampleBytes);
      BoardIspFrame(d, geometry, scene, samples, sampleBytes);
      MaskRegions(d, geometry, d.frame.data() + MarkerBytes(geometry), static_cast<uint32_t>(d.frame.size()));
      MaskRowBands(d, geometry, d.frame.data() + MarkerBytes(geometry), static_cast<uint32_t>(d.frame.size()));
      if (d.faults.markerCount > 0 && MarkerBytes(geometry)) {
        --d.faults.markerCount;
        d.frame.back() ^= 0xFF;
      }
      LongReadoutFooter(d, geometry, d.frame);
      CcdSendOrder(d, geometry, d.frame);
      MosaicSendOrder(d, geometry, d.frame);
    }
    IoFrameLeaves(d);
    d.runFrameDue = false;
    if (d.holdAfterFrame) d.holdAfterFrame = false, d.paused = true;
    d.frameTimes.push_back(d.frameDueUs ? d.frameDueUs : NowUs());
    d.frameDueUs = 0;
    if (d.frameTimes.size() > kFrameTimesKept) d.frameTimes.pop_front();
    d.sent = 0;
  }
  if (d.halfRow.total) {
    const uint32_t n = HalfRowPiece(d, out, length);
    if (d.halfRow.sent == d.halfRow.total) {
      if (n == length)
        d.zeroLengthDue = true;
      else
        d.halfRow = {};
    }
    return n;
  }
  uint32_t n = CcdPiece(d, d.sent, std::min<uint32_t>(length, static_cast<uint32_t>(d.frame.size()) - d.sent));
  // The frame's last data read comes short: what it holds back follows in
  // the next read.
  if (d.sent + n == d.frame.size() && d.faults.lastShortCount > 0 && n > d.faults.lastShortBy) {
    --d.faults.lastShortCount;
    n -= d.faults.lastShortBy;
  }
  std::memcpy(out, d.frame.data() + d.sent, n);
  d.sent += n;
  if (d.sent == d.frame.size()) {
    if (ZeroLengthAfter(d, n, length))
      d.zeroLengthDue = true;
    else
      SetFrameAside(d);
  }
  return n;
}

// A frame the board found no memory for: it is dropped, and the read
// fails as every read of a device that stopped does; the next read begins
// a frame afresh, so a board whose memory is back streams again.
void DropFrame(Device& d, std::unique_lock<std::mutex>& lock, const PendingRead& read) {
  d.frame = std::vector<uint8_t>();
  d.sentFrame = std::vector<uint8_t>();
  d.halfRow = {};
  d.zeroLengthDue = false;
  d.sent = 0;
  Complete(d, lock, read, kErrorGenFailure, 0);
}

void Answer(Device& d, std::unique_lock<std::mutex>& lock, const PendingRead& read) {
  if (!d.present) return Complete(d, lock, read, kErrorGenFailure, 0);
  if (d.faults.timeoutCount > 0) {
    --d.faults.timeoutCount;
    return Complete(d, lock, read, kErrorSemTimeout, 0);
  }
  if (d.faults.failRead) {
    d.faults.failRead = false;
    d.faults.goneInReset = true;
    return Complete(d, lock, read, kErrorGenFailure, 0);
  }
  uint32_t n = 0;
  // The device's thread ends no host: what its frame cannot be built for
  // (its memory, at the largest sensors) is a fault of the device.
  try {
    n = NextPiece(d, read.buffer, read.length);
  } catch (const std::exception&) {
    return DropFrame(d, lock, read);
  }
  if (n > 0 && d.faults.shortCount > 0) {
    --d.faults.shortCount;
    n -= std::min(n, d.faults.shortBy);
  }
  if (d.faults.unplugAfter > 0 && --d.faults.unplugAfter == 0) d.present = false;
  Complete(d, lock, read, 0, n);
}

// A device that left the bus has no read left to answer: as a host's USB
// stack fails every transfer of a device that goes, each read still queued,
// on every pipe, fails at once with the error a read sent after the removal
// gets (a device back on the bus meanwhile answers the reads queued since).
void FailReads(Device& d, std::unique_lock<std::mutex>& lock) {
  for (std::deque<PendingRead>* queue : {&d.reads, &d.heldReads})
    while (!d.present && !queue->empty()) {
      const PendingRead read = queue->front();
      queue->pop_front();
      Complete(d, lock, read, kErrorGenFailure, 0);
    }
}

// A sensor held to a frame a start by the board's trigger enable that owes
// none.
bool ShotOwed(const Device& d) {
  return d.config.triggerEnableRegister && d.registers[d.config.triggerEnableRegister] && !d.sensorShot;
}

// A closed gate (unless a trigger let the frame out), or the board's pause,
// its stopped frame path, a stopped stream's sensor not started again, a
// sensor at its master stop, or a sensor held to its starts' frames, holds
// the next frame back, in short real slices, until the model lets it
// through; false when the wait ends first (WaitEnds).
bool WaitForGate(Device& d, std::unique_lock<std::mutex>& lock) {
  while ((d.gateFrames == 0 && !IoReleased(d)) || d.paused || d.pathStopped ||
         (d.config.startUpRegister && !d.sensorStarted) || d.sensorStopped || ShotOwed(d)) {
    d.changed.wait_for(lock, std::chrono::milliseconds(2), [&d] { return WaitEnds(d); });
    if (WaitEnds(d)) return false;
  }
  return true;
}

void Run(Device* d) {
  std::unique_lock<std::mutex> lock(d->mutex);
  for (;;) {
    d->changed.wait(lock, [d] { return d->stopping || !d->reads.empty() || (!d->present && !d->heldReads.empty()); });
    if (d->stopping) return;
    if (!d->present) {
      FailReads(*d, lock);
      continue;
    }
    // Frame pacing: the read stays queued (abortable) while the device waits.
    if (FrameIdle(*d) && !d->zeroLengthDue && d->config.frameIntervalMs) {
      d->changed.wait_for(lock, std::chrono::milliseconds(d->config.frameIntervalMs),
                          [d] { return d->stopping || !d->present; });
      if (d->stopping) return;
      if (d->reads.empty() || !d->present) continue;
    }
    if (FrameIdle(*d) && !d->zeroLengthDue && !WaitForGate(*d, lock)) {
      if (d->stopping) return;
      continue;
    }
    // A sensor waiting for a trigger holds its frame back; the read stays
    // queued (abortable).
    if (FrameIdle(*d) && !d->zeroLengthDue && IoHoldsFrame(*d)) {
      const auto held = [d] { return WaitEnds(*d) || !IoHoldsFrame(*d); };
      // A timed trigger still to come wakes the board at its date.
      if (TimedTriggersFire(*d))
        d->changed.wait_for(lock, std::chrono::milliseconds(2), held);
      else
        d->changed.wait(lock, held);
      if (d->stopping) return;
      continue;
    }
    // A CCD frame is read out once its exposure has passed.
    if (FrameIdle(*d) && !d->zeroLengthDue && !CcdWaitExposure(*d, lock)) {
      if (d->stopping) return;
      continue;
    }
    // A sensor's own pace: the next frame leaves one frame time after the
    // last; the simulator's clock counts, so a test that advances it is
    // not held up. (A CCD board's wait above paced its frame already.)
    if (FrameIdle(*d) && !d->zeroLengthDue && !d->config.ccdFamily && FrameTimeUs(*d)) {
      // Short real slices, so that time a test advances shows at once (a
      // long exposure is waited out on the simulator's clock).
      const uint64_t now = NowUs();
      if (d->nextFrameUs > now) {
        d->pacing = true;
        d->changed.wait_for(lock, std::chrono::microseconds(std::min<uint64_t>(d->nextFrameUs - now, kPaceSliceUs)),
                            [d] { return d->stopping || !d->present; });
        d->pacing = false;
        if (d->stopping) return;
        if (d->reads.empty() || !d->present || NowUs() < d->nextFrameUs) continue;
      }
      // Frames keep their cadence; after a pause in reading longer than a
      // frame the sensor starts again from now. The first frame has no
      // cadence yet: its successor is a frame time after it, whatever the
      // clock reads (a clock younger than one frame is no earlier frame).
      const uint64_t frameUs = FrameTimeUs(*d), sent = NowUs();
      const bool cadence = d->nextFrameUs && d->nextFrameUs + frameUs >= sent;
      d->frameDueUs = d->nextFrameUs ? d->nextFrameUs : sent;
      d->nextFrameUs = cadence ? d->nextFrameUs + frameUs : sent + frameUs;
    }
    const PendingRead read = d->reads.front();
    d->reads.pop_front();
    Answer(*d, lock, read);
  }
}

}  // namespace

bool WaitEnds(const Device& d) { return d.stopping || d.reads.empty() || !d.present; }

// Boards that frame each picture with a marker send it while their version
// byte is 1 or more.
uint32_t MarkerBytes(const VsimConfig& c) { return c.frameMarkers && c.fpgaVersion >= 1 ? 4 : 0; }

uint32_t ResetFramePipe(Device& d) {
  if (d.faults.goneInReset) {
    d.faults.goneInReset = false;
    d.present = false;
    d.disabled = false;
    d.changed.notify_all();
  }
  return d.present ? 0 : kErrorGenFailure;
}

uint32_t FrameBytes(const VsimConfig& c) {
  const uint32_t pixels = static_cast<uint32_t>(c.width) * c.height;
  const uint32_t samples = c.packed12 ? (3 * pixels / 2 + 15) & ~15u : pixels * c.bytesPerPixel;
  return samples + c.trailerBytes + 2 * MarkerBytes(c);
}

namespace {

// Packed 12-bit rows as the boards send them: each pair of samples in three
// bytes, the first sample's low byte, its high nibble with the second's low
// nibble above it, the second's high byte; a row of odd width ends in its
// last sample's two bytes of a pair.
void PackedRows(const VsimConfig& c, const VsimConfig& whole, const SceneWindow& scene, uint32_t lines, double gain,
                uint8_t* out, uint32_t length) {
  VsimConfig wide = c;
  wide.bytesPerPixel = 2;
  wide.bitDepth = 12;
  VsimConfig wholeWide = whole;
  wholeWide.bytesPerPixel = 2;
  wholeWide.bitDepth = 12;
  const size_t pitch = size_t{3} * c.width / 2;
  for (uint32_t row = 0; row < c.height && (row + 1) * pitch + (c.width & 1) * 2 <= length; ++row) {
    uint8_t* line = out + row * pitch;
    // A row of odd width ends in the next row's first byte, which that row
    // writes again: only rows of even width are whole to copy.
    if (row >= 2 && !(c.width & 1) && SceneRowRepeats(whole, scene.y + row, false)) {
      std::memcpy(line, line - 2 * pitch, pitch);
      continue;
    }
    for (uint32_t col = 0; col < c.width; col += 2) {
      const uint32_t a = Lit(wide, Sample(wholeWide, scene.x + col, scene.y + row), lines, gain);
      const uint32_t b =
          col + 1 < c.width ? Lit(wide, Sample(wholeWide, scene.x + col + 1, scene.y + row), lines, gain) : 0;
      uint8_t* p = line + size_t{3} * (col / 2);
      p[0] = static_cast<uint8_t>(a & 0xFF);
      p[1] = static_cast<uint8_t>((a >> 8 & 0x0F) | (b & 0x0F) << 4);
      if (col + 1 < c.width) p[2] = static_cast<uint8_t>(b >> 4);
    }
  }
}

// The trailer's ticks a frame: 10 ms of the board's tick clock (100 MHz
// where the profile names none).
uint64_t TicksPerFrame(const VsimConfig& c) {
  if (c.tickFastHz) return c.tickFastHz / 100u;
  return c.tickKHz ? uint64_t{c.tickKHz} * 10 : 1000000u;
}

}  // namespace

void RenderFrame(const VsimConfig& c, const SceneWindow& scene, uint32_t number, uint8_t* out, uint32_t length,
                 uint32_t lines, double gain) {
  const uint32_t marker = MarkerBytes(c);
  const size_t rowBytes = size_t{c.width} * c.bytesPerPixel;
  // Every byte the rows below do not draw reads 0: the trailer's and the
  // padding's, and all that follows the last row that fits. The rows of the
  // common forms are drawn whole, so their bytes are written once, not
  // zeroed first; packed rows and UYVY rows of odd width leave bytes out.
  const bool rowsWhole =
      !c.packed12 && rowBytes && (c.bytesPerPixel == 3 || !c.uyvy || (rowBytes == 2u * c.width && !(c.width & 1)));
  const size_t samples = length - std::min(length, 2 * marker);
  const size_t drawn = rowsWhole ? std::min<size_t>(c.height, samples / std::max<size_t>(rowBytes, 1)) * rowBytes : 0;
  std::memset(out, 0, std::min<size_t>(length, marker));
  std::memset(out + std::min<size_t>(length, marker) + drawn, 0, length - std::min<size_t>(length, marker) - drawn);
  if (marker && FrameBytes(c) <= length) {
    PutLittle(out, number, 4);
    PutLittle(out + FrameBytes(c) - 4, number, 4);
  }
  out += marker;
  length -= std::min(length, 2 * marker);
  VsimConfig whole = c;
  whole.width = static_cast<uint16_t>(scene.width);
  whole.height = static_cast<uint16_t>(scene.height);
  // The scene changes along a row and only here and there down it (and with
  // the row's parity in the mosaic): a row like the one two above is copied
  // rather than drawn, which keeps a 20-megapixel frame cheap, and a chart's
  // frame a few dozen rows' work.
  const bool pairs = c.bytesPerPixel == 3 || c.uyvy;
  if (c.packed12) PackedRows(c, whole, scene, lines, gain, out, length);
  for (uint32_t row = 0; !c.packed12 && row < c.height && (row + 1) * rowBytes <= length; ++row) {
    uint8_t* line = out + row * rowBytes;
    if (row >= 2 && SceneRowRepeats(whole, scene.y + row, pairs)) {
      std::memcpy(line, line - 2 * rowBytes, rowBytes);
      continue;
    }
    if (c.bytesPerPixel == 3) {
      RgbRow(c, whole, scene.x, scene.y + row, lines, gain, line);
      continue;
    }
    if (c.uyvy) {
      UyvyRow(c, whole, scene.x, scene.y + row, lines, gain, line);
      continue;
    }
    for (uint32_t col = 0; col < c.width; ++col) {
      const uint32_t v = Lit(c, Sample(whole, scene.x + col, scene.y + row), lines, gain);
      uint8_t* at = line + col * c.bytesPerPixel;
      if (c.msbSamples && c.bytesPerPixel == 2) {
        at[0] = static_cast<uint8_t>(v >> 4);
        at[1] = static_cast<uint8_t>((v & 0x0F) << 4);
      } else {
        PutLittle(at, v, c.bytesPerPixel);
      }
    }
  }
  const uint32_t total = FrameBytes(c) - 2 * marker;
  if (total > length) return;
  const auto put = [&](const TrailerForm& t) {
    if (t.size != c.trailerBytes) return;
    PutLittle(out + total - (c.trailerNumberBack ? c.trailerNumberBack : t.frameNumberBack), number, 4);
    PutLittle(out + total - t.ticksBack, static_cast<uint64_t>(number) * TicksPerFrame(c), 8);
  };
  for (const TrailerForm& t : kTrailers) put(t);
  if (c.shortTrailerCounted)
    for (const TrailerForm& t : kShortTrailers) put(t);
  if (c.trailerBytes == kFocusTrailerBytes) {
    PutLittle(out + total - 20, c.luminance, 4);
    PutLittle(out + total - 12, c.focusValue, 8);
  }
  if (c.focusShortTrailer && c.trailerBytes == kShortFocusTrailerBytes) {
    PutLittle(out + total - 36, c.luminance, 4);
    PutLittle(out + total - 28, c.focusValue, 8);
  }
  if (c.gpsWord && c.trailerBytes == kGpsTrailerBytes) PutGpsBlock(out + total - kGpsBlockBytes, number);
  if (c.trailerFirstByte && c.trailerBytes && total >= c.trailerBytes) out[total - c.trailerBytes] = c.trailerFirstByte;
}

uint32_t TrailerFieldsStart(const VsimConfig& c) {
  uint32_t start = c.trailerFirstByte || c.flaggedTrailer || c.longReadoutRegister ? 0 : c.trailerBytes;
  const auto field = [&](uint32_t back) {
    if (back && back <= c.trailerBytes) start = std::min(start, c.trailerBytes - back);
  };
  const auto form = [&](const TrailerForm& t) {
    if (t.size != c.trailerBytes) return;
    field(c.trailerNumberBack ? c.trailerNumberBack : t.frameNumberBack);
    field(t.ticksBack);
  };
  for (const TrailerForm& t : kTrailers) form(t);
  if (c.shortTrailerCounted)
    for (const TrailerForm& t : kShortTrailers) form(t);
  if (c.trailerBytes == kFocusTrailerBytes) field(20);
  if (c.focusShortTrailer && c.trailerBytes == kShortFocusTrailerBytes) field(36);
  if (c.gpsWord && c.trailerBytes == kGpsTrailerBytes) field(kGpsBlockBytes);
  return start;
}

uint32_t QueueRead(Device& d, const PendingRead& read) {
  std::lock_guard<std::mutex> lock(d.mutex);
  if (!d.present) return kErrorGenFailure;
  if (read.endpoint != d.FramePipe()) {
    d.heldReads.push_back(read);
    return 0;
  }
  d.reads.push_back(read);
  d.changed.notify_all();
  return 0;
}

void AbortReads(Device& d, uint8_t endpoint) {
  std::unique_lock<std::mutex> lock(d.mutex);
  std::deque<PendingRead> ended;
  for (std::deque<PendingRead>* queue : {&d.reads, &d.heldReads})
    for (auto it = queue->begin(); it != queue->end();) {
      if (endpoint == 0 || it->endpoint == endpoint) {
        ended.push_back(*it);
        it = queue->erase(it);
      } else {
        ++it;
      }
    }
  // The worker may be handing one back right now; it must be done first.
  d.changed.wait(lock, [&] { return d.completing == 0; });
  for (const PendingRead& read : ended) Complete(d, lock, read, kErrorOperationAborted, 0);
  if (endpoint != 0 && endpoint != d.FramePipe()) return;  // the stream goes on
  SetFrameAside(d);                                        // a new frame starts with the next read
  d.halfRow = {};
  d.zeroLengthDue = false;
}

void StartWorker(Device& d) {
  std::lock_guard<std::mutex> lock(d.mutex);
  d.stopping = false;
  d.worker = std::thread(Run, &d);
}

void StopWorker(Device& d) {
  {
    std::lock_guard<std::mutex> lock(d.mutex);
    d.stopping = true;
    d.changed.notify_all();
  }
  if (d.worker.joinable()) d.worker.join();
}

}  // namespace vsim
