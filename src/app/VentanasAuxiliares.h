#pragma once

#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/RichTextBox.h"
#include "platform/skin/SkinFramework.h"

#include <QString>

#include <cstddef>

namespace app {

// Centres a control in its container (by default the control's own container, or its form):
// "H" across, "V" down, "B" both (letter case ignored); any other direction leaves it in place.
void CentrarControl(ui::Control* control, ui::Control* contenedor = nullptr, const QString& direccion = QStringLiteral("H"));
void CentrarControl(ui::Control* control, ui::Form* contenedor, const QString& direccion = QStringLiteral("H"));
inline void CentrarControl(ui::Control* control, std::nullptr_t, const QString& direccion)
{
    CentrarControl(control, static_cast<ui::Control*>(nullptr), direccion);
}

// A text preview: a text box that fills the window, the buttons centred below it.
class FrmVistaPrevia : public ui::Form {
public:
    FrmVistaPrevia();

    QString Titulo;
    QString Contenido;

    void Form_Load() override;
    void Form_Resize() override;

    ui::RichTextBox* RTBox;
    ui::Frame* frmBotones;
    ui::CommandButton* CmdCerrar;
    ui::CommandButton* CmdImprimir;
};

// The chart that the chart options act on, as the window that shows it offers it.
class GraficoEstadistico {
public:
    virtual ~GraficoEstadistico() = default;
    // The chart types in the order of the options list, and the legend positions.
    enum Tipo { Barras2D, Barras3D, Lineas2D, Lineas3D, Area2D, Area3D, Bloques2D, Bloques3D, Combinacion2D,
                Combinacion3D, Torta };
    enum Ubicacion { Izquierda, Derecha, Arriba, Abajo };
    virtual void chartType(int tipo) = 0;
    virtual void ShowLegend(bool mostrar) = 0;
    virtual void LegendLocationType(int ubicacion) = 0;
    virtual double TitleFontSize() const = 0;
    virtual void TitleFontSize(double puntos) = 0;
    virtual void FootNoteFontSize(double puntos) = 0;
    virtual void TitleText(const QString& texto) = 0;
    virtual void FootNote(const QString& texto) = 0;
};

// The advanced chart options: type, legend and its position, title, subtitle and their size,
// each applied at once to the chart of the window that opened it.
class OptGrf : public ui::Form {
public:
    // `grafico` is the chart of the owning window (ChartEstadis); it must outlive the dialog.
    explicit OptGrf(GraficoEstadistico* grafico = nullptr);

    void Form_Load() override;

    // The list of chart types, in order.
    static const QStringList& TiposDeGrafico();

    ui::ComboBox* CmbTipoGrafico;
    ui::Label* Label3;
    ui::Frame* FraTextos;
    ui::ControlArray<ui::TextBox> txtfields{this, QStringLiteral("txtfields")};
    ui::Label* Label1;
    ui::Label* Label2;
    ui::ComboBox* cmbSize;
    ui::Frame* FraLeyendas;
    ui::CheckBox* ChkMostrar;
    ui::ControlArray<ui::OptionButton> OptLeyendas{this, QStringLiteral("OptLeyendas")};
    skin::SkinFramework* SkinFramework1;

private:
    GraficoEstadistico* ChartEstadis;
};

} // namespace app
