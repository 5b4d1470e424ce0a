// The boards of a mosaic of sensors (VsimConfig::mosaicTiles): each sensor
// keeps the bridged writes that reached it while selected, the board reads
// a sensor's type by index, and a frame leaves tile by tile.
#include <cstring>

#include "device.h"

namespace vsim {

void MosaicSensorWrite(Device& d, uint16_t reg, uint8_t value) {
  const VsimConfig& c = d.config;
  if (!c.mosaicTiles || !c.mosaicSelectRegister || reg >= kMosaicSensorBytes) return;
  const uint32_t sensors = uint32_t{c.mosaicTiles} * c.mosaicTiles;
  if (d.mosaicSensors.size() != sensors * kMosaicSensorBytes) d.mosaicSensors.assign(sensors * kMosaicSensorBytes, 0);
  const uint16_t select = d.registers[c.mosaicSelectRegister];
  for (uint32_t i = 0; i < sensors && i < 16; ++i)
    if (select & (1u << i)) d.mosaicSensors[i * kMosaicSensorBytes + reg] = value;
}

bool MosaicRead(Device& d, uint16_t reg, uint16_t* value) {
  const VsimConfig& c = d.config;
  if (!c.mosaicTiles || !c.mosaicIndexRegister) return false;
  if (reg != c.mosaicTypeRegisters[0] && reg != c.mosaicTypeRegisters[1]) return false;
  const uint16_t type = c.mosaicType;
  *value = reg == c.mosaicTypeRegisters[0] ? (type & 0xFF) : ((type >> 8) & 0x3);
  return true;
}

void MosaicSendOrder(Device& d, const VsimConfig& g, std::vector<uint8_t>& frame) {
  const VsimConfig& c = d.config;
  if (!c.mosaicTiles) return;
  const uint32_t n = c.mosaicTiles, bps = g.bytesPerPixel ? g.bytesPerPixel : 1;
  const uint32_t tileWidth = g.width / n, tileHeight = g.height / n;
  const size_t image = size_t{g.width} * g.height * bps;
  if (image > frame.size() || !tileWidth || !tileHeight) return;
  std::vector<uint8_t> picture(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(image));
  const size_t rowBytes = size_t{tileWidth} * bps;
  size_t at = 0;
  for (uint32_t tr = 0; tr < n; ++tr)
    for (uint32_t tc = 0; tc < n; ++tc)
      for (uint32_t r = 0; r < tileHeight; ++r, at += rowBytes)
        std::memcpy(frame.data() + at,
                    picture.data() + ((size_t{tr} * tileHeight + r) * g.width + size_t{tc} * tileWidth) * bps,
                    rowBytes);
  if (!c.hdrPairRegister || !d.registers[c.hdrPairRegister]) {
    d.hdrPairFrames = 0;
    return;
  }
  const bool second = (d.hdrPairFrames++ & 1) != 0;
  if (frame.size() >= 5) frame[frame.size() - 5] = second ? 1 : 0;
  // The second frame's gain shows as a quarter of the first's samples, so
  // that a merge tells the two apart.
  if (!second || bps != 2) return;
  for (size_t i = 0; i + 1 < image; i += 2) {
    const uint16_t v = static_cast<uint16_t>(frame[i] | frame[i + 1] << 8) >> 2;
    frame[i] = static_cast<uint8_t>(v);
    frame[i + 1] = static_cast<uint8_t>(v >> 8);
  }
}

}  // namespace vsim
