#pragma once

#include "data/DataHooks.h"
#include "platform/ui/BasicControls.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <QString>
#include <QVariant>

namespace data {

// The connection dialog "Control de Acceso": user, password, database, server (with an optional
// port) and platform, with the list of the saved connections. The caller fills the boxes, shows
// it modally and reads them back; its buttons hide it. Every text comparison here is exact.
class frmAcceso : public ui::Form {
    Q_OBJECT
public:
    frmAcceso();
    ~frmAcceso() override;

    bool Aceptar = false;

    ui::TextBox* TxtUserId;
    ui::TextBox* TxtUserPassword;
    ui::TextBox* TxtDbName;
    ui::TextBox* TxtServidor;
    ui::TextBox* TxtPuerto;
    ui::ComboBox* CboPlataformaDB;
    ui::ListBox* lstBases;
    ui::CommandButton* bcAceptar;
    ui::CommandButton* bcCancelar;
    ui::CommandButton* CmdRegistrar;
    ui::CommandButton* CmdLineaComando;
    ui::ControlArray<ui::Label> Label1{this, QStringLiteral("Label1")};
    ui::Label* Label2;
    ui::Label* Label3;
    ui::Label* Label4;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label7;
    ui::Label* Label8;

    void llenarlist();
    void DatosBase(const QString& nombre);
    void AsignarDatosBase();
    void MensajeInicial(ui::TextBox* ObjTxt);
    void RegistrarBases();
    bool ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                           const QString& PassWord, const QString& Proveedor);
    bool EjecutarCmdRegDB(const QString& Archivo, QString* ErrDevuelto = nullptr);

    void Form_Load() override;
    void bcAceptar_Click();
    void bcCancelar_Click();
    void CmdRegistrar_Click();
    void CmdLineaComando_Click();

    // What the last look-up found (an empty server: nothing), and the port of the last chosen
    // saved connection.
    QString servidorEncontrado;
    QString baseEncontrada;
    QString usuarioEncontrado;
    QString passwordEncontrada;
    QVariant puerto;
    QString rutaBases;

    // The placeholder of a box, by its name.
    static QString TextoInicial(const QString& nombreCaja);

private:
    bool enMensajeInicial_ = false;
};

// The dialog's shared instance (made on first use, afresh after it was unloaded).
frmAcceso* FrmAcceso();
// The shared instance when it is loaded, else nullptr; it is never made by asking.
frmAcceso* FrmAccesoCargado();

// Loads the dialog, fills its boxes, shows it modally, reads it and unloads it.
RespuestaConexion PedirConexionConDialogo(const QString& dbName, const QString& servidor,
                                          const QString& usuario, const QString& password);

} // namespace data
