#include "trigger_option_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "save_panel.h"

namespace {
QString keyText(const char* key) {
  const QString k(key);
  return k.startsWith("ids_") || k.startsWith("IDD_") ? langText(key) : k;
}

QComboBox* makeCombo(std::initializer_list<const char*> keys) {
  auto* box = new QComboBox;
  for (const char* key : keys) box->addItem(keyText(key));
  return box;
}

QSpinBox* makeBox(int minimum, int maximum, int value) {
  auto* box = new QSpinBox;
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}
}  // namespace

OxTriggerOptionDlg::OxTriggerOptionDlg(QWidget* parent) : QDialog(parent, kDialogFlags) {
  m_tabs = new QTabWidget(this);
  m_modePage = buildModePage();
  m_ioPage = buildIoPage();
  m_tabs->addTab(m_modePage, langText("ids_ioctrlop"));
  m_tabs->addTab(m_ioPage, langText("ids_ioctrl"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(okCancelRow(this, [this] { onAccept(); }));
  resize(sizeHint());
}

QWidget* OxTriggerOptionDlg::buildModePage() {
  auto* page = new QWidget;
  m_modeGroup = new QButtonGroup(page);
  QRadioButton* radios[3];
  const char* keys[] = {"IDD_AUTO.sv", "IDD_AUTO.sw", "IDD_AUTO.sd"};
  for (int i = 0; i < 3; ++i) {
    radios[i] = new QRadioButton(langText(keys[i]), page);
    m_modeGroup->addButton(radios[i], i);
  }
  radios[0]->setChecked(true);
  connect(m_modeGroup, &QButtonGroup::idClicked, this, &OxTriggerOptionDlg::onTriggerModeClicked);
  m_savePanel = new OxSavePanel(false, page);
  m_savePanel->setEnabled(false);
  auto* first = new QVBoxLayout;
  first->addWidget(radios[0]);
  first->addWidget(radios[1]);
  auto* second = new QVBoxLayout;
  second->setSpacing(5);
  second->addWidget(radios[2]);
  second->addWidget(m_savePanel);
  auto* outer = new QVBoxLayout(page);
  outer->setSpacing(10);
  outer->addLayout(first);
  outer->addLayout(second);
  return page;
}

QWidget* OxTriggerOptionDlg::buildIoPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(15);
  grid->setContentsMargins(10, 10, 10, 10);
  m_combos[kLine] = makeCombo({"ids_ioctrlii", "ids_ioctrlio", "ids_ioctrlg0", "ids_ioctrlg1"});
  // clang-format off
  m_combos[kOutputMode] = makeCombo({"ids_ioctrlft", "ids_ioctrlea", "ids_ioctrlsb",
                                     "ids_ioctrluo", "ids_ioctrlct", "ids_ioctrlto"});
  // clang-format on
  m_combos[kGpio] = makeCombo({"ids_ioctrlip", "ids_ioctrlop"});
  m_combos[kStrobeMode] = makeCombo({"ids_ioctrlpd", "ids_ioctrldl"});
  m_combos[kActivation] = makeCombo({"ids_ioctrlpo", "ids_ioctrlne", "ids_ioctrlhl", "ids_ioctrlll"});
  m_combos[kInverter] = makeCombo({"ids_no", "ids_yes"});
  m_combos[kCounterSource] = makeCombo({"ids_ioctrlii", "ids_ioctrlg0", "ids_ioctrlg1"});
  m_combos[kPwmSource] = makeCombo({"ids_ioctrlii", "ids_ioctrlg0", "ids_ioctrlg1"});
  m_boxes[kDebounce] = makeBox(0, 20000, 0);
  m_boxes[kTriggerDelay] = makeBox(0, 15000000, 0);
  m_boxes[kStrobeDelay] = makeBox(0, 15000000, 0);
  m_boxes[kStrobeDuration] = makeBox(0, 15000000, 0);
  m_boxes[kUserValue] = new QSpinBox;  // no range of its own
  m_boxes[kCounter] = makeBox(1, 1023, 1);
  m_lineFormat = new QLabel(langText("ids_ioctrloc"));
  m_resetButton = new QPushButton(langText("ids_reset"));
  connect(m_resetButton, &QPushButton::clicked, this, &OxTriggerOptionDlg::counterReset);

  const QString us = "[0,15000000]" + langText("ids_us");
  auto label = [](const QString& text) { return new QLabel(text); };
  auto left = [&](int row, const QString& text, QWidget* control, int span) {
    grid->addWidget(label(text), row, 0, 1, 3);
    grid->addWidget(control, row, 3, 1, span);
  };
  auto right = [&](int row, const char* key, QWidget* control, int span) {
    grid->addWidget(label(keyText(key)), row, 7, 1, 3);
    grid->addWidget(control, row, 10, 1, span);
  };
  left(0, keyText("IDD_IOCONTROL.ls"), m_combos[kLine], 4);
  right(0, "IDD_IOCONTROL.om", m_combos[kOutputMode], 4);
  left(1, keyText("IDD_IOCONTROL.gm"), m_combos[kGpio], 4);
  right(1, "IDD_IOCONTROL.td", m_boxes[kTriggerDelay], 2);
  grid->addWidget(label(us), 1, 12, 1, 2);
  left(2, langText("ids_format") + ":", m_lineFormat, 4);
  right(2, "IDD_IOCONTROL.sdt", m_combos[kStrobeMode], 4);
  left(3, keyText("IDD_IOCONTROL.dt"), m_boxes[kDebounce], 2);
  grid->addWidget(label("[0,20000]" + langText("ids_us")), 3, 5, 1, 2);
  right(3, "IDD_IOCONTROL.sdm", m_boxes[kStrobeDelay], 2);
  grid->addWidget(label(us), 3, 12, 1, 2);
  left(4, keyText("IDD_IOCONTROL.ia"), m_combos[kActivation], 4);
  right(4, "IDD_IOCONTROL.sd", m_boxes[kStrobeDuration], 2);
  grid->addWidget(label(us), 4, 12, 1, 2);
  left(5, keyText("IDD_IOCONTROL.oi"), m_combos[kInverter], 4);
  right(5, "IDD_IOCONTROL.uv", m_boxes[kUserValue], 2);
  grid->addWidget(label(QString()), 5, 12);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  grid->addWidget(line, 6, 0, 1, 14);
  left(7, keyText("IDD_IOCONTROL.cs"), m_combos[kCounterSource], 4);
  right(7, "IDD_IOCONTROL.ps", m_combos[kPwmSource], 4);
  left(8, keyText("IDD_IOCONTROL.cv"), m_boxes[kCounter], 2);
  grid->addWidget(label("[1,1023]"), 8, 5, 1, 2);
  right(8, "IDD_IOCONTROL.cr", m_resetButton, 4);

  // clang-format off
  enableAll({m_combos[kGpio], m_combos[kInverter], m_combos[kOutputMode], m_combos[kStrobeMode],
              m_boxes[kStrobeDelay], m_boxes[kStrobeDuration], m_boxes[kUserValue]},
             false);
  // clang-format on
  m_combos[kInverter]->setCurrentIndex(0);
  m_boxes[kDebounce]->setValue(m_option.values[5]);
  connect(m_combos[kLine], qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxTriggerOptionDlg::onLsComboIndexChanged);
  connect(m_combos[kGpio], qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxTriggerOptionDlg::onGmComboIndexChanged);
  connect(m_combos[kOutputMode], qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxTriggerOptionDlg::onOmComboIndexChanged);
  return page;
}

void OxTriggerOptionDlg::enableAll(std::initializer_list<QWidget*> widgets, bool on) {
  for (QWidget* w : widgets) w->setEnabled(on);
}

void OxTriggerOptionDlg::setShowMode(const int& mode) {
  m_showMode = mode;
  if (QAbstractButton* b = m_modeGroup->button(mode)) b->setChecked(true);
  m_savePanel->setEnabled(mode == 2);
}

void OxTriggerOptionDlg::onTriggerModeClicked(int index) { setShowMode(index); }

void OxTriggerOptionDlg::setIoTabShown(bool shown) {
  if (shown == m_ioShown) return;
  if (shown)
    m_tabs->addTab(m_ioPage, langText("ids_ioctrl"));
  else
    m_tabs->removeTab(m_tabs->indexOf(m_ioPage));
  m_ioShown = shown;
}

void OxTriggerOptionDlg::setOption(const TriggerOption& option) {
  m_option = option;
  const auto& v = option.values;
  m_boxes[kDebounce]->setValue(v[5]);
  m_boxes[kTriggerDelay]->setValue(v[7]);
  m_boxes[kStrobeDelay]->setValue(v[10]);
  m_boxes[kStrobeDuration]->setValue(v[11]);
  m_boxes[kUserValue]->setValue(v[12]);
  m_boxes[kCounter]->setValue(v[14]);
}

// Line 3 (GPIO 1) is driven like GPIO 0, which it mirrors on the connector;
// the record has one debounce value per input group, and GPIO 1's shares
// GPIO 0's (value 6).
void OxTriggerOptionDlg::onLsComboIndexChanged(int index) {
  if (index == 0 || index == 1) {
    m_combos[kGpio]->setEnabled(false);
    applyGpioRule(index);
    m_lineFormat->setText(langText("ids_ioctrloc"));
    m_combos[kInverter]->setCurrentIndex(0);
    m_boxes[kDebounce]->setValue(index == 0 ? m_option.values[5] : 0);
    return;
  }
  m_combos[kGpio]->setEnabled(true);
  enableAll({m_boxes[kDebounce], m_combos[kActivation], m_boxes[kTriggerDelay]}, true);
  // clang-format off
  enableAll({m_combos[kInverter], m_combos[kOutputMode], m_combos[kStrobeMode],
              m_boxes[kStrobeDelay], m_boxes[kStrobeDuration], m_boxes[kUserValue]},
             false);
  // clang-format on
  m_lineFormat->setText("TTL");
  m_combos[kInverter]->setCurrentIndex(1);
  m_boxes[kDebounce]->setValue(m_option.values[6]);
}

void OxTriggerOptionDlg::onGmComboIndexChanged(int index) { applyGpioRule(index); }

void OxTriggerOptionDlg::applyGpioRule(int mode) {
  if (mode == 0 || mode == 1) {
    const bool input = mode == 0;
    enableAll({m_boxes[kDebounce], m_combos[kActivation], m_boxes[kTriggerDelay]}, input);
    enableAll({m_combos[kInverter], m_combos[kOutputMode]}, !input);
  }
  // clang-format off
  enableAll({m_combos[kStrobeMode], m_boxes[kStrobeDelay], m_boxes[kStrobeDuration],
              m_boxes[kUserValue]},
             false);
  // clang-format on
  if (m_combos[kOutputMode]->isEnabled()) applyOutputModeRule(m_combos[kOutputMode]->currentIndex());
}

void OxTriggerOptionDlg::onOmComboIndexChanged(int index) { applyOutputModeRule(index); }

void OxTriggerOptionDlg::applyOutputModeRule(int mode) {
  if (mode == 0 || mode == 1) {
    // clang-format off
    enableAll({m_combos[kStrobeMode], m_boxes[kStrobeDelay], m_boxes[kStrobeDuration],
                m_boxes[kUserValue]},
               false);
    // clang-format on
  } else if (mode == 2 || mode == 5) {
    enableAll({m_combos[kStrobeMode], m_boxes[kStrobeDelay], m_boxes[kStrobeDuration]}, true);
    m_boxes[kUserValue]->setEnabled(false);
  } else if (mode == 3) {
    enableAll({m_combos[kStrobeMode], m_boxes[kStrobeDelay], m_boxes[kStrobeDuration]}, false);
    m_boxes[kUserValue]->setEnabled(true);
  }
}

void OxTriggerOptionDlg::onAccept() {
  auto& v = m_option.values;
  const int line = m_combos[kLine]->currentIndex();
  v[0] = line;
  v[1] = m_combos[kGpio]->currentIndex();
  v[3] = m_combos[kInverter]->currentIndex();
  v[4] = m_combos[kActivation]->currentIndex();
  v[line >= 2 ? 6 : 5] = m_boxes[kDebounce]->value();
  v[7] = m_boxes[kTriggerDelay]->value();
  v[8] = m_combos[kOutputMode]->currentIndex();
  v[9] = m_combos[kStrobeMode]->currentIndex();
  v[10] = m_boxes[kStrobeDelay]->value();
  v[11] = m_boxes[kStrobeDuration]->value();
  v[12] = m_boxes[kUserValue]->value();
  v[13] = m_combos[kCounterSource]->currentIndex();
  v[14] = m_boxes[kCounter]->value();
  v[15] = m_combos[kPwmSource]->currentIndex();
  accept();
}
