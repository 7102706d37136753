#include "ui/widgets/MessageBoxPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quorra {

namespace {

int Show(QMessageBox::Icon icon, const QString& message, bool yesNo = false,
         const QString& caption = QApplication::applicationDisplayName()) {
    QMessageBox box(icon, caption, message, QMessageBox::NoButton, QApplication::activeWindow());
    if (!yesNo) {
        box.addButton(QMessageBox::Ok);
        return box.exec();
    }
    box.addButton(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
    box.addButton(QMessageBox::No)->setText(QStringLiteral("&Não"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec();
}

} // namespace

void MessageBoxPrompts::showInfo(const QString& message) {
    Show(QMessageBox::Information, message);
}

void MessageBoxPrompts::showMessage(const QString& message) {
    Show(QMessageBox::NoIcon, message);
}

bool MessageBoxPrompts::confirm(const QString& message) {
    return Show(QMessageBox::Question, message, true) == QMessageBox::Yes;
}

void MessageBoxPrompts::showError(const QString& message) {
    Show(QMessageBox::Critical, message);
}

void MessageBoxPrompts::showCaptionedError(const QString& caption, const QString& message) {
    Show(QMessageBox::Critical, message, false, caption);
}

} // namespace quorra
