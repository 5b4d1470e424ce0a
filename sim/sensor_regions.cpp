// The sensor's regions of interest read in one frame: the enabled regions
// of the sensor's region registers, placed by their enclosing rectangle,
// and the samples between them left dark; and the board's row bands, the
// rows between them left dark.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "device.h"

namespace vsim {
namespace {

constexpr uint32_t kMostRegions = 8;

struct Region {
  int32_t left, top, right, bottom;
};

// Joins a low byte with the masked bits of the next register above it; a pair that would run past
// the register file reads as 0.
uint32_t Pair(const Device& d, uint32_t reg, uint32_t highMask) {
  if (reg + 1 >= d.registers.size()) return 0;
  return (d.registers[reg] & 0xFFu) | (d.registers[reg + 1] & highMask) << 8;
}

std::vector<Region> EnabledRegions(const Device& d) {
  const VsimConfig& c = d.config;
  std::vector<Region> out;
  if (!c.regionMaskRegister || !c.regionRegister) return out;
  const uint32_t mask = Pair(d, c.regionMaskRegister, 0xFF);
  for (uint32_t i = 0; i < kMostRegions; ++i) {
    // Two mask bits belong to each region and either one enables it: a mask of 0x0C gives 3 at i =
    // 1, so only the second region is taken.
    if (!(mask >> (2 * i) & 3)) continue;
    const uint32_t at = c.regionRegister + 8 * i;
    const int32_t left = static_cast<int32_t>(Pair(d, at, 0x1F)) - c.regionLeftBias;
    // Rows are registered counting back from the far row, so the value gives the bottom edge: with
    // a far row of 1000, a value of 200 and a height of 100 cover rows 700 up to, not including,
    // 800.
    const int32_t bottom = static_cast<int32_t>(c.regionFarRow) - static_cast<int32_t>(Pair(d, at + 2, 0x0F));
    const int32_t width = static_cast<int32_t>(Pair(d, at + 4, 0x1F));
    const int32_t height = static_cast<int32_t>(Pair(d, at + 6, 0x0F));
    out.push_back({left, bottom - height, left + width, bottom});
  }
  // The tail trim falls on the last enabled region alone, whichever index it has.
  if (!out.empty()) {
    out.back().top += c.regionTailRows;
    out.back().right -= c.regionTailColumns;
  }
  return out;
}

}  // namespace

void MaskRegions(const Device& d, const VsimConfig& frame, uint8_t* samples, uint32_t length) {
  const std::vector<Region> regions = EnabledRegions(d);
  // A single region fills its own enclosing rectangle, leaving nothing to darken.
  if (regions.size() < 2 || frame.packed12 || !frame.bytesPerPixel) return;
  int32_t x0 = regions[0].left, y0 = regions[0].top;
  for (const Region& r : regions) {
    x0 = std::min(x0, r.left);
    y0 = std::min(y0, r.top);
  }
  const size_t bpp = frame.bytesPerPixel, rowBytes = size_t{frame.width} * bpp;
  // Stops at the last row that fits whole in the buffer, so a short one is never overrun.
  for (uint32_t row = 0; row < frame.height && (row + 1) * rowBytes <= length; ++row) {
    uint8_t* line = samples + row * rowBytes;
    const int32_t y = y0 + static_cast<int32_t>(row);
    for (uint32_t col = 0; col < frame.width; ++col) {
      const int32_t x = x0 + static_cast<int32_t>(col);
      const bool inside = std::any_of(regions.begin(), regions.end(), [&](const Region& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      });
      if (!inside) std::memset(line + col * bpp, 0, bpp);
    }
  }
}

// Writing the band register opens a new band of no rows, and the register after it sets the newest
// band's height; a height arriving before any band is ignored.
void RowBandWritten(Device& d, uint16_t reg, uint16_t value) {
  const VsimConfig& c = d.config;
  if (!c.bandRegister) return;
  if (reg == c.bandResetRegister) {
    d.bands.clear();
  } else if (reg == c.bandRegister) {
    d.bands.push_back({value, 0});
  } else if (reg == c.bandRegister + 1 && !d.bands.empty()) {
    d.bands.back().second = value;
  }
}

void MaskRowBands(const Device& d, const VsimConfig& frame, uint8_t* samples, uint32_t length) {
  if (d.bands.size() < 2 || frame.packed12 || !frame.bytesPerPixel) return;
  // Each band's rows from the top edge; the frame starts at the highest.
  std::vector<std::pair<int64_t, int64_t>> rows;
  // With a far row of 1000, bands {200, 100} and {500, 50} span rows 700-799 and 450-499. The top
  // is then 450, so frame rows 0-49 and 250-349 keep their samples and 50-249 go dark.
  int64_t top = INT64_MAX;
  for (const auto& b : d.bands) {
    const int64_t bottom = int64_t{d.config.bandFarRow} - b.first;
    rows.push_back({bottom - b.second, bottom});
    top = std::min(top, bottom - int64_t{b.second});
  }
  const size_t rowBytes = size_t{frame.width} * frame.bytesPerPixel;
  for (uint32_t row = 0; row < frame.height && (row + 1) * rowBytes <= length; ++row) {
    const int64_t y = top + row;
    const bool inside =
        std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return y >= r.first && y < r.second; });
    if (!inside) std::memset(samples + row * rowBytes, 0, rowBytes);
  }
}

}  // namespace vsim
