#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbError.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

class QLabel;

namespace ui {
class CommandButton;
class Label;
} // namespace ui

namespace maker {

// The buttons of the error dialog when the caller passes none: abort, retry, ignore and the
// critical icon.
constexpr int kBotonesDialogoError = ui::vbAbortRetryIgnore | ui::vbCritical;

// The caption of the error dialog.
QString TituloDialogoError();

// What the error dialog says: the number, the description and, when known, the routine and
// the source of the error. Passwords of connect strings in the description or the source are
// hidden.
QString TextoDialogoError(const vb::VbError& error, const QString& rutina);

// Connect strings and messages with the values of their password keys ("PWD=", "Password=",
// also "Jet OLEDB:Database Password=") replaced by "***": the value runs to the next ";", line
// break or the end of the text, or to its closing quote or brace when it is quoted.
QString OcultarClaves(const QString& texto);

// The library's error dialog: shows the error and returns the operator's answer (3 abort,
// 4 retry, 5 ignore with the default buttons; with other buttons, the answer of the button
// pressed as MsgBox gives it). An error numbered 0 is no error: nothing is shown and the answer
// is 0. While a test answers message boxes (a responder other than the Qt one is installed),
// the dialog is asked as a message box with the same text, buttons and caption; otherwise it is
// the window FrmDialogoError, shown modally (a test's modal hook acts on it).
int MostrarDialogoError(const vb::VbError& error, int botones, const QString& rutina);

// The window of the error dialog: the error's text beside the icon, and one button per answer
// of the button set, in MsgBox's order.
class FrmDialogoError : public ui::Form {
public:
    FrmDialogoError(const QString& texto, int botones, const QString& titulo);

    QString Texto() const { return texto_; }
    // The answers of the buttons, in the order shown.
    QList<int> Respuestas() const;
    // The button that gives the answer; nullptr when the dialog has none for it.
    ui::CommandButton* Boton(int respuesta) const;
    // The answer given, 0 while none was.
    int Respuesta() const { return respuesta_; }
    // The answer when the dialog goes without a button being pressed (its close box where the
    // button set allows one, or code unloading it): the escape answer of the set, else abort.
    int RespuestaSinBoton() const;

    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void responder(int respuesta);

    QString texto_;
    ui::MsgBoxRequest pedido_;
    QLabel* icono_ = nullptr;
    ui::Label* lblMensaje_ = nullptr;
    std::vector<std::pair<int, ui::CommandButton*>> botones_;
    int respuesta_ = 0;
};

} // namespace maker
