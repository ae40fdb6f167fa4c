#include "app/FrmInfo.h"

#include "app/Skins.h"

#include "platform/ui/Program.h"

#include <QFont>

#include <memory>

namespace app {

FrmInfo::FrmInfo() : Form(QStringLiteral("FrmInfo"))
{
    Caption(QStringLiteral("Acerca de Reportes"));
    BorderStyle(ui::vbFormFixedDialog);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpScreen);
    BackColor(ui::vbBlack);
    ClientSize(6000, 4800);

    Label1 = add<ui::Label>(QStringLiteral("Label1"));
    Label1->Move(240, 120, 5520, 600);
    Label1->Alignment(ui::vbCenter);
    Label1->BackStyle(ui::vbTransparent);
    QFont titulo(QStringLiteral("Verdana"));
    titulo.setPointSize(18);
    titulo.setBold(true);
    Label1->Font(titulo);
    Label1->ForeColor(0);
    Label1->Caption(QStringLiteral("Reportes Contables"));

    Picture1 = add<ui::PictureBox>(QStringLiteral("Picture1"));
    Picture1->Move(240, 840, 5520, 3720);
    Picture1->BackColor(ui::vbBlack);
    Picture1->BorderStyle(ui::vbBSNone);

    Text1 = add<ui::Label>(QStringLiteral("Text1"), Picture1);
    Text1->Move(120, 0, 5280, 20000);
    Text1->Alignment(ui::vbCenter);
    Text1->WordWrap(true);
    Text1->BackStyle(ui::vbTransparent);
    Text1->ForeColor(0xFFFFFF);
    QFont cuerpo(QStringLiteral("Verdana"));
    cuerpo.setPointSize(9);
    Text1->Font(cuerpo);

    VScroll1 = add<ui::VScrollBar>(QStringLiteral("VScroll1"));
    VScroll1->Move(5760, 840, 240, 3720);
    VScroll1->Visible(false);

    Timer1 = add<ui::Timer>(QStringLiteral("Timer1"));
    Timer1->Interval(55);
    Timer1->Tick = [this] { Timer1_Timer(); };
    tm1 = add<ui::Timer>(QStringLiteral("tm1"));
    tm1->Interval(20);
    tm1->Tick = [this] { tm1_Timer(); };
}

QString FrmInfo::TextoAcercaDe()
{
    const QString CRLF = QStringLiteral("\r\n");
    const QString CR = QStringLiteral("\r");
    return QStringLiteral("Reportes Contables") + CRLF + CRLF
        + QStringLiteral("Informes de la contabilidad de la empresa:") + CRLF
        + QStringLiteral("plan de cuentas, libro diario, libro mayor,") + CRLF
        + QStringLiteral("subdiarios, balances de sumas y saldos,") + CRLF
        + QStringLiteral("balances generales, saldos mensuales,") + CRLF
        + QStringLiteral("flujo de fondos y bienes de uso.") + CRLF + CRLF
        + QStringLiteral("Cada informe se emite por pantalla,") + CR
        + QStringLiteral("por impresora o se envía por correo.") + CRLF + CRLF + CRLF
        + QStringLiteral("Análisis y diseño") + CRLF + QStringLiteral("Área de Sistemas") + CRLF + CRLF
        + QStringLiteral("Programación") + CRLF + QStringLiteral("Equipo de Desarrollo") + CRLF + CRLF
        + QStringLiteral("Pruebas") + CRLF + QStringLiteral("Administración y Contaduría") + CRLF + CRLF
        + QStringLiteral("Gracias por utilizar este sistema.") + CRLF + CRLF + CRLF + CRLF + CRLF;
}

void FrmInfo::Form_Load()
{
    PrepararFormulario(this);
    Text1->Caption(TextoAcercaDe());
    VScroll1->Max(int(Picture1->Height()));
    VScroll1->Min(-int(Text1->Height()));
    VScroll1->Value(VScroll1->Max());
    Text1->Top(VScroll1->Value());
    brillo_ = 0;
    subiendo_ = true;
    Timer1->Enabled(true);
    tm1->Enabled(true);
}

void FrmInfo::Form_Unload(int&)
{
    Timer1->Enabled(false);
    tm1->Enabled(false);
}

void FrmInfo::Timer1_Timer()
{
    if (VScroll1->Value() >= VScroll1->Min() + 30) {
        VScroll1->Value(VScroll1->Value() - 20);
    } else {
        VScroll1->Value(VScroll1->Max());
        ui::DoEvents();
    }
    Text1->Top(VScroll1->Value());
    ui::DoEvents();
}

void FrmInfo::tm1_Timer()
{
    if (subiendo_ && brillo_ < 256)
        brillo_ = qint16(brillo_ + 3);
    else if (!subiendo_ && brillo_ > 0)
        brillo_ = qint16(brillo_ - 3);
    if (brillo_ == 255)
        subiendo_ = false;
    else if (brillo_ == 0)
        subiendo_ = true;
    Label1->ForeColor(long(brillo_) + 256L * brillo_);
}

void MostrarFrmInfo()
{
    std::unique_ptr<FrmInfo, void (*)(FrmInfo*)> info(new FrmInfo(), [](FrmInfo* f) { f->deleteLater(); });
    info->Show(ui::vbModal);
}

} // namespace app
