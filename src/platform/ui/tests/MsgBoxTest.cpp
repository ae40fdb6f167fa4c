#include "platform/ui/App.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace ui;

TEST(MsgBoxRequest, ButtonsDefaultsAndEscapeFollowTheStyle)
{
    struct Case {
        int style;
        QList<int> answers;
        int def;
        int esc;
    } cases[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK},
        {vbOKCancel | vbDefaultButton2, {vbOK, vbCancel}, vbCancel, vbCancel},
        {vbAbortRetryIgnore | vbCritical, {vbAbort, vbRetry, vbIgnore}, vbAbort, 0},
        {vbAbortRetryIgnore | vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore, 0},
        {vbYesNoCancel | vbDefaultButton3, {vbYes, vbNo, vbCancel}, vbCancel, vbCancel},
        {vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo}, vbNo, 0},
        {vbYesNo | vbDefaultButton3, {vbYes, vbNo}, vbYes, 0}, // a missing button: the first
        {vbRetryCancel | vbExclamation, {vbRetry, vbCancel}, vbRetry, vbCancel},
    };
    for (const Case& c : cases) {
        MsgBoxRequest r{"x", c.style, "t"};
        EXPECT_EQ(r.answers(), c.answers) << c.style;
        EXPECT_EQ(r.defaultAnswer(), c.def) << c.style;
        EXPECT_EQ(r.escapeAnswer(), c.esc) << c.style;
    }
    EXPECT_EQ((MsgBoxRequest{"x", vbInformation | vbSystemModal, ""}.icon()), vbInformation);
}

TEST(ScriptedResponder, RecordsEveryBoxAndAnswersFromTheScript)
{
    uitest::Boxes boxes;
    boxes.answer(vbNo).type("12,5").cancelInput();
    EXPECT_EQ(MsgBox("¿Desea continuar?", vbYesNo + vbQuestion + vbDefaultButton2, "Atención!"), vbNo);
    EXPECT_EQ(InputBox("Ingrese la Cantidad del Articulo...", "Carga de Datos", "1.00"), "12,5");
    const InputBoxAnswer cancelled = InputBoxAnswerOf("Otra", "T", "def");
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.text, "");

    ASSERT_EQ(boxes.count(), 3);
    const RecordedBox& first = boxes.boxes()[0];
    EXPECT_EQ(first.text, "¿Desea continuar?");
    EXPECT_EQ(first.title, "Atención!");
    EXPECT_EQ(first.buttons, vbYesNo);
    EXPECT_EQ(first.icon, vbQuestion);
    EXPECT_EQ(first.defaultButton, 2);
    EXPECT_EQ(boxes.boxes()[1].defaultText, "1.00");
    EXPECT_EQ(boxes.pending(), 0);
}

TEST(ScriptedResponder, AMissingTitleIsTheProgramTitle)
{
    App.Title("Reportes Contables");
    uitest::Boxes boxes;
    boxes.answer(vbOK);
    MsgBox("RP_LIBROIVA.EXE");
    EXPECT_EQ(boxes.last().title, "Reportes Contables");
    App.Title({});
}

TEST(ScriptedResponder, AnUnexpectedBoxFailsAndGetsItsDefault)
{
    ScriptedResponder responder;
    QStringList failures;
    responder.setFailureHandler([&](const QString& m) { failures << m; });
    EXPECT_EQ(MsgBox("Sin guion", vbYesNoCancel + vbDefaultButton2, "T"), vbNo);
    EXPECT_EQ(InputBox("Nombre", "T", "valor"), "valor");
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains("Sin guion"));
    EXPECT_TRUE(responder.boxes()[0].unexpected);

    // An input answer scripted where a message box comes is a failure too.
    failures.clear();
    responder.type("x");
    EXPECT_EQ(MsgBox("Otra", vbOKCancel, "T"), vbOK);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(responder.pending(), 1);
    responder.clear();
}

TEST(ScriptedResponder, AnswersThatAreNoButtonOfTheBoxAndUnusedAnswersFail)
{
    QStringList failures;
    {
        ScriptedResponder responder;
        responder.setFailureHandler([&](const QString& m) { failures << m; });
        responder.answer(vbYes);
        MsgBox("Solo aceptar", vbOKOnly, "T");
        responder.answer(vbOK);
    }
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains("not a button"));
    EXPECT_TRUE(failures[1].contains("never used"));
}

TEST(QtMessageBox, ShowsVbButtonsInOrderWithSpanishTextsAndTheDefault)
{
    QStringList captions;
    QString defaultCaption, title, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        QList<QAbstractButton*> buttons = box->buttons();
        // The order on screen is the layout order.
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (auto* b : buttons)
            captions << b->text();
        defaultCaption = box->defaultButton()->text();
        for (auto* b : buttons)
            if (b->text() == "Reintentar")
                b->click();
    });
    QtMessageBoxService service;
    const int answer = service.showMsgBox({"Ha ocurrido el Siguiente Error (5) x",
                                           vbAbortRetryIgnore | vbCritical | vbDefaultButton2, "Error"});
    EXPECT_EQ(answer, vbRetry);
    EXPECT_EQ(captions, (QStringList{"Anular", "Reintentar", "Omitir"}));
    EXPECT_EQ(defaultCaption, "Reintentar");
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Ha ocurrido el Siguiente Error (5) x");
}

TEST(QtMessageBox, YesNoButtonsAndEscapeOnOkCancel)
{
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (auto* b : box->buttons())
            captions << b->text();
        box->escapeButton() ? box->escapeButton()->click() : box->buttons().first()->click();
    });
    QtMessageBoxService service;
    EXPECT_EQ(service.showMsgBox({"¿Seguro?", vbOKCancel, "T"}), vbCancel);
    EXPECT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions.contains("Aceptar") && captions.contains("Cancelar"));

    captions.clear();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (auto* b : box->buttons())
            captions << b->text();
        EXPECT_EQ(box->escapeButton(), nullptr);
        for (auto* b : box->buttons())
            if (b->text() == "Sí")
                b->click();
    });
    EXPECT_EQ(service.showMsgBox({"¿Seguro?", vbYesNo, "T"}), vbYes);
    EXPECT_TRUE(captions.contains("Sí") && captions.contains("No"));
}

TEST(QtMessageBox, InputBoxGivesTheTextOrCancel)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "1.00");
        EXPECT_EQ(dialog->okButtonText(), "Aceptar");
        dialog->setTextValue("3");
        dialog->accept();
    });
    QtMessageBoxService service;
    InputBoxAnswer a = service.showInputBox({"Cantidad", "Carga de Datos", "1.00"});
    EXPECT_FALSE(a.cancelled);
    EXPECT_EQ(a.text, "3");

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    a = service.showInputBox({"Cantidad", "Carga de Datos", "1.00"});
    EXPECT_TRUE(a.cancelled);
    EXPECT_EQ(a.text, "");
}
