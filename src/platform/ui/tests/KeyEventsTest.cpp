#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QLineEdit>

using namespace ui;

namespace {

// A form that writes down every key event it and its boxes see.
class KeyForm : public Form {
public:
    KeyForm() : Form("KeyForm")
    {
        ClientSize(3000, 1500);
        txt = add<TextBox>("txt");
        txt->Move(120, 120, 2000, 285);
        other = add<TextBox>("other");
        other->Move(120, 600, 2000, 285);
        txt->KeyDown = [this](int& KeyCode, int Shift) {
            log << QStringLiteral("txt.KeyDown %1 %2").arg(KeyCode).arg(Shift);
            if (KeyCode == zeroKeyCode)
                KeyCode = 0;
        };
        txt->KeyPress = [this](int& KeyAscii) {
            log << QStringLiteral("txt.KeyPress %1").arg(KeyAscii);
            if (filter)
                filter(KeyAscii);
        };
        txt->KeyUp = [this](int& KeyCode, int Shift) { log << QStringLiteral("txt.KeyUp %1 %2").arg(KeyCode).arg(Shift); };
        txt->Change = [this] { log << "txt.Change"; };
    }
    void Form_KeyDown(int& KeyCode, int Shift) override
    {
        log << QStringLiteral("Form.KeyDown %1 %2").arg(KeyCode).arg(Shift);
        if (KeyCode == vbKeyF5)
            KeyCode = 0; // the form takes F5 for itself
    }
    void Form_KeyPress(int& KeyAscii) override
    {
        log << QStringLiteral("Form.KeyPress %1").arg(KeyAscii);
        if (KeyAscii == 'x')
            KeyAscii = 0;
    }
    void Form_KeyUp(int& KeyCode, int Shift) override { log << QStringLiteral("Form.KeyUp %1 %2").arg(KeyCode).arg(Shift); }

    TextBox* txt;
    TextBox* other;
    QStringList log;
    int zeroKeyCode = -1;
    std::function<void(int&)> filter;
};

} // namespace

TEST(KeyEvents, KeyDownKeyPressKeyUpInVbOrderWithKeyPreview)
{
    KeyForm f;
    f.KeyPreview(true);
    uitest::showActive(f);
    f.txt->SetFocus();
    uitest::typeText(f.txt, "a");
    EXPECT_EQ(f.log, (QStringList{"Form.KeyDown 65 0", "txt.KeyDown 65 0", "Form.KeyPress 97", "txt.KeyPress 97",
                                  "txt.Change", "Form.KeyUp 65 0", "txt.KeyUp 65 0"}));
    EXPECT_EQ(f.txt->Text(), "a");

    // Without KeyPreview the form sees nothing of its boxes' keys.
    f.log.clear();
    f.KeyPreview(false);
    uitest::typeText(f.txt, "B");
    EXPECT_EQ(f.log, (QStringList{"txt.KeyDown 66 0", "txt.KeyPress 66", "txt.Change", "txt.KeyUp 66 0"}));
    EXPECT_EQ(f.txt->Text(), "aB");

    // Shift held down is a key of its own, and its mask comes with the keys pressed meanwhile.
    f.log.clear();
    uitest::keyClick(f.txt, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(f.log, (QStringList{"txt.KeyDown 16 1", "txt.KeyDown 36 1", "txt.KeyUp 36 1", "txt.KeyUp 16 0"}));
    EXPECT_EQ(f.txt->SelText(), "aB");
}

TEST(KeyEvents, KeyAsciiReplacedOrSwallowed)
{
    KeyForm f;
    uitest::showActive(f);
    f.txt->SetFocus();
    // As the numeric filter of the report boxes: "." becomes ",", letters are refused, and a
    // small letter "c" is typed as a capital.
    f.filter = [](int& KeyAscii) {
        if (KeyAscii == '.')
            KeyAscii = ',';
        else if (KeyAscii == 'c')
            KeyAscii = 'C';
        else if (KeyAscii >= 'a' && KeyAscii <= 'z')
            KeyAscii = 0;
    };
    uitest::typeText(f.txt, "12.5ab-c");
    EXPECT_EQ(f.txt->Text(), "12,5-C");
    // Backspace passes as 8 and still deletes.
    uitest::keyClick(f.txt, Qt::Key_Backspace);
    EXPECT_EQ(f.txt->Text(), "12,5-");
    EXPECT_TRUE(f.log.contains("txt.KeyPress 8"));

    // A character outside the ASCII range arrives in Windows-1252: ñ is 241.
    f.log.clear();
    f.filter = nullptr;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(f.txt->focusTarget(), &press);
    EXPECT_TRUE(f.log.contains("txt.KeyPress 241"));
    EXPECT_TRUE(f.txt->Text().endsWith(QStringLiteral("ñ")));
}

TEST(KeyEvents, TheFormCanSwallowKeysBeforeTheBox)
{
    KeyForm f;
    f.KeyPreview(true);
    uitest::showActive(f);
    f.txt->SetFocus();
    uitest::typeText(f.txt, "x");
    EXPECT_EQ(f.txt->Text(), "");
    EXPECT_FALSE(f.log.contains("txt.KeyPress 120"));

    // KeyCode 0 from the form's KeyDown: the box's KeyDown is not raised.
    f.log.clear();
    uitest::keyClick(f.txt, Qt::Key_F5);
    EXPECT_TRUE(f.log.contains("Form.KeyDown 116 0"));
    EXPECT_FALSE(f.log.filter("txt.KeyDown").size() > 0);
}

TEST(KeyEvents, KeyCodeZeroCancelsAKeyThatTypesNothing)
{
    KeyForm f;
    uitest::showActive(f);
    f.txt->SetFocus();
    f.txt->Text("abc");
    f.zeroKeyCode = vbKeyDelete;
    uitest::keyClick(f.txt, Qt::Key_Delete);
    EXPECT_EQ(f.txt->Text(), "abc");
    f.zeroKeyCode = -1;
    uitest::keyClick(f.txt, Qt::Key_Delete);
    EXPECT_EQ(f.txt->Text(), "bc");
}

TEST(KeyEvents, VbKeyCodesOfQtKeys)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, vbKeyF1},       {Qt::Key_F12, Qt::NoModifier, vbKeyF12},
        {Qt::Key_Return, Qt::NoModifier, vbKeyReturn}, {Qt::Key_Enter, Qt::KeypadModifier, vbKeyReturn},
        {Qt::Key_Escape, Qt::NoModifier, vbKeyEscape}, {Qt::Key_Insert, Qt::NoModifier, vbKeyInsert},
        {Qt::Key_Delete, Qt::NoModifier, vbKeyDelete}, {Qt::Key_Backspace, Qt::NoModifier, vbKeyBack},
        {Qt::Key_Tab, Qt::NoModifier, vbKeyTab},       {Qt::Key_PageUp, Qt::NoModifier, vbKeyPageUp},
        {Qt::Key_PageDown, Qt::NoModifier, vbKeyPageDown}, {Qt::Key_Home, Qt::NoModifier, vbKeyHome},
        {Qt::Key_End, Qt::NoModifier, vbKeyEnd},       {Qt::Key_Up, Qt::NoModifier, vbKeyUp},
        {Qt::Key_Down, Qt::NoModifier, vbKeyDown},     {Qt::Key_Left, Qt::NoModifier, vbKeyLeft},
        {Qt::Key_Right, Qt::NoModifier, vbKeyRight},   {Qt::Key_7, Qt::KeypadModifier, vbKeyNumpad0 + 7},
        {Qt::Key_7, Qt::NoModifier, vbKey0 + 7},       {Qt::Key_Plus, Qt::KeypadModifier, vbKeyAdd},
        {Qt::Key_Minus, Qt::KeypadModifier, vbKeySubtract}, {Qt::Key_Asterisk, Qt::KeypadModifier, vbKeyMultiply},
        {Qt::Key_Slash, Qt::KeypadModifier, vbKeyDivide}, {Qt::Key_Period, Qt::KeypadModifier, vbKeyDecimal},
        {Qt::Key_Q, Qt::NoModifier, vbKeyA + 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeFromQt(c.key, c.mods), c.code) << c.key;
        Qt::KeyboardModifiers back;
        const int key = QtKeyFromKeyCode(c.code, &back);
        if (c.key != Qt::Key_Enter) {
            EXPECT_EQ(KeyCodeFromQt(key, back), c.code) << c.code;
        }
    }
    EXPECT_EQ(ShiftFromModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
              vbShiftMask | vbCtrlMask | vbAltMask);
}

TEST(KeyEvents, DefaultAndCancelButtonsTakeEnterAndEsc)
{
    KeyForm f;
    auto* ok = f.add<CommandButton>("cmdAceptar");
    ok->Caption("&Aceptar");
    ok->Default(true);
    auto* cancel = f.add<CommandButton>("cmdCancelar");
    cancel->Caption("&Cancelar");
    cancel->Cancel(true);
    QStringList clicks;
    ok->Click = [&] { clicks << "ok"; };
    cancel->Click = [&] { clicks << "cancel"; };
    uitest::showActive(f);
    f.txt->SetFocus();
    uitest::keyClick(f.txt, Qt::Key_Return);
    uitest::keyClick(f.txt, Qt::Key_Escape);
    EXPECT_EQ(clicks, (QStringList{"ok", "cancel"}));
    // The box never saw Enter nor Esc.
    EXPECT_TRUE(f.log.filter("txt.Key").isEmpty()) << f.log.join("; ").toStdString();

    // Without a default button Enter reaches the box as KeyAscii 13.
    ok->Default(false);
    uitest::keyClick(f.txt, Qt::Key_Return);
    EXPECT_TRUE(f.log.contains("txt.KeyPress 13"));
    EXPECT_FALSE(ok->Default());
    EXPECT_TRUE(cancel->Cancel());
}
