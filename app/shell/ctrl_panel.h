#pragma once
// The control-panel host of the side dock. This build holds the device-change
// handling and the enumeration of camera-library devices; the camera list,
// the panels and the open camera join it with the camera layer.

#include <QWidget>

#include "sdk_table.h"
#include "views/view.h"
#include "frame_widgets.h"

enum eErrors : int {};
enum eWarnings : int {};
Q_DECLARE_METATYPE(eErrors)
Q_DECLARE_METATYPE(eWarnings)

class OxCtrlPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxCtrlPanel(QWidget* parent = nullptr);

  int enumerationCount() const { return m_enumerations; }
  int cameraCount() const { return m_cameraCount; }
  QString fpsInfoText() const { return QString(); }
  // Exposure range of the open camera as texts; empty without a camera.
  void getExpTimeRange(QString& minimum, QString& maximum) const;

 signals:
  void notifyFpsInfo(const QString& text);
  void notifyRecordInfo(const QString& text);
  void notifyAutoCapInfo(const QString& text);
  void notifyTempInfo(const QString& text);
  void notifyProfileInfo();
  void errorOccured(eErrors code);
  void warnOccured(eWarnings code);
  void openTriggerOptionDlg();
  void autoCaptureFinished();
  void eventHotPlug(QString str = QString());

 public slots:
  void onQuickSaveImage();
  void onProcess(eAdvMode mode);
  void onViewClosed(eViewType type);
  void onSecondLibEvent(uint event, uint value);

 private slots:
  void onEventHotPlug(QString str);

 private:
  void enumCameras();

  int m_enumerations = 0;
  int m_cameraCount = 0;
};
