#include "palvo_video.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace palvo_video {
namespace {

constexpr int kMaxSide = 1 << 15;
// A close finishes the file itself while no more than this many pixels are
// left to encode (a few small frames); more is left to the writer's thread,
// so a stop never waits on the encoder of large frames.
constexpr int64_t kFinishInPlacePixels = int64_t(16) << 20;
// Frames waiting for the encoder hold no more than this many bytes (and two
// frames at least): enough for seconds of small frames, so a busy moment
// costs none, while an encoder that never keeps up cannot take all memory.
constexpr size_t kQueueBytes = size_t(192) << 20;

bool endsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// One file of a whole frame rate. The caller's thread only copies a frame
// into the queue; the writer's own thread converts and encodes the frames
// in turn, so every frame that comes reaches the file. Only when the queue
// holds all it may (the encoder has fallen seconds behind) is a frame that
// comes left out, counted, and the count told at the close: a slow encoder
// then costs frames, never all memory or the caller's time. Each frame keeps
// the place its time stamp gives it, counted from the first frame's, and a
// place of its own at least: the file frames before it are filled with the
// frame before it, and the last one shows for one, so the file holds the
// file frames the caller's own clock counts from the same stamps, whatever
// was left out.
class Video {
 public:
  ~Video() { join(); }

  bool open(int width, int height, int fps, const std::string& path);
  // False once the file has failed or closed.
  bool write(const void* frame, int64_t ms);
  // Ends the recording at this moment. True when the file is finished;
  // false when the writer's thread goes on to finish it.
  bool close();
  bool finished() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_finished;
  }
  void join() {
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  void run();
  void show();
  bool place(int64_t slot);
  bool placeGuarded(int64_t slot);
  bool put();
  // The file frame that the caller's time `ms` falls in.
  int64_t slotAt(int64_t ms) const { return std::max<int64_t>(0, ms - m_startMs) * m_fps / 1000; }

  // Set at the opening, read by both threads.
  int m_width = 0, m_height = 0, m_fps = 25;
  size_t m_stride = 0, m_bytes = 0;
  cv::Size m_stored;
  // The writer's thread alone, once it runs.
  cv::VideoWriter m_writer;
  std::vector<uint8_t> m_taken;  // as the caller handed it
  cv::Mat m_topDown;             // the last frame placed, top row first
  bool m_ok = true;
  std::atomic<int64_t> m_written{0};  // file frames written

  std::string m_path;

  struct Waiting {
    std::vector<uint8_t> pixels;
    int64_t slot = 0;
  };
  std::mutex m_lock;  // everything below
  std::condition_variable m_wake;
  std::deque<Waiting> m_queue;
  std::vector<std::vector<uint8_t>> m_spare;  // buffers the writer is done with
  size_t m_maxWaiting = 2;
  int64_t m_came = 0, m_leftOut = 0;  // frames handed over, and left out
  int64_t m_lastSlot = -1;            // of the last frame handed over; -1 before the first
  int64_t m_endSlots = 0;             // the file's length, once closed
  bool m_failed = false, m_closing = false, m_finished = false;
  // The file's time zero: the first frame's time stamp.
  int64_t m_startMs = 0;
  std::thread m_thread;
};

bool Video::open(int width, int height, int fps, const std::string& path) {
  const bool mp4 = endsWith(path, ".mp4") || endsWith(path, ".MP4");
  const int fourcc = mp4 ? cv::VideoWriter::fourcc('m', 'p', '4', 'v') : cv::VideoWriter::fourcc('M', 'J', 'P', 'G');
  // The codecs store colour at half resolution: an odd last column or row
  // is left out rather than left to the encoder.
  m_stored = cv::Size(std::max(2, width & ~1), std::max(2, height & ~1));
  try {
    // OpenCV opens the codec before it makes the file: a size the codec
    // cannot hold leaves no file behind.
    m_writer.open(path, cv::CAP_FFMPEG, fourcc, double(fps), m_stored, true);
  } catch (const cv::Exception&) {
  }
  if (!m_writer.isOpened()) return false;
  m_width = width;
  m_height = height;
  m_fps = fps;
  m_stride = size_t(((width * 24 + 31) / 32) * 4);
  m_bytes = m_stride * size_t(height);
  m_maxWaiting = std::max<size_t>(2, kQueueBytes / std::max<size_t>(1, m_bytes));
  m_path = path;
  try {
    m_thread = std::thread(&Video::run, this);
  } catch (const std::system_error&) {
    m_writer.release();
    return false;
  }
  return true;
}

bool Video::write(const void* frame, int64_t ms) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_failed || m_closing) return false;
  if (m_lastSlot < 0) m_startMs = ms;
  // Frames stamped closer than the file's rate still each get a place of
  // their own (one left out keeps it too): the file runs ahead until the
  // stamps catch up.
  const int64_t slot = m_lastSlot < 0 ? 0 : std::max(m_lastSlot + 1, slotAt(ms));
  m_lastSlot = slot;
  ++m_came;
  if (m_queue.size() >= m_maxWaiting) {
    ++m_leftOut;
    return true;
  }
  Waiting waiting;
  if (!m_spare.empty()) {
    waiting.pixels.swap(m_spare.back());
    m_spare.pop_back();
  }
  // A frame there is no memory for is not written; the caller hears so.
  try {
    waiting.pixels.resize(m_bytes);
  } catch (const std::bad_alloc&) {
    ++m_leftOut;
    return false;
  }
  std::memcpy(waiting.pixels.data(), frame, m_bytes);
  waiting.slot = slot;
  m_queue.push_back(std::move(waiting));
  m_wake.notify_one();
  return true;
}

// One file frame of the last frame placed; after a failure nothing more.
bool Video::put() {
  if (!m_ok) return false;
  try {
    m_writer.write(m_topDown(cv::Rect(cv::Point(0, 0), m_stored)));
  } catch (const cv::Exception&) {
    m_ok = false;
  }
  ++m_written;
  return m_ok;
}

// The frame just taken becomes the one the file shows.
void Video::show() {
  if (m_topDown.empty()) {
    m_topDown.create(std::max(m_height, 2), std::max(m_width, 2), CV_8UC3);
    m_topDown.setTo(cv::Scalar::all(0));
  }
  const cv::Mat pulled(m_height, m_width, CV_8UC3, m_taken.data(), m_stride);
  try {
    cv::flip(pulled, m_topDown(cv::Rect(0, 0, m_width, m_height)), 0);
  } catch (const cv::Exception&) {
    m_ok = false;
  }
}

// The frame just taken goes to `slot`; the file frames up to it show the
// one before it.
bool Video::place(int64_t slot) {
  if (m_topDown.empty()) show();
  while (m_ok && m_written < slot) put();
  show();
  return put();
}

// The writer's thread places frames through this: nothing may leave the
// thread, so a fault (memory the encoder or the picture could not have)
// fails the file as an encoder error does, and the next write says so.
bool Video::placeGuarded(int64_t slot) {
  try {
    return place(slot);
  } catch (...) {
    m_ok = false;
    return false;
  }
}

void Video::run() {
  for (;;) {
    int64_t slot = 0;
    {
      std::unique_lock<std::mutex> guard(m_lock);
      m_wake.wait(guard, [this] { return !m_queue.empty() || m_closing; });
      if (m_queue.empty()) break;
      // The buffer placed last goes back for the caller to fill again.
      if (!m_taken.empty()) m_spare.push_back(std::move(m_taken));
      m_taken = std::move(m_queue.front().pixels);
      slot = m_queue.front().slot;
      m_queue.pop_front();
    }
    if (!placeGuarded(slot)) {
      std::lock_guard<std::mutex> guard(m_lock);
      m_failed = true;
      m_queue.clear();
    }
  }
  int64_t end = 0, came = 0, leftOut = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    end = m_endSlots;
    came = m_came;
    leftOut = m_leftOut;
  }
  // Nobody else learns of frames the encoder had no room for: the file
  // shows the frame before in their place.
  if (leftOut > 0)
    std::fprintf(stderr, "palvo: %lld of %lld frames left out of %s: the encoder fell behind\n",
                 static_cast<long long>(leftOut), static_cast<long long>(came), m_path.c_str());
  // The file frames still owed at the close. A close has no one to tell of
  // a failure: what was written stays.
  try {
    while (m_ok && m_written < end) put();
  } catch (...) {
    m_ok = false;
  }
  m_writer.release();
  m_taken = std::vector<uint8_t>();
  m_topDown.release();
  std::lock_guard<std::mutex> guard(m_lock);
  m_queue.clear();
  m_spare.clear();
  m_finished = true;
}

bool Video::close() {
  int64_t left = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_closing = true;
    m_endSlots = m_lastSlot + 1;
    left = m_endSlots - m_written;
  }
  m_wake.notify_one();
  if (left * int64_t(m_stored.area()) > kFinishInPlacePixels) return false;
  join();
  return true;
}

// Files still being finished after their close. Those done are let go at
// the next close; the library's unloading waits for the rest, so no file
// is left cut short.
class Finishing {
 public:
  ~Finishing() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_videos.clear();
  }
  void add(Video* video) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_videos.erase(
        std::remove_if(m_videos.begin(), m_videos.end(), [](const std::unique_ptr<Video>& v) { return v->finished(); }),
        m_videos.end());
    m_videos.emplace_back(video);
  }

 private:
  std::mutex m_lock;
  std::vector<std::unique_ptr<Video>> m_videos;
};

Finishing& finishing() {
  static Finishing videos;
  return videos;
}

}  // namespace

void* open(int width, int height, int framesPerSecond, const char* utf8Path) {
  if (!utf8Path || !*utf8Path || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  auto* video = new (std::nothrow) Video;
  if (!video) return nullptr;
  if (!video->open(width, height, framesPerSecond >= 1 ? framesPerSecond : 25, utf8Path)) {
    delete video;
    return nullptr;
  }
  return video;
}

bool write(void* handle, const void* frame, int64_t milliseconds) {
  auto* video = static_cast<Video*>(handle);
  return video && frame && video->write(frame, milliseconds);
}

void close(void* handle) {
  auto* video = static_cast<Video*>(handle);
  if (!video) return;
  if (video->close()) {
    delete video;
    return;
  }
  try {
    finishing().add(video);
  } catch (const std::bad_alloc&) {
    // No room on the list: the file is finished here instead.
    video->join();
    delete video;
  }
}

}  // namespace palvo_video
