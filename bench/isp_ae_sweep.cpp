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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "sweep_host.h"
#include "vantrel_sim.h"

namespace {

using sweephost::Bind;

constexpr uint64_t kSumsFlags = NX_MODEL_FLAG_ISP | NX_MODEL_FLAG_RAW12PACK | NX_MODEL_FLAG_RAW10PACK;
constexpr uint32_t kFrames = 120;

struct Api : sweephost::CommonApi {
  decltype(vsim_live_config)* liveConfig;
  decltype(vsim_frame_wait_us)* frameWait;
  decltype(vsim_clock_advance)* advance;
  HRESULT (*putAutoExpo)(HNerilux, int32_t);
  HRESULT (*getSize)(HNerilux, int32_t*, int32_t*);
  HRESULT (*start)(HNerilux, NxEventCallback, void*);
  HRESULT (*pull)(HNerilux, void*, int32_t, uint32_t*, uint32_t*);
  HRESULT (*getExpoTime)(HNerilux, uint32_t*);
  HRESULT (*getGain)(HNerilux, uint16_t*);
  HRESULT (*autoExpoRange)(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*);
  HRESULT (*stop)(HNerilux);
  HRESULT (*logFile)(const nx_wchar*);
  HRESULT (*logLevel)(int32_t);
};

Api BindApi(const sweephost::Modules& m) {
  Api api{};
  sweephost::BindCommon(m, &api);
  api.liveConfig = Bind<decltype(vsim_live_config)>(m.sim, "vsim_live_config");
  api.frameWait = Bind<decltype(vsim_frame_wait_us)>(m.sim, "vsim_frame_wait_us");
  api.advance = Bind<decltype(vsim_clock_advance)>(m.sim, "vsim_clock_advance");
  api.putAutoExpo = Bind<HRESULT(HNerilux, int32_t)>(m.lib, "Nerilux_put_AutoExpoEnable");
  api.getSize = Bind<HRESULT(HNerilux, int32_t*, int32_t*)>(m.lib, "Nerilux_get_Size");
  api.start = Bind<HRESULT(HNerilux, NxEventCallback, void*)>(m.lib, "Nerilux_StartPullModeWithCallback");
  api.pull = Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>(m.lib, "Nerilux_PullImage");
  api.getExpoTime = Bind<HRESULT(HNerilux, uint32_t*)>(m.lib, "Nerilux_get_ExpoTime");
  api.getGain = Bind<HRESULT(HNerilux, uint16_t*)>(m.lib, "Nerilux_get_ExpoAGain");
  api.autoExpoRange =
      Bind<HRESULT(HNerilux, uint32_t*, uint32_t*, uint16_t*, uint16_t*)>(m.lib, "Nerilux_get_AutoExpoRange");
  api.stop = Bind<HRESULT(HNerilux)>(m.lib, "Nerilux_Stop");
  api.logFile = Bind<HRESULT(const nx_wchar*)>(m.lib, "Nerilux_log_File");
  api.logLevel = Bind<HRESULT(int32_t)>(m.lib, "Nerilux_log_Level");
  return api;
}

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
  api.liveConfig(product, &c);
  const int id = api.add(&c);
  const std::u16string wide = sweephost::DevicePath(product, id);
  const HNerilux h = api.open(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  if (h) {
    r.opened = true;
    api.PutSmallestSize(h);
    api.putAutoExpo(h, 1);
    int32_t w = 0, hh = 0;
    api.getSize(h, &w, &hh);
    std::vector<uint8_t> buffer(size_t(w > 0 ? w : 1) * size_t(hh > 0 ? hh : 1) * 8);
    r.started = api.start(h, NoEvent, nullptr) == 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (r.started && r.frames < kFrames && std::chrono::steady_clock::now() < end) {
      uint32_t pw = 0, ph = 0;
      if (api.pull(h, buffer.data(), 24, &pw, &ph) == 0) {
        ++r.frames;
        continue;
      }
      if (const uint64_t us = api.frameWait(id))
        api.advance(static_cast<uint32_t>((us + 999) / 1000));
      else
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    api.getExpoTime(h, &r.time);
    api.getGain(h, &r.gain);
    uint32_t minTime = 0;
    uint16_t minGain = 0;
    api.autoExpoRange(h, &r.maxTime, &minTime, &r.maxGain, &minGain);
    if (r.started) api.stop(h);
    api.close(h);
  }
  api.unplug(id);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const Api api = BindApi(sweephost::Load());
  // ISP_AE_SWEEP_TRACE=file: the library's debug trace (each frame's
  // metering) into that file.
  if (const char* trace = std::getenv("ISP_AE_SWEEP_TRACE")) {
    const std::string narrowPath(trace);
    const std::u16string path(narrowPath.begin(), narrowPath.end());
    api.logFile(reinterpret_cast<const nx_wchar*>(path.c_str()));
    api.logLevel(3);
  }
  const auto model = api.model;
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
