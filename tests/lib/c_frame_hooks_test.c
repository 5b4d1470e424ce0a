/* A C host's frame hooks, written from the public header alone: the
 * full-depth histogram (Nerilux_GetHistogramV2), the demosaic that replaces
 * the library's (Nerilux_put_Demosaic) and the stage hook
 * (Nerilux_put_Process) are plain functions of the header's callback types,
 * handed to the exports as they are. A simulated UCMOS01200KPA (colour
 * bars, RGGB, 8 bits) streams, and each hook checks what it is called with.
 *
 * Arguments: the library and the simulator to load. The exports are bound
 * by name, each as the header declares it, so that every call is checked
 * against the header's prototype. */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "nerilux.h"
#include "vantrel_sim.h"

#define PRODUCT 0x110F /* UCMOS01200KPA */
#define FOURCC_YYYY 0x59595959u
#define FOURCC_RGGB 0x42474752u
#define GREY 0x60

/* What the hooks saw, written on the pipeline thread. */
typedef struct Seen {
  pthread_mutex_t lock;
  int stages[3]; /* 'F', 'B', 'D' */
  int demosaics;
  int histograms;
  int faults;
  int32_t width, height, format;
} Seen;

static void Fault(Seen* seen, const char* what) {
  fprintf(stderr, "c_frame_hooks_test: %s\n", what);
  seen->faults++;
}

static void OnStage(uint8_t stage, uint8_t still, uint32_t fourcc, int32_t width, int32_t height, const void* data,
                    uint8_t format, void* ctx) {
  Seen* seen = ctx;
  pthread_mutex_lock(&seen->lock);
  if (still != 0 || fourcc != FOURCC_YYYY || !data || format != seen->format) Fault(seen, "stage arguments");
  if (width != seen->width || height != seen->height) Fault(seen, "stage size");
  if (stage == 'F')
    seen->stages[0]++;
  else if (stage == 'B')
    seen->stages[1]++;
  else if (stage == 'D')
    seen->stages[2]++;
  else
    Fault(seen, "stage code");
  pthread_mutex_unlock(&seen->lock);
}

/* Paints the picture one grey, so the histogram after it is known. */
static void OnDemosaic(uint32_t fourcc, int32_t width, int32_t height, const void* raw, void* out, uint8_t depth,
                       void* ctx) {
  Seen* seen = ctx;
  pthread_mutex_lock(&seen->lock);
  if (fourcc != FOURCC_RGGB || !raw || !out || depth != 8) Fault(seen, "demosaic arguments");
  if (width != seen->width || height != seen->height) Fault(seen, "demosaic size");
  if (out) memset(out, GREY, (size_t)width * (size_t)height * 3);
  seen->demosaics++;
  pthread_mutex_unlock(&seen->lock);
}

/* A colour frame of depth 8: red, green and blue arrays of 256 counters,
 * every pixel in one bin of each. */
static void OnHistogram(const uint32_t* counts, uint32_t depth, void* ctx) {
  Seen* seen = ctx;
  pthread_mutex_lock(&seen->lock);
  if (!counts || depth != 8) {
    Fault(seen, "histogram arguments");
  } else {
    const uint32_t pixels = (uint32_t)seen->width * (uint32_t)seen->height;
    for (int k = 0; k < 3; ++k) {
      uint32_t sum = 0;
      for (int i = 0; i < 256; ++i) sum += counts[k * 256 + i];
      if (sum != pixels) Fault(seen, "histogram counts");
    }
  }
  seen->histograms++;
  pthread_mutex_unlock(&seen->lock);
}

static void OnFrame(const void* data, const NxFrameInfoV2* info, int32_t still, void* ctx) {
  (void)data, (void)info, (void)still, (void)ctx;
}

/* Each hook called at least `frames` times, with nothing wrong. */
static int AllSeen(Seen* seen, int frames) {
  pthread_mutex_lock(&seen->lock);
  const int done = seen->stages[0] >= frames && seen->stages[1] >= frames && seen->stages[2] >= frames &&
                   seen->demosaics >= frames && seen->histograms >= frames;
  pthread_mutex_unlock(&seen->lock);
  return done;
}

#define BIND(module, name) __typeof__(name)* p_##name = Bind(module, #name)
static void* Bind(void* module, const char* name) {
  void* fn = dlsym(module, name);
  if (!fn) {
    fprintf(stderr, "c_frame_hooks_test: no %s\n", name);
    exit(1);
  }
  return fn;
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  char dir[] = "/tmp/c_frame_hooks_XXXXXX";
  if (!mkdtemp(dir)) return 2;
  char registry[64];
  snprintf(registry, sizeof registry, "%s/registry", dir);
  setenv("VANTREL_REGISTRY_ROOT", registry, 1);
  setenv("VANTREL_SIM", "usb:0547:0001", 1);
  /* The library finds the simulator by name once it is loaded. */
  void* sim = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
  void* lib = sim ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : NULL;
  if (!lib) {
    fprintf(stderr, "c_frame_hooks_test: %s\n", dlerror());
    return 1;
  }
  BIND(sim, vsim_default_config);
  BIND(sim, vsim_add);
  BIND(lib, Nerilux_Open);
  BIND(lib, Nerilux_Close);
  BIND(lib, Nerilux_get_Size);
  BIND(lib, Nerilux_get_Option);
  BIND(lib, Nerilux_GetHistogramV2);
  BIND(lib, Nerilux_put_Demosaic);
  BIND(lib, Nerilux_put_Process);
  BIND(lib, Nerilux_StartPushModeV2);
  BIND(lib, Nerilux_Stop);

  VsimConfig config;
  memset(&config, 0, sizeof config);
  p_vsim_default_config(PRODUCT, &config);
  const int id = p_vsim_add(&config);
  char name[64];
  snprintf(name, sizeof name, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", PRODUCT, id);
  nx_wchar wide[64];
  for (size_t i = 0; i <= strlen(name); ++i) wide[i] = (nx_wchar)name[i];
  HNerilux h = p_Nerilux_Open(wide);
  if (!h) {
    fprintf(stderr, "c_frame_hooks_test: no camera\n");
    return 1;
  }

  Seen seen;
  memset(&seen, 0, sizeof seen);
  pthread_mutex_init(&seen.lock, NULL);
  if (p_Nerilux_get_Size(h, &seen.width, &seen.height) != NX_S_OK) return 1;
  if (p_Nerilux_get_Option(h, NX_OPTION_PIXEL_FORMAT, &seen.format) != NX_S_OK) return 1;
  int failed = 0;
  failed |= p_Nerilux_GetHistogramV2(h, OnHistogram, &seen) != NX_S_OK;
  failed |= p_Nerilux_put_Demosaic(h, OnDemosaic, &seen) != NX_S_OK;
  failed |= p_Nerilux_put_Process(h, OnStage, &seen) != NX_S_OK;
  failed |= p_Nerilux_StartPushModeV2(h, OnFrame, &seen) != NX_S_OK;
  /* Frames come at the simulator's pace; three of each are plenty. */
  for (int waited = 0; !failed && !AllSeen(&seen, 3) && waited < 10000; waited += 5) {
    const struct timespec pause = {0, 5000000};
    nanosleep(&pause, NULL);
  }
  p_Nerilux_Stop(h);
  p_Nerilux_Close(h);
  if (!AllSeen(&seen, 3)) {
    fprintf(stderr, "c_frame_hooks_test: calls F %d, B %d, D %d, demosaic %d, histogram %d\n", seen.stages[0],
            seen.stages[1], seen.stages[2], seen.demosaics, seen.histograms);
    failed = 1;
  }
  if (seen.faults) failed = 1;
  char command[96];
  snprintf(command, sizeof command, "rm -rf '%s'", dir);
  if (system(command) != 0) failed = 1;
  return failed;
}
