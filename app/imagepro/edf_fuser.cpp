#include "imagepro/edf_fuser.h"

#include <exception>
#include <mutex>

#include <opencv2/imgproc.hpp>

#include "imagepro/edf_align.h"

namespace {
constexpr double kInv255 = 0.003921568859368563;  // 1/255 as a float
constexpr int kLevels = 7;
}  // namespace

void buildLaplacianPyramid(const cv::Mat& channel, std::vector<cv::Mat>& pyramid) {
  cv::Mat cur;
  channel.convertTo(cur, CV_32F, kInv255);
  for (int i = 0; i < kLevels; ++i) {
    cv::Mat down, up;
    cv::pyrDown(cur, down);
    cv::pyrUp(down, up, cur.size());
    pyramid.push_back(cur - up);
    cur = down;
  }
  pyramid.push_back(cur);
}

void collapsePyramid(const std::vector<cv::Mat>& pyramid, cv::Mat& out) {
  cv::Mat cur = pyramid.back().clone();
  for (size_t i = pyramid.size() - 1; i >= 1; --i) {
    cv::Mat up;
    cv::pyrUp(cur, up, pyramid[i - 1].size());
    cur = pyramid[i - 1] + up;
  }
  cur.convertTo(out, CV_8U, 255);
}

void fuseChannelMax(CPyrFuser::MaxTask& task) {
  std::vector<cv::Mat> L;
  buildLaplacianPyramid(task.input, L);
  std::vector<cv::Mat>& P = task.pyramid;
  for (size_t a = 0; a < L.size() && a < P.size(); ++a) {
    cv::Mat mask;
    cv::threshold(cv::abs(L[a]) - cv::abs(P[a]), mask, 0, 1, cv::THRESH_BINARY);
    cv::Mat mixed = L[a].mul(mask) + P[a].mul(cv::Scalar::all(1) - mask);
    mixed.copyTo(P[a]);
  }
  collapsePyramid(P, task.output);
}

void fuseChannelWeighted(CPyrFuser::WeightedTask& task) {
  std::vector<cv::Mat> L;
  buildLaplacianPyramid(task.input, L);
  std::vector<cv::Mat>& P = task.pyramid;
  const std::vector<cv::Mat>& G = task.greyPyramid;
  const std::vector<cv::Mat>& M = task.activityPyramid;
  for (size_t b = 0; b < L.size() && b < P.size(); ++b) {
    cv::Mat g = cv::abs(G[b]);
    cv::Mat denominator = g + cv::abs(M[b]) + cv::Scalar::all(1.1754943508222875e-38);
    cv::Mat w;
    cv::divide(g, denominator, w);
    cv::Mat mixed = L[b].mul(w) + P[b].mul(cv::Scalar::all(1) - w);
    mixed.copyTo(P[b]);
  }
  collapsePyramid(P, task.output);
}

void CPyrFuser::reset(const cv::Mat& first) {
  for (auto& p : pyramids) p.clear();
  std::vector<cv::Mat> channels;
  cv::split(first, channels);
  if (channels.size() != 3) throw std::invalid_argument("focus fusion takes 3-channel frames");
  for (int i = 0; i < 3; ++i) buildLaplacianPyramid(channels[size_t(i)], pyramids[i]);
}

void CPyrFuser::buildActivityPyramids(const std::vector<cv::Mat>& channels, std::vector<cv::Mat>& greyPyramid,
                                      std::vector<cv::Mat>& activityPyramid) {
  const double x = double(channels.size());
  cv::Mat grey = cv::Mat(channels[0] / x + channels[1] / x);
  grey = cv::Mat(grey + channels[2] / x);
  greyPyramid.clear();
  buildLaplacianPyramid(grey, greyPyramid);
  activityPyramid.clear();
  for (size_t i = 0; i < pyramids[0].size(); ++i)
    activityPyramid.push_back(cv::Mat((cv::abs(pyramids[0][i]) / x + cv::abs(pyramids[1][i]) / x) +
                                      cv::abs(pyramids[2][i]) / x));
}

template <typename Task, typename Body>
void CPyrFuser::runChannels(Task (&tasks)[3], Body body) {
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
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

void CPyrFuser::addFrame(const cv::Mat& frame, cv::Mat& out) {
  if (mode != 0 && mode != 1) return;
  if (frame.channels() != 3 || pyramids[0].empty()) throw std::invalid_argument("focus fusion takes 3-channel frames");
  if (frame.size() != pyramids[0][0].size()) throw std::invalid_argument("frame size changed during focus fusion");
  std::vector<cv::Mat> A, B;
  cv::split(frame, A);
  cv::split(frame, B);
  if (mode == 0) {
    for (int i = 0; i < 3; ++i) maxTasks[i] = {A[size_t(i)], B[size_t(i)], pyramids[i]};
    runChannels(maxTasks, fuseChannelMax);
  } else {
    std::vector<cv::Mat> G, M;
    buildActivityPyramids(A, G, M);
    for (int i = 0; i < 3; ++i) weightedTasks[i] = {A[size_t(i)], B[size_t(i)], G, M, pyramids[i]};
    runChannels(weightedTasks, fuseChannelWeighted);
  }
  cv::merge(B, out);
}

void CStackFuser::reset(const cv::Mat& first) { previous = first.clone(); }

void CStackFuser::addFrame(const cv::Mat& frame, cv::Mat& out) {
  if (frame.size() != previous.size() || frame.type() != previous.type())
    throw std::invalid_argument("frame size changed during focus fusion");
  stackFuse(frame, previous, out);
  previous = out.clone();
}

void createEdfFuser(CEdfPipeline* pipeline, int mode) {
  pipeline->release();
  if (mode == 0 || mode == 1)
    pipeline->fuser = new CPyrFuser(mode);
  else if (mode == 2)
    pipeline->fuser = new CStackFuser;
}

void CEdfPipeline::release() {
  delete fuser;
  fuser = nullptr;
  previous.release();
}

void CEdfPipeline::step(cv::Mat& frame, cv::Mat& out) {
  if (!previous.empty()) {
    matchBrightness(frame, previous);
    if (!frame.empty() && !previous.empty()) {
      int dx = 0, dy = 0;
      float s = 1;
      estimateAlignment(frame, previous, dx, dy, s);
      applyAlignment(frame, -dx, -dy, 1 / s);
    }
  }
  if (fuser) {
    fuser->addFrame(frame, out);
    previous = out.clone();
  }
}
