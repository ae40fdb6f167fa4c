#include "platform/ui/ScriptedResponder.h"

#include <QtGlobal>

namespace ui {

namespace {
QString describe(const RecordedBox& box)
{
    if (box.kind == RecordedBox::Input)
        return QStringLiteral("input box \"%1\" (title \"%2\")").arg(box.text, box.title);
    return QStringLiteral("message box \"%1\" (title \"%2\", style %3)")
        .arg(box.text, box.title)
        .arg(box.style);
}
} // namespace

ScriptedResponder::ScriptedResponder() { previous_ = setMessageBoxService(this); }

ScriptedResponder::~ScriptedResponder()
{
    setMessageBoxService(previous_);
    if (!script_.empty())
        fail(QStringLiteral("%1 scripted answer(s) were never used: an expected box was not shown")
                 .arg(script_.size()));
}

ScriptedResponder& ScriptedResponder::answer(int answer)
{
    return answerWith([answer](const RecordedBox&) { return answer; });
}

ScriptedResponder& ScriptedResponder::answerWith(Rule rule)
{
    script_.push_back({RecordedBox::Message, std::move(rule), {}, false});
    return *this;
}

ScriptedResponder& ScriptedResponder::type(const QString& text)
{
    script_.push_back({RecordedBox::Input, {}, text, false});
    return *this;
}

ScriptedResponder& ScriptedResponder::cancelInput()
{
    script_.push_back({RecordedBox::Input, {}, {}, true});
    return *this;
}

ScriptedResponder& ScriptedResponder::acceptAll(bool on)
{
    acceptAll_ = on;
    return *this;
}

const RecordedBox& ScriptedResponder::last() const
{
    static const RecordedBox none;
    return boxes_.empty() ? none : boxes_.back();
}

QStringList ScriptedResponder::texts() const
{
    QStringList all;
    for (const auto& box : boxes_)
        all << box.text;
    return all;
}

void ScriptedResponder::clear()
{
    boxes_.clear();
    script_.clear();
    failures_.clear();
}

void ScriptedResponder::setFailureHandler(std::function<void(const QString&)> handler)
{
    onFailure_ = std::move(handler);
}

void ScriptedResponder::fail(const QString& message)
{
    failures_ << message;
    if (onFailure_)
        onFailure_(message);
    else
        qWarning("%s", qPrintable(message));
}

int ScriptedResponder::showMsgBox(const MsgBoxRequest& request)
{
    RecordedBox box;
    box.kind = RecordedBox::Message;
    box.text = request.prompt;
    box.title = request.title;
    box.style = request.style;
    box.buttons = request.buttonSet();
    box.icon = request.icon();
    box.defaultButton = request.defaultButton();
    box.answer = request.defaultAnswer();
    if (!script_.empty() && script_.front().kind == RecordedBox::Message) {
        Step step = std::move(script_.front());
        script_.pop_front();
        box.answer = step.rule(box);
        if (!request.answers().contains(box.answer))
            fail(QStringLiteral("answer %1 is not a button of the %2").arg(box.answer).arg(describe(box)));
    } else if (!acceptAll_) {
        box.unexpected = true;
        fail(QStringLiteral("unexpected %1").arg(describe(box)));
    }
    boxes_.push_back(box);
    return box.answer;
}

InputBoxAnswer ScriptedResponder::showInputBox(const InputBoxRequest& request)
{
    RecordedBox box;
    box.kind = RecordedBox::Input;
    box.text = request.prompt;
    box.title = request.title;
    box.defaultText = request.defaultText;
    box.typed = request.defaultText;
    if (!script_.empty() && script_.front().kind == RecordedBox::Input) {
        Step step = std::move(script_.front());
        script_.pop_front();
        box.cancelled = step.cancel;
        box.typed = step.cancel ? QString() : step.typed;
    } else if (!acceptAll_) {
        box.unexpected = true;
        fail(QStringLiteral("unexpected %1").arg(describe(box)));
    }
    boxes_.push_back(box);
    return {box.typed, box.cancelled};
}

} // namespace ui
