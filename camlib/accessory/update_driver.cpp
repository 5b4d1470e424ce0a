#include "accessory/update_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "accessory/update_package.h"
#include "base/model_flags.h"
#include "base/trace.h"
#include "camera/icam.h"
#include "camera/interfaces.h"
#include "device/catalogue.h"
#include "host/clock.h"

namespace vantrel {
namespace {

constexpr uint32_t kZoneSensor = 0, kZoneFlash = 255;
constexpr uint32_t kOptionOpenResult = 59;
constexpr size_t kOpenTextUnits = 264;
constexpr uint32_t kSector = 65536;
constexpr uint32_t kUsbMaxSectors = 256;  // the sector number travels as 8 bits
constexpr uint32_t kMaxBlock = 1u << 20;
constexpr int kBlockTries = 5;
// A flash that stays busy this long is taken as hung.
constexpr uint32_t kBusyLimitMs = 10000;
constexpr uint32_t kReloadMs = 60000;
constexpr HRESULT kMismatch = static_cast<HRESULT>(0x80070017u);

// Block geometry of a transport.
struct Geometry {
  bool gige;
  uint32_t block;  // write and read-back block size
  uint32_t step;   // address step per block
};

Geometry GeometryOf(ICam* cam) {
  const CamModel* model = cam->query_Model();
  const bool gige = model && (model->flag & modelflag::kGige);
  return gige ? Geometry{true, 1024, 1024} : Geometry{false, 4096, 16};
}

// The running percentage and its report.
struct Progress {
  ProgressCallback fn;
  void* ctx;
  double p = 0;

  void Add(double share) {
    p += share;
    Report(p);
  }
  void Report(double value) const {
    if (fn) fn(static_cast<int32_t>(std::min(100.0, value)), ctx);
  }
};

template <typename I>
I* Interface(ICam* cam, const GUID& iid) {
  void* found = nullptr;
  cam->QueryInterface(iid, &found);
  return static_cast<I*>(found);
}

// The camera's model name without its first space and its USB marks, as
// package model lists write it.
std::string PackageModelName(const char* name) {
  std::string s(name);
  if (const size_t at = s.find(' '); at != std::string::npos) s.erase(at, 1);
  for (const char* mark : {"(USB2.0)", "(USB3.0)"})
    if (const size_t at = s.find(mark); at != std::string::npos) s.erase(at, std::strlen(mark));
  return s;
}

bool match_package_model(ICam* cam, const UpdatePackage& pkg) {
  auto* serial = Interface<ISerialNumber>(cam, IID_ISerialNumber);
  char name[256] = {};
  if (!serial || serial->get_ModelName(name) < 0) return false;
  name[sizeof name - 1] = 0;
  const std::string mine = PackageModelName(name);
  for (const std::string& listed : pkg.models) {
    if (listed == "*" || listed == mine) return true;  // "*": a package for every model
  }
  return false;
}

bool HardwareFits(ICam* cam, const UpdatePackage& pkg) {
  if (!pkg.hwMinMajor && !pkg.hwMinMinor && !pkg.hwMaxMajor && !pkg.hwMaxMinor) return true;
  auto* version = Interface<IVersion>(cam, IID_IVersion);
  char text[64] = {};
  if (!version || version->get_HwVersion(text) < 0) return false;
  text[sizeof text - 1] = 0;
  unsigned major = 0, minor = 0;
  if (std::sscanf(text, "%u.%u", &major, &minor) < 2) return false;
  const auto v = std::make_pair(major, minor);
  return v >= std::make_pair(pkg.hwMinMajor, pkg.hwMinMinor) && v <= std::make_pair(pkg.hwMaxMajor, pkg.hwMaxMinor);
}

class Flasher {
 public:
  Flasher(ICam* cam, IUpdate* upd, const UpdatePackage& pkg, ProgressCallback fn, void* ctx)
      : cam_(cam), upd_(upd), pkg_(pkg), geo_(GeometryOf(cam)), progress_{fn, ctx} {}

  HRESULT Run();

 private:
  const uint8_t* Image(uint32_t offset) const { return pkg_.data.data() + kPackageTextBytes + offset; }
  HRESULT Attempt();
  HRESULT Sensor();
  HRESULT Firmware();
  HRESULT Fpga();
  HRESULT EraseRange(uint32_t zone, uint32_t length, double w);
  HRESULT WriteImage(bool noVerify, uint32_t zone, const uint8_t* image, uint32_t length, double w);
  HRESULT WriteGige(const uint8_t* image, uint32_t length, double w);
  HRESULT WriteI2c(const uint8_t* image, uint32_t length, double w);
  void Led(uint16_t state, uint16_t period) { cam_->put_LEDState(0, state, period); }

  ICam* cam_;
  IUpdate* upd_;
  const UpdatePackage& pkg_;
  Geometry geo_;
  Progress progress_;
  bool firmwareWritten_ = false;
  bool fpgaFailed_ = false;  // the FPGA's own programming failed: no second attempt
};

HRESULT Flasher::Run() {
  HRESULT hr = Attempt();
  if (hr < 0 && !fpgaFailed_) {
    host::SleepMs(5000);
    hr = Attempt();
  }
  Led(0, 0);
  return hr;
}

HRESULT Flasher::Attempt() {
  progress_.p = 0;
  HRESULT hr = Sensor();
  if (hr >= 0) hr = Firmware();
  if (hr >= 0) hr = Fpga();
  if (hr < 0) return hr;
  host::SleepMs(2000);
  if (firmwareWritten_) {
    host::SleepMs(10);
    upd_->ResetDevice();
  }
  // The last report is two more than the steps came to, at most 100: the
  // shares need not add up to 98 (a single erased sector adds nothing,
  // several add on top of their image's share).
  progress_.Report(progress_.p + 2);
  return S_OK;
}

HRESULT Flasher::Sensor() {
  if (!pkg_.sensorLength) {
    progress_.p = 10;
    progress_.Report(progress_.p);
    return S_OK;
  }
  const double w = 10.0 / pkg_.sensorLength;
  const HRESULT hr = EraseRange(kZoneSensor, pkg_.sensorLength, w);
  if (hr < 0) return hr;
  host::SleepMs(10);
  return WriteImage(false, kZoneSensor, Image(pkg_.sensorOffset), pkg_.sensorLength, w);
}

HRESULT Flasher::Firmware() {
  if (!pkg_.fwLength) {
    progress_.Add(20);
    return S_OK;
  }
  const double w = 20.0 / pkg_.fwLength;
  const uint8_t* image = Image(pkg_.fwOffset);
  HRESULT hr;
  if (pkg_.gige) {
    Led(2, 500);
    hr = WriteGige(image, pkg_.fwLength, w);
  } else if (pkg_.iic) {
    hr = WriteI2c(image, pkg_.fwLength, w);
  } else {
    upd_->SetProgramMode(0);
    host::SleepMs(10);
    hr = EraseRange(kZoneFlash, pkg_.fwLength, w);
    if (hr < 0) return hr;
    host::SleepMs(10);
    Led(2, 500);
    hr = WriteImage(false, kZoneFlash, image, pkg_.fwLength, w);
  }
  if (hr >= 0) firmwareWritten_ = true;
  return hr;
}

HRESULT Flasher::Fpga() {
  if (!pkg_.fpgaLength) {
    progress_.Add(68);
    return S_OK;
  }
  const uint8_t* image = Image(pkg_.fpgaOffset);
  if (pkg_.mpfSpi) {
    Led(2, 500);
    const HRESULT hr = upd_->WriteFirmwareImage(image, pkg_.fpgaLength, progress_.fn, progress_.ctx);
    if (hr < 0) fpgaFailed_ = true;
    return hr;
  }
  upd_->SetProgramMode(1);
  Led(2, 1500);
  HRESULT hr = EraseRange(kZoneFlash, pkg_.fpgaLength, 10.0 / pkg_.fpgaLength);
  if (hr < 0) return hr;
  host::SleepMs(10);
  Led(2, 500);
  hr = WriteImage(pkg_.spi, kZoneFlash, image, pkg_.fpgaLength, 58.0 / pkg_.fpgaLength);
  if (hr < 0) return hr;
  upd_->SetProgramMode(0);
  host::SleepMs(10);
  upd_->Restart();
  return S_OK;
}

HRESULT Flasher::EraseRange(uint32_t zone, uint32_t length, double w) {
  if (geo_.gige) {
    const HRESULT hr = upd_->Erase(zone, 0);
    if (hr >= 0) progress_.Add(length * w);
    return hr;
  }
  const uint32_t count = static_cast<uint32_t>((uint64_t{length} + kSector - 1) / kSector);
  HRESULT hr = upd_->Erase(zone, 0);
  if (hr < 0) return hr;
  for (uint32_t i = 1; i < count; ++i) {
    host::SleepMs(10);
    hr = upd_->Erase(zone, i & 0xFF);
    if (hr < 0) return hr;
    progress_.Add(length * w / count);
  }
  return S_OK;
}

HRESULT Flasher::WriteImage(bool noVerify, uint32_t zone, const uint8_t* image, uint32_t length, double w) {
  const double d = noVerify ? 1.0 : 0.5;
  const uint32_t block = geo_.block, blocks = length / block, rest = length % block;
  for (uint32_t i = 0; i <= blocks; ++i) {
    const uint32_t n = i < blocks ? block : rest;
    if (n == 0) break;
    const HRESULT hr = write_flash_block(upd_, noVerify, zone, image + uint64_t{i} * block, n, i * geo_.step, block);
    if (hr < 0) return hr;
    progress_.Add(n * w * d);
  }
  if (noVerify) {
    if (cam_->set_Name("reloadflash", nullptr, 0) < 0) return S_OK;
    const uint32_t start = host::TickCountMs();
    while (host::TickCountMs() - start < kReloadMs) {
      host::SleepMs(1000);
      progress_.Add(1.0 / 60);
    }
    return S_OK;
  }
  std::vector<uint8_t> back(uint64_t{block} + length, 0);
  for (uint32_t i = 0; i <= blocks; ++i) {
    const uint32_t n = i < blocks ? block : rest;
    if (n == 0) break;
    const HRESULT hr = upd_->ReadBlock(zone, back.data() + uint64_t{i} * block, block, i * geo_.step);
    if (hr < 0) return hr;
    host::SleepMs(10);
    progress_.Add(n * w * 0.5);
  }
  return std::memcmp(back.data(), image, length) == 0 ? S_OK : kMismatch;
}

HRESULT Flasher::WriteGige(const uint8_t* image, uint32_t length, double w) {
  HRESULT hr = cam_->set_Name("enum", image, static_cast<int32_t>(length));
  if (hr < 0) return hr;
  progress_.Add(length * w * 0.5);
  std::vector<uint8_t> back(length, 0);
  hr = cam_->query_Name("enum", back.data(), static_cast<int32_t>(length));
  if (hr < 0) return hr;
  if (static_cast<uint32_t>(hr) < length) return E_FAIL;
  progress_.Add(length * w * 0.5);
  return back == std::vector<uint8_t>(image, image + length) ? S_OK : kMismatch;
}

HRESULT Flasher::WriteI2c(const uint8_t* image, uint32_t length, double w) {
  HRESULT hr = upd_->bFWWrite(length, image);
  if (hr < 0) return hr;
  progress_.Add(length * w * 0.5);
  std::vector<uint8_t> back(length, 0);
  hr = upd_->bFWRead(length, back.data());
  if (hr < 0) return hr;
  if (static_cast<uint32_t>(hr) != length) return E_FAIL;
  progress_.Add(length * w * 0.5);
  return back == std::vector<uint8_t>(image, image + length) ? S_OK : kMismatch;
}

// Everything the package asks of this camera, checked before the first
// write: its model, its hardware version, and images the transport can
// address.
HRESULT CheckCamera(ICam* cam, const UpdatePackage& pkg) {
  if (!match_package_model(cam, pkg)) return E_INVALIDARG;
  if (!HardwareFits(cam, pkg)) return E_INVALIDARG;
  if (!GeometryOf(cam).gige) {
    const uint64_t limit = uint64_t{kUsbMaxSectors} * kSector;
    if (pkg.sensorLength > limit || pkg.fwLength > limit || (!pkg.mpfSpi && pkg.fpgaLength > limit))
      return E_INVALIDARG;
  }
  return S_OK;
}

}  // namespace

HRESULT write_flash_block(IUpdate* update, bool noVerify, uint32_t zone, const void* data, uint32_t length,
                          uint32_t address, uint32_t blockSize) {
  if (!update || (!data && length)) return E_POINTER;
  if (blockSize == 0 || blockSize > kMaxBlock || length > blockSize) return E_INVALIDARG;
  std::vector<uint8_t> block(blockSize, 0xFF), back(blockSize);
  if (length) std::memcpy(block.data(), data, length);
  for (int attempt = 0; attempt < kBlockTries; ++attempt) {
    HRESULT hr = update->WriteBlock(zone, block.data(), blockSize, address);
    if (hr < 0) return hr;
    host::SleepMs(10);
    const uint32_t start = host::TickCountMs();
    while (update->IsBusy(zone) != 0) {
      if (host::TickCountMs() - start > kBusyLimitMs) return RPC_E_TIMEOUT;
      host::SleepMs(10);
    }
    if (noVerify) return S_OK;
    hr = update->ReadBlock(zone, back.data(), blockSize, address);
    if (hr < 0) return hr;
    if (std::memcmp(back.data(), block.data(), length) == 0) return S_OK;
  }
  return kMismatch;
}

HRESULT update(const std::u16string& id, const char16_t* path, ProgressCallback fn, void* ctx,
               const CameraOpener& open) {
  try {
    UpdatePackage pkg;
    if (!read_update_package(path, pkg)) return E_INVALIDARG;
    const std::u16string text = id + u";updatefw=";
    if (text.size() >= kOpenTextUnits) return E_INVALIDARG;
    ICam* cam = open(text.c_str());
    if (!cam) return E_INVALIDARG;
    struct Closer {
      ICam* cam;
      ~Closer() { cam->Close(); }
    } closer{cam};
    int32_t opened = 0;
    if (cam->get_Option(kOptionOpenResult, &opened) >= 0 && opened < 0) {
      LOG_ERROR("%s: hr = 0x%08x", "update", static_cast<uint32_t>(opened));
      return opened;
    }
    const HRESULT fits = CheckCamera(cam, pkg);
    if (fits < 0) return fits;
    auto* upd = Interface<IUpdate>(cam, IID_IUpdate);
    if (!upd) return E_NOTIMPL;
    return Flasher(cam, upd, pkg, fn, ctx).Run();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace vantrel
