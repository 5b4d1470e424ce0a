#pragma once
// The cells of the measurement table and of the shape property dialog: one
// small editor per kind of shape property (visibility and lock buttons, label
// contents, pen width, colour and style, texts, numbers and points), each
// behind one container, OxMeasureItem, with one set of getters and setters
// and one signal, contentChanged, raised by the user's edits. The shape-text
// dialog, TextEditDialog, lives here too.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <QSpinBox>

class QHBoxLayout;
class QLineEdit;
class QTextEdit;

class CButtonItem : public QPushButton {
  Q_OBJECT
 public:
  CButtonItem(bool state, QWidget* parent = nullptr);
  virtual void setState(const bool& state) { m_state = state; }
  bool state() const { return m_state; }
 signals:
  void buttonStateDidChange();
 public slots:
  void onClicked();

 protected:
  // Shows the icon of a state: on and off names of a resource image.
  void showIcon(const char* on, const char* off, bool state);

 private:
  bool m_state = false;
};

class VisibleItem : public CButtonItem {
 public:
  explicit VisibleItem(QWidget* parent = nullptr);
  void setState(const bool& state) override;
};

class LockItem : public CButtonItem {
 public:
  explicit LockItem(QWidget* parent = nullptr);
  void setState(const bool& state) override;
};

class LabelItem : public QComboBox {
  Q_OBJECT
 public:
  explicit LabelItem(QWidget* parent = nullptr);
  void setChoices(int choices);
  // Chooses the entry for a set of label bits.
  void setFlags(int flags);
  int choices() const { return m_choices; }
  int flags() const { return m_flags; }
 signals:
  void labelStatesDidChange();
 public slots:
  void onCurrentIndexChanged(int index);

 private:
  int m_choices = 0;
  int m_flags = 0;
};

class PenWidthItem : public QSpinBox {
  Q_OBJECT
 public:
  PenWidthItem(int value, QWidget* parent = nullptr);
 signals:
  void penWidthDidChange();
};

class PenColorItem : public QComboBox {
  Q_OBJECT
 public:
  PenColorItem(const QColor& colour, QWidget* parent = nullptr);
  void setColor(const QColor& colour);
  QColor color() const;
  static const QStringList& colorNames();
 signals:
  void penColorDidChange();
};

class PenStyleItem : public QComboBox {
  Q_OBJECT
 public:
  PenStyleItem(int index, QWidget* parent = nullptr);
 signals:
  void penStyleDidChange();
};

// A centred text or number that becomes a line editor while it is edited;
// kind 6 plain text, 7 a shape's text (edited in TextEditDialog), 8 number.
class InfoBaseItem : public QLabel {
  Q_OBJECT
 public:
  InfoBaseItem(int kind, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return m_text; }
  void setValue(double value);
  double value() const { return m_value; }
  void setEditing(bool begin);
  void setEditable(bool on) { m_editable = on; }
  void setLocked(bool on) { m_locked = on; }
  QLineEdit* lineEdit() const { return m_lineEdit; }
 signals:
  void contentDidChange();
 public slots:
  void onEditingFinish();

 private:
  const int m_kind;
  bool m_editable = false;
  bool m_locked = false;
  QLineEdit* m_lineEdit = nullptr;
  QString m_text;
  double m_value = -1;
};

class InfoPointItem : public QWidget {
  Q_OBJECT
 public:
  explicit InfoPointItem(QWidget* parent = nullptr);
  void setPoint(const QPointF& p);
  QPointF point() const { return m_point; }
  InfoBaseItem* xItem() const { return m_x; }
  InfoBaseItem* yItem() const { return m_y; }
 signals:
  void pointChannged();
 public slots:
  void onBaseContentChanged();

 private:
  QPointF m_point;
  InfoBaseItem* m_x = nullptr;
  InfoBaseItem* m_y = nullptr;
  QList<QLabel*> m_marks;
};

class TextEditDialog : public QDialog {
  Q_OBJECT
 public:
  TextEditDialog(const QString& text, QWidget* parent = nullptr);
  QString text() const;
 public slots:
  void onAccept();

 private:
  QTextEdit* m_edit = nullptr;
};

class OxMeasureItem : public QWidget {
  Q_OBJECT
 public:
  OxMeasureItem(int kind, QWidget* parent = nullptr);
  int kind() const { return m_kind; }
  QWidget* editor() const { return m_editor; }

  bool checked() const;
  void setChecked(bool on);
  QString text() const;
  void setText(const QString& text);
  double value() const;
  void setValue(double value);
  QPointF point() const;
  void setPoint(const QPointF& p);
  int labelFlags() const;
  void setLabelFlags(int flags);
  void setLabelChoices(int choices);
  int penWidth() const;
  void setPenWidth(int width);
  QColor penColor() const;
  void setPenColor(const QColor& colour);
  int penStyle() const;
  void setPenStyle(int style);
  void setEditable(bool on);
  void setLocked(bool on);
  bool isEditable() const { return m_editable; }
  bool isLocked() const { return m_locked; }
  // A click at x pixels into the cell: starts editing a text, number or point.
  void clickAt(int x);

 signals:
  void contentChanged();

 private:
  const int m_kind;
  QWidget* m_editor = nullptr;
  bool m_locked = false;
  bool m_editable = false;
};

// The minimum width of a cell kind.
int measureCellWidth(int kind);
// The measurement dialogs' button row: a stretch, Cancel (never the
// default; it rejects when released) and OK, which is returned in `ok`.
QHBoxLayout* cancelOkRow(QDialog* dialog, QPushButton** ok);
