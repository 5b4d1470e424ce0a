#include "measure_types.h"

#include "shell/lang.h"

QColor defaultShapeColor(int type) {
  static const char* const kColors[kShapeTypeCount] = {
      "blue",  "darkred",   "darkgreen",  "pink",      "deeppink",    "red",    "brown",
      "green", "yellow",    "gold",       "orangered", "lightblue",   "orangered",
      "lightblue", "green", "lime",       "forestgreen", "black",     "purple", "darkblue",
      "mediumblue", "purple", "red",      "red",       "red"};
  if (type < 0 || type >= kShapeTypeCount) return QColor();
  return QColor(QString::fromLatin1(kColors[type]));
}

QStringList measureColumnNames(bool translated) {
  if (!translated)
    return {"Visible", "Lock",     "Type",  "Name",     "Label",     "Text",
            "Center",  "Start",    "End",   "Diameter", "Area",      "Length",
            "Angle",   "Distance", "Width", "LineWidth", "LineColor", "LineStyle"};
  static const char* const kKeys[] = {
      "ids_layer0", "ids_lock",   "ids_type",   "ids_name",   "ids_label",     "ids_text",
      "ids_sheet2", "ids_sheet7", "ids_sheet8", "ids_sheet3", "ids_perimeter", "ids_sheet4",
      "ids_sheet5", "ids_angle",  "ids_sheet9", "ids_width",  "ids_linewidth", "ids_linecolor",
      "ids_linestyle"};
  QStringList names;
  for (const char* key : kKeys) names << langText(key);
  return names;
}
