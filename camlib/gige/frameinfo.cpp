#include <algorithm>
#include <cstring>

#include "base/frame_info.h"
#include "device/frame_trailer.h"
#include "gige/desc.h"

namespace vantrel::gige {
namespace {

template <typename T>
T At(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

// Bytes each type occupies at its offset; the GPS block is a block of its own.
size_t Width(uint16_t type) {
  switch (type) {
    case 1:
    case 7:
    case 11:
      return 8;
    case 3:
    case 4:
      return 2;
    case 13:
      return kGpsBlockBytes;
    default:
      return type <= 12 ? 4 : 0;
  }
}

}  // namespace

uint32_t frameinfo_free_bytes(const GDesc& desc, uint32_t trailerBytes) {
  uint32_t free = trailerBytes;
  for (const GFrameInfo& e : desc.frameinfo)
    if (e.offset > 0 && Width(e.type)) free = std::min(free, trailerBytes - std::min<uint32_t>(trailerBytes, e.offset));
  return free;
}

void parse_frameinfo(FrameInfo& info, const GDesc& desc, const uint8_t* frame, size_t length) {
  for (const GFrameInfo& e : desc.frameinfo) {
    if (e.offset <= 0) continue;
    const size_t offset = static_cast<size_t>(e.offset), width = Width(e.type);
    if (!width || offset > length || offset < width) continue;
    const uint8_t* p = frame + length - offset;
    switch (e.type) {
      case 0:
        info.seq = At<uint32_t>(p);
        info.flag |= kInfoSeq;
        break;
      case 1:
        if (desc.tsclock > 0) {
          const double us = static_cast<double>(At<uint64_t>(p)) / desc.tsclock;
          info.timestamp = us < 1.8e19 ? static_cast<uint64_t>(us) : 0;  // a guarded conversion
          info.flag |= kInfoTimestamp;
        }
        break;
      case 2:
        info.expoTime = At<uint32_t>(p);
        info.flag |= kInfoExpoTime;
        break;
      case 3:
        info.expoGain = static_cast<uint16_t>(At<int16_t>(p));
        info.flag |= kInfoExpoGain;
        break;
      case 4:
        info.devHalf = static_cast<uint16_t>(At<int16_t>(p));
        info.flag |= kInfoDevHalf;
        break;
      case 5:
        info.devWord = At<uint32_t>(p);
        info.flag |= kInfoDevWord;
        break;
      case 6:
        info.lum = At<uint32_t>(p);
        info.flag |= kInfoFocus;
        break;
      case 7:
        info.fv = At<uint64_t>(p);
        info.flag |= kInfoFocus;
        break;
      case 8:
        info.hwBrightness = At<uint32_t>(p);
        break;
      case 9:
        info.hwBrightness2 = At<uint32_t>(p);
        break;
      case 10:
        info.devValueA = At<uint32_t>(p);
        info.flag |= kInfoDevStats;
        break;
      case 11:
        info.devLong = At<uint64_t>(p);
        info.flag |= kInfoDevStats;
        break;
      case 12:
        info.devValueB = At<uint32_t>(p);
        info.flag |= kInfoDevStats;
        break;
      case 13:
        if (ParseGpsInfo(p, info)) info.flag |= kInfoGps;
        break;
      default:
        break;
    }
  }
}

}  // namespace vantrel::gige
