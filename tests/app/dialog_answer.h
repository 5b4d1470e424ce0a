#pragma once
// Answers the modal message boxes a test provokes: each one, as it appears,
// gets the next answer (a button code, or 0 for Escape), and its buttons are
// recorded.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "common/message_box.h"

struct ShownBox {
  QStringList buttons;  // texts from left to right
  QString defaultButton;
  QString text;
};

class DialogAnswerer {
 public:
  explicit DialogAnswerer(QList<int> answers) : m_answers(answers) { arm(); }
  QList<ShownBox> shown;

 private:
  void arm() {
    QTimer::singleShot(0, &m_guard, [this] { answer(); });
  }
  void answer() {
    auto* box = qobject_cast<OxMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (!m_answers.isEmpty()) arm();
      return;
    }
    ShownBox s;
    for (auto* b : box->findChildren<OxMessageButton*>()) {
      s.buttons << b->text();
      if (b->isDefault()) s.defaultButton = b->text();
    }
    for (auto* l : box->findChildren<QLabel*>()) s.text = l->text();
    shown << s;
    const int code = m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    OxMessageButton* target = nullptr;
    for (auto* b : box->findChildren<OxMessageButton*>())
      if (b->code() == code) target = b;
    if (target)
      target->click();
    else
      QTest::keyClick(box, Qt::Key_Escape);
    if (!m_answers.isEmpty()) arm();
  }
  QList<int> m_answers;
  QObject m_guard;  // ends pending answers with the answerer
};
