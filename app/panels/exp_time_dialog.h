#pragma once
// Two small modal dialogs the host opens for the panels: typed entry of an
// exposure time in hours, minutes, seconds and milliseconds, and a countdown
// while the camera needs time.

#include <QDialog>
#include <QString>
#include <cstdint>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTimer;

class OxExpTimeEditDialog : public QDialog {
 public:
  // value, minimum and maximum in milliseconds when inMilliseconds, else in
  // microseconds; after exec() returned 1, value() is the entered time.
  OxExpTimeEditDialog(int64_t value, int64_t minimum, int64_t maximum, bool inMilliseconds, QWidget* parent);

  QString formatTime(int64_t value) const;
  void onOkReleased();
  int64_t value() const { return m_value; }

  QSpinBox* hoursField() const { return m_hours; }
  QSpinBox* minutesField() const { return m_minutes; }
  QSpinBox* secondsField() const { return m_seconds; }
  QDoubleSpinBox* millisecondsField() const { return m_milliseconds; }
  QString rangeText() const { return "[" + m_minText + "," + m_maxText + "]"; }

 private:
  uint64_t toMicroseconds(int64_t value) const;
  void fillFields();
  class QGridLayout* buildFields();

  QString m_minText;
  QString m_maxText;
  int64_t m_value;
  int64_t m_minimum;
  int64_t m_maximum;
  bool m_inMs;
  bool m_typed = false;                         // the leading field has been typed in
  class QAbstractSpinBox* m_leading = nullptr;  // the field of the value's largest unit
  QSpinBox* m_hours = nullptr;
  QSpinBox* m_minutes = nullptr;
  QSpinBox* m_seconds = nullptr;
  QDoubleSpinBox* m_milliseconds = nullptr;
};

class OxTimerDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OxTimerDialog(QWidget* parent);
  void startCountdown(const int& seconds);
  void onTimeout();
  int remaining() const { return m_remaining; }

 private:
  QLabel* m_countdown = nullptr;
  int m_remaining = 0;
  QTimer* m_timer = nullptr;
};
