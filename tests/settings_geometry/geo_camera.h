// A USB model over a simulated camera whose device answers for frame-rate
// range, capabilities and lists are set by the test, and whose device
// setters are recorded as "Name(value)" in call order.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/hresult.h"
#include "frame_path/frame_camera.h"

namespace vantrel::test {

// One simulator for the whole program.
inline ::testing::Environment* const g_geoEnvironment = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

using FrameModel = CFrameModel<68, 100000>;

// The board registers through which the model sets the simulated window,
// as a real model programs its sensor window for a region or binning.
constexpr uint16_t kCropWidthRegister = 0x0F10;
constexpr uint16_t kCropHeightRegister = 0x0F11;

class GeoModel : public FrameModel {
 public:
  using FrameModel::FrameModel;

  HRESULT SensorInit(uint32_t) override { return Window(BinnedWidth(), BinnedHeight()); }
  HRESULT SetBinning(bool) override { return Window(BinnedWidth(), BinnedHeight()); }
  HRESULT bWriteRoi(const RECT* r) override {
    FrameModel::bWriteRoi(r);
    if (!r->left && !r->top && !r->right && !r->bottom) return Window(BinnedWidth(), BinnedHeight());
    return Window(uint32_t(r->right - r->left), uint32_t(r->bottom - r->top));
  }
  HRESULT Window(uint32_t width, uint32_t height) {
    const HRESULT hr = bWriteFPGA(kCropWidthRegister, static_cast<uint16_t>(width));
    return hr < 0 ? hr : bWriteFPGA(kCropHeightRegister, static_cast<uint16_t>(height));
  }

  uint32_t GetCaps() override { return FrameModel::GetCaps() | caps; }
  uint32_t GetMaxFrameRate() override { return maxRate; }
  uint32_t GetMinFrameRate() override { return minRate; }
  HRESULT SetFrameRate(uint32_t rate) override { return Log("SetFrameRate", rate); }
  HRESULT SetBandwidth(uint32_t percent, bool) override { return Log("SetBandwidth", percent, bandwidthResult); }
  using PlBase::SetSpeed;  // the pipeline side's, beside the device's below
  HRESULT SetSpeed(uint16_t level) override { return Log("SetSpeed", level); }
  HRESULT SetExpoTime(uint32_t time) override { return Log("SetExpoTime", time); }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {
    return Log("SetSequencerExpoTime", int64_t{index} * 1000000 + time);
  }
  HRESULT SetBinSkipMode(int32_t skip) override { return Log("SetBinSkipMode", skip); }
  HRESULT SetFan(int32_t level) override { return Log("SetFan", level); }
  HRESULT SetTEC(int32_t on) override { return Log("SetTEC", on); }
  HRESULT SetTECTarget(int32_t target) override { return Log("SetTECTarget", target); }
  HRESULT SetXY(int32_t x, int32_t y, int32_t z) override { return Log("SetXY", x * 10000 + y * 100 + z); }
  HRESULT ResetDefect() override { return Log("ResetDefect", 0); }
  HRESULT SetRealtime(bool on) override { return Log("SetRealtime", on ? 1 : 0); }
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return Log("ReadDefect", 0, 0); }
  ByteList GetDeviceList() override { return deviceList; }

  HRESULT Log(const char* name, int64_t value, HRESULT result = S_OK) {
    std::lock_guard<std::mutex> lock(callsMutex);
    calls.push_back(std::string(name) + "(" + std::to_string(value) + ")");
    return result;
  }
  // The recorded calls whose name is one of `names` (all when empty), and
  // the record emptied.
  std::vector<std::string> Take(std::vector<std::string> names = {}) {
    std::lock_guard<std::mutex> lock(callsMutex);
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      bool keep = names.empty();
      for (const std::string& n : names) keep = keep || c.compare(0, n.size() + 1, n + "(") == 0;
      if (keep) out.push_back(c);
    }
    calls.clear();
    return out;
  }

  uint32_t caps = 0;
  uint32_t minRate = 1, maxRate = 0;
  HRESULT bandwidthResult = S_OK;
  ByteList deviceList{};
  std::mutex callsMutex;
  std::vector<std::string> calls;
};

// A camera of GeoModel on a fresh simulated device (64 x 48 until the model
// sets its window), built and opened as a model factory does; the sensor
// kind is set, so exposure writes reach the device.
struct GeoCamera {
  using Impl = ImplUsb<GeoModel>;

  explicit GeoCamera(uint64_t flags = 0, bool mono = true)
      : row(FrameRow(modelflag::kRaw8 | modelflag::kVariant1 | (mono ? modelflag::kMono : 0) | flags, 8)),
        device(kFrameProduct) {
    device.config.chipId = kFrameChipId;
    device.Window(64, 48);
    device.config.mono = mono ? 1 : 0;
    device.config.trailerBytes = GeoModel::kUsb.trailerBytes;
    device.config.cropWidthRegister = kCropWidthRegister;
    device.config.cropHeightRegister = kCropHeightRegister;
    device.Add();
    const std::u16string path = device.Id();
    auto store = std::make_unique<Implcfg>(u"Model", u"eeprom");
    cfg = store.get();
    handle = MakeUsbCamera<Impl>(path.c_str(), std::move(store), &row.model);
    camera = static_cast<Impl*>(static_cast<BaseImpl*>(handle));
    // The sensor counts as programmed, as after a start: setters reach the
    // device at once instead of waiting for the next start.
    pl().opened = 1;
  }
  ~GeoCamera() {
    if (handle) handle->Delete();
  }
  GeoCamera(const GeoCamera&) = delete;
  GeoCamera& operator=(const GeoCamera&) = delete;

  PlBase& pl() { return *camera; }
  Cam& cam() { return *static_cast<CUsb*>(camera); }
  GeoModel& dev() { return *camera; }
  BaseImpl& impl() { return *camera; }

  ModelSlot row;
  SimDevice device;
  Implcfg* cfg = nullptr;  // owned by the camera object
  ICam* handle = nullptr;
  Impl* camera = nullptr;
};

// Stops a stream however the test ends, before the camera goes.
struct StreamGuard {
  BaseImpl& camera;
  ~StreamGuard() { camera.Stop(); }
};

// Frames and events of a running stream, counted from the pipeline thread.
struct StreamProbe {
  std::mutex mutex;
  std::vector<std::pair<uint32_t, uint32_t>> sizes;  // width, height of each frame
  std::vector<uint32_t> events;

  static void OnFrame(const void*, const FrameInfo* info, int32_t, void* ctx) {
    auto* p = static_cast<StreamProbe*>(ctx);
    std::lock_guard<std::mutex> lock(p->mutex);
    p->sizes.emplace_back(info ? info->width : 0, info ? info->height : 0);
  }
  static void OnEvent(uint32_t event, void* ctx) {
    auto* p = static_cast<StreamProbe*>(ctx);
    std::lock_guard<std::mutex> lock(p->mutex);
    p->events.push_back(event);
  }
  size_t Frames() {
    std::lock_guard<std::mutex> lock(mutex);
    return sizes.size();
  }
  // Waits for `n` more frames; the size of the last one.
  std::pair<uint32_t, uint32_t> WaitFrames(size_t n) {
    const size_t goal = Frames() + n;
    for (int i = 0; i < 500 && Frames() < goal; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard<std::mutex> lock(mutex);
    return sizes.size() >= goal ? sizes.back() : std::make_pair(0u, 0u);
  }
  bool Saw(uint32_t event) {
    std::lock_guard<std::mutex> lock(mutex);
    for (uint32_t e : events)
      if (e == event) return true;
    return false;
  }
};

}  // namespace vantrel::test
