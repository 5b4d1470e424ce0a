#include "palvo_video.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>
#include <string>

namespace palvo_video {
namespace {

constexpr int kMaxSide = 1 << 15;

struct Video {
  cv::VideoWriter writer;
  int width = 0;
  int height = 0;
  cv::Size stored;
  cv::Mat topDown;
  std::mutex lock;  // a frame write against close from another thread
};

bool endsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

void* open(int width, int height, int framesPerSecond, const char* utf8Path) {
  if (!utf8Path || !*utf8Path || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  const std::string path(utf8Path);
  const bool mp4 = endsWith(path, ".mp4") || endsWith(path, ".MP4");
  const int fourcc = mp4 ? cv::VideoWriter::fourcc('m', 'p', '4', 'v') : cv::VideoWriter::fourcc('M', 'J', 'P', 'G');
  const double fps = framesPerSecond >= 1 ? framesPerSecond : 25.0;
  auto* video = new (std::nothrow) Video;
  if (!video) return nullptr;
  // The codecs store colour at half resolution: an odd last column or row
  // is left out rather than left to the encoder.
  video->stored = cv::Size(std::max(2, width & ~1), std::max(2, height & ~1));
  try {
    video->writer.open(path, cv::CAP_FFMPEG, fourcc, fps, video->stored, true);
  } catch (const cv::Exception&) {
  }
  if (!video->writer.isOpened()) {
    delete video;
    return nullptr;
  }
  video->width = width;
  video->height = height;
  video->topDown.create(std::max(height, 2), std::max(width, 2), CV_8UC3);
  video->topDown.setTo(cv::Scalar::all(0));
  return video;
}

bool write(void* handle, const void* frame) {
  auto* video = static_cast<Video*>(handle);
  if (!video || !frame) return false;
  std::lock_guard<std::mutex> guard(video->lock);
  const size_t stride = size_t(((video->width * 24 + 31) / 32) * 4);
  const cv::Mat pulled(video->height, video->width, CV_8UC3, const_cast<void*>(frame), stride);
  try {
    cv::flip(pulled, video->topDown(cv::Rect(0, 0, video->width, video->height)), 0);
    video->writer.write(video->topDown(cv::Rect(cv::Point(0, 0), video->stored)));
  } catch (const cv::Exception&) {
    return false;
  }
  return true;
}

void close(void* handle) {
  auto* video = static_cast<Video*>(handle);
  if (!video) return;
  {
    std::lock_guard<std::mutex> guard(video->lock);
    video->writer.release();
  }
  delete video;
}

}  // namespace palvo_video
