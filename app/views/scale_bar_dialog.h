#pragma once
// OxScaleBarDlg: asks for the real length of a new scale bar and, when the
// image has a resolution, its unit (0 pixel, 1 nm ... 6 inch). A length that
// is not a finite number greater than 0 keeps the dialog open with a message.

#include <QDialog>

class QComboBox;
class QLineEdit;

class OxScaleBarDlg : public QDialog {
  Q_OBJECT
 public:
  OxScaleBarDlg(bool withUnit, int unitIndex, QWidget* parent = nullptr);
  float length() const;
  int unitIndex() const;
  QLineEdit* lengthEdit() const { return m_length; }
  QComboBox* unitCombo() const { return m_unit; }

 public slots:
  void onAccept();

 private:
  QLineEdit* m_length = nullptr;
  QComboBox* m_unit = nullptr;
};
