#include "app/Dll_Texto.h"

#include "platform/ui/Keys.h"
#include "platform/ui/UiTesting.h"
#include "platform/vb/Regional.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Dialogo : public ui::Form {
public:
    Dialogo() : Form(QStringLiteral("Dialogo"))
    {
        ClientSize(6000, 3000);
        for (int i : {0, 1, 3}) {
            ui::TextBox* t = txtfields.Add(i);
            t->Move(120, 120 + i * 400, 2000, 300);
        }
        txtfields[0]->DataField(QStringLiteral("FECHA_DESDE"));
        txtfields[1]->DataField(QStringLiteral("cuenta_desde "));
        txtfields[3]->DataField(QStringLiteral("FECHA_DESDE"));
        suelta = add<ui::TextBox>(QStringLiteral("TxtTotal"));
        otra = add<ui::TextBox>(QStringLiteral("txtOtra"));
        lblDesc = add<ui::Label>(QStringLiteral("lblDesc"));
        lblOtra = add<ui::Label>(QStringLiteral("lblOtra"));
        chk = add<ui::CheckBox>(QStringLiteral("chkVer"));
        opt = add<ui::OptionButton>(QStringLiteral("optA"));
    }
    ui::ControlArray<ui::TextBox> txtfields{this, QStringLiteral("txtfields")};
    ui::TextBox* suelta;
    ui::TextBox* otra;
    ui::Label* lblDesc;
    ui::Label* lblOtra;
    ui::CheckBox* chk;
    ui::OptionButton* opt;
};

class Caja : public ::testing::Test {
protected:
    void SetUp() override { dlg.Load(); }
    ui::TextBox* caja(const QString& tag, int maxLength, const QString& texto = {}, int caret = 0)
    {
        ui::TextBox* t = dlg.txtfields[0];
        t->Tag(tag);
        t->MaxLength(maxLength);
        t->Text(texto);
        t->SelStart(caret);
        return t;
    }
    // Types the keys through the mask as a key-press handler does; the box's own handling of a
    // key the mask leaves is not part of this.
    QList<int> teclear(ui::TextBox* t, const QString& teclas)
    {
        QList<int> quedan;
        for (QChar c : teclas) {
            int k = c.unicode();
            if (c == QLatin1Char('\b'))
                k = 8;
            else if (c == QLatin1Char('\r'))
                k = 13;
            app::gTexto().ClsDatosOk(t, k);
            quedan << k;
        }
        return quedan;
    }
    vb::RegionalScope ar{vb::RegionalSettings::esAR()};
    uitest::Boxes boxes;
    Dialogo dlg;
};

TEST_F(Caja, MascaraDeFechaEscribeEnSuLugar)
{
    ui::TextBox* t = caja("FECHA", 10);
    QList<int> posiciones;
    for (QChar d : QStringLiteral("01022024")) {
        int k = d.unicode();
        app::gTexto().ClsDatosOk(t, k);
        EXPECT_EQ(k, 0);
        posiciones << t->SelStart();
    }
    EXPECT_EQ(t->Text(), QStringLiteral("01/02/2024"));
    // The caret after each digit: after positions 1, 2, 4, 5, 7, 8, 9 and back to 0 at the end.
    EXPECT_EQ(posiciones, (QList<int>{2, 3, 5, 6, 8, 9, 10, 0}));
}

TEST_F(Caja, MascaraDeFecha)
{
    struct Caso {
        const char* inicial;
        int caret;
        const char* teclas;
        const char* final_;
    };
    const Caso casos[] = {
        {"", 0, "a", "  /  /    "},
        {"01/02/2024", 4, "x", "01/02/2024"},
        {"31/02/2024", 0, "\r", ""},
        {"01/02/2024", 0, "\r", "01/02/2024"},
        {"01/02/2024", 3, "\b", "0 /02/2024"},
        {"01/02/2024", 6, "\b", "01/0 /2024"},
        {"0a/02/20x4", 0, "z", "0 /02/20 4"},
        {"", 0, "\r", ""},
        // The slashes typed are passed over; what is left is no whole date and Enter empties it.
        {"", 0, "1/1/24", "11/24/    "},
        {"", 0, "1/1/24\r", ""},
        {"", 0, "010124\r", ""},
        {"31/12/2024", 3, "\b\r", ""},
        {"", 0, "01012024\r", "01/01/2024"},
    };
    for (const Caso& c : casos) {
        ui::TextBox* t = caja("fecha", 10, QString::fromUtf8(c.inicial), c.caret);
        for (int k : teclear(t, QString::fromUtf8(c.teclas)))
            EXPECT_EQ(k, 0);
        EXPECT_EQ(t->Text(), QString::fromUtf8(c.final_)) << c.inicial << " + " << c.teclas;
    }
}

TEST_F(Caja, FiltroNumerico)
{
    ui::TextBox* t = caja("MA_CUENTAS", 0, "12");
    EXPECT_EQ(teclear(t, "."), QList<int>{','});
    t->Text("12,5");
    EXPECT_EQ(teclear(t, ",.a-\b7\r"), (QList<int>{0, 0, 0, '-', 8, '7', 0}));
    EXPECT_EQ(t->Text(), QStringLiteral("12,5"));
}

TEST_F(Caja, TextoLibreSoloTragaEnter)
{
    ui::TextBox* t = caja("", 30, "abc");
    EXPECT_EQ(teclear(t, "x.\r"), (QList<int>{'x', '.', 0}));
    EXPECT_EQ(t->Text(), QStringLiteral("abc"));
}

TEST_F(Caja, MascaraDeHora)
{
    ui::TextBox* t = caja("FMTHORA", 5);
    EXPECT_EQ(teclear(t, "0930"), (QList<int>{'0', '9', '3', '0'}));
    EXPECT_EQ(t->Text(), QStringLiteral("09:30"));
    EXPECT_EQ(teclear(t, "x"), QList<int>{0});
    t = caja("FMTHORA", 5, "25:99");
    EXPECT_EQ(teclear(t, "\r"), QList<int>{0});
    EXPECT_EQ(t->Text(), QString());
    t = caja("FMTHORA", 5, "10:15");
    teclear(t, "\r");
    EXPECT_EQ(t->Text(), QStringLiteral("10:15"));
}

TEST_F(Caja, MascaraDePatente)
{
    ui::TextBox* t = caja("FMTPATENTE", 7);
    EXPECT_EQ(teclear(t, "abc123"), (QList<int>{'a', 'b', 'c', '1', '2', '3'}));
    EXPECT_EQ(t->Text(), QStringLiteral("ABC 123"));
    // A digit where a letter goes, and a letter where a digit goes, leave blanks.
    t = caja("FMTPATENTE", 7);
    teclear(t, "a1");
    EXPECT_EQ(t->Text(), QStringLiteral("A      "));
    t = caja("FMTPATENTE", 7, "ABC    ", 5);
    teclear(t, "x");
    EXPECT_EQ(t->Text(), QStringLiteral("ABC    "));
    t = caja("FMTPATENTE", 7, "ABC 1x3", 5);
    teclear(t, "\b");
    EXPECT_EQ(t->Text(), QStringLiteral("ABC  x3").replace(QLatin1Char('x'), QLatin1Char(' ')));
    t = caja("FMTPATENTE", 7, "AB  123");
    EXPECT_EQ(teclear(t, "\r"), QList<int>{0});
    EXPECT_EQ(t->Text(), QString());
    t = caja("FMTPATENTE", 7, "ABC 123");
    teclear(t, "\r");
    EXPECT_EQ(t->Text(), QStringLiteral("ABC 123"));
}

TEST_F(Caja, ClsIDBuscaSinMayusculasYSinRecortar)
{
    app::Dll_Texto& tx = app::gTexto();
    EXPECT_EQ(tx.ClsID(QStringLiteral("fecha_desde"), dlg.txtfields), 0);
    EXPECT_EQ(boxes.count(), 0);
    // "cuenta_desde " carries a trailing blank: the key without it is not found.
    boxes.answer(ui::vbOK);
    EXPECT_EQ(tx.ClsID(QStringLiteral("cuenta_desde"), dlg.txtfields), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("ERROR NO CODIFICADO, Campo Buscado: cuenta_desde"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("AVISO AL PROGRAMADOR"));
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    EXPECT_EQ(tx.ClsID(QStringLiteral("NINGUNO"), dlg.txtfields, false), 0);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(tx.ClsID(QStringLiteral("cuenta_desde "), dlg.txtfields), 1);
}

TEST_F(Caja, ClsTabindexSaltaLosHuecos)
{
    app::gTexto().ClsTabindex(dlg.txtfields);
    EXPECT_EQ(dlg.txtfields[0]->TabIndex(), 0);
    EXPECT_EQ(dlg.txtfields[1]->TabIndex(), 1);
    EXPECT_EQ(dlg.txtfields[3]->TabIndex(), 2);
    app::gTexto().ClsTabindex(dlg.txtfields, 1);
    EXPECT_EQ(dlg.txtfields[1]->TabIndex(), 0);
    EXPECT_EQ(dlg.txtfields[3]->TabIndex(), 1);
}

TEST_F(Caja, ClsInicializa)
{
    for (ui::TextBox* t : dlg.txtfields)
        t->Text("x");
    dlg.suelta->Text("9");
    dlg.otra->Text("queda");
    dlg.lblDesc->Caption("desc");
    dlg.lblOtra->Caption("otra");
    dlg.chk->Value(ui::vbChecked);
    dlg.opt->Value(true);
    app::gTexto().ClsInicializa(dlg, 1);
    EXPECT_EQ(dlg.txtfields[0]->Text(), QStringLiteral("x"));
    EXPECT_EQ(dlg.txtfields[1]->Text(), QString());
    EXPECT_EQ(dlg.txtfields[3]->Text(), QString());
    EXPECT_EQ(dlg.suelta->Text(), QString());
    EXPECT_EQ(dlg.otra->Text(), QStringLiteral("queda"));
    EXPECT_EQ(dlg.lblDesc->Caption(), QString());
    EXPECT_EQ(dlg.lblOtra->Caption(), QStringLiteral("otra"));
    EXPECT_EQ(dlg.chk->Value(), ui::vbChecked);
    EXPECT_TRUE(dlg.opt->Value());

    app::gTexto().ClsInicializa(dlg, {}, QStringLiteral("lblOtra"));
    EXPECT_EQ(dlg.txtfields[0]->Text(), QString());
    EXPECT_EQ(dlg.lblOtra->Caption(), QString());

    app::gTexto().ClsInicializa(dlg, {}, {}, QStringLiteral("chkVer"));
    EXPECT_EQ(dlg.chk->Value(), ui::vbUnchecked);
    app::gTexto().ClsInicializa(dlg, {}, {}, QStringLiteral("optA"));
    EXPECT_FALSE(dlg.opt->Value());
    app::gTexto().ClsInicializa(dlg, {}, {}, QStringLiteral("txtOtra"));
    EXPECT_EQ(dlg.otra->Text(), QString());
}

TEST_F(Caja, ClsEnfoqueSoloConSel)
{
    ui::TextBox* t = caja("", 30, "  abc  ");
    app::gTexto().ClsEnfoque(t);
    EXPECT_EQ(t->SelLength(), 0);
    app::gTexto().ClsEnfoque(t, false);
    EXPECT_EQ(t->SelStart(), 0);
    EXPECT_EQ(t->SelLength(), 3);
}

TEST_F(Caja, ValidarYSimboloDecimal)
{
    EXPECT_TRUE(app::gTexto().ClsValidar(13));
    EXPECT_TRUE(app::gTexto().ClsValidar(38));
    EXPECT_TRUE(app::gTexto().ClsValidar(40));
    EXPECT_FALSE(app::gTexto().ClsValidar(9));
    EXPECT_EQ(app::gTexto().SimboloDec(), QStringLiteral(","));
    const vb::RegionalScope us(vb::RegionalSettings::enUS());
    EXPECT_EQ(app::gTexto().SimboloDec(), QStringLiteral("."));
}

TEST_F(Caja, ClsKeyDownMueveElFoco)
{
    uitest::showActive(dlg);
    dlg.txtfields[1]->SetFocus();
    QApplication::processEvents();
    app::gTexto().ClsKeyDown(13);
    QTest::qWait(50);
    EXPECT_EQ(dlg.ActiveControl(), dlg.txtfields[3]);
    app::gTexto().ClsKeyDown(38);
    QTest::qWait(50);
    EXPECT_EQ(dlg.ActiveControl(), dlg.txtfields[1]);
    app::gTexto().ClsKeyDown(65);
    QTest::qWait(50);
    EXPECT_EQ(dlg.ActiveControl(), dlg.txtfields[1]);
    dlg.Hide();
}

} // namespace
