#pragma once

#include "platform/ui/Ui.h"

// A report dialog made of the layer's controls, as the report dialogs are laid out.
class SampleForm : public ui::Form {
public:
    SampleForm() : Form("SampleForm")
    {
        using namespace ui;
        Caption("Reporte de Bienes de Uso");
        BorderStyle(vbFormFixedSingle);
        MinButton(false);
        MaxButton(false);
        ClientSize(7500, 5400);
        KeyPreview(true);

        const char* frames[] = {"Cuenta Contable", "Nº de Control Interno", "Fecha de Compra"};
        const char* tags[] = {"ma_cuentas", "Ma_bienes", "Fecha"};
        for (int f = 0; f < 3; ++f) {
            Frame* frame = add<Frame>(QStringLiteral("Frame%1").arg(f + 1));
            frame->Caption(frames[f]);
            frame->Move(60, 120 + f * 660, 4935, 615);
            auto* desde = add<Label>("lblDesde", frame);
            desde->Caption("Desde");
            desde->Move(120, 300, 700, 255);
            auto* hasta = add<Label>("lblHasta", frame);
            hasta->Caption("Hasta");
            hasta->Move(2520, 300, 700, 255);
            for (int side = 0; side < 2; ++side) {
                TextBox* box = txtfields.Add(f * 2 + side, frame);
                box->Move(side == 0 ? 840 : 3240, 240, f == 0 ? 1575 : 1215, 285);
                box->Tag(tags[f]);
            }
        }
        txtfields[0]->Text("1.1.01.001");
        txtfields[1]->Text("1.1.09.999");
        txtfields[4]->Text("01/01/2024");
        txtfields[5]->Text("31/12/2024");

        ChkMensual = add<CheckBox>("ChkMensual");
        ChkMensual->Caption("Mostrar &Saldos Mensuales");
        ChkMensual->Move(120, 2160, 2800, 255);
        ChkMensual->Value(vbChecked);
        auto* opt1 = add<OptionButton>("Option1");
        opt1->Caption("Resumido. Nivel");
        opt1->Move(3000, 2160, 1700, 255);
        opt1->Value(true);
        auto* opt2 = add<OptionButton>("Option2");
        opt2->Caption("Selectivo");
        opt2->Move(3000, 2430, 1700, 255);
        CmbNivel = add<ComboBox>("CmbNivel");
        CmbNivel->Style(vbComboDropdownList);
        for (int i = 1; i <= 6; ++i)
            CmbNivel->AddItem(QString::number(i));
        CmbNivel->ListIndex(3);
        CmbNivel->Move(120, 2460, 900, 315);

        ListView1 = add<ListView>("ListView1");
        ListView1->Move(60, 2880, 7380, 1800);
        ListView1->FullRowSelect(true);
        ListView1->GridLines(true);
        ListView1->Checkboxes(true);
        ListView1->ColumnHeaders().Add(-1, "", "Código", 1500);
        ListView1->ColumnHeaders().Add(-1, "", "Descripción", 3600);
        ListView1->ColumnHeaders().Add(-1, "", "Saldo", 1800, lvwColumnRight);
        const char* rows[][3] = {{"1.1.01.001", "Caja en pesos", "12.345,67"},
                                 {"1.1.01.002", "Caja en dólares", "1.200,00"},
                                 {"1.1.02.001", "Banco Nación cuenta corriente", "98.765,43"},
                                 {"2.1.01.001", "Proveedores", "-4.321,00"}};
        for (auto& r : rows) {
            ListItem* it = ListView1->ListItems().Add(-1, {}, r[0]);
            it->SubItems(1, r[1]);
            it->SubItems(2, r[2]);
        }
        ListView1->ListItems(4)->ListSubItems(2)->ForeColor(vbRed);
        ListView1->ListItems(3)->Bold(true);
        ListView1->ListItems(2)->Checked(true);

        cmdAceptar = add<CommandButton>("cmdAceptar");
        cmdAceptar->Caption("&Aceptar");
        cmdAceptar->Default(true);
        cmdAceptar->Move(5160, 240, 1695, 375);
        cmdCancelar = add<CommandButton>("cmdCancelar");
        cmdCancelar->Caption("&Cancelar");
        cmdCancelar->Cancel(true);
        cmdCancelar->Move(5160, 720, 1695, 375);
        pb = add<ProgressBar>("pb");
        pb->Move(5160, 1320, 1695, 255);
        pb->Value(60);

        StatusBar1 = add<StatusBar>("StatusBar1");
        for (const char* key : {"MENSAJE", "SERVER", "USUARIO", "VERSION"})
            StatusBar1->Panels().Add(-1, key);
        StatusBar1->Panels("MENSAJE")->AutoSize(sbrSpring);
        StatusBar1->Panels("MENSAJE")->Text("Listo");
        StatusBar1->Panels("SERVER")->Text("Srv: sqlite");
        StatusBar1->Panels("USUARIO")->Text("Uid: ana");
        StatusBar1->Panels("VERSION")->Text("V.1.0.0");
    }

    ui::ControlArray<ui::TextBox> txtfields{this, "txtfields"};
    ui::CheckBox* ChkMensual;
    ui::ComboBox* CmbNivel;
    ui::ListView* ListView1;
    ui::CommandButton* cmdAceptar;
    ui::CommandButton* cmdCancelar;
    ui::ProgressBar* pb;
    ui::StatusBar* StatusBar1;
};
