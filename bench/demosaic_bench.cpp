// Demosaic methods and the whole raw-frame stage order on a 20-megapixel
// RGGB frame, beside OpenCV's Bayer conversions and memcpy of the output, on
// one thread and on every core. Before the timings it checks the mapping of
// Bayer patterns to OpenCV's names on a single-colour frame and prints the
// PSNR of each method on a synthetic scene.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/library.h"
#include "base/trace.h"
#include "frame.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/demosaic_ahd.h"

namespace vantrel::bench {
namespace {

constexpr uint8_t kRggb = 1;
constexpr uint8_t kBgrSites[16] = {1, 0, 2, 1, 2, 1, 1, 0, 0, 1, 1, 2, 1, 2, 0, 1};
// OpenCV names a pattern by the second row's second and third samples: the
// R G / G B layout is its "BG".
constexpr int kCvRggb = cv::COLOR_BayerBG2BGR, kCvRggbVng = cv::COLOR_BayerBG2BGR_VNG,
              kCvRggbEa = cv::COLOR_BayerBG2BGR_EA;

// The cores this process may run on: a run pinned with taskset gets as many
// threads as it was given cores, not as many as the machine has.
unsigned AllCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// The library's threads of the runs on every core: VANTREL_BENCH_THREADS
// when set, so that more workers than cores (as a pipeline on a busy
// machine has) can be timed; else one a core.
unsigned BenchThreads() {
  const char* threads = std::getenv("VANTREL_BENCH_THREADS");
  const int n = threads ? std::atoi(threads) : 0;
  return n > 0 ? unsigned(n) : AllCores();
}

// Row bands over threads that live as long as the benchmark, as the
// pipeline's workers do: starting threads per frame would be timed too.
class BandPool {
 public:
  explicit BandPool(unsigned threads) : bands_(std::max(1u, threads)) {
    for (unsigned t = 1; t < bands_; ++t) pool_.emplace_back([this, t] { Loop(t); });
  }
  ~BandPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    start_.notify_all();
    for (auto& t : pool_) t.join();
  }
  pl::RowBands Bands() {
    if (bands_ == 1) return {};
    return [this](int rows, const pl::RowBody& body) { Run(rows, body); };
  }

 private:
  // Band t of `rows`: the last band takes the remainder.
  void Band(unsigned t) {
    const int per = rows_ / int(bands_), first = int(t) * per;
    (*body_)(first, t + 1 == bands_ ? rows_ - first : per);
  }
  void Run(int rows, const pl::RowBody& body) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      rows_ = rows;
      body_ = &body;
      pending_ = bands_ - 1;
      ++generation_;
    }
    start_.notify_all();
    Band(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
  }
  void Loop(unsigned t) {
    uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        start_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
      }
      Band(t);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--pending_ == 0) done_.notify_one();
    }
  }

  const unsigned bands_;
  std::vector<std::thread> pool_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  uint64_t generation_ = 0;
  unsigned pending_ = 0;
  bool stop_ = false;
  int rows_ = 0;
  const pl::RowBody* body_ = nullptr;
};

// The best vector form of this processor. The library reads its switch and
// the processor's features when the shared library is loaded, which a
// static link does not do: left to itself the bench would time the plain
// path.
pl::SimdLevel BestLevel() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return pl::SimdLevel::kAvx2;
  if (__builtin_cpu_supports("sse4.1")) return pl::SimdLevel::kSse41;
  if (__builtin_cpu_supports("ssse3")) return pl::SimdLevel::kSsse3;
  return pl::SimdLevel::kSse2;
}

template <typename T>
void Demosaic(int method, const pl::BayerFrame<T>& f, const pl::RowBands& bands, pl::AhdBuffers<T>& ahd,
              pl::SimdLevel level = BestLevel()) {
  switch (method) {
    case 0:
      return pl::DemosaicBilinearAt(level, f, bands);
    case 1:
      return pl::DemosaicVngAt(level, f, bands);
    case 2:
      return pl::DemosaicPpgAt(level, f, bands);
    default:
      return pl::DemosaicAhdAt(level, f, ahd, bands);
  }
}

template <typename T>
void Own(benchmark::State& state) {
  const int method = int(state.range(0));
  const unsigned threads = state.range(1) ? BenchThreads() : 1;
  const uint8_t bits = sizeof(T) == 1 ? 8 : 12;
  const std::vector<T> raw = Noise<T>(kPixels, (1u << bits) - 1);
  std::vector<T> out(size_t(kWidth) * 3 * kHeight);
  pl::AhdBuffers<T> ahd;
  const pl::BayerFrame<T> f{kRggb, kBgrSites, int(kWidth), int(kHeight), raw.data(), out.data(), bits, 3, true};
  BandPool pool(threads);
  const pl::RowBands bands = pool.Bands();
  Demosaic(method, f, bands, ahd);  // grows the work images, as a stream's first frame does
  for (auto _ : state) {
    Demosaic(method, f, bands, ahd);
    benchmark::ClobberMemory();
  }
}

template <typename T>
void OpenCv(benchmark::State& state) {
  const int code = int(state.range(0));
  cv::setNumThreads(state.range(1) ? int(AllCores()) : 1);
  const std::vector<T> raw = Noise<T>(kPixels, sizeof(T) == 1 ? 255 : 4095);
  const cv::Mat src(int(kHeight), int(kWidth), sizeof(T) == 1 ? CV_8UC1 : CV_16UC1, const_cast<T*>(raw.data()));
  cv::Mat dst;
  // OpenCV's first call sets up its dispatch (and the output): untimed, as a
  // running stream never sees it.
  cv::cvtColor(src, dst, code);
  for (auto _ : state) {
    cv::cvtColor(src, dst, code);
    benchmark::ClobberMemory();
  }
}

// The processor count for which the pipeline starts as many bands as the
// process has cores, up to its four: a run pinned to two cores gets two
// bands, where the count of two alone would start no worker.
uint32_t BandProcessors(unsigned cores) { return cores >= 4 ? 8 : cores >= 2 ? 4 : 1; }

// The vignetting of the stage-order runs: the bench's own strong setting
// (30 radians out from a quarter of the half-diagonal: the gains swing
// through many periods of cos^4, so that about 59 % of the frame takes the
// full arithmetic, 31 % saturates and 11 % keeps a gain of 1), none, and a
// setting a camera's users pick (the integer amount 50, about 0.52 radians,
// from the default midpoint: gains from 1 to about 1.55 in the corners, 97 %
// of the frame through the full arithmetic).
enum Vignetting { kVignetStrong, kVignetOff, kVignetCamera };

// A pipeline with every stage of the raw order that has a switch on; with
// `board`, of a camera whose board does the colour work, the host applying
// its tone table (and level range, curve and negative), as the 102 MP
// colour camera streams.
template <typename T>
struct StagePipeline {
  pl::PlModel model;
  pl::MemoryStore store;
  uint32_t range[3] = {100, 1000000, 10000};
  std::vector<T> rawTable = std::vector<T>(pl::Pipeline<T>::kTableSize);
  pl::Pipeline<T>* p = nullptr;

  StagePipeline(uint8_t demosaic, uint32_t processors, Vignetting vignetting = kVignetStrong, bool board = false) {
    model.toneCurve = 1;
    if (board) model.flags |= modelflag::kIsp;
    for (size_t i = 0; i < rawTable.size(); ++i) rawTable[i] = T(i);
    pl::PlNewParams params;
    params.model = &model;
    params.store = &store;
    params.exposureRange = range;
    params.width = kWidth;
    params.height = kHeight;
    params.bayerPattern = kRggb;
    params.upsideDown = true;
    params.colorMatrix[1] = 0.1;
    params.hostLut = board;
    params.IspWbProc = [](const int*) {};
    params.IspGammaProc = [](const void*) {};
    params.IspMatrixProc = [](const double*) {};
    if constexpr (sizeof(T) == 1)
      params.rawTable8 = rawTable.data();
    else
      params.rawTable16 = rawTable.data();
    // The switches the library turns on when it loads: without them every
    // stage would take its scalar form.
    UpdateLogFlags(0, kFlagSimd | kFlagIpp);
    p = pl::PL_New<T>(params);
    pl::PipelineSettings& s = p->settings;
    s.blackOffsets[0] = s.blackOffsets[1] = s.blackOffsets[2] = 4;
    s.stageMask = 255;
    s.flags |= pl::kFlagToneFixed | pl::kFlagNegative;
    s.levelLow[0] = 2;
    s.vignetEnable = vignetting != kVignetOff;
    s.VideoDemosaic = demosaic;
    p->wbActive = true;
    pl::PL_SetHSB(p, 10, 140, 5);
    pl::PL_SetContrastGamma(p, 10, 110);
    if (vignetting == kVignetStrong) pl::PL_SetVignet(p, 30, 50);
    if (vignetting == kVignetCamera) pl::PL_SetVignet(p, 50 * M_PI / 180 * 0.6, 0.125);
    pl::CalcLevelRangeLut(p);
    pl::PL_StartWith(p, processors);
  }
  ~StagePipeline() { pl::PL_Delete(p); }
  StagePipeline(const StagePipeline&) = delete;
  StagePipeline& operator=(const StagePipeline&) = delete;
};

template <typename T>
void StageOrder(benchmark::State& state) {
  StagePipeline<T> stages(uint8_t(state.range(0)), state.range(1) ? BandProcessors(AllCores()) : 1,
                          Vignetting(state.range(2)), state.range(3) != 0);
  pl::Pipeline<T>* p = stages.p;
  const std::vector<T> raw = Noise<T>(kPixels, sizeof(T) == 1 ? 255 : 4095);
  std::vector<T> in(raw);
  std::vector<uint8_t> out(size_t(kWidth) * 3 * kHeight);
  // A stream's first frame makes the pipeline's work buffers; time the frames
  // after it, as a running stream sees them.
  pl::PL_ProcessRaw<T>(p, in.data(), out.data(), nullptr, nullptr, 0, false);
  for (auto _ : state) {
    state.PauseTiming();
    in = raw;
    state.ResumeTiming();
    pl::PL_ProcessRaw<T>(p, in.data(), out.data(), nullptr, nullptr, 0, false);
    benchmark::ClobberMemory();
  }
}

// The fused colour-and-vignetting pass of the 8-bit stage order alone, over
// a whole demosaiced frame on one thread: it reads and writes each sample
// once, as the memcpy of the output does, and reads each pixel's distance.
void ColourPass(benchmark::State& state) {
  StagePipeline<uint8_t> stages(0, 1, Vignetting(state.range(0)));
  pl::Pipeline<uint8_t>* p = stages.p;
  std::vector<uint8_t> in = Noise<uint8_t>(kPixels, 255);
  const std::vector<uint8_t> rgb = Noise<uint8_t>(kPixels * 3, 255);
  std::vector<uint8_t> out(rgb.size());
  // The frame plans the pass (its tables and its vector form).
  pl::PL_ProcessRaw<uint8_t>(p, in.data(), out.data(), nullptr, nullptr, 0, false);
  if (!p->fusedColour.usable) return state.SkipWithError("the frame took the plain colour stages");
  const pl::VignetTables* v = p->settings.vignetEnable ? p->vignet.get() : nullptr;
  constexpr size_t n = pl::Pipeline<uint8_t>::kTableSize;
  const uint8_t* const post[3] = {p->colourTables.data(), p->colourTables.data() + n, p->colourTables.data() + 2 * n};
  const int32_t* distance = v ? v->distance.data() : nullptr;
  const uint16_t* distance16 = v && v->distance16.size() == v->distance.size() ? v->distance16.data() : nullptr;
  const pl::ColorOutput<uint8_t> c = pl::ColourOutputOf(p, false, int(kWidth), int(kHeight), out.data());
  for (auto _ : state) {
    state.PauseTiming();
    out = rgb;
    state.ResumeTiming();
    pl::ApplyFusedColour(p->fusedColour, c, post, distance, distance16);
    benchmark::ClobberMemory();
  }
}

void Copy(benchmark::State& state) { CopyBytes(state, kPixels * 3 * size_t(state.range(0))); }

// Threads: 0 = one, 1 = all cores.
void Methods(benchmark::internal::Benchmark* b) {
  for (int threads : {0, 1})
    for (int m : {0, 1, 2, 3}) b->Args({m, threads});
}
void CvCodes(benchmark::internal::Benchmark* b) {
  for (int threads : {0, 1})
    for (int code : {kCvRggb, kCvRggbVng, kCvRggbEa}) b->Args({code, threads});
}
void CvCodes16(benchmark::internal::Benchmark* b) {
  for (int threads : {0, 1})
    for (int code : {kCvRggb, kCvRggbEa}) b->Args({code, threads});  // OpenCV's VNG takes 8-bit only
}
// Method, threads (0 = one, 1 = all cores), vignetting, the board's colour
// (1) or the host's.
void StageArgs(benchmark::internal::Benchmark* b) {
  for (int threads : {0, 1})
    for (int vignetting : {kVignetStrong, kVignetOff, kVignetCamera}) b->Args({0, threads, vignetting, 0});
}
void BoardStageArgs(benchmark::internal::Benchmark* b) {
  for (int threads : {0, 1}) b->Args({0, threads, kVignetOff, 1}), b->Args({0, threads, kVignetCamera, 1});
}
void VignetArgs(benchmark::internal::Benchmark* b) {
  for (int vignetting : {kVignetStrong, kVignetOff, kVignetCamera}) b->Arg(vignetting);
}

BENCHMARK(Copy)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(Own, uint8_t)->Apply(Methods)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(OpenCv, uint8_t)->Apply(CvCodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(StageOrder, uint8_t)->Apply(StageArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColourPass)->Apply(VignetArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(Own, uint16_t)->Apply(Methods)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(OpenCv, uint16_t)->Apply(CvCodes16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(StageOrder, uint16_t)->Apply(StageArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(StageOrder, uint16_t)->Apply(BoardStageArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// A smooth scene with edges, in B, G, R order.
cv::Mat Scene(int w, int h) {
  cv::Mat img(h, w, CV_8UC3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double r = 128 + 100 * std::sin(x * 0.03) * std::cos(y * 0.02);
      const double g = 128 + 90 * std::cos((x + y) * 0.015);
      const double b = ((x / 64 + y / 64) % 2) ? 200 : 40;
      img.at<cv::Vec3b>(y, x) =
          cv::Vec3b(cv::saturate_cast<uint8_t>(b), cv::saturate_cast<uint8_t>(g), cv::saturate_cast<uint8_t>(r));
    }
  return img;
}

std::vector<uint8_t> Mosaic(const cv::Mat& bgr) {
  std::vector<uint8_t> raw(size_t(bgr.rows) * bgr.cols);
  for (int y = 0; y < bgr.rows; ++y)
    for (int x = 0; x < bgr.cols; ++x)
      raw[size_t(y) * bgr.cols + x] = bgr.at<cv::Vec3b>(y, x)[kBgrSites[kRggb * 4 + (x & 1) * 2 + (y & 1)]];
  return raw;
}

double Psnr(const cv::Mat& a, const cv::Mat& b) {
  const cv::Rect inner(4, 4, a.cols - 8, a.rows - 8);
  return cv::PSNR(a(inner), b(inner));
}

void QualityTable() {
  const cv::Mat scene = Scene(1024, 768);
  std::vector<uint8_t> raw = Mosaic(scene);
  std::printf("PSNR on a %dx%d synthetic scene (dB, 4-pixel border excluded)\n", scene.cols, scene.rows);
  const char* names[] = {"bilinear", "VNG", "PPG", "AHD"};
  pl::AhdBuffers<uint8_t> ahd;
  for (int m = 0; m < 4; ++m) {
    cv::Mat out(scene.rows, scene.cols, CV_8UC3);
    Demosaic<uint8_t>(m, {kRggb, kBgrSites, scene.cols, scene.rows, raw.data(), out.data, 8, 3, true}, {}, ahd);
    std::printf("  vantrel %-9s %6.2f\n", names[m], Psnr(scene, out));
  }
  const cv::Mat src(scene.rows, scene.cols, CV_8UC1, raw.data());
  const std::pair<const char*, int> cv[] = {{"bilinear", kCvRggb}, {"VNG", kCvRggbVng}, {"EA", kCvRggbEa}};
  for (const auto& [name, code] : cv) {
    cv::Mat out;
    cv::cvtColor(src, out, code);
    std::printf("  opencv  %-9s %6.2f\n", name, Psnr(scene, out));
  }
}

// The mean PSNR of each method over scikit-image's nine colour photographs,
// mosaicked whole; nothing when the package is not installed.
void PhotoTable() {
  static const char* const kPhotos[] = {"astronaut.png",         "chelsea.png", "coffee.png",
                                        "hubble_deep_field.jpg", "ihc.png",     "motorcycle_left.png",
                                        "motorcycle_right.png",  "retina.jpg",  "rocket.jpg"};
  const char* names[] = {"bilinear", "VNG", "PPG", "AHD"};
  double sum[2][4] = {};  // plain forms, fast forms
  int read = 0;
  pl::AhdBuffers<uint8_t> ahd;
  for (const char* photo : kPhotos) {
    const cv::Mat scene = cv::imread(std::string("/usr/lib/python3/dist-packages/skimage/data/") + photo);
    if (scene.empty()) continue;
    ++read;
    std::vector<uint8_t> raw = Mosaic(scene);
    for (int fast = 0; fast < 2; ++fast)
      for (int m = 0; m < 4; ++m) {
        // The library's rows are padded to 4 bytes.
        const size_t pitch = pl::PaddedPitch<uint8_t>(size_t(scene.cols) * 3);
        std::vector<uint8_t> rows(pitch * size_t(scene.rows));
        const cv::Mat out(scene.rows, scene.cols, CV_8UC3, rows.data(), pitch);
        Demosaic<uint8_t>(m, {kRggb, kBgrSites, scene.cols, scene.rows, raw.data(), rows.data(), 8, 3, true}, {}, ahd,
                          fast ? BestLevel() : pl::SimdLevel::kScalar);
        sum[fast][m] += Psnr(scene, out);
      }
  }
  if (read == 0) return;
  std::printf("mean PSNR on %d photographs (dB, 4-pixel border excluded): plain form, fast form\n", read);
  for (int m = 0; m < 4; ++m) std::printf("  vantrel %-9s %6.2f %6.2f\n", names[m], sum[0][m] / read, sum[1][m] / read);
}

// Red sites only: both libraries must put the light into red.
bool MappingHolds() {
  const int w = 64, h = 48;
  std::vector<uint8_t> raw(size_t(w) * h, 0);
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) raw[size_t(y) * w + x] = 200;  // R G / G B: red at even, even
  const cv::Mat src(h, w, CV_8UC1, raw.data());
  for (int code : {kCvRggb, kCvRggbVng, kCvRggbEa}) {
    cv::Mat out;
    cv::cvtColor(src, out, code);
    const cv::Vec3b px = out.at<cv::Vec3b>(20, 20);
    if (px[2] != 200 || px[0] != 0) return false;
  }
  return true;
}

}  // namespace
}  // namespace vantrel::bench

int main(int argc, char** argv) {
  // What the shared library does when it is loaded: read the processor's
  // vector features, without which the stage order takes the plain forms.
  vantrel::InitDll("");
  if (!vantrel::bench::MappingHolds()) {
    std::fprintf(stderr, "Bayer pattern mapping to OpenCV is wrong\n");
    return 1;
  }
  static const char* const kLevels[] = {"scalar", "sse2", "ssse3", "sse4.1", "avx2"};
  std::printf("bilinear and VNG vector form: %s\n", kLevels[int(vantrel::bench::BestLevel())]);
  // VANTREL_BENCH_TABLES=0 leaves the quality tables out, so that a
  // profile of one benchmark holds that benchmark alone.
  const char* tables = std::getenv("VANTREL_BENCH_TABLES");
  if (!tables || std::strcmp(tables, "0") != 0) {
    vantrel::bench::QualityTable();
    vantrel::bench::PhotoTable();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
