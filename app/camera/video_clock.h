#pragma once
// A video file plays at one whole frame rate, while frames arrive at
// whatever pace the camera keeps (7.5 or 0.77 frames a second are common).
// Each arriving frame therefore stands for as many file frames as the
// file's clock has moved on since recording began (the writer places it by
// its time stamp), and for one at least: a frame shows until the next one
// came, and none is left out. Frames closer together than the file's rate
// put the file ahead of the clock until the frames fall behind again.

#include <QtGlobal>

class OxVideoClock {
 public:
  // Recording starts at `ms` (any steady clock) into a file of `fps`
  // frames per second.
  void start(int fps, qint64 ms) {
    m_fps = qMax(1, fps);
    m_startMs = ms;
    m_written = 0;
  }

  // How many file frames the frame arriving at `ms` stands for: those due
  // by then and not yet covered; one while the file is ahead.
  int copiesAt(qint64 ms) {
    const qint64 elapsed = qMax<qint64>(0, ms - m_startMs);
    const qint64 due = elapsed * m_fps / 1000 + 1;
    const qint64 copies = qMax<qint64>(1, due - m_written);
    m_written += copies;
    return int(copies);
  }

  qint64 written() const { return m_written; }

 private:
  int m_fps = 1;
  qint64 m_startMs = 0;
  qint64 m_written = 0;
};
