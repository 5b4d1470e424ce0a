#pragma once
// A video file plays at one fixed frame rate, while frames arrive at whatever
// pace the camera keeps. The rate given to the file is the one the frames
// came at lately (not since the camera opened, which counts the start-up),
// and each frame is written as often as the file's clock has advanced since
// recording began, so the file plays as long as the recording took.

#include <QtGlobal>
#include <cmath>
#include <deque>

class OxRecordTimeline {
 public:
  // Notes a frame's arrival, in milliseconds of any steady clock.
  void frameArrived(qint64 ms) {
    m_arrivals.push_back(ms);
    while (m_arrivals.size() > 2 && (m_arrivals.size() > kMaxFrames || ms - m_arrivals.front() > kWindowMs))
      m_arrivals.pop_front();
  }

  // Frames per second over the last arrivals; 0 before two have come.
  double recentRate() const {
    if (m_arrivals.size() < 2) return 0.0;
    const qint64 span = m_arrivals.back() - m_arrivals.front();
    return span > 0 ? double(m_arrivals.size() - 1) * 1000.0 / double(span) : 0.0;
  }

  // The whole frame rate a file gets; at least 1.
  int fileRate() const { return qMax(1, int(std::lround(recentRate()))); }

  // Recording starts at `ms` with a file of `fps` frames per second.
  void start(int fps, qint64 ms) {
    m_fps = qMax(1, fps);
    m_startMs = ms;
    m_written = 0;
  }

  // How many times the frame arriving at `ms` goes into the file: the frames
  // the file's clock is owed by then, none when the file is ahead.
  int copiesAt(qint64 ms) {
    const qint64 elapsed = qMax<qint64>(0, ms - m_startMs);
    const qint64 due = elapsed * m_fps / 1000 + 1;
    const qint64 copies = qMax<qint64>(0, due - m_written);
    m_written += copies;
    return int(copies);
  }

  qint64 written() const { return m_written; }

 private:
  static constexpr size_t kMaxFrames = 64;
  static constexpr qint64 kWindowMs = 2000;
  std::deque<qint64> m_arrivals;
  int m_fps = 1;
  qint64 m_startMs = 0;
  qint64 m_written = 0;
};
