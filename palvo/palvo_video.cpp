#include "palvo_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace palvo_video {
namespace {

constexpr int kMaxSide = 1 << 15;
// Frames waiting for the encoder: never more bytes than this (but always
// room for one), nor frames stamped more than this long before the newest.
// A camera faster than the encoder loses frames rather than piling them up,
// so the caller's thread never waits and the close finishes within about
// one encoding of what waits.
constexpr size_t kMaxWaitingBytes = size_t(192) << 20;
constexpr int64_t kMaxWaitingMs = 1000;

using Clock = std::chrono::steady_clock;

struct Frame {
  std::vector<uint8_t> pixels;  // as the caller handed them
  int64_t position = 0;         // in frames of the file's rate
  int64_t ms = 0;               // as stamped
};

struct CodecDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleDeleter {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

bool endsWith(const std::string& s, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// One file: frames go in on the caller's thread as copies and are converted,
// encoded and written on the writer's own thread. Each frame keeps the time
// it was stamped with: its place in the file is its stamp in frames of the
// file's rate, and a frame shows until the next one's place, so a file plays
// as long as the recording took however many frames it lost.
class Video {
 public:
  ~Video() { finish(); }

  bool open(int width, int height, int fps, const std::string& path);
  // 0 taken, 1 left out (the encoder is behind), -1 failed.
  int write(const void* frame, int64_t ms);
  void finish();

 private:
  bool openEncoder(bool mp4, int fps);
  void run();
  bool encode(const Frame& frame);
  bool drain(AVFrame* picture);
  bool put(AVPacket* packet);

  int m_width = 0, m_height = 0;  // as handed in
  size_t m_stride = 0, m_bytes = 0;
  AVFormatContext* m_format = nullptr;
  AVStream* m_stream = nullptr;
  std::unique_ptr<AVCodecContext, CodecDeleter> m_codec;
  std::unique_ptr<AVFrame, FrameDeleter> m_picture;
  std::unique_ptr<AVPacket, PacketDeleter> m_packet, m_held;
  std::unique_ptr<SwsContext, ScaleDeleter> m_scale;
  bool m_holding = false;  // m_held waits for its duration

  std::mutex m_lock;  // everything below
  std::condition_variable m_wake;
  std::deque<Frame> m_waiting;
  std::vector<std::vector<uint8_t>> m_spare;  // buffers to reuse
  size_t m_waitingBytes = 0;
  bool m_stopping = false, m_failed = false, m_started = false;
  // The file's time zero is its opening, in the caller's clock once the
  // first frame tells how that clock stands.
  int64_t m_startMs = 0, m_lastMs = 0, m_lastPosition = -1;
  Clock::time_point m_opened, m_lastArrival;
  int m_fps = 25;
  std::thread m_thread;
};

bool Video::openEncoder(bool mp4, int fps) {
  const AVCodec* codec = avcodec_find_encoder(mp4 ? AV_CODEC_ID_MPEG4 : AV_CODEC_ID_MJPEG);
  if (!codec) return false;
  m_codec.reset(avcodec_alloc_context3(codec));
  if (!m_codec) return false;
  AVCodecContext* c = m_codec.get();
  // The codecs store colour at half resolution: an odd last column or row
  // is left out rather than left to the encoder.
  c->width = std::max(2, m_width & ~1);
  c->height = std::max(2, m_height & ~1);
  c->time_base = AVRational{1, fps};
  c->framerate = AVRational{fps, 1};
  c->pix_fmt = mp4 ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUVJ420P;
  c->gop_size = std::max(1, fps);
  c->flags |= AV_CODEC_FLAG_QSCALE;
  c->global_quality = FF_QP2LAMBDA * 3;
  c->thread_count = 0;  // as many as the processors
  if (m_format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(c, codec, nullptr) < 0) return false;
  m_stream = avformat_new_stream(m_format, nullptr);
  if (!m_stream || avcodec_parameters_from_context(m_stream->codecpar, c) < 0) return false;
  m_stream->time_base = c->time_base;
  m_stream->avg_frame_rate = c->framerate;
  m_picture.reset(av_frame_alloc());
  m_packet.reset(av_packet_alloc());
  m_held.reset(av_packet_alloc());
  if (!m_picture || !m_packet || !m_held) return false;
  m_picture->format = c->pix_fmt;
  m_picture->width = c->width;
  m_picture->height = c->height;
  if (av_frame_get_buffer(m_picture.get(), 0) < 0) return false;
  // MJPG's full-range planes are laid out as the limited-range ones; the
  // converter is told the range rather than the old full-range format.
  m_scale.reset(sws_getContext(c->width, c->height, AV_PIX_FMT_BGR24, c->width, c->height, AV_PIX_FMT_YUV420P,
                               SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
  if (!m_scale) return false;
  if (!mp4) {
    const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
    sws_setColorspaceDetails(m_scale.get(), bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
  }
  return true;
}

bool Video::open(int width, int height, int fps, const std::string& path) {
  // The recording began when it was asked for, not once the encoder was
  // ready (which takes a moment at large sizes).
  m_opened = Clock::now();
  m_width = width;
  m_height = height;
  m_fps = fps;
  m_stride = size_t(((width * 24 + 31) / 32) * 4);
  m_bytes = m_stride * size_t(height);
  const bool mp4 = endsWith(path, ".mp4") || endsWith(path, ".MP4");
  if (avformat_alloc_output_context2(&m_format, nullptr, mp4 ? "mp4" : "avi", path.c_str()) < 0) return false;
  // The encoder is opened before the file is made: a size the codec cannot
  // hold leaves no file behind.
  if (!openEncoder(mp4, fps)) return false;
  if (avio_open(&m_format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  if (avformat_write_header(m_format, nullptr) < 0) return false;
  m_thread = std::thread(&Video::run, this);
  return true;
}

int Video::write(const void* frame, int64_t ms) {
  std::unique_lock<std::mutex> guard(m_lock);
  if (m_failed || m_stopping) return -1;
  const Clock::time_point now = Clock::now();
  // The first frame shows from the opening on, so the file plays from the
  // press that started it.
  if (!m_started) m_startMs = ms - std::chrono::duration_cast<std::chrono::milliseconds>(now - m_opened).count();
  // Frames stamped closer than the file's rate still each get a place of
  // their own: the file runs ahead until the stamps catch up.
  const int64_t at = std::llround(double(ms - m_startMs) * m_fps / 1000.0);
  const int64_t position = m_started ? std::max(m_lastPosition + 1, at) : 0;
  m_started = true;
  m_lastMs = ms;
  m_lastArrival = now;
  if (!m_waiting.empty() && (m_waitingBytes + m_bytes > kMaxWaitingBytes || ms - m_waiting.front().ms > kMaxWaitingMs))
    return 1;
  m_lastPosition = position;
  m_waitingBytes += m_bytes;
  Frame next{{}, position, ms};
  if (!m_spare.empty()) {
    next.pixels.swap(m_spare.back());
    m_spare.pop_back();
  }
  next.pixels.resize(m_bytes);
  std::memcpy(next.pixels.data(), frame, m_bytes);
  m_waiting.push_back(std::move(next));
  guard.unlock();
  m_wake.notify_one();
  return 0;
}

void Video::run() {
  for (;;) {
    Frame frame;
    {
      std::unique_lock<std::mutex> guard(m_lock);
      m_wake.wait(guard, [this] { return m_stopping || !m_waiting.empty(); });
      if (m_waiting.empty()) return;
      frame = std::move(m_waiting.front());
      m_waiting.pop_front();
    }
    const bool ok = encode(frame);
    std::lock_guard<std::mutex> guard(m_lock);
    m_waitingBytes -= m_bytes;
    m_spare.push_back(std::move(frame.pixels));
    if (!ok) m_failed = true;
  }
}

bool Video::encode(const Frame& frame) {
  if (av_frame_make_writable(m_picture.get()) < 0) return false;
  // Pulled frames lie bottom row first: read them from the last row up.
  const uint8_t* top = frame.pixels.data() + m_stride * size_t(m_height - 1);
  const int stride = -int(m_stride);
  sws_scale(m_scale.get(), &top, &stride, 0, m_codec->height, m_picture->data, m_picture->linesize);
  m_picture->pts = frame.position;
  return drain(m_picture.get());
}

// Sends a picture (null: the end) and writes what the encoder gives back.
bool Video::drain(AVFrame* picture) {
  if (avcodec_send_frame(m_codec.get(), picture) < 0) return false;
  for (;;) {
    const int got = avcodec_receive_packet(m_codec.get(), m_packet.get());
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
    if (got < 0 || !put(m_packet.get())) return false;
  }
}

// A packet is written once the next one tells how long it shows.
bool Video::put(AVPacket* packet) {
  bool ok = true;
  if (m_holding) {
    m_held->duration = std::max<int64_t>(1, packet->pts - m_held->pts);
    av_packet_rescale_ts(m_held.get(), m_codec->time_base, m_stream->time_base);
    ok = av_interleaved_write_frame(m_format, m_held.get()) >= 0;
  }
  av_packet_move_ref(m_held.get(), packet);
  m_held->stream_index = m_stream->index;
  m_holding = true;
  return ok;
}

void Video::finish() {
  if (m_thread.joinable()) {
    // The recording ends now, however long what waits takes to encode.
    const Clock::time_point closed = Clock::now();
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    // A close has no one to tell of a failure: what was written stays.
    if (!m_failed && drain(nullptr) && m_holding) {
      // The last frame shows until the file was closed.
      const int64_t now =
          m_lastMs + std::chrono::duration_cast<std::chrono::milliseconds>(closed - m_lastArrival).count();
      const int64_t end = std::llround(double(now - m_startMs) * m_fps / 1000.0);
      m_held->duration = std::max<int64_t>(1, end - m_held->pts);
      av_packet_rescale_ts(m_held.get(), m_codec->time_base, m_stream->time_base);
      av_interleaved_write_frame(m_format, m_held.get());
    }
    m_holding = false;
    av_write_trailer(m_format);
  }
  if (m_format) {
    if (m_format->pb) avio_closep(&m_format->pb);
    avformat_free_context(m_format);
    m_format = nullptr;
  }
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

int write(void* handle, const void* frame, int64_t milliseconds) {
  auto* video = static_cast<Video*>(handle);
  if (!video || !frame) return -1;
  return video->write(frame, milliseconds);
}

void close(void* handle) { delete static_cast<Video*>(handle); }

}  // namespace palvo_video
