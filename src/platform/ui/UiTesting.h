#pragma once

// Test support for code that shows windows: include only from tests (it needs GoogleTest).

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ScriptedResponder.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

namespace uitest {

// The message-box responder of a test: unexpected boxes and unused answers fail the test.
class Boxes : public ui::ScriptedResponder {
public:
    Boxes()
    {
        setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
};

// While it lives, every message box is answered the same way (the answer when the box has
// that button, else its default) and its text kept: for runs that meet a box at an unknown
// point, as a fault injected at each statement of a fill in turn.
class AnswerEveryBox : public ui::MessageBoxService {
public:
    explicit AnswerEveryBox(int answer) : answer_(answer) { previous_ = ui::setMessageBoxService(this); }
    ~AnswerEveryBox() override { ui::setMessageBoxService(previous_); }
    AnswerEveryBox(const AnswerEveryBox&) = delete;
    AnswerEveryBox& operator=(const AnswerEveryBox&) = delete;

    int showMsgBox(const ui::MsgBoxRequest& request) override
    {
        texts << request.prompt;
        return request.answers().contains(answer_) ? answer_ : request.defaultAnswer();
    }
    ui::InputBoxAnswer showInputBox(const ui::InputBoxRequest&) override { return {QString(), true}; }

    QStringList texts;

private:
    int answer_;
    ui::MessageBoxService* previous_ = nullptr;
};

// What the test does with each form shown modally, in the order they are shown. A modal form
// with no action left fails the test and is unloaded; actions left over fail it too.
//
//     uitest::Modals modals;
//     modals.expect<FrmAcceso>([](FrmAcceso& f) { f.TxtDbName->Text("demo"); f.bcAceptar->Value(true); });
class Modals {
public:
    Modals()
    {
        previous_ = ui::setModalHook([this](ui::Form& form) { onModal(form); });
    }
    ~Modals()
    {
        ui::setModalHook(std::move(previous_));
        if (!actions_.empty())
            ADD_FAILURE() << actions_.size() << " modal form(s) expected but never shown";
    }
    Modals(const Modals&) = delete;
    Modals& operator=(const Modals&) = delete;

    Modals& then(std::function<void(ui::Form&)> action)
    {
        actions_.push_back(std::move(action));
        return *this;
    }
    template <class F, class Action>
    Modals& expect(Action action)
    {
        return then([action](ui::Form& form) {
            auto* typed = dynamic_cast<F*>(&form);
            if (!typed) {
                ADD_FAILURE() << "modal form " << form.Name().toStdString() << " is not the one expected";
                form.Unload();
                return;
            }
            action(*typed);
        });
    }
    // Names of the forms shown modally so far.
    const QStringList& shown() const { return shown_; }

private:
    void onModal(ui::Form& form)
    {
        shown_ << form.Name();
        if (actions_.empty()) {
            ADD_FAILURE() << "unexpected modal form " << form.Name().toStdString();
            form.Unload();
            return;
        }
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action(form);
    }
    ui::ModalHook previous_;
    std::deque<std::function<void(ui::Form&)>> actions_;
    QStringList shown_;
};

// Shows a form modeless and makes it the active window, so that it takes the keyboard.
inline void showActive(ui::Form& form)
{
    form.Show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form, 1000);
}

// Keys and clicks on a control, through the widget that has its focus.
inline void keyClick(ui::Control* c, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(c->focusTarget(), key, m);
}
inline void typeText(ui::Control* c, const QString& text) { QTest::keyClicks(c->focusTarget(), text); }
inline void click(ui::Control* c, Qt::MouseButton button = Qt::LeftButton, QPoint at = {})
{
    QTest::mouseClick(c->widget(), button, Qt::NoModifier, at.isNull() ? c->widget()->rect().center() : at);
}

} // namespace uitest
