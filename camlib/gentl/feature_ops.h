// The camera operations of a GenTL camera, each a read or write of named
// features of its register description.
//
// FeatureOps knows nothing of GenTL itself: it holds the camera's register
// map with the ports that reach the camera's registers, and optionally the
// frame grabber's own map with its port, into which integral and
// enumeration writes are mirrored. The camera object passes in what the
// operations need of its state (region, pixel format, trigger mode), so
// every operation can be driven against a register space in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gentl/camera_model.h"
#include "gentl/genicam_access.h"
#include "gentl/genicam_xml.h"
#include "host/types.h"

namespace vantrel::gentl {

// Producer kinds whose frame grabber takes part in the camera's settings.
enum ProducerQuirk : uint32_t {
  kQuirkActiveSilicon = 1u << 0,  // the grabber's tap geometry follows the camera's
  kQuirkItk = 1u << 1,            // a grabber map is kept for mirroring only
  kQuirkCl = 1u << 2,             // Camera Link: tap configuration, area geometry, image size
};

// The two ports of one device.
struct PortPair {
  TLPort read;
  TLPort write;
};

// One band of a multi-region: first column (row) and the one past the last.
struct Band {
  uint32_t start;
  uint32_t end;
};

struct Rect {
  int32_t left, top, right, bottom;
  bool zero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// What the region operations read of the camera object.
struct RegionState {
  Rect rect{};                // all zero: the whole binned frame
  std::vector<Band> columns;  // horizontal bands
  std::vector<Band> rows;     // vertical bands
  uint32_t binnedWidth = 0;
  uint32_t binnedHeight = 0;
};

// Sample depth of a pixel-format code and the name written for it.
uint32_t BitsPerSample(uint8_t code);
// Null for codes without a name; pattern 0 GB, 1 RG, 2 BG, 3 GR, 4 monochrome.
const char* PixelFormatName(uint8_t code, uint8_t pattern);
// The colour matrix as the camera takes it: each element x 1023, truncated
// toward zero into 16 bits (held to that range), little-endian.
std::array<uint8_t, 18> IspMatrixBlock(const double matrix[9]);
// The Camera Link tap configuration of a tap value ("BASE_2T12", "FULL_8T8").
std::string ClTapConfiguration(uint32_t tapValue, uint32_t bitsPerSample);

class FeatureOps {
 public:
  FeatureOps(std::shared_ptr<const TLCamXml> camera, PortPair cameraPorts, std::shared_ptr<const TLXml> grabber,
             PortPair grabberPorts, uint32_t quirks, std::string producerPath = {});

  const TLCamXml* camera() const { return camera_.get(); }
  const TLXml* grabber() const { return grabber_.get(); }

  // Accesses on the camera map; integral and enumeration writes that
  // succeed are repeated on the grabber's counterpart (exact name, else the
  // first name containing it) and take that write's result.
  template <typename... V>
  HRESULT WriteIntegral(const char* name, V... value) const;
  HRESULT WriteEnum(const char* name, const char* entry) const;
  HRESULT WriteBool(const char* name, bool on) const;
  HRESULT WriteCommand(const char* name) const;
  HRESULT WriteData(const char* name, const void* data, uint32_t count) const;
  HRESULT ReadIntegral(const char* name, int32_t* value, uint32_t offset = 0) const;

  uint32_t GetCaps(uint64_t modelFlags) const;
  HRESULT Trigger(uint16_t count) const;
  HRESULT SetTriggerMode(uint8_t triggerMode, bool mixed) const;
  HRESULT SetCG(uint32_t mode, uint64_t modelFlags) const;
  HRESULT SetSharpen(uint32_t value) const;
  HRESULT SetDenoise(uint32_t value) const;
  HRESULT GetTemperature(int16_t* value) const;
  uint32_t GetActualExposureTime(uint32_t micros) const;
  // "MaxFrameRate" or "MinFrameRate"; 0 when missing or unreadable.
  uint32_t GetFrameRateLimit(bool maximum) const;
  HRESULT GetSequencerMode(uint8_t* on) const;
  // "SequencerExposureTime" or "SequencerGain" of one entry, SequencerInc apart.
  HRESULT SetSequencerEntry(const char* name, uint32_t index, uint32_t value) const;
  // The TEC voltage read back; 0 when unreadable or negative.
  uint32_t GetTecVoltage() const;
  HRESULT GetUptime(uint32_t* seconds) const;
  // Only "name" is written (as "DeviceUserID").
  HRESULT PutNamedInfo(const char* name, const char* text) const;

  // Pixel format with the grabber's tap geometry (no map: E_UNEXPECTED).
  HRESULT ApplyPixelFormat(uint8_t code, uint8_t pattern) const;
  HRESULT WriteRoi(const RegionState& region) const;
  Rect NormalizeRoi(const Rect& in, uint32_t binnedWidth, uint32_t binnedHeight) const;
  HRESULT SetBinning(bool updateGrabberSize, uint8_t binIndex, uint8_t modeIndex, const RegionState& region) const;
  // What an open camera is given of the stored settings: the Camera Link
  // grabber's camera type, the pixel format, binning (the grabber's image
  // size untouched) and the region; the first failure ends it.
  HRESULT ApplyStoredSettings(uint8_t code, uint8_t pattern, uint8_t binIndex, uint8_t modeIndex,
                              const RegionState& region) const;

  // The on-camera image processor's data blocks.
  HRESULT IspSetWB(const int32_t gains[3]) const;
  HRESULT IspSetBB(const uint16_t offsets[3]) const;
  HRESULT IspSetMatrix(const double matrix[9]) const;
  enum class IspRect { Awb, Ae, Abb };
  HRESULT IspSetRect(IspRect which, const uint16_t xywh[4]) const;
  // `table` holds 2^depth entries of one byte (depth below 9) or two bytes.
  HRESULT IspSetGamma(const void* table, uint32_t depth) const;

  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* output) const;
  HRESULT WriteUart(const void* data, uint32_t length) const;
  HRESULT ReadUart(void* buffer, uint32_t length) const;
  // Copies a named text into `out` (at most `outBytes` bytes with its
  // terminating zero); "ctipath" is UTF-16. A buffer too small gets nothing
  // and 0x800700EA.
  HRESULT GetNamedInfo(const char* name, void* out, size_t outBytes) const;

 private:
  template <typename... V>
  HRESULT Mirror(const char* name, HRESULT cameraResult, V... value) const;
  HRESULT MirrorEnum(const char* name, const char* entry, HRESULT cameraResult) const;
  HRESULT TapGeometry(uint8_t code) const;
  HRESULT GrabberEnum(const char* name, const char* entry) const;

  std::shared_ptr<const TLCamXml> camera_;
  PortPair cameraPorts_;
  std::shared_ptr<const TLXml> grabber_;
  PortPair grabberPorts_;
  uint32_t quirks_;
  std::string producerPath_;
};

template <typename... V>
HRESULT FeatureOps::WriteIntegral(const char* name, V... value) const {
  const std::shared_ptr<const TLCamXml> map = camera_;  // held for the call
  const HRESULT hr = TLWriteIntegral(cameraPorts_.write, map.get(), name, value...);
  return Mirror(name, hr, value...);
}

template <typename... V>
HRESULT FeatureOps::Mirror(const char* name, HRESULT cameraResult, V... value) const {
  if (cameraResult < 0 || !grabber_) return cameraResult;
  const std::optional<std::string> like = grabber_->findLike(name);
  if (!like) return cameraResult;
  return TLWriteIntegral(grabberPorts_.write, grabber_.get(), like->c_str(), value...);
}

}  // namespace vantrel::gentl
