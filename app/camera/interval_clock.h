#pragma once
// The clock that times a camera's time-lapse: a GUI-thread timer in the
// application; tests put a virtual one in its place and advance it by hand.

#include <QObject>
#include <QTimer>
#include <functional>

class OxIntervalClock {
 public:
  virtual ~OxIntervalClock() = default;
  // Calls tick every milliseconds until stop().
  virtual void start(int milliseconds, std::function<void()> tick) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  virtual int interval() const = 0;
};

class OxTimerClock : public OxIntervalClock {
 public:
  void start(int milliseconds, std::function<void()> tick) override {
    QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
    m_timer.start(milliseconds);
  }
  void stop() override { m_timer.stop(); }
  bool isActive() const override { return m_timer.isActive(); }
  int interval() const override { return m_timer.interval(); }

 private:
  QTimer m_timer;
};
