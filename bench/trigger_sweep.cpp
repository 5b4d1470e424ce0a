// The software trigger of every model that takes one, as a host runs it:
// libvantrel.so loaded by path, software trigger mode, pull mode, a 10 ms
// exposure, the smallest resolution. Each camera is judged by the frames
// that left the simulated device (vsim_frame_times), so frames still queued
// in the library count as sent when they left:
//   before  no frame before any trigger;
//   loop    Trigger(0xFFFF) gives frames (multi-frame models);
//   stop    after Trigger(0) and a settle of half a second, no frame for 1.5 s;
//   count   Trigger(3) sends 3 (multi-frame), Trigger(1) sends 1 (single-trigger).
// Apart from these, each on a camera of its own:
//   idleStop    a second after the start, Trigger(0) with nothing running,
//               then 1.5 s in which no frame may leave;
//   afterVideo  a stream in video mode stopped (and settled), software
//               trigger mode put, started again: no frame in its first
//               second;
//   firstCount  the first trigger after the start is a count: Trigger(3)
//               sends 3 (multi-frame; a single-trigger model's count above
//               already is its first trigger).
// Each is its own figure, not part of keeping trigger mode.
// The device's clock runs on advances here (VANTREL_SIM_CLOCK=virtual and
// the clock held), so a second of a running sensor is a second of frames.
//
//   trigger_sweep [shard shards] | [product (hex) ...]
// (TRIGGER_SWEEP_ONLY=single or multi sweeps that form's models alone.)
//
// One line a model, then the figures: how many keep trigger mode, of the
// multi-frame and of the single-trigger models, and how many pass each form
// on a camera of its own.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "nerilux.h"
#include "sweep_host.h"
#include "vantrel_sim.h"

namespace {

using sweephost::Bind;

struct Api : sweephost::CommonApi {
  decltype(vsim_frame_times)* frameTimes;
  decltype(vsim_clock_advance)* advance;
  const NxModel* const* (*allModels)();
  HRESULT (*putOption)(HNerilux, uint32_t, int32_t);
  HRESULT (*putAutoExpo)(HNerilux, int32_t);
  HRESULT (*putExpoTime)(HNerilux, uint32_t);
  HRESULT (*getSize)(HNerilux, int32_t*, int32_t*);
  HRESULT (*start)(HNerilux, NxEventCallback, void*);
  HRESULT (*pull)(HNerilux, void*, int32_t, uint32_t*, uint32_t*);
  HRESULT (*trigger)(HNerilux, uint16_t);
  HRESULT (*stop)(HNerilux);
};

struct Verdict {
  bool before = false, loop = true, stop = false, count = false, idleStop = false, afterVideo = false,
       firstCount = false;
  uint32_t sentBefore = 0, sentAfterStop = 0, sentForCount = 0, sentAfterIdleStop = 0, sentAfterVideo = 0,
           sentForFirstCount = 0;
  bool Keeps() const { return before && loop && stop && count; }
};

void NoEvent(uint32_t, void*) {}

// With TRIGGER_SWEEP_TRACE set: the device's register writes and vendor
// requests since the last mark, each frame that left counted among them.
class Trace {
 public:
  Trace(const Api& api, int id) : api_(api), id_(id), on_(std::getenv("TRIGGER_SWEEP_TRACE") != nullptr) {}
  void Mark(const char* what) {
    if (!on_) return;
    std::vector<VsimRecord> r(api_.transcript(id_, nullptr, 0));
    r.resize(api_.transcript(id_, r.data(), static_cast<uint32_t>(r.size())));
    for (; seen_ < r.size(); ++seen_) {
      const VsimRecord& x = r[seen_];
      if (x.kind == VSIM_RECORD_REGISTER)
        std::printf("  %10llu reg  %02X %04X = %04X\n", static_cast<unsigned long long>(x.timeUs), x.request, x.index,
                    x.value);
      else if (x.kind == VSIM_RECORD_CONTROL && !(x.requestType & 0x80) && x.request != 0x0D && x.request != 0x0E &&
               x.request != 0x0B)
        std::printf("  %10llu ctl  %02X v=%04X i=%04X len=%u\n", static_cast<unsigned long long>(x.timeUs), x.request,
                    x.value, x.index, x.length);
    }
    std::printf("-- %s: %u frames sent\n", what, api_.frameTimes(id_, nullptr, 0));
  }

 private:
  const Api& api_;
  int id_;
  bool on_;
  size_t seen_ = 0;
};

class Run {
 public:
  Run(const Api& api, HNerilux h, int id, size_t bytes) : api_(api), h_(h), id_(id), buffer_(bytes) {}
  uint32_t Sent() const { return api_.frameTimes(id_, nullptr, 0); }
  // `ms` of the device's time in steps of 10 ms, the frames pulled as they
  // come (a few real milliseconds a step let the device's thread answer).
  void Pass(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) {
      api_.advance(10);
      PullFor(std::chrono::milliseconds(3));
    }
    PullFor(std::chrono::milliseconds(50));
  }
  // Waits (the device's time moving) until `n` frames have left, for at
  // least `ms` of its time and 10 s of real time (a large frame takes long
  // under the sanitizers).
  bool PassUntil(uint32_t n, uint32_t ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (uint32_t t = 0; (t < ms || std::chrono::steady_clock::now() < end) && Sent() < n; t += 10) {
      api_.advance(10);
      PullFor(std::chrono::milliseconds(3));
    }
    return Sent() >= n;
  }

 private:
  void PullFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      uint32_t w = 0, h = 0;
      if (api_.pull(h_, buffer_.data(), 24, &w, &h) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  const Api& api_;
  HNerilux h_;
  int id_;
  std::vector<uint8_t> buffer_;
};

// A camera of `product` opened and set up for the sweep: `trigger` mode
// (software trigger unless asked), its smallest resolution, a 10 ms
// exposure.
struct Camera {
  HNerilux h = nullptr;
  int id = 0;
  size_t bytes = 0;
};

Camera OpenForSweep(const Api& api, uint16_t product, int32_t trigger = 1) {
  Camera cam;
  int id = 0;
  const HNerilux h = api.OpenDefault(product, &id);
  if (!h) return cam;
  api.PutSmallestSize(h);
  api.putOption(h, NX_OPTION_TRIGGER, trigger);
  api.putAutoExpo(h, 0);
  api.putExpoTime(h, 10000);
  int32_t w = 0, hh = 0;
  api.getSize(h, &w, &hh);
  cam.h = h;
  cam.id = id;
  cam.bytes = size_t(w > 0 ? w : 1) * size_t(hh > 0 ? hh : 1) * 8;
  return cam;
}

void CloseAfterSweep(const Api& api, const Camera& cam) {
  api.close(cam.h);
  api.unplug(cam.id);
}

// The stop with nothing running: a second after the start in trigger mode,
// Trigger(0), then 1.5 s in which the device may send nothing.
void IdleStop(const Api& api, uint16_t product, Verdict* v) {
  const Camera cam = OpenForSweep(api, product);
  if (!cam.h) return;
  Run run(api, cam.h, cam.id, cam.bytes);
  Trace trace(api, cam.id);
  trace.Mark("idle: open");
  if (api.start(cam.h, NoEvent, nullptr) == 0) {
    run.Pass(1000);
    trace.Mark("idle: a second later");
    const uint32_t from = run.Sent();
    api.trigger(cam.h, 0);
    run.Pass(1500);
    v->sentAfterIdleStop = run.Sent() - from;
    v->idleStop = v->sentAfterIdleStop == 0;
    trace.Mark("idle: Trigger(0) and 1.5 s");
    api.stop(cam.h);
  }
  CloseAfterSweep(api, cam);
}

// A start in software trigger mode after a stream in video mode: half a
// second of video frames pulled, a stop and half a second for a frame
// under way, the mode put, a start, and a second in which the device may
// send nothing.
void AfterVideo(const Api& api, uint16_t product, Verdict* v) {
  const Camera cam = OpenForSweep(api, product, 0);
  if (!cam.h) return;
  Run run(api, cam.h, cam.id, cam.bytes);
  Trace trace(api, cam.id);
  trace.Mark("video: open");
  if (api.start(cam.h, NoEvent, nullptr) == 0) {
    run.Pass(500);
    api.stop(cam.h);
    run.Pass(500);
    trace.Mark("video: half a second, a stop and half a second");
    api.putOption(cam.h, NX_OPTION_TRIGGER, 1);
    const uint32_t from = run.Sent();
    if (api.start(cam.h, NoEvent, nullptr) == 0) {
      run.Pass(1000);
      v->sentAfterVideo = run.Sent() - from;
      v->afterVideo = v->sentAfterVideo == 0;
      trace.Mark("video: trigger mode started, a second later");
      api.stop(cam.h);
    }
  }
  CloseAfterSweep(api, cam);
}

// A count as the first trigger after a start in trigger mode: a second
// after the start, Trigger(3), which sends 3.
void FirstCount(const Api& api, uint16_t product, Verdict* v) {
  const Camera cam = OpenForSweep(api, product);
  if (!cam.h) return;
  Run run(api, cam.h, cam.id, cam.bytes);
  Trace trace(api, cam.id);
  trace.Mark("first count: open");
  if (api.start(cam.h, NoEvent, nullptr) == 0) {
    run.Pass(1000);
    const uint32_t from = run.Sent();
    api.trigger(cam.h, 3);
    run.PassUntil(from + 3, 3000);
    run.Pass(1000);
    v->sentForFirstCount = run.Sent() - from;
    v->firstCount = v->sentForFirstCount == 3;
    trace.Mark("first count: Trigger(3)");
    api.stop(cam.h);
  }
  CloseAfterSweep(api, cam);
}

bool Sweep(const Api& api, uint16_t product, bool single, Verdict* v) {
  const Camera cam = OpenForSweep(api, product);
  if (!cam.h) return false;
  const HNerilux h = cam.h;
  const int id = cam.id;
  Run run(api, h, id, cam.bytes);
  Trace trace(api, id);
  trace.Mark("open");
  bool ok = api.start(h, NoEvent, nullptr) == 0;
  if (ok) {
    trace.Mark("start");
    run.Pass(1000);
    trace.Mark("a second later");
    v->sentBefore = run.Sent();
    v->before = v->sentBefore == 0;
    if (!single) {
      const uint32_t from = run.Sent();
      api.trigger(h, 0xFFFF);
      v->loop = run.PassUntil(from + 5, 3000);
      trace.Mark("Trigger(0xFFFF)");
    } else {
      const uint32_t from = run.Sent();
      api.trigger(h, 1);
      run.PassUntil(from + 1, 3000);
      run.Pass(1000);
      v->sentForCount = run.Sent() - from;
      v->count = v->sentForCount == 1;
      trace.Mark("Trigger(1)");
    }
    api.trigger(h, 0);
    run.Pass(500);
    trace.Mark("Trigger(0) and 0.5 s");
    const uint32_t settled = run.Sent();
    run.Pass(1500);
    v->sentAfterStop = run.Sent() - settled;
    v->stop = v->sentAfterStop == 0;
    trace.Mark("1.5 s more");
    if (!single) {
      const uint32_t from = run.Sent();
      api.trigger(h, 3);
      run.PassUntil(from + 3, 3000);
      run.Pass(1000);
      v->sentForCount = run.Sent() - from;
      v->count = v->sentForCount == 3;
      trace.Mark("Trigger(3)");
    }
    api.stop(h);
  }
  CloseAfterSweep(api, cam);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const sweephost::Modules modules = sweephost::Load();
  void* const sim = modules.sim;
  void* const lib = modules.lib;
  Api api{};
  sweephost::BindCommon(modules, &api);
  api.frameTimes = Bind<decltype(vsim_frame_times)>(sim, "vsim_frame_times");
  api.advance = Bind<decltype(vsim_clock_advance)>(sim, "vsim_clock_advance");
  api.allModels = Bind<const NxModel* const*()>(lib, "Nerilux_all_Model");
  api.putOption = Bind<HRESULT(HNerilux, uint32_t, int32_t)>(lib, "Nerilux_put_Option");
  api.putAutoExpo = Bind<HRESULT(HNerilux, int32_t)>(lib, "Nerilux_put_AutoExpoEnable");
  api.putExpoTime = Bind<HRESULT(HNerilux, uint32_t)>(lib, "Nerilux_put_ExpoTime");
  api.getSize = Bind<HRESULT(HNerilux, int32_t*, int32_t*)>(lib, "Nerilux_get_Size");
  api.start = Bind<HRESULT(HNerilux, NxEventCallback, void*)>(lib, "Nerilux_StartPullModeWithCallback");
  api.pull = Bind<HRESULT(HNerilux, void*, int32_t, uint32_t*, uint32_t*)>(lib, "Nerilux_PullImage");
  api.trigger = Bind<HRESULT(HNerilux, uint16_t)>(lib, "Nerilux_Trigger");
  api.stop = Bind<HRESULT(HNerilux)>(lib, "Nerilux_Stop");

  // The products: those named, else every one taking a software trigger
  // (this shard's share of them).
  std::vector<uint16_t> products;
  const bool named = argc > 1 && std::strlen(argv[1]) > 2;
  if (named) {
    for (int i = 1; i < argc; ++i) products.push_back(static_cast<uint16_t>(std::strtoul(argv[i], nullptr, 16)));
  } else {
    const int shard = argc > 2 ? std::atoi(argv[1]) : 0, shards = argc > 2 ? std::atoi(argv[2]) : 1;
    // TRIGGER_SWEEP_ONLY=single or multi: that form's models alone.
    const char* onlyEnv = std::getenv("TRIGGER_SWEEP_ONLY");
    const std::string only = onlyEnv ? onlyEnv : "";
    std::vector<uint16_t> all;
    for (uint32_t pid = 0; pid <= 0xFFFF; ++pid) {
      const NxModel* m = api.model(0x0547, static_cast<uint16_t>(pid));
      if (!m || !(m->flag & NX_MODEL_FLAG_TRIGGER_SOFTWARE)) continue;
      const bool isSingle = (m->flag & NX_MODEL_FLAG_TRIGGER_SINGLE) != 0;
      if ((only == "single" && !isSingle) || (only == "multi" && isSingle)) continue;
      all.push_back(static_cast<uint16_t>(pid));
    }
    for (size_t i = 0; i < all.size(); ++i)
      if (static_cast<int>(i % static_cast<size_t>(shards)) == shard) products.push_back(all[i]);
  }
  api.hold(1);
  uint32_t multi = 0, multiKept = 0, single = 0, singleKept = 0, idleQuiet = 0, videoQuiet = 0, firstCounted = 0;
  for (uint16_t product : products) {
    const NxModel* m = api.model(0x0547, product);
    if (!m) continue;
    const bool isSingle = (m->flag & NX_MODEL_FLAG_TRIGGER_SINGLE) != 0;
    std::string name;
    for (const nx_wchar* p = m->name; p && *p; ++p) name.push_back(static_cast<char>(*p));
    Verdict v;
    const bool opened = Sweep(api, product, isSingle, &v);
    if (opened) {
      IdleStop(api, product, &v);
      AfterVideo(api, product, &v);
      if (isSingle) {
        v.sentForFirstCount = v.sentForCount;
        v.firstCount = v.count;
      } else {
        FirstCount(api, product, &v);
      }
    }
    ++(isSingle ? single : multi);
    if (opened && v.Keeps()) ++(isSingle ? singleKept : multiKept);
    if (opened && v.idleStop) ++idleQuiet;
    if (opened && v.afterVideo) ++videoQuiet;
    if (opened && v.firstCount) ++firstCounted;
    // The figures of the forms on cameras of their own at the end of the
    // line, apart from the verdict.
    std::printf("%04x %-22s %s %s before=%u loop=%d afterStop=%u count=%u idleStop=%u afterVideo=%u firstCount=%u\n",
                product, name.c_str(), isSingle ? "single" : "multi ",
                !opened     ? "NOOPEN"
                : v.Keeps() ? "KEEPS "
                            : "FAILS ",
                v.sentBefore, v.loop ? 1 : 0, v.sentAfterStop, v.sentForCount, v.sentAfterIdleStop, v.sentAfterVideo,
                v.sentForFirstCount);
    std::fflush(stdout);
  }
  std::printf("multi-frame %u of %u keep trigger mode; single-trigger %u of %u\n", multiKept, multi, singleKept,
              single);
  std::printf("idle stop: %u of %u send nothing\n", idleQuiet, multi + single);
  std::printf("after a video run: %u of %u send nothing unasked\n", videoQuiet, multi + single);
  std::printf("first counted trigger: %u of %u send its frames\n", firstCounted, multi + single);
  return 0;
}
