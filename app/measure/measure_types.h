#pragma once
// The measurement vocabulary shared by the shell, the views and the settings.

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
// The fixed keys of the measurement table's columns, as the settings use them.
QStringList measureColumnKeys();
// The language keys of the table's column titles, in column order.
QStringList measureColumnTitleKeys();

Q_DECLARE_METATYPE(eMMsg)
Q_DECLARE_METATYPE(eActType)
Q_DECLARE_METATYPE(Calibration)
