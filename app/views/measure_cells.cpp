#include "measure_cells.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/lang.h"
#include "measure/measure_vocabulary.h"

namespace {

// Label bits from the highest down, with the keys of their entry texts.
struct LabelBit {
  int bit;
  const char* key;
  const char* second;
};
const LabelBit kLabelBits[] = {
    {0x100, "ids_sheet5", "ids_width"}, {0x080, "ids_sheet3", nullptr},   {0x040, "ids_sheet9", nullptr},
    {0x020, "ids_angle", nullptr},      {0x010, "ids_position", nullptr}, {0x008, "ids_sheet5", nullptr},
    {0x004, "ids_labelaxis", nullptr},  {0x002, "ids_sheet4", nullptr},   {0x001, "ids_perimeter", nullptr},
};

// The n-th (from 0) bit of a choice set, counted from the highest.
int nthChoiceBit(int choices, int n) {
  for (const LabelBit& b : kLabelBits)
    if ((choices & b.bit) && n-- == 0) return b.bit;
  return 0;
}

QIcon imageIcon(const char* name) { return QIcon(QString(":/images/%1.svg").arg(QLatin1String(name))); }

template <typename T>
T* editorAs(QWidget* editor) {
  return qobject_cast<T*>(editor);
}

}  // namespace

QHBoxLayout* cancelOkRow(QDialog* dialog, QPushButton** ok) {
  auto* cancel = new QPushButton(langText("ids_cancel"), dialog);
  cancel->setAutoDefault(false);
  *ok = new QPushButton(langText("ids_ok"), dialog);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cancel);
  row->addWidget(*ok);
  QObject::connect(cancel, &QPushButton::released, dialog, &QDialog::reject);
  return row;
}

int measureCellWidth(int kind) {
  if (kind <= 1) return 60;
  if (kind <= 5) return 90;
  if (kind == 9) return 140;
  return 100;
}

CButtonItem::CButtonItem(bool state, QWidget* parent) : QPushButton(parent), m_state(state) {
  setFlat(true);
  setStyleSheet("background-color:transparent");
  connect(this, &QPushButton::clicked, this, &CButtonItem::onClicked);
}

void CButtonItem::onClicked() {
  setState(!m_state);
  emit buttonStateDidChange();
}

void CButtonItem::showIcon(const char* on, const char* off, bool state) { setIcon(imageIcon(state ? on : off)); }

VisibleItem::VisibleItem(QWidget* parent) : CButtonItem(true, parent) { setState(true); }

void VisibleItem::setState(const bool& s) {
  showIcon("visible", "unvisible", s);
  CButtonItem::setState(s);
}

LockItem::LockItem(QWidget* parent) : CButtonItem(false, parent) { setState(false); }

void LockItem::setState(const bool& s) {
  showIcon("lock", "unlock", s);
  CButtonItem::setState(s);
}

LabelItem::LabelItem(QWidget* parent) : QComboBox(parent) {
  addItem("None");
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &LabelItem::onCurrentIndexChanged);
}

void LabelItem::setChoices(int c) {
  if (c == 0 || c == m_choices) return;
  const QSignalBlocker block(this);
  while (count() > 1) removeItem(count() - 1);
  addItem("All support");
  m_choices = c;
  for (const LabelBit& b : kLabelBits) {
    if (!(c & b.bit)) continue;
    QString text = langText(b.key);
    if (b.second) text += " & " + langText(b.second);
    addItem(text);
  }
}

void LabelItem::onCurrentIndexChanged(int index) {
  if (index == 0)
    m_flags = 0;
  else if (index == 1)
    m_flags = m_choices;
  else if (index >= 2)
    m_flags = nthChoiceBit(m_choices, index - 2);
  emit labelStatesDidChange();
}

// A set of several bits short of all the choices ends as its highest chosen
// bit: the list offers single contents or all of them.
void LabelItem::setFlags(int v) {
  if (v == m_flags) return;
  m_flags = v;
  int entry = -1;
  if (v == 0) {
    entry = 0;
  } else if (v == m_choices) {
    entry = 1;
  } else {
    int passed = 0;
    for (const LabelBit& b : kLabelBits) {
      if (!(m_choices & b.bit)) continue;
      if (v & b.bit) {
        entry = 2 + passed;
        break;
      }
      ++passed;
    }
  }
  if (entry != currentIndex()) setCurrentIndex(entry);
}

PenWidthItem::PenWidthItem(int value, QWidget* parent) : QSpinBox(parent) {
  setRange(0, 8);
  setSingleStep(1);
  setValue(value);
  connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &PenWidthItem::penWidthDidChange);
}

const QStringList& PenColorItem::colorNames() {
  static const QStringList names = {"red",    "brown",  "darkred",  "orangered", "pink",       "deeppink",
                                    "purple", "indigo", "yellow",   "gold",      "darkgreen",  "forestgreen",
                                    "green",  "lime",   "darkblue", "blue",      "mediumblue", "lightblue",
                                    "gray",   "black",  "white"};
  return names;
}

PenColorItem::PenColorItem(const QColor& colour, QWidget* parent) : QComboBox(parent) {
  setIconSize(QSize(64, 16));
  for (const QString& name : colorNames()) {
    QPixmap swatch(64, 14);
    swatch.fill(QColor(name));
    addItem(QIcon(swatch), QString());
  }
  setColor(colour);
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &PenColorItem::penColorDidChange);
}

void PenColorItem::setColor(const QColor& c) {
  int index = 0;
  for (int i = 0; i < colorNames().size(); ++i) {
    const QColor named(colorNames().at(i));
    if (c.isValid() && named.red() == c.red() && named.green() == c.green() && named.blue() == c.blue()) {
      index = i;
      break;
    }
  }
  setCurrentIndex(index);
}

QColor PenColorItem::color() const { return QColor(colorNames().value(currentIndex(), "red")); }

PenStyleItem::PenStyleItem(int index, QWidget* parent) : QComboBox(parent) {
  setIconSize(QSize(64, 16));
  for (const char* name : {"line_solid", "line_dashed", "line_dotted", "line_dash_dot", "line_dash_dot_dot"})
    addItem(imageIcon(name), QString());
  setCurrentIndex(index);
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &PenStyleItem::penStyleDidChange);
}

InfoBaseItem::InfoBaseItem(int kind, QWidget* parent) : QLabel(parent), m_kind(kind) {
  setAlignment(Qt::AlignCenter);
  m_lineEdit = new QLineEdit(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_lineEdit);
  m_lineEdit->hide();
  m_lineEdit->setReadOnly(true);
  QLabel::setText("--");
  connect(m_lineEdit, &QLineEdit::editingFinished, this, &InfoBaseItem::onEditingFinish);
}

void InfoBaseItem::setText(const QString& s) {
  m_text = s;
  QLabel::setText(!s.isNull() || m_editable ? s : QString("--"));
}

void InfoBaseItem::setValue(double v) {
  m_value = v;
  QLabel::setText(v < 0 ? QString("--") : QString::number(v, 'f', 2));
}

void InfoBaseItem::setEditing(bool begin) {
  if (!m_editable || m_locked) return;
  const QString shown = QLabel::text();
  if (m_kind == 7) {
    if (!begin) return;
    auto* dialog = new TextEditDialog(shown, this);
    if (dialog->exec() == QDialog::Accepted && dialog->text() != shown) {
      setText(dialog->text());
      emit contentDidChange();
    }
    return;
  }
  if (begin) {
    m_lineEdit->show();
    m_lineEdit->setReadOnly(false);
    m_lineEdit->setText(shown);
    m_lineEdit->selectAll();
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    return;
  }
  m_lineEdit->hide();
  m_lineEdit->setReadOnly(true);
  const QString typed = m_lineEdit->text();
  if (typed == shown) return;
  if (m_kind == 6) {
    setText(typed);
  } else {
    bool ok = false;
    const double v = fullWidthToAscii(typed).trimmed().toDouble(&ok);
    if (ok) setValue(v);
  }
  emit contentDidChange();
}

// Finishing an edit that never began (the editor is hidden) does nothing.
void InfoBaseItem::onEditingFinish() {
  if (!m_lineEdit->isReadOnly()) setEditing(false);
}

InfoPointItem::InfoPointItem(QWidget* parent) : QWidget(parent) {
  m_x = new InfoBaseItem(8, this);
  m_y = new InfoBaseItem(8, this);
  auto* open = new QLabel("(", this);
  auto* comma = new QLabel(",", this);
  auto* close = new QLabel(")", this);
  open->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  close->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_marks = {open, comma, close};
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(5, 0, 5, 0);
  layout->addWidget(open, 1);
  layout->addWidget(m_x, 4);
  layout->addWidget(comma, 0);
  layout->addWidget(m_y, 4);
  layout->addWidget(close, 1);
  connect(m_x, &InfoBaseItem::contentDidChange, this, &InfoPointItem::onBaseContentChanged);
  connect(m_y, &InfoBaseItem::contentDidChange, this, &InfoPointItem::onBaseContentChanged);
  setPoint(QPointF());
}

void InfoPointItem::setPoint(const QPointF& p) {
  m_point = p;
  const bool none = p.x() == 0 && p.y() == 0;
  for (QLabel* mark : m_marks) mark->setVisible(!none);
  m_y->setVisible(!none);
  m_x->setValue(none ? -1 : p.x());
  if (!none) m_y->setValue(p.y());
}

void InfoPointItem::onBaseContentChanged() {
  const QPointF p(m_x->value(), m_y->value());
  if (p.x() == 0 && p.y() == 0) return;
  setPoint(p);
  emit pointChannged();
}

TextEditDialog::TextEditDialog(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(langText("ids_text"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
  auto* box = new QGroupBox(this);
  m_edit = new QTextEdit(box);
  m_edit->setMaximumHeight(80);
  m_edit->setMinimumWidth(120);
  m_edit->setLineWrapMode(QTextEdit::NoWrap);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(m_edit);
  QPushButton* ok = nullptr;
  QHBoxLayout* buttons = cancelOkRow(this, &ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());
  connect(ok, &QPushButton::released, this, &TextEditDialog::onAccept);
  m_edit->setText(text);
  box->setFocusProxy(m_edit);
  box->setFocus();
}

QString TextEditDialog::text() const { return m_edit->toPlainText(); }

void TextEditDialog::onAccept() {
  if (text().isEmpty())
    reject();
  else
    accept();
}

OxMeasureItem::OxMeasureItem(int kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  switch (kind) {
    case 0: {
      auto* e = new VisibleItem(this);
      connect(e, &CButtonItem::buttonStateDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 1: {
      auto* e = new LockItem(this);
      connect(e, &CButtonItem::buttonStateDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 2: {
      auto* e = new LabelItem(this);
      connect(e, &LabelItem::labelStatesDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 3: {
      auto* e = new PenWidthItem(0, this);
      connect(e, &PenWidthItem::penWidthDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 4: {
      auto* e = new PenColorItem(Qt::red, this);
      connect(e, &PenColorItem::penColorDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 5: {
      auto* e = new PenStyleItem(0, this);
      connect(e, &PenStyleItem::penStyleDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    case 9: {
      auto* e = new InfoPointItem(this);
      connect(e, &InfoPointItem::pointChannged, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
    default: {
      auto* e = new InfoBaseItem(kind >= 6 && kind <= 8 ? kind : 8, this);
      connect(e, &InfoBaseItem::contentDidChange, this, &OxMeasureItem::contentChanged);
      m_editor = e;
      break;
    }
  }
  layout->addWidget(m_editor);
  setMinimumWidth(measureCellWidth(kind));
}

bool OxMeasureItem::checked() const {
  auto* b = editorAs<CButtonItem>(m_editor);
  return b && b->state();
}

void OxMeasureItem::setChecked(bool on) {
  if (auto* b = editorAs<CButtonItem>(m_editor)) b->setState(on);
}

QString OxMeasureItem::text() const {
  auto* e = editorAs<InfoBaseItem>(m_editor);
  return e && (m_kind == 6 || m_kind == 7) ? e->text() : QString();
}

void OxMeasureItem::setText(const QString& text) {
  if (auto* e = editorAs<InfoBaseItem>(m_editor); e && (m_kind == 6 || m_kind == 7)) e->setText(text);
}

double OxMeasureItem::value() const {
  auto* e = editorAs<InfoBaseItem>(m_editor);
  return e && m_kind == 8 ? e->value() : -1;
}

void OxMeasureItem::setValue(double v) {
  if (auto* e = editorAs<InfoBaseItem>(m_editor); e && m_kind == 8) e->setValue(v);
}

QPointF OxMeasureItem::point() const {
  auto* e = editorAs<InfoPointItem>(m_editor);
  return e ? e->point() : QPointF();
}

void OxMeasureItem::setPoint(const QPointF& p) {
  if (auto* e = editorAs<InfoPointItem>(m_editor)) e->setPoint(p);
}

int OxMeasureItem::labelFlags() const {
  auto* e = editorAs<LabelItem>(m_editor);
  return e ? e->flags() : 0;
}

void OxMeasureItem::setLabelFlags(int flags) {
  if (auto* e = editorAs<LabelItem>(m_editor)) e->setFlags(flags);
}

void OxMeasureItem::setLabelChoices(int choices) {
  if (auto* e = editorAs<LabelItem>(m_editor)) e->setChoices(choices);
}

int OxMeasureItem::penWidth() const {
  auto* e = editorAs<PenWidthItem>(m_editor);
  return e ? e->value() : 0;
}

void OxMeasureItem::setPenWidth(int width) {
  if (auto* e = editorAs<PenWidthItem>(m_editor)) e->setValue(width);
}

QColor OxMeasureItem::penColor() const {
  auto* e = editorAs<PenColorItem>(m_editor);
  return e ? e->color() : QColor();
}

void OxMeasureItem::setPenColor(const QColor& colour) {
  if (auto* e = editorAs<PenColorItem>(m_editor)) e->setColor(colour);
}

int OxMeasureItem::penStyle() const {
  auto* e = editorAs<PenStyleItem>(m_editor);
  return e ? e->currentIndex() : 0;
}

void OxMeasureItem::setPenStyle(int style) {
  if (auto* e = editorAs<PenStyleItem>(m_editor)) e->setCurrentIndex(style);
}

void OxMeasureItem::setEditable(bool on) {
  m_editable = on;
  if (m_kind <= 5) {
    m_editor->setEnabled(on);
  } else if (auto* e = editorAs<InfoBaseItem>(m_editor)) {
    e->setEditable(on);
  } else if (auto* p = editorAs<InfoPointItem>(m_editor)) {
    p->xItem()->setEditable(on);
    p->yItem()->setEditable(on);
  }
}

// The lock button stays usable on a locked shape, so that it can be unlocked.
void OxMeasureItem::setLocked(bool on) {
  m_locked = on;
  if (m_kind == 1) return;
  if (m_kind <= 5) {
    m_editor->setEnabled(!on);
  } else if (auto* e = editorAs<InfoBaseItem>(m_editor)) {
    e->setLocked(on);
  } else if (auto* p = editorAs<InfoPointItem>(m_editor)) {
    p->xItem()->setLocked(on);
    p->yItem()->setLocked(on);
  }
}

void OxMeasureItem::clickAt(int x) {
  if (auto* e = editorAs<InfoBaseItem>(m_editor)) {
    e->setEditing(true);
  } else if (auto* p = editorAs<InfoPointItem>(m_editor)) {
    (p->width() / 2 > x ? p->xItem() : p->yItem())->setEditing(true);
  }
}
