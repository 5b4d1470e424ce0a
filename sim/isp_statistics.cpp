// The statistics a board counts over each frame (isp_statistics.h): a board
// with the image processor, or one of the packed raw formats, adds up the
// red, green and blue of the pixels of its exposure rectangle and of its
// white-balance rectangle, and sends the sums as signed 64-bit numbers in
// the first bytes of the frame's trailer, right behind the pixels: the
// exposure's three at +0, +8 and +16, the white balance's at +24, +32 and
// +40; a monochrome frame's exposure sum three times, and the one sum of
// its black level at +24. Each sum counts every pixel of its rectangle once
// a colour: a mosaic's colour over the samples of that colour, scaled to
// the rectangle's pixels, as the processor's demosaic fills them in. The
// sums count in the model's native depth whatever depth the frame has, so
// that a host divides them down to its 8-bit scale alike for every format.
//
// The rectangles are those the host sent the board: x / 4, y, width / 4 and
// height from 0x7200 on for the exposure, from 0x3200 on for the white
// balance, y counted from the frame's first row; the centre fifth of the
// frame until the host sends one, and always for the black level (the
// board takes no rectangle for it). The black balance's colour sums would
// lie where every trailer keeps its frame number and ticks (+48 on): a
// board sends no colour sums of its black level.
#include "isp_statistics.h"

#include <algorithm>
#include <cmath>

#include "board_isp.h"
#include "catalogue_light.h"
#include "device.h"

namespace vsim {
namespace {

constexpr uint16_t kAeRect = 0x7200, kAwbRect = 0x3200, kRectStep = 0x200;
constexpr uint32_t kAeSums = 0, kWhiteSums = 24, kMonoBlackSum = 24, kSumBytes = 8;

struct Rect {
  uint32_t x, y, width, height;
};

// The centre fifth, as the host places it from the picture's top, whose
// bottom row the frame sends first.
Rect CentreFifth(uint32_t w, uint32_t h) {
  const uint32_t top = 2 * h / 5, bottom = top + h / 5;
  return {2 * w / 5, h - bottom, w / 5, h / 5};
}

Rect BoardRect(const Device& d, uint16_t base, uint32_t w, uint32_t h) {
  const auto reg = [&](int i) { return uint32_t{d.registers[static_cast<uint16_t>(base + i * kRectStep)]}; };
  Rect r{4 * reg(0), reg(1), 4 * reg(2), reg(3)};
  if (!r.width || !r.height) return CentreFifth(w, h);
  r.x = std::min(r.x, w);
  r.y = std::min(r.y, h);
  r.width = std::min(r.width, w - r.x);
  r.height = std::min(r.height, h - r.y);
  return r;
}

// The frame's samples as the board's sensor gave them, in the frame's
// depth, a pixel's colours or a mosaic's one sample.
class FrameView {
 public:
  FrameView(const VsimConfig& c, const SceneWindow& scene, const uint8_t* samples)
      : c_(c), scene_(scene), p_(samples) {}

  uint32_t Depth() const { return c_.packed12 ? 12 : c_.bytesPerPixel == 2 ? c_.bitDepth : 8; }

  // Sums of each colour over `r`, every pixel counting once a colour.
  void Sum(const Rect& r, double out[3]) const {
    uint64_t sum[3] = {}, count[3] = {};
    for (uint32_t y = r.y; y < r.y + r.height; ++y) {
      if (c_.bytesPerPixel == 3 || c_.uyvy) {
        for (uint32_t x = r.x; x < r.x + r.width; ++x) {
          uint32_t rgb[3];
          Pixel(x, y, rgb);
          for (int k = 0; k < 3; ++k) sum[k] += rgb[k];
        }
        for (uint64_t& n : count) n += r.width;
        continue;
      }
      // A mosaic row alternates two colours.
      const int colour[2] = {c_.mono ? 0 : ChannelAt(c_, scene_.x + r.x, scene_.y + y),
                             c_.mono ? 0 : ChannelAt(c_, scene_.x + r.x + 1, scene_.y + y)};
      for (uint32_t x = r.x; x < r.x + r.width; ++x) {
        const int k = colour[(x - r.x) & 1];
        sum[k] += Sample(x, y);
        ++count[k];
      }
    }
    const double pixels = double(r.width) * r.height;
    for (int k = 0; k < 3; ++k) out[k] = c_.mono ? double(sum[0]) : count[k] ? double(sum[k]) * pixels / count[k] : 0;
  }

 private:
  uint32_t Sample(uint32_t x, uint32_t y) const {
    if (c_.packed12) {
      const uint8_t* at = p_ + size_t{y} * (size_t{3} * c_.width / 2) + size_t{3} * (x / 2);
      return x & 1 ? uint32_t(at[1] >> 4 | at[2] << 4) : uint32_t(at[0] | (at[1] & 0x0F) << 8);
    }
    const uint8_t* at = p_ + (size_t{y} * c_.width + x) * c_.bytesPerPixel;
    if (c_.bytesPerPixel != 2) return at[0];
    return c_.msbSamples ? uint32_t(at[0] << 4 | at[1] >> 4) : uint32_t(at[0] | at[1] << 8);
  }

  // An RGB pixel, or a UYVY one turned back into its colours (BT.601).
  void Pixel(uint32_t x, uint32_t y, uint32_t rgb[3]) const {
    if (!c_.uyvy) {
      const uint8_t* at = p_ + (size_t{y} * c_.width + x) * 3;
      for (int k = 0; k < 3; ++k) rgb[k] = at[k];
      return;
    }
    const uint8_t* pair = p_ + size_t{y} * c_.width * 2 + size_t{x & ~1u} * 2;
    const double luma = pair[x & 1 ? 3 : 1], cr = pair[0] - 128.0, cb = pair[2] - 128.0;
    const double colours[3] = {luma + 1.402 * cr, luma - 0.344 * cb - 0.714 * cr, luma + 1.772 * cb};
    for (int k = 0; k < 3; ++k) rgb[k] = static_cast<uint32_t>(std::clamp(std::lround(colours[k]), 0L, 255L));
  }

  const VsimConfig& c_;
  const SceneWindow& scene_;
  const uint8_t* p_;
};

void PutSum(uint8_t* out, double v) {
  const int64_t n = std::llround(v);
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(static_cast<uint64_t>(n) >> (8 * i));
}

}  // namespace

void IspStatisticsFrame(const Device& d, const VsimConfig& c, const SceneWindow& scene, uint8_t* samples,
                        uint32_t length) {
  const CatalogueLight* row = FindCatalogueLight(d.config.product);
  if (!row || !row->sums || !c.width || !c.height || !c.trailerBytes) return;
  const uint32_t pixelBytes = FrameBytes(c) - 2 * MarkerBytes(c) - c.trailerBytes;
  if (uint64_t{pixelBytes} + c.trailerBytes > length) return;
  const uint32_t free = std::min<uint32_t>(TrailerFieldsStart(c), c.trailerBytes);
  if (free < kAeSums + 3 * kSumBytes) return;
  const FrameView view(c, scene, samples);
  // The sensor's colour response, which the processor takes with its gains
  // on the frames it takes, and the native depth.
  const Response response = BoardIspTakes(d, c) ? ResponseOf(c) : Response{};
  const double scale = std::ldexp(1.0, int(row->sumsDepth) - int(view.Depth()));
  uint8_t* trailer = samples + pixelBytes;
  const auto put = [&](uint32_t at, const Rect& r) {
    double sums[3];
    view.Sum(r, sums);
    for (int k = 0; k < 3; ++k) PutSum(trailer + at + k * kSumBytes, sums[k] * scale * response.permille[k] / 1000);
  };
  put(kAeSums, BoardRect(d, kAeRect, c.width, c.height));
  if (c.mono) {
    if (free < kMonoBlackSum + kSumBytes) return;
    double sums[3];
    view.Sum(CentreFifth(c.width, c.height), sums);
    PutSum(trailer + kMonoBlackSum, sums[0] * scale);
    return;
  }
  if (free >= kWhiteSums + 3 * kSumBytes) put(kWhiteSums, BoardRect(d, kAwbRect, c.width, c.height));
}

}  // namespace vsim
