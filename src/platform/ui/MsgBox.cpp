#include "platform/ui/MsgBox.h"

#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ui {

QList<int> MsgBoxRequest::answers() const
{
    switch (buttonSet()) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int MsgBoxRequest::defaultAnswer() const
{
    const QList<int> all = answers();
    const int i = defaultButton() - 1;
    return i < all.size() ? all.at(i) : all.first();
}

int MsgBoxRequest::escapeAnswer() const
{
    switch (buttonSet()) {
    case vbOKOnly: return vbOK;
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    default: return 0; // Yes/No and Abort/Retry/Ignore must be answered with a button
    }
}

namespace {

// A box takes the keyboard as soon as it is on screen, as Windows gives it; not every window
// system activates a new dialog by itself.
void takeKeyboardWhenShown(QDialog& dialog)
{
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (dialog.isVisible() && QApplication::activeWindow() != &dialog)
            dialog.activateWindow();
    });
}

// The window a box was shown over, that takes the activation back when it ends.
QWidget* windowUnderTheBox()
{
    QWidget* w = QApplication::activeWindow();
    if (!w || !w->isVisible())
        w = Form::activeForm();
    return w && w->isVisible() ? w : nullptr;
}

} // namespace

QString buttonText(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("Aceptar");
    case vbCancel: return QStringLiteral("Cancelar");
    case vbAbort: return QStringLiteral("Anular");
    case vbRetry: return QStringLiteral("Reintentar");
    case vbIgnore: return QStringLiteral("Omitir");
    case vbYes: return QStringLiteral("Sí");
    case vbNo: return QStringLiteral("No");
    default: return {};
    }
}

int QtMessageBoxService::showMsgBox(const MsgBoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.prompt);
    box.setTextFormat(Qt::PlainText);
    switch (request.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (request.style & vbSystemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // One role for all buttons keeps them in VB's order whatever the desktop's button layout.
    QList<QPair<QPushButton*, int>> buttons;
    const QList<int> answers = request.answers();
    for (int answer : answers)
        buttons.append({box.addButton(buttonText(answer), QMessageBox::ActionRole), answer});
    const int def = request.defaultAnswer();
    const int esc = request.escapeAnswer();
    for (const auto& [button, answer] : buttons) {
        if (answer == def)
            box.setDefaultButton(button);
        if (answer == esc)
            box.setEscapeButton(button);
    }
    takeKeyboardWhenShown(box);
    box.exec();
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button)
            return answer;
    return esc != 0 ? esc : def;
}

InputBoxAnswer QtMessageBoxService::showInputBox(const InputBoxRequest& request)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(buttonText(vbOK));
    dialog.setCancelButtonText(buttonText(vbCancel));
    if (request.xPos >= 0 && request.yPos >= 0)
        dialog.move(PixelsFromTwips(request.xPos), PixelsFromTwips(request.yPos));
    InputBoxAnswer answer;
    takeKeyboardWhenShown(dialog);
    if (dialog.exec() == QDialog::Accepted)
        answer.text = dialog.textValue();
    else
        answer.cancelled = true;
    return answer;
}

namespace {
MessageBoxService* installed = nullptr;
}

MessageBoxService& messageBoxService()
{
    static QtMessageBoxService qtService;
    return installed ? *installed : qtService;
}

MessageBoxService* setMessageBoxService(MessageBoxService* service)
{
    MessageBoxService* previous = installed;
    installed = service;
    return previous;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    checkProgramEnding();
    MsgBoxRequest request{prompt, buttons, title.isEmpty() ? App.Title() : title};
    QPointer<QWidget> under = windowUnderTheBox();
    const int answer = messageBoxService().showMsgBox(request);
    checkProgramEnding();
    giveActivationBack(under);
    return answer;
}

InputBoxAnswer InputBoxAnswerOf(const QString& prompt, const QString& title,
                                const QString& defaultText, int xPos, int yPos)
{
    checkProgramEnding();
    InputBoxRequest request{prompt, title.isEmpty() ? App.Title() : title, defaultText, xPos, yPos};
    QPointer<QWidget> under = windowUnderTheBox();
    InputBoxAnswer answer = messageBoxService().showInputBox(request);
    checkProgramEnding();
    giveActivationBack(under);
    return answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, int xPos,
                 int yPos)
{
    return InputBoxAnswerOf(prompt, title, defaultText, xPos, yPos).text;
}

} // namespace ui
