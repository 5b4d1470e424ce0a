// A GenICam description as a device delivers it, plain or zipped: the
// register map, the camera record read through a port over the input's own
// bytes, every feature read and written through it, and the camera
// operations over the map and a grabber map made from the same text. Any
// input gives a map or a refusal; no register length, increment or stride
// lets an operation leave its buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/trace.h"
#include "gentl/camera_model.h"
#include "gentl/feature_ops.h"
#include "gentl/genicam_access.h"
#include "gentl/genicam_zip.h"

namespace {

using namespace vantrel;
using namespace vantrel::gentl;

// A register space of 4 KiB that wraps addresses; transfers of any length.
struct Space {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(4096, 0x5A);
  HRESULT Move(uint64_t address, uint8_t* buffer, uint64_t* length, bool write) {
    for (uint64_t i = 0; i < *length; ++i) {
      uint8_t& cell = bytes[(address + i) % bytes.size()];
      if (write)
        cell = buffer[i];
      else
        buffer[i] = cell;
    }
    return S_OK;
  }
};

void Exercise(const TLXml& map, Space& space) {
  const TLPort read = [&](uint64_t a, uint8_t* b, uint64_t* n) { return space.Move(a, b, n, false); };
  const TLPort write = [&](uint64_t a, uint8_t* b, uint64_t* n) { return space.Move(a, b, n, true); };
  for (const auto& [name, node] : map.nodes()) {
    if (node.kind == TLNodeKind::Enumeration && node.enumeration.names.size() != node.enumeration.values.size())
      __builtin_trap();
    if (node.kind == TLNodeKind::String) {
      if (node.length == 0 || node.length > kMaxStringRegister) __builtin_trap();
      std::string text;
      TLReadString(read, text, node.address, node.length);
      TLWriteString(write, &map, "a long text to be refused or cut");
      continue;
    }
    if (node.kind != TLNodeKind::Float && node.length != 1 && node.length != 2 && node.length != 4 && node.length != 8)
      __builtin_trap();
    uint32_t v = 0;
    TLReadIntegral(read, &map, name.c_str(), &v);
    TLWriteIntegral(write, &map, name.c_str(), int32_t{-1}, 8u);
    TLWriteBool(write, &map, name.c_str(), true);
    TLWriteCommand(write, &map, name.c_str());
    for (const std::string& entry : node.enumeration.names) TLWriteEnum(write, &map, name.c_str(), entry.c_str());
  }
  CapabilityWord(map);
  LaneList(map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(0);
  std::string text(reinterpret_cast<const char*>(data), size);
  if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
    std::string unzipped;
    if (!unzip(text, unzipped)) return 0;
    text.swap(unzipped);
  }
  Space space;
  std::memcpy(space.bytes.data(), data, size < space.bytes.size() ? size : space.bytes.size());
  const TLPort read = [&](uint64_t a, uint8_t* b, uint64_t* n) { return space.Move(a, b, n, false); };
  const TLPort write = [&](uint64_t a, uint8_t* b, uint64_t* n) { return space.Move(a, b, n, true); };
  auto camera = std::make_shared<TLCamXml>(text, read);
  Exercise(*camera, space);
  if (camera->status() != S_OK) return 0;
  if (camera->pixelFormats.empty() || camera->binningValues.size() > kMaxBinningNames) __builtin_trap();

  auto grabber = std::make_shared<TLXml>(text, ClGrabberNameTable());
  const FeatureOps ops(camera, {read, write}, grabber, {read, write}, kQuirkActiveSilicon | kQuirkCl);
  const uint8_t b0 = size > 0 ? data[0] : 0, b1 = size > 1 ? data[1] : 0;
  ops.ApplyPixelFormat(camera->pixelFormats.front(), b0 % 5);
  ops.ApplyPixelFormat(b0, b1);
  const Rect rect{b0, b1, b0 + 17, b1 + 9};
  ops.NormalizeRoi(rect, 2000, 1000);
  ops.WriteRoi(RegionState{rect, {{1, 5}, {9, 3}}, {{0, 7}}, 2000, 1000});
  ops.SetBinning(true, b0, b1, RegionState{rect, {}, {}, 640, 480});
  int32_t out = 0;
  for (uint32_t code = 0; code < 80; ++code) ops.IoControl(b1, code, -1, &out);
  int16_t t = 0;
  ops.GetTemperature(&t);
  ops.SetDenoise(b0);
  ops.SetSharpen(b1);
  ops.SetCG(b0, ~uint64_t{0});
  char info[16];
  ops.GetNamedInfo("fpgaversion", info, sizeof info);
  return 0;
}
