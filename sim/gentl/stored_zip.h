// A zip archive of stored (uncompressed) files, as the simulated frame
// grabber ships its zipped descriptions and as tests build malformed ones.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vsim::gentl {

inline void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8 & 0xFF);
}
inline void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// `files`: name and content, in archive order. `declaredSize`, when not 0,
// is written as every file's uncompressed size instead of the real one.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files, uint32_t declaredSize = 0) {
  std::string out, central;
  for (const auto& [name, content] : files) {
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    const uint32_t size = static_cast<uint32_t>(content.size());
    const uint32_t offset = static_cast<uint32_t>(out.size());
    Put32(out, 0x04034b50);
    Put16(out, 10), Put16(out, 0), Put16(out, 0), Put16(out, 0), Put16(out, 0);
    Put32(out, crc), Put32(out, size), Put32(out, declaredSize ? declaredSize : size);
    Put16(out, static_cast<uint32_t>(name.size())), Put16(out, 0);
    out += name;
    out += content;
    Put32(central, 0x02014b50);
    Put16(central, 20), Put16(central, 10), Put16(central, 0), Put16(central, 0), Put16(central, 0), Put16(central, 0);
    Put32(central, crc), Put32(central, size), Put32(central, declaredSize ? declaredSize : size);
    Put16(central, static_cast<uint32_t>(name.size())), Put16(central, 0), Put16(central, 0);
    Put16(central, 0), Put16(central, 0), Put32(central, 0), Put32(central, offset);
    central += name;
  }
  const uint32_t centralAt = static_cast<uint32_t>(out.size());
  out += central;
  Put32(out, 0x06054b50);
  Put16(out, 0), Put16(out, 0);
  Put16(out, static_cast<uint32_t>(files.size())), Put16(out, static_cast<uint32_t>(files.size()));
  Put32(out, static_cast<uint32_t>(central.size())), Put32(out, centralAt), Put16(out, 0);
  return out;
}

}  // namespace vsim::gentl
