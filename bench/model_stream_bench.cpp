// Frames per second and CPU of the whole process for a simulated camera
// streamed as a host streams it: libvantrel.so loaded by path, pull mode
// with an event callback, every frame pulled as 24-bit RGB (or as the
// sensor's own samples) on the host's thread. Beside it, memcpy of a frame
// of the same size, and the process's peak resident memory while it
// streamed, in megabytes and in RGB frames of the resolution (24-bit from an
// 8-bit sensor format, 48-bit from a wider one). Every
// loop stops at the run's end, however fast frames keep arriving. The
// simulated sensor runs at the pace its model programs, or unpaced. With
// "still" or "rawstill" it takes stills of the first resolution from the
// stream instead (processed, or raw where the camera bypasses its board's
// colour processing for them) and gives the time from the request to the
// pulled still. A stream also gives the simulator's own time to make one
// frame.
//
//   bench_model_stream [product (hex)] [seconds] [paced|unpaced] [raw8|raw12|raw14|raw16|hdr12hl|rgb888] [rgb24|raw]
//                      [stream|still|rawstill]
//
// rgb888 is the board's own RGB output, on the cameras that offer it.
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "nerilux.h"
#include "support/tree_paths.h"
#include "sweep_host.h"
#include "vantrel_sim.h"

namespace {

struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0, stills = 0;
  static void On(uint32_t e, void* ctx) {
    auto& self = *static_cast<Events*>(ctx);
    if (e != NX_EVENT_IMAGE && e != NX_EVENT_STILLIMAGE) return;
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      ++(e == NX_EVENT_IMAGE ? self.images : self.stills);
    }
    self.changed.notify_all();
  }
  uint32_t Stills() {
    std::lock_guard<std::mutex> lock(mutex);
    return stills;
  }
};

// The process's peak resident set so far, in megabytes.
double PeakResidentMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One RGB frame of the resolution in megabytes, the measure a host sizes its
// memory by: three bytes a pixel from an 8-bit sensor format, six from a
// wider one, whose samples a host keeps at their depth.
double RgbFrameMb(int32_t w, int32_t h, bool wide) {
  return double(w) * double(h) * (wide ? 6.0 : 3.0) / (1024.0 * 1024.0);
}

double InFrames(double mb, double frameMb) { return frameMb > 0 ? mb / frameMb : 0.0; }

// Pulls every frame ready now, but never past the deadline: a camera that
// delivers frames faster than they are pulled would otherwise keep this
// loop going for ever.
template <typename Pull>
uint32_t PullReady(Pull pull, std::chrono::steady_clock::time_point deadline) {
  uint32_t n = 0;
  while (std::chrono::steady_clock::now() < deadline && pull()) ++n;
  return n;
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using sweephost::Bind;

}  // namespace

int main(int argc, char** argv) {
  const uint16_t product = static_cast<uint16_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 16) : 0x114E);
  const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
  const bool paced = !(argc > 3 && std::strcmp(argv[3], "unpaced") == 0);
  const char* format = argc > 4 ? argv[4] : "raw8";
  const int32_t pixelFormat = std::strcmp(format, "raw12") == 0     ? NX_PIXELFORMAT_RAW12
                              : std::strcmp(format, "raw14") == 0   ? NX_PIXELFORMAT_RAW14
                              : std::strcmp(format, "raw16") == 0   ? NX_PIXELFORMAT_RAW16
                              : std::strcmp(format, "hdr12hl") == 0 ? NX_PIXELFORMAT_HDR12HL
                              : std::strcmp(format, "rgb888") == 0  ? NX_PIXELFORMAT_RGB888
                                                                    : NX_PIXELFORMAT_RAW8;
  // The pull hands out 24-bit RGB, or the sensor's samples (1 or 2 bytes).
  const bool rawPull = argc > 5 && std::strcmp(argv[5], "raw") == 0;
  const char* what = argc > 6 ? argv[6] : "stream";
  const bool stills = std::strcmp(what, "still") == 0 || std::strcmp(what, "rawstill") == 0;
  const bool wideSamples = pixelFormat != NX_PIXELFORMAT_RAW8 && pixelFormat != NX_PIXELFORMAT_RGB888;

  setenv("VANTREL_SIM", "usb:0547:0001", 1);
  void* sim = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  void* lib = dlopen(VANTREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!sim || !lib) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  VsimConfig c{};
  Bind<decltype(vsim_default_config)>(sim, "vsim_default_config")(product, &c);
  c.unpaced = paced ? 0 : 1;
  const int id = Bind<decltype(vsim_add)>(sim, "vsim_add")(&c);
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
  const std::string narrow(text);
  const std::u16string wide(narrow.begin(), narrow.end());
  const HNerilux h =
      Bind<HNerilux(const nx_wchar*)>(lib, "Nerilux_Open")(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  if (!h) return 1;
  Bind<HRESULT(HNerilux, int32_t)>(lib, "Nerilux_put_AutoExpoEnable")(h, 0);
  auto putOption = Bind<HRESULT(HNerilux, uint32_t, int32_t)>(lib, "Nerilux_put_Option");
  // A format the camera refuses would leave it streaming its default, and
  // the figures would be printed under the wrong name.
  if (putOption(h, NX_OPTION_PIXEL_FORMAT, pixelFormat) < 0 || (rawPull && putOption(h, NX_OPTION_RAW, 1) < 0)) {
    std::fprintf(stderr, "%04x refuses %s%s\n", product, format, rawPull ? " as raw samples" : "");
    Bind<void(HNerilux)>(lib, "Nerilux_Close")(h);
    return 1;
  }
  int32_t w = 0, hgt = 0;
  Bind<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>(lib, "Nerilux_get_Resolution")(h, 0, &w, &hgt);
  const int32_t pullBits = rawPull ? (pixelFormat == NX_PIXELFORMAT_RAW8 ? 8 : 16) : 24;
  const size_t bytes = size_t(w) * size_t(hgt) * size_t(rawPull ? pullBits / 8 : 3);
  const double frameMb = RgbFrameMb(w, hgt, wideSamples);
  const std::unique_ptr<uint8_t[]> out(new uint8_t[bytes]);
  std::memset(out.get(), 0, bytes);

  Events events;
  auto pull = Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>(lib, "Nerilux_PullImage");
  Bind<HRESULT(HNerilux, NxEventCallback, void*)>(lib, "Nerilux_StartPullModeWithCallback")(h, Events::On, &events);
  // The first frames carry the start-up; the measurement begins after them.
  // They are pulled as they come, as a host pulls every frame on its event:
  // left waiting, they would hold back buffers that a host keeping pace
  // never fills, and the peak resident set would count them.
  {
    const auto warmUpEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    uint32_t fw = 0, fh = 0;
    for (uint32_t seen = 0; seen < 2 && std::chrono::steady_clock::now() < warmUpEnd;) {
      {
        std::unique_lock<std::mutex> lock(events.mutex);
        events.changed.wait_until(lock, warmUpEnd, [&] { return events.images != seen; });
        seen = events.images;
      }
      PullReady([&] { return pull(h, out.get(), pullBits, &fw, &fh) == 0; }, warmUpEnd);
    }
  }
  if (stills) {
    auto snap = Bind<HRESULT(HNerilux, uint32_t)>(lib, "Nerilux_Snap");
    auto snapRaw = Bind<HRESULT(HNerilux, uint32_t, uint32_t)>(lib, "Nerilux_SnapR");
    auto pullStill = Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>(lib, "Nerilux_PullStillImage");
    const bool raw = std::strcmp(what, "rawstill") == 0;
    uint32_t taken = 0;
    double total = 0, longest = 0;
    const auto begin = std::chrono::steady_clock::now();
    const auto end =
        begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < end) {
      uint32_t before = 0;
      {
        std::lock_guard<std::mutex> lock(events.mutex);
        before = events.stills;
      }
      const auto asked = std::chrono::steady_clock::now();
      if ((raw ? snapRaw(h, 0, 1) : snap(h, 0)) < 0) return 1;
      // Live frames pulled as a host does while the still comes.
      for (bool done = false; !done;) {
        {
          std::unique_lock<std::mutex> lock(events.mutex);
          events.changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return events.stills != before; });
          done = events.stills != before;
        }
        uint32_t fw = 0, fh = 0;
        // The still waits past the run's end (up to its own 30 s). The live
        // pulls beside it stop at that cap or as soon as the still has come:
        // a camera delivering faster than the pulls would otherwise hold
        // them until the cap, and the still's time would count them.
        const auto cap = asked + std::chrono::seconds(30);
        PullReady([&] { return events.Stills() == before && pull(h, out.get(), pullBits, &fw, &fh) == 0; }, cap);
        if (std::chrono::steady_clock::now() >= cap) return 1;
      }
      uint32_t sw = 0, sh = 0;
      if (pullStill(h, out.get(), pullBits, &sw, &sh) < 0) return 1;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
      total += ms;
      longest = ms > longest ? ms : longest;
      ++taken;
    }
    const double peakMb = PeakResidentMb();
    Bind<HRESULT(HNerilux)>(lib, "Nerilux_Stop")(h);
    Bind<void(HNerilux)>(lib, "Nerilux_Close")(h);
    std::printf(
        "%04x %dx%d %s %s: %u %s stills, %.1f ms each from the request to the pulled still (longest %.1f); "
        "peak resident %.0f MB (%.2f RGB frames of %.0f MB)\n",
        product, w, hgt, format, paced ? "paced" : "unpaced", taken, raw ? "raw" : "processed",
        taken ? total / taken : 0.0, longest, peakMb, InFrames(peakMb, frameMb), frameMb);
    return 0;
  }
  uint32_t pulled = 0, seen = 0;
  const auto begin = std::chrono::steady_clock::now();
  const auto end =
      begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  const double cpuBegin = CpuSeconds();
  while (std::chrono::steady_clock::now() < end) {
    {
      std::unique_lock<std::mutex> lock(events.mutex);
      events.changed.wait_until(lock, std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(100)),
                                [&] { return events.images != seen; });
      seen = events.images;
    }
    uint32_t fw = 0, fh = 0;
    pulled += PullReady([&] { return pull(h, out.get(), pullBits, &fw, &fh) == 0; }, end);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const double cpu = CpuSeconds() - cpuBegin;
  // Read before the copy's own buffer below is touched.
  const double peakMb = PeakResidentMb();
  Bind<HRESULT(HNerilux)>(lib, "Nerilux_Stop")(h);
  // The simulator's own time to make one frame of the mode and window the
  // camera programmed (the device keeps them after the stop).
  const uint32_t simBytes = Bind<decltype(vsim_frame_bytes)>(sim, "vsim_frame_bytes")(id);
  const std::unique_ptr<uint8_t[]> simFrame(new uint8_t[simBytes ? simBytes : 1]);
  auto render = Bind<decltype(vsim_render_frame)>(sim, "vsim_render_frame");
  constexpr uint32_t kRenders = 3;
  const auto renderBegin = std::chrono::steady_clock::now();
  for (uint32_t i = 0; i < kRenders; ++i) render(id, i, simFrame.get(), simBytes);
  const double renderMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - renderBegin).count() / kRenders;
  Bind<void(HNerilux)>(lib, "Nerilux_Close")(h);

  // memcpy of the same frame, as often as it goes in the same time.
  const std::unique_ptr<uint8_t[]> src(new uint8_t[bytes]);
  std::memset(src.get(), 1, bytes);
  uint32_t copies = 0;
  const auto copyBegin = std::chrono::steady_clock::now();
  const double copyCpuBegin = CpuSeconds();
  while (std::chrono::steady_clock::now() - copyBegin < std::chrono::duration<double>(seconds / 2)) {
    std::memcpy(out.get(), src.get(), bytes);
    ++copies;
  }
  const double copyWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - copyBegin).count();
  const double copyCpu = CpuSeconds() - copyCpuBegin;

  std::printf(
      "%04x %dx%d %s %s: %.1f fps pulled as %s, process CPU %.2f cores (%.1f ms CPU a frame); "
      "memcpy of the %.1f MB frame: %.1f per second, %.2f ms each, %.2f cores; peak resident %.0f MB "
      "(%.2f RGB frames of %.0f MB); the simulator makes a %.1f MB frame in %.1f ms\n",
      product, w, hgt, format, paced ? "paced" : "unpaced", pulled / wall, rawPull ? "raw samples" : "RGB24",
      cpu / wall, pulled ? 1000.0 * cpu / pulled : 0.0, bytes / 1e6, copies / copyWall, 1000.0 * copyWall / copies,
      copyCpu / copyWall, peakMb, InFrames(peakMb, frameMb), frameMb, simBytes / 1e6, renderMs);
  return 0;
}
