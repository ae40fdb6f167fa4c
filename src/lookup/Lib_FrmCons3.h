#pragma once

#include "lookup/Coleccion.h"
#include "lookup/VariablesConsulta.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MiscControls.h"
#include "platform/ui/PictureControls.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace lookup {

class AccesoConsultas;

// The list look-up window: runs one statement, shows its rows with a search box over every
// column, and hands the chosen row (or the checked rows) back through its public variables.
// A caller sets the variables, shows it modally and reads the answer once it has hidden itself.
class Lib_FrmCons3 : public ui::Form, public VariablesConsulta {
    Q_OBJECT
public:
    Lib_FrmCons3();
    ~Lib_FrmCons3() override;

    // --- public variables of its own (the shared ones come with VariablesConsulta) ---
    QVariant StkNivel1;
    QVariant StkNivel2;
    QVariant StkNivel3;
    QVariant StkNivel4;
    QString MuestraStock;
    QString ValoresDefault;
    bool CfgUsaConsultaLIKE = false;
    bool GrabarCfg = false;
    bool UsarUDBC = false;

    // --- methods ---
    // Lays the search boxes, the fields strip, the scroll bar and the window over the columns.
    void CalcularAncho();
    // Adds one row per record from the recordset's current position to its end.
    void Leer(qint32 Cdesde, qint16 Cuantas);
    // The columns and search boxes of the open recordset.
    void Encolumnar();
    // Reloads the rows ordered by the database on the date column titled `Cual`.
    void OrdenarPorFecha(const QString& Cual);
    // The index (from 1) of the first row whose column Clave + 1 starts with the text; 0 when none.
    qint32 Busqueda(qint32 Clave, const QString& QueValor);
    // The position (from 1) of the first column whose title matches; 0 when none.
    qint16 IndiceColumna(const QString& Columna);

    // The values bound to the "?" markers of `Sql`: the texts of the narrowings so far.
    const QVariantList& ValoresSql() const { return valoresSql_; }
    // The window's key: the table of the statement.
    QString Clave() const { return clave_; }
    bool EsArticulos() const { return esArticulos_; }
    QString SqlBase() const { return sqlBase_; }
    QString SqlCuerpo() const { return sqlCuerpo_; }
    int ColumnaActual() const { return columnaActual_; }

    // --- controls ---
    ui::CommandButton* CmdNuevo;
    ui::CommandButton* CmdTodos;
    ui::Label* Label1;
    ui::PictureBox* picFields;
    ui::ControlArray<ui::ComboBox> CmbSearch{this, QStringLiteral("CmbSearch")};
    ui::ListView* ListView1;
    ui::HScrollBar* HScroll1;
    ui::Frame* Frame1;
    ui::CommandButton* CmdAceptar;
    ui::CommandButton* cmdCancelar;
    ui::CommandButton* CmdNueva;
    ui::Label* lblFieldName;
    ui::Menu* MNU_Emergente;
    ui::Menu* MNU_Llena;
    ui::Menu* MNU_Separador;
    ui::Menu* MNU_Cancelar;

    // --- events ---
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void CmdAceptar_Click();
    void cmdCancelar_Click();
    void CmdNueva_Click();
    void CmdNuevo_Click();
    void CmdTodos_Click();
    void CmbSearch_GotFocus(int Index);
    void CmbSearch_LostFocus(int Index);
    void CmbSearch_Change(int Index);
    void CmbSearch_KeyDown(int Index, int& KeyCode, int Shift);
    void ListView1_ColumnClick(ui::ColumnHeader* ColumnHeader);
    void ListView1_KeyDown(int& KeyCode, int Shift);
    void HScroll1_Change();

private:
    // The whole load: statement, columns, rows and layout.
    void cargar();
    void leerFilas();
    void agregarFila();
    void colorearFila(ui::ListItem* item, const QString& color);
    QString colorDeStock();
    // Puts the window over the one that asked for the look-up, inside the screen.
    void ajustarVentana();
    // The narrowest client width at which every button shows its caption whole.
    double anchoMinimo() const;
    void estrechar(int indice);
    void informarFaltante();
    void cambiarCantidad(int KeyCode, int Shift);
    void agregarACaja(const QString& texto);
    void quitarDeCaja();
    void LeerAnchos();
    void GrabarAnchos();
    QString valorDeColumna(ui::ListItem* item, int columna) const;
    AccesoConsultas& acceso() const;

    bool esArticulos_ = false;
    QString sqlBase_;
    QString sqlCuerpo_;
    QString sqlCola_;
    QString clave_;
    int columnaActual_ = 0;
    ado::Recordset rs_;
    ui::ListItem* filaActual_ = nullptr;
    QVariantList valoresSql_;
    bool tragarTecla_ = false;
    bool marcaLlenar_ = false;
    double anchoLista_ = 0;
};

// The window's shared instance (VB's form global name).
ui::AutoForm<Lib_FrmCons3>& gLib_FrmCons3();

} // namespace lookup
