/*
 * Supplies the default colour of each shape type and the columns of the measurement table. The two
 * column lists are built from the same parts in the same order, so a key and its title share an
 * index and must be changed together.
 */
#include "measure/measure_types.h"

#include "measure/measure_vocabulary.h"

// Types outside 0 to 24 give an invalid QColor, and type 3 gives pink.
QColor defaultShapeColor(int type) {
  // clang-format off
  static const char* const kColors[kShapeTypeCount] = {
      "blue",  "darkred",   "darkgreen",  "pink",      "deeppink",    "red",    "brown",
      "green", "yellow",    "gold",       "orangered", "lightblue",   "orangered",
      "lightblue", "green", "lime",       "forestgreen", "black",     "purple", "darkblue",
      "mediumblue", "purple", "red",      "red",       "red"};
  // clang-format on
  if (type < 0 || type >= kShapeTypeCount) return QColor();
  return QColor(QString::fromLatin1(kColors[type]));
}

// The table's columns: visibility, lock, type and name, the measured
// values, then the pen.
QStringList measureColumnKeys() {
  return QStringList{"Visible", "Lock", "Type", "Name"} + measureValueNames(false, nullptr) +
         QStringList{"LineWidth", "LineColor", "LineStyle"};
}

QStringList measureColumnTitleKeys() {
  return QStringList{"ids_layer0", "ids_lock", "ids_type", "ids_name"} + measureValueNames(true, nullptr) +
         QStringList{"ids_linewidth", "ids_linecolor", "ids_linestyle"};
}
