#pragma once
// The application's own settings, read once when the main window is built and
// written once when it closes.

#include <QList>
#include <QString>
#include <array>

#include "camera/camera_types.h"
#include "common/file_names.h"
#include "measure/measure_types.h"

class QSettings;

struct MainSettings {
  QString defaultWorkDir;
  QString defaultImgFmt;
  int triggerShowMode = 0;
  int calibrationIndex = 1;
  bool measureWithLayer = true;
  int panelWidth = 0;
  SaveSettings save;
  TriggerOption trigger;
  QString language;
  QList<bool> measureColumns;
  QList<ShapePen> defaultPens;
  QList<Calibration> calibrations;
};

// Reads every key with its default and clamp.
MainSettings readMainSettings(QSettings& store);
// Writes every value back; "CalibrationIndex" comes from the measurement tool
// bar's current entry.
void writeMainSettings(QSettings& store, const MainSettings& settings, int calibrationIndex);
