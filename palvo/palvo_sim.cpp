#include "palvo_sim.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace palvo_sim {
namespace {

constexpr palvo_result kOk = 0;
constexpr palvo_result kFail = static_cast<palvo_result>(0x80004005u);
constexpr palvo_result kInvalidArg = static_cast<palvo_result>(0x80070057u);
constexpr palvo_result kPointer = static_cast<palvo_result>(0x80004003u);
constexpr int kEventParameter = 3;
constexpr int kEventImage = 4;
constexpr int kFrameIntervalMs = 20;
// Frames not announced, while the host has not pulled the one before, until
// it is told again: half a second.
constexpr int kReannounceFrames = 25;
constexpr int kMaxCameras = 8;
constexpr char kIdentityPrefix[] = "palvo-sim:";

// Offsets inside the record, counted from its start.
constexpr size_t kCapabilityOffset = 644;
constexpr size_t kDescriptorOffset = 664;
constexpr int kFlipSelectors = 35;
// The parameter ids the picture and the device's own loops read.
enum Id {
  kExposureId = 1,
  kGainId = 2,
  kTargetId = 3,
  kTemperatureId = 4,
  kTintId = 5,
  kAutoExposureId = 11,
  kAutoBalanceId = 12,
  kLowLightId = 17,
  kRedId = 19,
  kGreenId = 20,
  kBlueId = 21,
  kRegionFirstId = 32,  // the white-balance region's x, y, width and height: 32 to 35
  kResolutionId = 39,
};
// The balance modes of parameter 12: automatic on the whole picture, or on
// the region.
constexpr int kBalanceWhole = 1;
constexpr int kBalanceRegion = 2;
// Low-light compensation lengthens a dim exposure at most this many times,
// as a camera lowering its frame rate to a quarter would.
constexpr double kLowLightStretch = 4;

// The kinds of camera by how they balance white: red, green and blue gains
// with a balance region; gains only; automatic balance with a low-light
// exposure; colour temperature and tint. Camera i is kind i modulo 4.
enum Kind { kRegionKind, kGainsKind, kLowLightKind, kTemperatureKind, kKinds };
constexpr uint32_t kKindCapabilities[kKinds] = {0x40 | 0x800, 0x40, 0x20, 0};
constexpr unsigned kAllKinds = (1u << kKinds) - 1;
constexpr unsigned kByGains = 1u << kRegionKind | 1u << kGainsKind;
constexpr unsigned kByTemperature = 1u << kLowLightKind | 1u << kTemperatureKind;
// The kinds whose white balance is a push: 1 balances once and reads back 0.
// The others keep balancing while it is on.
constexpr unsigned kBalancesOnce = 1u << kGainsKind | 1u << kTemperatureKind;

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{640, 480}, {320, 240}};
constexpr int kSizeCount = int(sizeof kSizes / sizeof kSizes[0]);

// Descriptor k {minimum, maximum, default}, supported by the kinds of the
// mask, with the parameter id it describes (0: a capability only).
struct Descriptor {
  int k;
  int id;
  unsigned kinds;
  int32_t range[3];
};
constexpr Descriptor kDescriptors[] = {
    {0, 1, kAllKinds, {100, 1000000, 16666}},               // exposure time, µs: two steps of 60 Hz light
    {1, 2, kAllKinds, {100, 500, 100}},                     // gain, percent
    {2, 3, kAllKinds, {16, 220, 120}},                      // automatic-exposure target
    {3, 4, kByTemperature, {2000, 15000, 6503}},            // colour temperature
    {4, 5, 1u << kTemperatureKind, {200, 2500, 1000}},      // tint
    {5, 8, kAllKinds, {0, 255, 128}},                       // saturation
    {6, 10, kAllKinds, {20, 180, 100}},                     // gamma
    {7, 18, kAllKinds, {0, 500, 0}},                        // sharpening
    {8, 6, kAllKinds, {-100, 100, 0}},                      // contrast
    {9, 22, kAllKinds, {0, 100, 0}},                        // denoising
    {10, 11, kAllKinds, {0, 1, 0}},                         // automatic exposure
    {11, 0, 1u << kLowLightKind, {0, 1, 0}},                // colour, balanced by the device
    {13, 7, kAllKinds, {-180, 180, 0}},                     // hue
    {16, 17, 1u << kLowLightKind, {0, 1, 0}},               // low-light compensation
    {17, 20, kByGains, {0, 255, 128}},                      // white-balance green
    {19, 12, 1u << kRegionKind, {0, 2, 0}},                 // white balance: manual, automatic, region
    {19, 12, kAllKinds & ~(1u << kRegionKind), {0, 1, 0}},  // white balance: automatic, or once
    {20, 19, kByGains, {0, 255, 128}},                      // white-balance red
    {21, 21, kByGains, {0, 255, 128}},                      // white-balance blue
};

bool supports(const Descriptor& d, int kind) { return d.kinds & (1u << kind); }

const Descriptor* descriptorOf(int id) {
  for (const Descriptor& d : kDescriptors)
    if (d.id == id) return &d;
  return nullptr;
}

// The default of the parameter id, as the descriptors give it.
int defaultOf(int id) {
  const Descriptor* d = descriptorOf(id);
  return d ? d->range[2] : 0;
}

// The nearest value to v that the parameter id takes.
int clampTo(int id, double v) {
  const Descriptor* d = descriptorOf(id);
  const double rounded = std::floor(v + 0.5);
  if (!d) return int(rounded);
  return int(std::min<double>(d->range[1], std::max<double>(d->range[0], rounded)));
}

int countFromEnvironment() {
  const char* text = std::getenv("PALVO_SIM");
  if (!text || !*text) return 0;
  const int n = std::atoi(text);
  return n < 0 ? 0 : (n > kMaxCameras ? kMaxCameras : n);
}

int rowBytes(int width) { return ((width * 24 + 31) / 32) * 4; }

struct Camera {
  int index = 0;
  int kind = 0;
  std::mutex lock;  // parameters, video handle
  std::map<int, int> params;
  void* video = nullptr;
  std::chrono::steady_clock::time_point recordStart;  // the frames' time stamps count from it
  std::thread stream;
  std::atomic<bool> running{false};
  // A frame was announced and not pulled since.
  std::atomic<bool> unpulled{false};
};

std::mutex g_lock;  // live handles, callback, resolutions
// The resolution each device opens at: it keeps the last one put.
int g_resolution[kMaxCameras] = {};
std::set<Camera*> g_cameras;
PalvoEventCallback g_callback = nullptr;
void* g_context = nullptr;

Camera* live(void* handle) {
  std::lock_guard<std::mutex> guard(g_lock);
  auto* camera = static_cast<Camera*>(handle);
  return g_cameras.count(camera) ? camera : nullptr;
}

int indexOf(const PalvoDevice* record) {
  if (!record) return -1;
  const size_t n = sizeof kIdentityPrefix - 1;
  if (std::strncmp(record->identity, kIdentityPrefix, n) != 0) return -1;
  const int index = std::atoi(record->identity + n);
  return index >= 0 && index < countFromEnvironment() ? index : -1;
}

void fillRecord(PalvoDevice* record, int index) {
  std::memset(record, 0, sizeof *record);
  std::snprintf(record->identity, sizeof record->identity, "%s%d", kIdentityPrefix, index);
  std::snprintf(record->displayName, sizeof record->displayName, "Palvo Simulated Camera %d", index + 1);
  auto* base = reinterpret_cast<unsigned char*>(record);
  const int kind = index % kKinds;
  std::memcpy(base + kCapabilityOffset, &kKindCapabilities[kind], sizeof kKindCapabilities[kind]);
  // The first words of descriptors 35 and 36 choose the flip ids; 0 keeps
  // the usual ones.
  for (int k = 0; k < kFlipSelectors; ++k) {
    const int32_t unsupported[4] = {1, 0, 0, 0};
    std::memcpy(base + kDescriptorOffset + 16 * size_t(k), unsupported, sizeof unsupported);
  }
  for (const Descriptor& d : kDescriptors) {
    if (!supports(d, kind)) continue;
    const int32_t words[4] = {0, d.range[0], d.range[1], d.range[2]};
    std::memcpy(base + kDescriptorOffset + 16 * size_t(d.k), words, sizeof words);
  }
}

Size currentSize(Camera* camera) {
  int index = camera->params[kResolutionId];
  if (index < 0 || index >= kSizeCount) index = 0;
  return kSizes[index];
}

// What a frame shows: its size, and how much each of red, green and blue
// of the bars reaches the picture.
struct Look {
  Size size;
  double light[3];
};

// The parameter's value, its default while it has none.
int valueOf(Camera* camera, int id) {
  const auto it = camera->params.find(id);
  return it != camera->params.end() ? it->second : defaultOf(id);
}

// The parameter's value against its default (1 when it has none).
double ratio(Camera* camera, int id) {
  const auto it = camera->params.find(id);
  const int reference = defaultOf(id);
  return it != camera->params.end() && reference ? double(it->second) / reference : 1.0;
}

bool isOn(Camera* camera, int id) { return valueOf(camera, id) != 0; }

// How much of each of red, green and blue the kind's white balance lets
// through: its red, green and blue gains, or the colour temperature and tint
// it corrects for (a lower temperature takes red down and blue up, a higher
// tint takes green down).
void balanceOf(Camera* camera, double balance[3]) {
  balance[0] = balance[1] = balance[2] = 1;
  const unsigned kind = 1u << camera->kind;
  if (kind & kByGains) {
    balance[0] = ratio(camera, kRedId);
    balance[1] = ratio(camera, kGreenId);
    balance[2] = ratio(camera, kBlueId);
  }
  if (kind & kByTemperature) {
    const double t = ratio(camera, kTemperatureId);
    balance[0] = t;
    balance[2] = t > 0 ? 1 / t : 0;
  }
  if (kind & (1u << kTemperatureKind)) {
    const double tint = ratio(camera, kTintId);
    balance[1] = tint > 0 ? 1 / tint : 0;
  }
}

// How many columns of each bar the columns [left, left + width) of a frame
// of this size hold.
struct BarWeights {
  int columns[8] = {};
  int total = 0;
};
BarWeights weightsOf(Size size, int left, int width) {
  BarWeights w;
  const int from = std::max(0, left), to = std::min(size.width, left + std::max(0, width));
  for (int x = from; x < to; ++x) ++w.columns[size_t(x) * 8 / size_t(size.width)];
  w.total = std::max(0, to - from);
  return w;
}

// The bars' channel c lit by `light`, as a frame shows it.
double litLevel(const unsigned char rgb[3], int c, double light) {
  const double v = rgb[c] * light;
  return v < 0 ? 0 : v > 255 ? 255 : v;
}

// The mean level of each channel over the columns weighed, channel c lit by
// light[c] (0 without columns).
void channelMeans(const BarWeights& w, const double light[3], double mean[3]) {
  mean[0] = mean[1] = mean[2] = 0;
  if (!w.total) return;
  for (int bar = 0; bar < 8; ++bar) {
    unsigned char rgb[3];
    barColour(bar, 8, rgb);
    for (int c = 0; c < 3; ++c) mean[c] += w.columns[bar] * litLevel(rgb, c, light[c]) / w.total;
  }
}

// The factor within [low, high] by which the light must be scaled for the
// whole picture's mean to come nearest the target (the mean grows with it).
double scaleForTarget(Camera* camera, const double light[3], double low, double high) {
  const BarWeights whole = weightsOf(currentSize(camera), 0, currentSize(camera).width);
  const double target = valueOf(camera, kTargetId);
  const auto meanAt = [&](double scale) {
    const double scaled[3] = {light[0] * scale, light[1] * scale, light[2] * scale};
    double mean[3];
    channelMeans(whole, scaled, mean);
    return (mean[0] + mean[1] + mean[2]) / 3;
  };
  if (meanAt(low) >= target) return low;
  if (meanAt(high) <= target) return high;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (meanAt(middle) < target ? low : high) = middle;
  }
  return (low + high) / 2;
}

// The bars lit by the exposure time and the gain, then balanced by the
// kind's white balance. The defaults show the bars as drawn. Low-light
// compensation, in dim light (darker than the automatic-exposure target),
// lengthens the exposure the frame is taken with, at most four times; the
// exposure set stays. The caller holds the camera's lock.
Look lookOf(Camera* camera) {
  Look look{currentSize(camera), {1, 1, 1}};
  balanceOf(camera, look.light);
  const double lit = ratio(camera, kExposureId) * ratio(camera, kGainId);
  for (double& v : look.light) v *= lit;
  if (isOn(camera, kLowLightId)) {
    const double stretch = scaleForTarget(camera, look.light, 1, kLowLightStretch);
    for (double& v : look.light) v *= stretch;
  }
  return look;
}

// Sets the parameter as the device's own loop does, noting it when its value
// changes. The caller holds the camera's lock.
void setByDevice(Camera* camera, int id, int value, std::vector<int>& changed) {
  int& slot = camera->params[id];
  if (slot == value) return;
  slot = value;
  changed.push_back(id);
}

// White balance measures the bars, before the balance and unclipped, over
// the whole picture or the region, and sets the balance that makes their
// mean grey: red and blue gains against the green one, or the temperature
// that evens red and blue and the tint that then brings green to them.
void balanceWhite(Camera* camera, std::vector<int>& changed) {
  const int mode = valueOf(camera, kAutoBalanceId);
  if (mode != kBalanceWhole && mode != kBalanceRegion) return;
  const Size size = currentSize(camera);
  const BarWeights w = mode == kBalanceRegion
                           ? weightsOf(size, valueOf(camera, kRegionFirstId), valueOf(camera, kRegionFirstId + 2))
                           : weightsOf(size, 0, size.width);
  const unsigned kind = 1u << camera->kind;
  if (kind & kBalancesOnce) setByDevice(camera, kAutoBalanceId, 0, changed);
  if (!w.total) return;
  const double unlit[3] = {1, 1, 1};
  double mean[3];
  channelMeans(w, unlit, mean);
  if (kind & kByGains) {
    const double green = valueOf(camera, kGreenId);
    setByDevice(camera, kRedId, clampTo(kRedId, green * mean[1] / mean[0]), changed);
    setByDevice(camera, kBlueId, clampTo(kBlueId, green * mean[1] / mean[2]), changed);
  }
  if (kind & kByTemperature) {
    const double t = std::sqrt(mean[2] / mean[0]);
    setByDevice(camera, kTemperatureId, clampTo(kTemperatureId, t * defaultOf(kTemperatureId)), changed);
    if (kind & (1u << kTemperatureKind))
      setByDevice(camera, kTintId, clampTo(kTintId, mean[1] / (t * mean[0]) * defaultOf(kTintId)), changed);
  }
}

// Automatic exposure sets the exposure time, within its range and at the
// gain set, that brings the whole picture's mean nearest the target.
void exposeAutomatically(Camera* camera, std::vector<int>& changed) {
  if (!isOn(camera, kAutoExposureId)) return;
  const Descriptor* time = descriptorOf(kExposureId);
  double balance[3];
  balanceOf(camera, balance);
  const double gain = ratio(camera, kGainId);
  for (double& v : balance) v *= gain;
  const double reference = defaultOf(kExposureId);
  const double scale = scaleForTarget(camera, balance, time->range[0] / reference, time->range[1] / reference);
  setByDevice(camera, kExposureId, clampTo(kExposureId, scale * reference), changed);
}

// Bottom-up, blue first: the layout the pull hands out.
void render(unsigned char* out, const Look& look) {
  const Size size = look.size;
  // Each bar's lit colour, made once per frame.
  unsigned char bars[8][3];
  for (int bar = 0; bar < 8; ++bar) {
    unsigned char rgb[3];
    barColour(bar, 8, rgb);
    for (int c = 0; c < 3; ++c) bars[bar][2 - c] = static_cast<unsigned char>(litLevel(rgb, c, look.light[c]) + 0.5);
  }
  const int stride = rowBytes(size.width);
  for (int y = 0; y < size.height; ++y) {
    unsigned char* row = out + size_t(size.height - 1 - y) * size_t(stride);
    for (int x = 0; x < size.width; ++x) std::memcpy(row + 3 * x, bars[size_t(x) * 8 / size_t(size.width)], 3);
  }
}

void notify(int event, int value) {
  PalvoEventCallback callback;
  void* context;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    callback = g_callback;
    context = g_context;
  }
  if (callback) callback(event, value, context);
}

// Each frame the device's own loops run first, balance before exposure (the
// exposure measures the balanced picture); the parameters they change are
// reported before the frame is.
void streamLoop(Camera* camera) {
  unsigned char* frame = nullptr;
  Size made{0, 0};
  std::vector<int> changed;
  int unannounced = 0;
  while (camera->running.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kFrameIntervalMs));
    changed.clear();
    {
      std::lock_guard<std::mutex> guard(camera->lock);
      balanceWhite(camera, changed);
      exposeAutomatically(camera, changed);
      if (camera->video) {
        const Look look = lookOf(camera);
        const Size size = look.size;
        if (size.width != made.width || size.height != made.height) {
          std::free(frame);
          frame = static_cast<unsigned char*>(std::malloc(size_t(rowBytes(size.width)) * size.height));
          made = frame ? size : Size{0, 0};
        }
        if (frame) {
          render(frame, look);
          const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                camera->recordStart);
          Palvo_WriteVideo(camera->video, frame, int64_t(ms.count()));
        }
      }
    }
    for (int id : changed) notify(kEventParameter, id);
    // As a device drops the frames its host has not taken, a frame is
    // announced only once the one before was pulled: a host slower than the
    // frame rate would otherwise queue announcements without end, and fall
    // ever further behind the device. One the host let pass is announced
    // again after a while, so a live picture never stops.
    if (!camera->unpulled.exchange(true) || ++unannounced >= kReannounceFrames) {
      unannounced = 0;
      notify(kEventImage, 0);
    }
  }
  std::free(frame);
}

void stopStream(Camera* camera) {
  if (!camera->running.exchange(false)) return;
  if (camera->stream.joinable()) camera->stream.join();
}

void closeVideo(Camera* camera) {
  std::lock_guard<std::mutex> guard(camera->lock);
  if (camera->video) Palvo_CloseVideo(camera->video);
  camera->video = nullptr;
}

}  // namespace

void barColour(int x, int width, unsigned char rgb[3]) {
  // White, yellow, cyan, green, magenta, red, blue, black.
  // clang-format off
  static const unsigned char bars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235},
                                           {16, 235, 16},   {235, 16, 235}, {235, 16, 16},
                                           {16, 16, 235},   {16, 16, 16}};
  // clang-format on
  const int bar = width > 0 ? (x * 8) / width : 0;
  std::memcpy(rgb, bars[bar < 0 ? 0 : (bar > 7 ? 7 : bar)], 3);
}

unsigned enumerate(PalvoDevice* records, unsigned capacity) {
  if (!records) return 0;
  const int n = countFromEnvironment();
  unsigned filled = 0;
  for (int i = 0; i < n && filled < capacity; ++i) fillRecord(&records[filled++], i);
  return filled;
}

void setCallback(PalvoEventCallback callback, void* context) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_callback = callback;
  g_context = context;
}

void* open(const PalvoDevice* record) {
  const int index = indexOf(record);
  if (index < 0) return nullptr;
  auto* camera = new Camera;
  camera->index = index;
  camera->kind = index % kKinds;
  for (const Descriptor& d : kDescriptors)
    if (d.id && supports(d, camera->kind)) camera->params[d.id] = d.range[2];
  std::lock_guard<std::mutex> guard(g_lock);
  camera->params[kResolutionId] = g_resolution[index];
  // A camera that balances on a region starts with the middle half of its
  // picture: x, y, width and height.
  if (kKindCapabilities[camera->kind] & 0x800) {
    const Size size = currentSize(camera);
    const int region[4] = {size.width / 4, size.height / 4, size.width / 2, size.height / 2};
    for (int i = 0; i < 4; ++i) camera->params[kRegionFirstId + i] = region[i];
  }
  g_cameras.insert(camera);
  return camera;
}

void close(void* handle) {
  Camera* camera = live(handle);
  if (!camera) return;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    g_cameras.erase(camera);
  }
  stopStream(camera);
  closeVideo(camera);
  delete camera;
}

palvo_result start(void* handle) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  if (camera->running.exchange(true)) return kOk;
  camera->stream = std::thread(streamLoop, camera);
  return kOk;
}

palvo_result stop(void* handle) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  stopStream(camera);
  return kOk;
}

palvo_result getPara(void* handle, int id, int* value) {
  if (!value) return kPointer;
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  std::lock_guard<std::mutex> guard(camera->lock);
  auto it = camera->params.find(id);
  *value = it == camera->params.end() ? 0 : it->second;
  return it == camera->params.end() ? kInvalidArg : kOk;
}

palvo_result putPara(void* handle, int id, int value) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  if (id == kResolutionId && (value < 0 || value >= kSizeCount)) return kInvalidArg;
  if (id == kResolutionId) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_resolution[camera->index] = value;
  }
  std::lock_guard<std::mutex> guard(camera->lock);
  camera->params[id] = value;
  return kOk;
}

palvo_result getDevice(void* handle, PalvoDevice* record) {
  if (!record) return kPointer;
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  fillRecord(record, camera->index);
  return kOk;
}

palvo_result getSize(void* handle, int* width, int* height) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  std::lock_guard<std::mutex> guard(camera->lock);
  const Size size = currentSize(camera);
  if (width) *width = size.width;
  if (height) *height = size.height;
  return kOk;
}

int getResolution(const PalvoDevice* record, int* list) {
  if (!list) return 0;
  std::memset(list, 0, sizeof(int) * (1 + 2 * PALVO_MAX_RESOLUTIONS));
  if (indexOf(record) < 0) return 0;
  for (int i = 0; i < kSizeCount; ++i) {
    list[1 + i] = kSizes[i].width;
    list[1 + PALVO_MAX_RESOLUTIONS + i] = kSizes[i].height;
  }
  return kSizeCount;
}

palvo_result pullImage(void* handle, void* buffer, int bitsPerPixel, int* width, int* height) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  camera->unpulled = false;
  if (!buffer || bitsPerPixel != 24) return kInvalidArg;
  Look look;
  {
    std::lock_guard<std::mutex> guard(camera->lock);
    look = lookOf(camera);
  }
  render(static_cast<unsigned char*>(buffer), look);
  if (width) *width = look.size.width;
  if (height) *height = look.size.height;
  return kOk;
}

palvo_result record(void* handle, const char* utf8Path) {
  Camera* camera = live(handle);
  if (!camera) return kInvalidArg;
  closeVideo(camera);
  if (!utf8Path) return kOk;
  std::lock_guard<std::mutex> guard(camera->lock);
  const Size size = currentSize(camera);
  camera->video = Palvo_OpenVideo(size.width, size.height, 1000 / kFrameIntervalMs, 10000000, 100, utf8Path, 0);
  camera->recordStart = std::chrono::steady_clock::now();
  return camera->video ? kOk : kFail;
}

}  // namespace palvo_sim
