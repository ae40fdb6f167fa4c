#pragma once

#include "platform/ui/MsgBox.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace ui {

// One box the program showed, as a test sees it.
struct RecordedBox {
    enum Kind { Message, Input };
    Kind kind = Message;
    QString text;
    QString title;
    int style = 0;
    int buttons = 0;       // vbOKOnly ... vbRetryCancel
    int icon = 0;          // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton = 1; // 1 to 4
    QString defaultText;   // input boxes
    int answer = 0;        // message boxes
    QString typed;         // input boxes
    bool cancelled = false;
    bool unexpected = false;
};

// Answers the boxes of a test from a script and records every box. A box that the script does
// not cover (or covers with the wrong kind of answer) is a failure of the test: it is reported
// through the failure handler and answered with its default so that nothing waits. Script
// entries left over when the responder goes are failures too.
class ScriptedResponder : public MessageBoxService {
public:
    using Rule = std::function<int(const RecordedBox&)>;

    ScriptedResponder(); // installs itself as the message-box service
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    // The next message box is answered with `answer` (vbOK ... vbNo).
    ScriptedResponder& answer(int answer);
    // The next message box is answered by a rule that sees the box.
    ScriptedResponder& answerWith(Rule rule);
    // The next input box is answered by typing `text` and pressing "Aceptar".
    ScriptedResponder& type(const QString& text);
    // The next input box is cancelled.
    ScriptedResponder& cancelInput();
    // Every further box is answered with its default and not reported as a failure.
    ScriptedResponder& acceptAll(bool on = true);

    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    int count() const { return static_cast<int>(boxes_.size()); }
    const RecordedBox& last() const;
    QStringList texts() const;
    int pending() const { return static_cast<int>(script_.size()); }
    void clear();

    void setFailureHandler(std::function<void(const QString&)> handler);
    const QStringList& failures() const { return failures_; }

    int showMsgBox(const MsgBoxRequest& request) override;
    InputBoxAnswer showInputBox(const InputBoxRequest& request) override;

private:
    struct Step {
        RecordedBox::Kind kind;
        Rule rule;
        QString typed;
        bool cancel = false;
    };
    void fail(const QString& message);

    std::deque<Step> script_;
    std::vector<RecordedBox> boxes_;
    QStringList failures_;
    std::function<void(const QString&)> onFailure_;
    MessageBoxService* previous_ = nullptr;
    bool acceptAll_ = false;
};

} // namespace ui
