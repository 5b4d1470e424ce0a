#pragma once
// OxCalibrationDlg: the modeless dialog shown while the calibration line is
// on the image. It turns the line's length in pixels, a typed real length
// and its unit into a resolution, and reports a new named calibration once,
// when it closes (an empty name when it was cancelled). A real length that
// cannot calibrate (0, not a number, infinite) is refused with a message and
// keeps OK disabled.

#include <QDialog>

#include "measure/measure_types.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class OxCalibrationDlg : public QDialog {
  Q_OBJECT
 public:
  OxCalibrationDlg(const QList<Calibration>& calibrations, bool withApply, QWidget* parent = nullptr);

  QComboBox* magnificationBox() const { return m_magnification; }
  QLineEdit* lengthEdit() const { return m_length; }
  QComboBox* unitBox() const { return m_unit; }
  QLineEdit* pixelEdit() const { return m_pixels; }
  QLineEdit* resolutionEdit() const { return m_resolution; }
  QLabel* messageLabel() const { return m_message; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* applyButton() const { return m_apply; }
  double lastResolution() const { return m_lastResolution; }

 signals:
  void unitChanged(int mUnit);
  void calibrationComplete(Calibration calibration = Calibration{QString(), 1.0, 0});
  void calibrationApply(double resolution);

 public slots:
  void onLengthChanged(double length);

 private slots:
  void onOk(bool check);
  void onFinished(int result);
  void onApply();
  void onActualLengthEditTextChanged(const QString& text);
  void onCurUnitIndexChanged(int index);
  void onMagnificationEditChanged(const QString& text);

 private:
  void updateResolution(double length);
  void updateOk();

  QList<Calibration> m_calibrations;
  QString m_name;
  QString m_actual;
  double m_lastResolution = 0;
  double m_lastPixels = 0;
  QComboBox* m_magnification = nullptr;
  QLineEdit* m_length = nullptr;
  QComboBox* m_unit = nullptr;
  QLineEdit* m_pixels = nullptr;
  QLineEdit* m_resolution = nullptr;
  QLabel* m_message = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_apply = nullptr;
};
