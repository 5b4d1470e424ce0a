/*
 * Fuses a focus series into one image, either channel by channel on Laplacian pyramids or through
 * stackFuse. CEdfPipeline::step matches a frame to the last fused result, hands it to the fuser
 * and keeps the output as the next reference. The pyramid fuser gives each channel a thread and
 * writes fused coefficients into pyramids that persist, so a frame builds on those before it. Both
 * fusers need reset before addFrame, since it provides what the next frame is fused into.
 */
#include "imagepro/edf_fuser.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>

#include <opencv2/imgproc.hpp>

#include "imagepro/edf_align.h"
#include "imagepro/stack_fuser.h"

namespace {
constexpr double kInv255 = 0.003921568859368563;  // 1/255 as a float
// Seven halvings make eight slots: seven of detail and a last one with the blurred remainder. A
// side of 1024 ends at 8.
constexpr int kLevels = 7;
}  // namespace

namespace {
// A float plane of the given size inside scratch, which grows when too small.
cv::Mat scratchPlane(cv::Mat& scratch, cv::Size size) {
  // Each side grows to the larger of old and new, so a plane of 100x50 asked for 60x80 becomes
  // 100x80 and then serves both sizes.
  if (scratch.type() != CV_32F || scratch.cols < size.width || scratch.rows < size.height)
    scratch.create(std::max(size.height, scratch.rows), std::max(size.width, scratch.cols), CV_32F);
  // The result is a view into scratch, so the next plane taken from the same scratch overlaps it.
  return scratch(cv::Rect(cv::Point(), size));
}
}  // namespace

void buildLaplacianPyramid(const cv::Mat& channel, std::vector<cv::Mat>& pyramid, cv::Mat& scratch) {
  // The Gaussian levels first, each in its own slot; then every slot but the
  // last loses the expanded level below it, in place.
  pyramid.resize(kLevels + 1);
  channel.convertTo(pyramid[0], CV_32F, kInv255);
  for (int i = 0; i < kLevels; ++i) cv::pyrDown(pyramid[size_t(i)], pyramid[size_t(i) + 1]);
  // Going upward in index matters: level i needs the Gaussian of slot i + 1, which is still
  // untouched when it is expanded.
  for (int i = 0; i < kLevels; ++i) {
    cv::Mat& level = pyramid[size_t(i)];
    cv::Mat up = scratchPlane(scratch, level.size());
    // The size is given because doubling cannot restore odd sides: 5 goes down to 3, which would
    // come back as 6. As up already has that size and type, the result lands in scratch.
    cv::pyrUp(pyramid[size_t(i) + 1], up, level.size());
    cv::subtract(level, up, level);
  }
}

void buildLaplacianPyramid(const cv::Mat& channel, std::vector<cv::Mat>& pyramid) {
  cv::Mat scratch;
  buildLaplacianPyramid(channel, pyramid, scratch);
}

void collapsePyramid(const std::vector<cv::Mat>& pyramid, cv::Mat& out, cv::Mat (&scratch)[2]) {
  // The running sum alternates between the two scratch planes.
  cv::Mat cur = scratchPlane(scratch[0], pyramid.back().size());
  pyramid.back().copyTo(cur);
  int next = 1;
  // pyrUp needs a source and a target that do not overlap, hence the two planes. Stopping at i = 1
  // also keeps the unsigned index from passing below zero.
  for (size_t i = pyramid.size() - 1; i >= 1; --i) {
    cv::Mat up = scratchPlane(scratch[next], pyramid[i - 1].size());
    cv::pyrUp(cur, up, pyramid[i - 1].size());
    cv::add(pyramid[i - 1], up, up);
    cur = up;
    next ^= 1;
  }
  // Multiplying by 255 undoes kInv255, and the conversion saturates, so sums that fusion pushed
  // outside 0 to 1 end at 0 or 255.
  cur.convertTo(out, CV_8U, 255);
}

void collapsePyramid(const std::vector<cv::Mat>& pyramid, cv::Mat& out) {
  cv::Mat scratch[2];
  collapsePyramid(pyramid, out, scratch);
}

// Both per-level rules are single passes over the level, writing the fused
// coefficient straight into the kept pyramid: the same arithmetic as the
// matrix expressions they replace, without their full-size temporaries.
void fuseChannelMax(CPyrFuser::MaxTask& task) {
  std::vector<cv::Mat>& L = task.work.laplacian;
  buildLaplacianPyramid(task.input, L, task.work.scratch[0]);
  std::vector<cv::Mat>& P = task.pyramid;
  // The rule covers the last slot too; its values are blurred brightness, so there the brighter
  // image wins.
  for (size_t a = 0; a < L.size() && a < P.size(); ++a) {
    const cv::Mat& l = L[a];
    cv::Mat& p = P[a];
    // The rows are walked side by side by raw pointer, so sizes and types have to agree. A failed
    // check throws, and runChannels carries the error to its caller.
    CV_Assert(l.type() == CV_32F && p.type() == CV_32F && l.size() == p.size());
    for (int y = 0; y < l.rows; ++y) {
      const float* lr = l.ptr<float>(y);
      float* pr = p.ptr<float>(y);
      // The new coefficient wins only where its magnitude is strictly larger.
      for (int x = 0; x < l.cols; ++x)
        if (std::fabs(lr[x]) - std::fabs(pr[x]) > 0) pr[x] = lr[x];
    }
  }
  collapsePyramid(P, task.output, task.work.scratch);
}

void fuseChannelWeighted(CPyrFuser::WeightedTask& task) {
  std::vector<cv::Mat>& L = task.work.laplacian;
  buildLaplacianPyramid(task.input, L, task.work.scratch[0]);
  std::vector<cv::Mat>& P = task.pyramid;
  const std::vector<cv::Mat>& G = task.greyPyramid;
  const std::vector<cv::Mat>& M = task.activityPyramid;
  for (size_t b = 0; b < L.size() && b < P.size(); ++b) {
    const cv::Mat& l = L[b];
    cv::Mat& p = P[b];
    CV_Assert(l.type() == CV_32F && p.type() == CV_32F && l.size() == p.size() && G[b].size() == l.size() &&
              M[b].size() == l.size());
    for (int y = 0; y < l.rows; ++y) {
      const float* lr = l.ptr<float>(y);
      const float* gr = G[b].ptr<float>(y);
      const float* mr = M[b].ptr<float>(y);
      float* pr = p.ptr<float>(y);
      for (int x = 0; x < l.cols; ++x) {
        // The smallest normal float keeps 0/0 away where both are flat.
        const float g = std::fabs(gr[x]);
        // The weight is the new frame's share of the activity: 0.3 against 0.1 gives 0.75, so a
        // new 0.4 over a kept 0 becomes 0.3. Where both are zero the weight is 0 and the kept
        // value stays.
        const float w = g / (g + std::fabs(mr[x]) + 1.1754943508222875e-38f);
        pr[x] = lr[x] * w + pr[x] * (1 - w);
      }
    }
  }
  collapsePyramid(P, task.output, task.work.scratch);
}

void CPyrFuser::reset(const cv::Mat& first) {
  // Clearing first means that a frame refused below leaves the pyramids empty, and addFrame then
  // refuses to run.
  for (auto& p : pyramids) p.clear();
  std::vector<cv::Mat> channels;
  cv::split(first, channels);
  if (channels.size() != 3) throw std::invalid_argument("focus fusion takes 3-channel frames");
  for (int i = 0; i < 3; ++i) buildLaplacianPyramid(channels[size_t(i)], pyramids[i]);
}

// The two outputs are not built alike. greyPyramid is the signed Laplacian pyramid of the new
// frame's channel mean, whose magnitude is taken later; activityPyramid averages the absolute
// coefficients already kept for the three channels, so opposite signs there do not cancel.
void CPyrFuser::buildActivityPyramids(const std::vector<cv::Mat>& channels, std::vector<cv::Mat>& greyPyramid,
                                      std::vector<cv::Mat>& activityPyramid) {
  const double x = double(channels.size());
  cv::Mat grey = cv::Mat(channels[0] / x + channels[1] / x);
  grey = cv::Mat(grey + channels[2] / x);
  buildLaplacianPyramid(grey, greyPyramid);
  activityPyramid.clear();
  for (size_t i = 0; i < pyramids[0].size(); ++i)
    activityPyramid.push_back(
        cv::Mat((cv::abs(pyramids[0][i]) / x + cv::abs(pyramids[1][i]) / x) + cv::abs(pyramids[2][i]) / x));
}

template <typename Task, typename Body>
void CPyrFuser::runChannels(Task (&tasks)[3], Body body) {
  // The threads of the last call were joined, so dropping them is allowed; destroying a joinable
  // thread would end the program.
  threads.clear();
  std::exception_ptr failure;
  std::mutex failureLock;
  for (int i = 0; i < 3; ++i)
    threads.emplace_back([&, i] {
      try {
        body(tasks[i]);
      } catch (...) {
        // An error on a channel thread goes to the caller of addFrame,
        // where the driver turns it into its error event.
        std::lock_guard<std::mutex> g(failureLock);
        if (!failure) failure = std::current_exception();
      }
    });
  // All joins come before the rethrow, because the threads refer to tasks, failure and failureLock
  // in this call. Afterwards failure can be read without the lock.
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

void CPyrFuser::addFrame(const cv::Mat& frame, cv::Mat& out) {
  if (mode != 0 && mode != 1) return;
  if (frame.channels() != 3 || pyramids[0].empty()) throw std::invalid_argument("focus fusion takes 3-channel frames");
  if (frame.size() != pyramids[0][0].size()) throw std::invalid_argument("frame size changed during focus fusion");
  // Channels and fused outputs keep their buffers from frame to frame.
  std::vector<cv::Mat>& A = channels;
  cv::split(frame, A);
  // These are headers over the tasks' output buffers; merge copies the pixels into out before the
  // next frame overwrites them.
  std::vector<cv::Mat> fused(3);
  if (mode == 0) {
    for (int i = 0; i < 3; ++i) {
      maxTasks[i].input = A[size_t(i)];
      // Assigning the vector copies Mat headers, not pixels, so what the task writes lands in
      // pyramids[i]. That is how the fused state reaches the next frame; deep copies here would
      // lose it.
      maxTasks[i].pyramid = pyramids[i];
    }
    runChannels(maxTasks, fuseChannelMax);
    for (int i = 0; i < 3; ++i) fused[size_t(i)] = maxTasks[i].output;
  } else {
    std::vector<cv::Mat> G, M;
    // This has to finish before the threads start, since they overwrite the pyramids it reads. All
    // three channels then share one set of weights.
    buildActivityPyramids(A, G, M);
    for (int i = 0; i < 3; ++i) {
      WeightedTask& t = weightedTasks[i];
      t.input = A[size_t(i)];
      t.greyPyramid = G;
      t.activityPyramid = M;
      t.pyramid = pyramids[i];
    }
    runChannels(weightedTasks, fuseChannelWeighted);
    for (int i = 0; i < 3; ++i) fused[size_t(i)] = weightedTasks[i].output;
  }
  cv::merge(fused, out);
}

void CStackFuser::reset(const cv::Mat& first) { previous = first.clone(); }

void CStackFuser::addFrame(const cv::Mat& frame, cv::Mat& out) {
  if (frame.size() != previous.size() || frame.type() != previous.type())
    throw std::invalid_argument("frame size changed during focus fusion");
  stackFuse(frame, previous, out);
  // A deep copy keeps the next frame's partner independent of what the caller does with out.
  out.copyTo(previous);
}

void createEdfFuser(CEdfPipeline* pipeline, int mode) {
  // The old fuser and the last result go first, so with an unknown mode the pipeline is left
  // without a fuser.
  pipeline->release();
  if (mode == 0 || mode == 1)
    pipeline->fuser = new CPyrFuser(mode);
  else if (mode == 2)
    pipeline->fuser = new CStackFuser;
}

void CEdfPipeline::release() {
  delete fuser;
  // With the pointer nulled, a second release, such as the destructor's after an explicit one,
  // deletes null and does nothing.
  fuser = nullptr;
  previous.release();
}

void CEdfPipeline::step(cv::Mat& frame, cv::Mat& out) {
  // previous is filled at the end of a step, so the first step after a release fuses its frame as
  // it comes.
  if (!previous.empty()) {
    matchBrightness(frame, previous);
    if (!frame.empty() && !previous.empty()) {
      int dx = 0, dy = 0;
      float s = 1;
      estimateAlignment(frame, previous, dx, dy, s);
      // The estimate tells where a frame pixel lies in the reference, while resampling asks where
      // an output pixel comes from, so the direction is turned round. With s = 1 and dx = 3, frame
      // column 10 matches reference column 7, and output column 7 reads column 10.
      applyAlignment(frame, -dx, -dy, 1 / s);
    }
  }
  if (fuser) {
    fuser->addFrame(frame, out);
    // matchBrightness changes previous in the next step; as a copy, that leaves out alone.
    out.copyTo(previous);
  }
}
