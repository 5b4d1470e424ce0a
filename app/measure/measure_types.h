#pragma once
// Shared measurement vocabulary used by the shell.

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QStringList>

enum eMMsg : int {};
enum eActType : int {};

struct Calibration {
  QString magnification;
  double resolution = 0.0;  // image pixels per metre
  int unit = 0;
};

// Pen defaults of one shape type.
struct ShapePen {
  int type = 0;
  QColor color;
  int width = 0;
  int style = 0;
};

constexpr int kShapeTypeCount = 25;

QColor defaultShapeColor(int type);
// Column titles of the measurement table (translated) or the fixed keys the
// settings use.
QStringList measureColumnNames(bool translated);

Q_DECLARE_METATYPE(eMMsg)
Q_DECLARE_METATYPE(eActType)
Q_DECLARE_METATYPE(Calibration)
