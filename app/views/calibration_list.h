#pragma once
// The stored calibrations after they are made: the settings page that lists,
// edits, deletes and clears them (OxCalibManagerPanel, on its own copy of
// the list), the dialog that edits one entry (OxCalibEditDlg), and the
// dialog that sets the current image's resolution from an entry or a typed
// number (OxReadCalibDlg). Resolutions that are not finite are refused.

#include <QDialog>
#include <QWidget>

#include "measure/measure_types.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class OxCalibManagerPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxCalibManagerPanel(QWidget* parent = nullptr);
  void setCalibrations(const QList<Calibration>& calibrations);
  QList<Calibration> calibrations() const { return m_calibrations; }
  QTableWidget* table() const { return m_table; }
  QPushButton* editButton() const { return m_edit; }
  QPushButton* deleteButton() const { return m_delete; }
  QPushButton* clearButton() const { return m_clear; }

 public slots:
  void onItemClicked(QTableWidgetItem* item);
  void onItemDoubleClicked(QTableWidgetItem* item);
  void onEditBtnClicked();
  void onDeleteBtnClicked();
  void onClearBtnClicked();

 private:
  void showRow(int row);

  QList<Calibration> m_calibrations;
  QTableWidget* m_table = nullptr;
  QPushButton* m_edit = nullptr;
  QPushButton* m_delete = nullptr;
  QPushButton* m_clear = nullptr;
};

class OxCalibEditDlg : public QDialog {
  Q_OBJECT
 public:
  OxCalibEditDlg(const Calibration& entry, const QList<Calibration>& calibrations, QWidget* parent = nullptr);
  // The entry as edited (name, resolution, unit code).
  Calibration edited() const;
  QComboBox* magnificationBox() const { return m_magnification; }
  QLineEdit* resolutionEdit() const { return m_resolution; }
  QComboBox* unitBox() const { return m_unit; }

 public slots:
  void onAccept();

 private:
  Calibration m_entry;
  QList<Calibration> m_calibrations;
  QComboBox* m_magnification = nullptr;
  QLineEdit* m_resolution = nullptr;
  QComboBox* m_unit = nullptr;
};

class OxReadCalibDlg : public QDialog {
  Q_OBJECT
 public:
  OxReadCalibDlg(const QList<Calibration>& calibrations, double resolution, QWidget* parent = nullptr);
  // The resolution chosen or typed.
  double resolution() const;
  QComboBox* magnificationBox() const { return m_magnification; }
  QLineEdit* resolutionEdit() const { return m_resolution; }

 public slots:
  void onMagnificationIndexChanged(int index);
  void onAccept();

 private:
  QList<double> m_resolutions;
  QComboBox* m_magnification = nullptr;
  QLineEdit* m_resolution = nullptr;
};

// The calibration units of the dialogs, nm to inch, each with its symbol
// after `gap`.
QStringList calibrationUnitTexts(const QString& gap);
