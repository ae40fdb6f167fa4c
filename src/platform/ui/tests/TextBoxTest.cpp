#include "platform/ui/BasicControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiTesting.h"
#include "support/Printers.h"

#include <QLineEdit>
#include <QTextEdit>

using namespace ui;

namespace {
struct BoxForm : Form {
    BoxForm() : Form("BoxForm")
    {
        ClientSize(4000, 3000);
        box = add<TextBox>("box");
        box->Move(120, 120, 2500, 285);
    }
    TextBox* box;
};
} // namespace

TEST(TextBox, SelectionAsVb)
{
    BoxForm f;
    f.box->Text("31/12/2024");
    // Setting the text puts the caret at the start.
    EXPECT_EQ(f.box->SelStart(), 0);
    EXPECT_EQ(f.box->SelLength(), 0);
    f.box->SelStart(3);
    f.box->SelLength(2);
    EXPECT_EQ(f.box->SelText(), "12");
    f.box->SelText("01");
    EXPECT_EQ(f.box->Text(), "31/01/2024");
    EXPECT_EQ(f.box->SelStart(), 5);
    EXPECT_EQ(f.box->SelLength(), 0);
    // Past the end: the caret goes to the end, the selection to what there is.
    f.box->SelStart(50);
    EXPECT_EQ(f.box->SelStart(), 10);
    f.box->SelStart(8);
    f.box->SelLength(10);
    EXPECT_EQ(f.box->SelText(), "24");
    try {
        f.box->SelStart(-1);
        ADD_FAILURE();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 380);
    }
}

TEST(TextBox, MaxLengthLimitsTypingNotTheProgram)
{
    BoxForm f;
    uitest::showActive(f);
    f.box->MaxLength(5);
    f.box->SetFocus();
    uitest::typeText(f.box, "1234567");
    EXPECT_EQ(f.box->Text(), "12345");
    f.box->Text("una cuenta larga");
    EXPECT_EQ(f.box->Text(), "una cuenta larga");
    // A locked box takes keys (its events still run) but does not change.
    int presses = 0;
    f.box->KeyPress = [&](int&) { ++presses; };
    f.box->Locked(true);
    f.box->Text("");
    uitest::typeText(f.box, "ab");
    EXPECT_EQ(f.box->Text(), "");
    EXPECT_EQ(presses, 2);
}

TEST(TextBox, MultiLineKeepsEnterAndTheProperties)
{
    BoxForm f;
    f.box->MaxLength(12);
    f.box->Tag("MENSAJE");
    f.box->Text("uno");
    f.box->MultiLine(true);
    ASSERT_NE(f.box->textEdit(), nullptr);
    EXPECT_EQ(f.box->Text(), "uno");
    EXPECT_EQ(f.box->Tag(), "MENSAJE");
    EXPECT_EQ(f.box->Width(), 2500);
    uitest::showActive(f);
    f.box->SetFocus();
    f.box->SelStart(3);
    uitest::keyClick(f.box, Qt::Key_Return);
    uitest::typeText(f.box, "dos tres cuatro");
    // Lines end in "\n", one character, up to MaxLength.
    EXPECT_EQ(f.box->Text(), "uno\ndos tres");
    f.box->Text("a\r\nb");
    EXPECT_EQ(f.box->Text(), "a\nb");
}

TEST(TextBox, PasswordCharAlignmentAndColours)
{
    BoxForm f;
    f.box->PasswordChar("*");
    EXPECT_EQ(f.box->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f.box->widget()->styleSheet().contains("lineedit-password-character: 42"));
    f.box->Alignment(vbRightJustify);
    EXPECT_TRUE(f.box->lineEdit()->alignment() & Qt::AlignRight);
    f.box->ForeColor(2); // the placeholder colour of the connection dialog
    EXPECT_EQ(f.box->ForeColor(), 2);
    EXPECT_TRUE(f.box->widget()->styleSheet().contains("color: #020000"));
    EXPECT_EQ(ColorFromVb(RGB(255, 192, 128)), QColor(255, 192, 128));
    EXPECT_EQ(RGB(255, 192, 128), 255 + 256 * 192 + 65536 * 128);
    EXPECT_EQ(QBColor(12), vbRed);
    EXPECT_EQ(VbFromColor(QColor(0, 255, 255)), vbCyan);
}

// The caret goes to the start before Change runs, so that what the handler selects stays; in
// a single-line and in a multi-line box.
TEST(TextBox, ChangeOfACodeAssignmentSeesTheCaretAtTheStartAndItsSelectionStays)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
        BoxForm f;
        f.box->MultiLine(multiLine);
        f.box->Text("texto anterior");
        f.box->SelStart(5);
        QList<int> caretInChange;
        f.box->Change = [&] {
            caretInChange << f.box->SelStart() << f.box->SelLength();
            f.box->SelStart(0);
            f.box->SelLength(static_cast<int>(f.box->Text().size()));
        };
        f.box->Text("1.1.01.001");
        EXPECT_EQ(caretInChange, (QList<int>{0, 0}));
        EXPECT_EQ(f.box->SelStart(), 0);
        EXPECT_EQ(f.box->SelLength(), 10);
        EXPECT_EQ(f.box->SelText(), "1.1.01.001");
    }
}

TEST(TextBox, ChangeOnlyWhenTheTextChanges)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
        BoxForm f;
        f.box->MultiLine(multiLine);
        QStringList changes;
        f.box->Change = [&] { changes << f.box->Text(); };
        f.box->Text("uno");
        f.box->Text("uno");
        f.box->Alignment(vbRightJustify);
        f.box->PasswordChar("");
        f.box->SelStart(1);
        f.box->SelText("");
        EXPECT_EQ(changes, QStringList{"uno"});
        EXPECT_EQ(f.box->SelStart(), 1);
        f.box->Text("");
        EXPECT_EQ(changes, (QStringList{"uno", ""}));
    }
    // Turning a box multi-line keeps its text: no Change.
    BoxForm f;
    f.box->Text("uno");
    int changes = 0;
    f.box->Change = [&] { ++changes; };
    f.box->MultiLine(true);
    EXPECT_EQ(f.box->Text(), "uno");
    EXPECT_EQ(changes, 0);
}

// A handler that puts another text raises Change again, for the new text; once the text it
// puts is the one there, no further Change comes and the recursion ends.
TEST(TextBox, AChangeHandlerThatAssignsTheTextAgain)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
        BoxForm f;
        f.box->MultiLine(multiLine);
        QStringList changes;
        f.box->Change = [&] {
            changes << f.box->Text();
            f.box->Text(f.box->Text().toUpper());
        };
        f.box->Text("abc");
        EXPECT_EQ(changes, (QStringList{"abc", "ABC"}));
        EXPECT_EQ(f.box->Text(), "ABC");
        EXPECT_EQ(f.box->SelStart(), 0);

        // The placeholder of an emptied box, selected so that typing replaces it.
        changes.clear();
        const QString placeholder = "ingrese el nombre de la base de datos";
        f.box->Change = [&] {
            changes << f.box->Text();
            if (f.box->Text().trimmed().isEmpty()) {
                f.box->Text(placeholder);
                f.box->SelStart(0);
                f.box->SelLength(static_cast<int>(placeholder.size()));
            }
        };
        f.box->Text("  ");
        EXPECT_EQ(changes, (QStringList{"  ", placeholder}));
        EXPECT_EQ(f.box->Text(), placeholder);
        EXPECT_EQ(f.box->SelStart(), 0);
        EXPECT_EQ(f.box->SelLength(), placeholder.size());
    }
}

// SelText from code: Change runs with the caret already after the new text.
TEST(TextBox, SelTextRaisesChangeWithTheCaretInPlace)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
        BoxForm f;
        f.box->MultiLine(multiLine);
        f.box->Text("31/12/2024");
        f.box->SelStart(3);
        f.box->SelLength(2);
        QList<int> caretInChange;
        f.box->Change = [&] { caretInChange << f.box->SelStart() << f.box->SelLength(); };
        f.box->SelText("01");
        EXPECT_EQ(f.box->Text(), "31/01/2024");
        EXPECT_EQ(caretInChange, (QList<int>{5, 0}));
    }
}

// What the operator types still raises Change for every key, with the caret after it.
TEST(TextBox, TypingRaisesChangeWithTheCaretAfterTheKey)
{
    BoxForm f;
    QList<int> carets;
    f.box->Change = [&] { carets << f.box->SelStart(); };
    uitest::showActive(f);
    f.box->SetFocus();
    uitest::typeText(f.box, "ab");
    f.box->Text("xyz");
    uitest::typeText(f.box, "c");
    EXPECT_EQ(f.box->Text(), "cxyz");
    EXPECT_EQ(carets, (QList<int>{1, 2, 0, 1}));
}
