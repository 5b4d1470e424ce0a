#pragma once
// Focus fusers for extended depth of field: each merges frames taken at
// different focus positions into one image sharp everywhere. The driver
// resets a fuser with the first frame and hands it every further frame,
// already aligned; after each the fuser writes the fused image so far.

#include <thread>
#include <vector>

#include <opencv2/core.hpp>

class CEdfFuser {
 public:
  virtual ~CEdfFuser() = default;
  virtual void addFrame(const cv::Mat& frame, cv::Mat& out) = 0;
  virtual void reset(const cv::Mat& first) = 0;
};

// Laplacian pyramids per colour channel: mode 0 keeps the coefficient of
// larger magnitude, mode 1 weights the new frame by its activity.
class CPyrFuser : public CEdfFuser {
 public:
  explicit CPyrFuser(int mode) : mode(mode) {}
  void addFrame(const cv::Mat& frame, cv::Mat& out) override;
  void reset(const cv::Mat& first) override;
  void buildActivityPyramids(const std::vector<cv::Mat>& channels, std::vector<cv::Mat>& greyPyramid,
                             std::vector<cv::Mat>& activityPyramid);

  // Buffers a channel keeps from frame to frame: at 20 megapixels a frame
  // would otherwise allocate (and fault in) about a gigabyte of temporaries.
  struct PyramidWork {
    std::vector<cv::Mat> laplacian;
    cv::Mat scratch[2];
  };
  struct MaxTask {
    cv::Mat input;
    cv::Mat output;
    std::vector<cv::Mat> pyramid;
    PyramidWork work;
  };
  struct WeightedTask {
    cv::Mat input;
    cv::Mat output;
    std::vector<cv::Mat> greyPyramid;
    std::vector<cv::Mat> activityPyramid;
    std::vector<cv::Mat> pyramid;
    PyramidWork work;
  };

 private:
  // Runs body on each channel's task on a thread of its own, joins them all
  // and passes on the first error a channel raised.
  template <typename Task, typename Body>
  void runChannels(Task (&tasks)[3], Body body);

  WeightedTask weightedTasks[3];
  MaxTask maxTasks[3];
  std::vector<cv::Mat> pyramids[3];
  std::vector<cv::Mat> channels;
  int mode;
  std::vector<std::thread> threads;
};

// Blends by a logistic weight of the two images' multi-scale focus measures.
class CStackFuser : public CEdfFuser {
 public:
  void addFrame(const cv::Mat& frame, cv::Mat& out) override;
  void reset(const cv::Mat& first) override;

 private:
  cv::Mat previous;
};

// The driver's per-frame stage: the fuser and the last fused result.
struct CEdfPipeline {
  CEdfFuser* fuser = nullptr;
  cv::Mat previous;

  CEdfPipeline() = default;
  ~CEdfPipeline() { release(); }
  CEdfPipeline(const CEdfPipeline&) = delete;
  CEdfPipeline& operator=(const CEdfPipeline&) = delete;

  // Brightness-matches and aligns the frame (in place) to the last result,
  // then fuses it.
  void step(cv::Mat& frame, cv::Mat& out);
  void release();
};

// Mode 0 or 1: a CPyrFuser in that mode; 2: a CStackFuser; others: none.
void createEdfFuser(CEdfPipeline* pipeline, int mode);

// Both reuse the buffers they are given when the sizes match: the
// pyramid's levels, and scratch of at least one full-size float plane.
void buildLaplacianPyramid(const cv::Mat& channel, std::vector<cv::Mat>& pyramid, cv::Mat& scratch);
void buildLaplacianPyramid(const cv::Mat& channel, std::vector<cv::Mat>& pyramid);
void collapsePyramid(const std::vector<cv::Mat>& pyramid, cv::Mat& out, cv::Mat (&scratch)[2]);
void collapsePyramid(const std::vector<cv::Mat>& pyramid, cv::Mat& out);
void fuseChannelMax(CPyrFuser::MaxTask& task);
void fuseChannelWeighted(CPyrFuser::WeightedTask& task);
