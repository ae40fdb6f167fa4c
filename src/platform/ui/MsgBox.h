#pragma once

#include <QList>
#include <QString>

namespace ui {

// Buttons.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Default button.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbDefaultButton4 = 768;
// Modality and options.
constexpr int vbApplicationModal = 0;
constexpr int vbSystemModal = 4096;
constexpr int vbMsgBoxHelpButton = 16384;
constexpr int vbMsgBoxSetForeground = 65536;
constexpr int vbMsgBoxRight = 524288;
constexpr int vbMsgBoxRtlReading = 1048576;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// One message box as the program asks for it.
struct MsgBoxRequest {
    QString prompt;
    int style = vbOKOnly;
    QString title;

    int buttonSet() const { return style & 7; }
    int icon() const { return style & 0x70; }
    // 1 to 4, as vbDefaultButton1 to vbDefaultButton4 say.
    int defaultButton() const { return ((style >> 8) & 3) + 1; }
    // The answers of the buttons, in the order they are shown.
    QList<int> answers() const;
    // The answer of the default button (the first one when the style names a missing button).
    int defaultAnswer() const;
    // The answer that Esc or the close box gives; 0 when the box cannot be closed that way.
    int escapeAnswer() const;
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
    int xPos = -1; // twips from the screen's left edge; -1 centres the box
    int yPos = -1;
};

struct InputBoxAnswer {
    QString text;
    bool cancelled = false;
};

// Who shows the boxes: the Qt windows in the program, a scripted responder in tests.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int showMsgBox(const MsgBoxRequest& request) = 0;
    virtual InputBoxAnswer showInputBox(const InputBoxRequest& request) = 0;
};

// Message boxes on Qt widgets, with the buttons in VB's order and the Spanish texts.
class QtMessageBoxService : public MessageBoxService {
public:
    int showMsgBox(const MsgBoxRequest& request) override;
    InputBoxAnswer showInputBox(const InputBoxRequest& request) override;
};

MessageBoxService& messageBoxService();
// Installs a service (not owned); nullptr goes back to the Qt one. Returns the previous one.
MessageBoxService* setMessageBoxService(MessageBoxService* service);

// The caption of the button that gives an answer: "Aceptar", "Cancelar", "Anular", "Reintentar",
// "Omitir", "Sí", "No".
QString buttonText(int answer);

// VB's MsgBox; a missing title is the program's title (App.Title).
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// VB's InputBox: the typed text, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 int xPos = -1, int yPos = -1);
// The same, telling a cancel from an empty answer (VB code tells them apart with StrPtr).
InputBoxAnswer InputBoxAnswerOf(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {}, int xPos = -1, int yPos = -1);

} // namespace ui
