#pragma once
// The frame rate a video file is opened with follows the pace the frames
// come at while recording: the pace of the last frames, not the average
// since the camera opened, which counts the start-up and any earlier,
// slower settings.

#include <QtGlobal>
#include <cmath>
#include <deque>

class OxRecentRate {
 public:
  // Notes a frame's arrival, in milliseconds of any steady clock.
  void frameArrived(qint64 ms) {
    m_arrivals.push_back(ms);
    while (m_arrivals.size() > 2 && (m_arrivals.size() > kMaxFrames || ms - m_arrivals.front() > kWindowMs))
      m_arrivals.pop_front();
  }

  // Frames per second over the last arrivals; 0 before two have come.
  double rate() const {
    if (m_arrivals.size() < 2) return 0.0;
    const qint64 span = m_arrivals.back() - m_arrivals.front();
    return span > 0 ? double(m_arrivals.size() - 1) * 1000.0 / double(span) : 0.0;
  }

  // The whole frame rate a file gets: the pace rounded up (a file no slower
  // than the frames never has to leave one out), at least 1; `fallback`
  // while the frames have not yet come over long enough to tell. Frames
  // that queued while the application was busy arrive all at once: taken
  // as a pace, a burst of them read as thousands a second, and the file
  // was made of copies of each frame. The small allowance keeps a pace a
  // hair above a whole rate, as measured in milliseconds, at it.
  int fileRate(double fallback) const {
    const bool told = m_arrivals.size() >= 2 && m_arrivals.back() - m_arrivals.front() >= kMinSpanMs;
    const double r = told && rate() > 0 ? rate() : fallback;
    return qMax(1, int(std::ceil(r - 0.05)));
  }

 private:
  static constexpr size_t kMaxFrames = 4096;
  static constexpr qint64 kWindowMs = 2000;
  static constexpr qint64 kMinSpanMs = 500;
  std::deque<qint64> m_arrivals;
};
