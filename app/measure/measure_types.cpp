#include "measure/measure_types.h"

QColor defaultShapeColor(int type) {
  static const char* const kColors[kShapeTypeCount] = {
      "blue",  "darkred",   "darkgreen",  "pink",      "deeppink",    "red",    "brown",
      "green", "yellow",    "gold",       "orangered", "lightblue",   "orangered",
      "lightblue", "green", "lime",       "forestgreen", "black",     "purple", "darkblue",
      "mediumblue", "purple", "red",      "red",       "red"};
  if (type < 0 || type >= kShapeTypeCount) return QColor();
  return QColor(QString::fromLatin1(kColors[type]));
}

QStringList measureColumnKeys() {
  return {"Visible", "Lock",     "Type",  "Name",     "Label",     "Text",
          "Center",  "Start",    "End",   "Diameter", "Area",      "Length",
          "Angle",   "Distance", "Width", "LineWidth", "LineColor", "LineStyle"};
}

QStringList measureColumnTitleKeys() {
  return {"ids_layer0", "ids_lock",   "ids_type",   "ids_name",   "ids_label",     "ids_text",
          "ids_sheet2", "ids_sheet7", "ids_sheet8", "ids_sheet3", "ids_perimeter", "ids_sheet4",
          "ids_sheet5", "ids_angle",  "ids_sheet9", "ids_width",  "ids_linewidth", "ids_linecolor",
          "ids_linestyle"};
}
