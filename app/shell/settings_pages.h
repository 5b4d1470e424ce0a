#pragma once
// The pages of the settings dialog besides the save page: language, the
// columns of the measurement table, the default pen of every shape type and
// the stored calibrations. Each page edits its own copy; the dialog's owner
// loads the pages before a run and takes the values back on acceptance.

#include <QList>
#include <QWidget>

#include "common/lang.h"

#include "measure/measure_types.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

class OxLangPanel : public QWidget {
  Q_OBJECT
 public:
  // Offers the system's language, English and every other language whose
  // file lies in i18nFolder (ending with "/"); a language without its file
  // would come up in English.
  explicit OxLangPanel(QWidget* parent = nullptr, const QString& i18nFolder = languageFolder());
  // The code of the first checked row; empty when none is checked.
  QString languageCode() const;
  // Checks the first row of that code (case-sensitive); no match changes nothing.
  void setLanguageCode(const QString& code);

 private:
  QList<QRadioButton*> m_buttons;
};

class OxOptionPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxOptionPanel(QWidget* parent = nullptr);
  QList<bool> columnFlags() const;
  // Ignored unless there is one flag per column.
  void setColumnFlags(const QList<bool>& flags);
  QListWidget* list() const { return m_list; }

 public slots:
  void onItemClicked(QListWidgetItem* item);

 private:
  QListWidget* m_list;
};

// The width, colour and style editors of one shape type's pen.
class PropTreeItem : public QWidget {
  Q_OBJECT
 public:
  PropTreeItem(int width, const QColor& colour, int style, QWidget* parent = nullptr);
  void setPen(int width, const QColor& colour, int style);
  int penWidth() const;
  QColor penColour() const { return m_colour; }
  int penStyle() const;

 signals:
  void treeItemChanged();

 private:
  void showColour();
  QSpinBox* m_width;
  QPushButton* m_colourButton;
  QComboBox* m_style;
  QColor m_colour;
};

class OxShapeSetPanel : public QWidget {
  Q_OBJECT
 public:
  explicit OxShapeSetPanel(QWidget* parent = nullptr);
  void setDefaultPens(const QList<ShapePen>& pens);
  const QList<ShapePen>& defaultPens() const { return m_pens; }
  PropTreeItem* editor(int type) const { return m_editors.value(type); }

 public slots:
  void onDefBtnClicked();
  void onTreeItemChanged();

 private:
  void showPen(int type, const ShapePen& pen);
  QTreeWidget* m_tree;
  QList<PropTreeItem*> m_editors;
  QList<ShapePen> m_pens;
};
