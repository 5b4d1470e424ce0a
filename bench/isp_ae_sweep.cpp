// Automatic exposure on the simulator's live chart for every model whose
// board sends the sums of its statistics (an image processor, or a packed
// raw format): libvantrel.so loaded by path, pull mode, the smallest
// resolution, automatic exposure on from the model's defaults, the
// device's clock virtual and moved on by what the sensor still waits for
// its next frame. After the frames below (or 20 s) a model is
//   SHORT  when its exposure time or its gain stopped short of the
//          automatic exposure's maximum,
//   MAX    when both ran to it.
//
//   isp_ae_sweep [product (hex) ...]
// (ISP_AE_SWEEP_TRACE=file writes the library's debug trace there.)
//
// One line a model, then the figure: how many settle short of the maximum.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "support/tree_paths.h"
#include "vantrel_sim.h"

namespace {

constexpr uint64_t kSumsFlags = NX_MODEL_FLAG_ISP | NX_MODEL_FLAG_RAW12PACK | NX_MODEL_FLAG_RAW10PACK;
constexpr uint32_t kFrames = 120;

void* Symbol(void* module, const char* name) {
  void* fn = dlsym(module, name);
  if (!fn) {
    std::fprintf(stderr, "missing %s\n", name);
    std::exit(1);
  }
  return fn;
}

struct Api {
  void* sim;
  void* lib;
  template <typename Fn>
  Fn* S(const char* name) const {
    return reinterpret_cast<Fn*>(Symbol(sim, name));
  }
  template <typename Fn>
  Fn* L(const char* name) const {
    return reinterpret_cast<Fn*>(Symbol(lib, name));
  }
};

struct Result {
  bool opened = false, started = false;
  uint32_t frames = 0, time = 0, maxTime = 0;
  uint16_t gain = 0, maxGain = 0;
  bool Short() const { return time < maxTime || gain < maxGain; }
};

void NoEvent(uint32_t, void*) {}

Result Sweep(const Api& api, uint16_t product) {
  Result r;
  VsimConfig c{};
  api.S<decltype(vsim_live_config)>("vsim_live_config")(product, &c);
  const int id = api.S<decltype(vsim_add)>("vsim_add")(&c);
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
  const std::string narrow(text);
  const std::u16string wide(narrow.begin(), narrow.end());
  const HNerilux h = api.L<HNerilux(const nx_wchar*)>("Nerilux_Open")(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  if (h) {
    r.opened = true;
    uint32_t smallest = 0;
    int64_t area = INT64_MAX;
    const HRESULT count = api.L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
    for (uint32_t res = 0; res < static_cast<uint32_t>(count > 0 ? count : 0); ++res) {
      int32_t w = 0, hh = 0;
      if (api.L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution")(h, res, &w, &hh) == 0 &&
          int64_t{w} * hh < area)
        area = int64_t{w} * hh, smallest = res;
    }
    api.L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, smallest);
    api.L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 1);
    int32_t w = 0, hh = 0;
    api.L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_Size")(h, &w, &hh);
    std::vector<uint8_t> buffer(size_t(w > 0 ? w : 1) * size_t(hh > 0 ? hh : 1) * 8);
    auto pull = api.L<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>("Nerilux_PullImage");
    r.started =
        api.L<HRESULT(HNerilux, NxEventCallback, void*)>("Nerilux_StartPullModeWithCallback")(h, NoEvent, nullptr) == 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto wait = api.S<decltype(vsim_frame_wait_us)>("vsim_frame_wait_us");
    auto advance = api.S<decltype(vsim_clock_advance)>("vsim_clock_advance");
    while (r.started && r.frames < kFrames && std::chrono::steady_clock::now() < end) {
      uint32_t pw = 0, ph = 0;
      if (pull(h, buffer.data(), 24, &pw, &ph) == 0) {
        ++r.frames;
        continue;
      }
      if (const uint64_t us = wait(id))
        advance(static_cast<uint32_t>((us + 999) / 1000));
      else
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    api.L<HRESULT(HNerilux, uint32_t*)>("Nerilux_get_ExpoTime")(h, &r.time);
    api.L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_ExpoAGain")(h, &r.gain);
    uint32_t minTime = 0;
    uint16_t minGain = 0;
    api.L<HRESULT(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*)>("Nerilux_get_AutoExpoRange")(
        h, &r.maxTime, &minTime, &r.maxGain, &minGain);
    if (r.started) api.L<HRESULT(HNerilux)>("Nerilux_Stop")(h);
    api.L<void(HNerilux)>("Nerilux_Close")(h);
  }
  api.S<decltype(vsim_unplug)>("vsim_unplug")(id);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("VANTREL_SIM", "usb:0547:0001", 1);
  setenv("VANTREL_SIM_CLOCK", "virtual", 1);
  Api api{dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL), dlopen(VANTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)};
  if (!api.sim || !api.lib) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  // ISP_AE_SWEEP_TRACE=file: the library's debug trace (each frame's
  // metering) into that file.
  if (const char* trace = std::getenv("ISP_AE_SWEEP_TRACE")) {
    const std::string narrowPath(trace);
    const std::u16string path(narrowPath.begin(), narrowPath.end());
    api.L<HRESULT(const nx_wchar*)>("Nerilux_log_File")(reinterpret_cast<const nx_wchar*>(path.c_str()));
    api.L<HRESULT(int32_t)>("Nerilux_log_Level")(3);
  }
  auto model = api.L<const NxModel*(uint16_t, uint16_t)>("Nerilux_get_Model");
  std::vector<uint16_t> products;
  for (int i = 1; i < argc; ++i) products.push_back(static_cast<uint16_t>(std::strtoul(argv[i], nullptr, 16)));
  if (products.empty())
    for (uint32_t pid = 0; pid <= 0xFFFF; ++pid) {
      const NxModel* m = model(0x0547, static_cast<uint16_t>(pid));
      if (m && (m->flag & kSumsFlags)) products.push_back(static_cast<uint16_t>(pid));
    }
  uint32_t settled = 0;
  for (uint16_t product : products) {
    const NxModel* m = model(0x0547, product);
    std::string name;
    for (const nx_wchar* p = m ? m->name : nullptr; p && *p; ++p) name.push_back(static_cast<char>(*p));
    const Result r = Sweep(api, product);
    const bool ok = r.opened && r.started && r.frames > 0;
    if (ok && r.Short()) ++settled;
    std::printf("%04x %-26s %s frames=%u time=%u/%u gain=%u/%u\n", product, name.c_str(),
                !r.opened    ? "NOOPEN"
                : !r.started ? "NOSTART"
                : !ok        ? "NOFRAME"
                : r.Short()  ? "SHORT "
                             : "MAX   ",
                r.frames, r.time, r.maxTime, r.gain, r.maxGain);
    std::fflush(stdout);
  }
  std::printf("%u of %zu settle short of the maximum time and gain\n", settled, products.size());
  return 0;
}
