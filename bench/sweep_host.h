// What the sweeps run by hand share: the simulator and libvantrel.so loaded
// by path as a host loads them, the library's pauses on the simulator's
// clock, their functions bound by name, and a simulated camera's device
// name.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "nerilux.h"
#include "support/tree_paths.h"
#include "vantrel_sim.h"

namespace sweephost {

// `name` of `module`; a missing one ends the program unless `optional`.
template <typename Fn>
Fn* Bind(void* module, const char* name, bool optional = false) {
  auto* fn = reinterpret_cast<Fn*>(dlsym(module, name));
  if (!fn && !optional) {
    std::fprintf(stderr, "missing %s\n", name);
    std::exit(1);
  }
  return fn;
}

struct Modules {
  void* sim;
  void* lib;
};

// Both loaded, or the program ended with dlerror's text.
inline Modules Load() {
  setenv("VANTREL_SIM", "usb:0547:0001", 1);
  setenv("VANTREL_SIM_CLOCK", "virtual", 1);
  void* sim = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  void* lib = dlopen(VANTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!sim || !lib) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::exit(1);
  }
  return {sim, lib};
}

// The device name of simulated device `id`, a camera of `product`.
inline std::u16string DevicePath(uint16_t product, int id) {
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
  const std::string narrow(text);
  return std::u16string(narrow.begin(), narrow.end());
}

// The functions every sweep calls: the simulated devices added and removed,
// the clock held, the transcript, and the library's models and opens.
struct CommonApi {
  decltype(vsim_default_config)* defaultConfig;
  decltype(vsim_add)* add;
  decltype(vsim_unplug)* unplug;
  decltype(vsim_clock_hold)* hold;
  decltype(vsim_transcript)* transcript;
  const NxModel* (*model)(uint16_t, uint16_t);
  HNerilux (*open)(const nx_wchar*);
  void (*close)(HNerilux);
  HRESULT (*resolutionNumber)(HNerilux);
  HRESULT (*resolution)(HNerilux, uint32_t, int32_t*, int32_t*);
  HRESULT (*putSize)(HNerilux, uint32_t);

  // Camera `h` set to its smallest resolution, so a sweep's frames are cheap.
  void PutSmallestSize(HNerilux h) const {
    uint32_t smallest = 0;
    int64_t area = INT64_MAX;
    const HRESULT count = resolutionNumber(h);
    for (uint32_t res = 0; res < static_cast<uint32_t>(count > 0 ? count : 0); ++res) {
      int32_t w = 0, hh = 0;
      if (resolution(h, res, &w, &hh) == 0 && int64_t{w} * hh < area) area = int64_t{w} * hh, smallest = res;
    }
    putSize(h, smallest);
  }

  // A simulated camera of `product`'s profile, opened (its device's id in
  // `id`); null, its device removed, when it does not open.
  HNerilux OpenDefault(uint16_t product, int* id) const {
    VsimConfig c{};
    defaultConfig(product, &c);
    *id = add(&c);
    const std::u16string wide = DevicePath(product, *id);
    const HNerilux h = open(reinterpret_cast<const nx_wchar*>(wide.c_str()));
    if (!h) unplug(*id);
    return h;
  }
};

inline void BindCommon(const Modules& m, CommonApi* api) {
  api->defaultConfig = Bind<decltype(vsim_default_config)>(m.sim, "vsim_default_config");
  api->add = Bind<decltype(vsim_add)>(m.sim, "vsim_add");
  api->unplug = Bind<decltype(vsim_unplug)>(m.sim, "vsim_unplug");
  api->hold = Bind<decltype(vsim_clock_hold)>(m.sim, "vsim_clock_hold");
  api->transcript = Bind<decltype(vsim_transcript)>(m.sim, "vsim_transcript");
  api->model = Bind<const NxModel*(uint16_t, uint16_t)>(m.lib, "Nerilux_get_Model");
  api->open = Bind<HNerilux(const nx_wchar*)>(m.lib, "Nerilux_Open");
  api->close = Bind<void(HNerilux)>(m.lib, "Nerilux_Close");
  api->resolutionNumber = Bind<HRESULT(HNerilux)>(m.lib, "Nerilux_get_ResolutionNumber");
  api->resolution = Bind<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>(m.lib, "Nerilux_get_Resolution");
  api->putSize = Bind<HRESULT(HNerilux, uint32_t)>(m.lib, "Nerilux_put_eSize");
}

}  // namespace sweephost
