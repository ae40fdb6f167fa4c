#include "sending/FrmEnviar.h"

#include "app/Globals.h"
#include "app/ManejarError.h"
#include "app/SentenciasSQL.h"
#include "data/DB_Dll.h"
#include "data/SqlLiterals.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"
#include "platform/vb/StepRunner.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbStrings.h"

namespace sending {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

const QString kContacto =
    QStringLiteral("select Contacto as Nombre_y_Apellido, Cargo, Telefono, email  from vt_e_mail where email = ?");

} // namespace

// --- look-ups ---------------------------------------------------------------------------------

void FrmEnviar::CmdConsultar_Click()
{
    lookup::Lib_ClsCons3& c = lookup::gConsulta();
    c.Checks = true;
    c.CampoDevuelto = QStringLiteral("email");
    QString clave, campo, condicion, opcional, porDefecto;
    bool arbol = false;
    c.ConsultaSearch(QStringLiteral("Select * from vt_e_mail order by razonsocial"), nullptr, &clave, &campo,
                     &condicion, &opcional, &arbol, &porDefecto);
    QString destinatario;
    if (c.Valores && !c.Valores->isEmpty()) {
        const qsizetype n = c.Valores->size();
        QStringList elegidos{QString()};
        for (const QVariant& v : *c.Valores)
            elegidos << v.toString();
        app::gDestinatarios = elegidos;
        destinatario = n == 1 ? c.Valores->first().toString() : QStringLiteral("Seleccion Multiple");
    }
    txtfields[1]->Text(destinatario);
}

void FrmEnviar::cmdConsultarContacto_Click()
{
    lookup::Lib_ClsCons3& c = lookup::gConsulta();
    c.Checks = false;
    c.CampoDevuelto = QStringLiteral("celular");
    if (!c.CmpsDevueltos)
        c.CmpsDevueltos = lookup::NuevaColeccion();
    c.CmpsDevueltos->append(QStringLiteral("celular"));
    c.CmpsDevueltos->append(QStringLiteral("telefono"));
    QString clave, campo, condicion, opcional, porDefecto;
    bool arbol = false;
    c.ConsultaSearch(QStringLiteral("select nombre_y_apellido,celular,telefono From vt_ma_cuentas_contactos where cuenta=") +
                         data::ComillasSQL(Cuenta) + QStringLiteral(" order by nombre_y_apellido "),
                     &c.CmpsDevueltos, &clave, &campo, &condicion, &opcional, &arbol, &porDefecto);
    QString numero = c.ValorDevuelto.toString();
    if (c.Valores && !c.Valores->isEmpty()) {
        numero = c.Valores->value(0).toString();
        if (vb::Trim(numero).isEmpty())
            numero = c.Valores->value(1).toString();
    }
    txtParaWhatsapp->Text(numero);
}

// --- the contact boxes ------------------------------------------------------------------------

void FrmEnviar::marcador(ui::TextBox* caja, const QString& texto)
{
    caja->Text(texto);
    caja->ForeColor(ui::vbGrayText);
}

void FrmEnviar::valor(ui::TextBox* caja, const QString& texto)
{
    caja->Text(texto);
    caja->ForeColor(ui::vbWindowText);
}

bool FrmEnviar::tieneValor(ui::TextBox* caja, const QString& marca) const { return !igual(caja->Text(), marca); }

void FrmEnviar::entrarCaja(ui::TextBox* caja, const QString& marca)
{
    if (igual(caja->Text(), marca))
        valor(caja, QString());
}

void FrmEnviar::salirCaja(ui::TextBox* caja, const QString& marca)
{
    if (caja->Text().isEmpty())
        marcador(caja, marca);
}

void FrmEnviar::TxtNombre_GotFocus() { entrarCaja(TxtNombre, MarcaNombre()); }
void FrmEnviar::TxtCargo_GotFocus() { entrarCaja(TxtCargo, MarcaCargo()); }
void FrmEnviar::TxtTelefono_GotFocus() { entrarCaja(TxtTelefono, MarcaCelular()); }
void FrmEnviar::TxtNombre_LostFocus() { salirCaja(TxtNombre, MarcaNombre()); }
void FrmEnviar::TxtCargo_LostFocus() { salirCaja(TxtCargo, MarcaCargo()); }
void FrmEnviar::TxtTelefono_LostFocus() { salirCaja(TxtTelefono, MarcaCelular()); }

void FrmEnviar::TxtCargo_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == ui::vbKeyUp)
        TxtNombre->SetFocus();
}

void FrmEnviar::TxtTelefono_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == ui::vbKeyUp)
        TxtCargo->SetFocus();
}

void FrmEnviar::prepararContactoNuevo()
{
    valor(TxtNombre, QString());
    marcador(TxtCargo, MarcaCargo());
    marcador(TxtTelefono, MarcaCelular());
    // While the dialog is still loading there is no focus to give.
    try {
        if (isVisible())
            TxtNombre->SetFocus();
    } catch (const vb::VbError&) {
    }
}

void FrmEnviar::VerificarContacto()
{
    vb::RunIgnoringErrors({[this] {
        const QString para = Caja(QStringLiteral("Para"))->Text();
        if (para.isEmpty()) {
            prepararContactoNuevo();
            return;
        }
        data::DB_Dll& db = data::gDB();
        ado::Recordset rs;
        db.AbrirRecordset(kContacto, QVariantList{vb::Trim(para)}, rs, nullptr, 0, 1, -1, true);
        if (rs.State() != 0 && !rs.Eof()) {
            const struct {
                const char* columna;
                ui::TextBox* caja;
                QString marca;
            } pares[] = {{"Nombre_y_Apellido", TxtNombre, MarcaNombre()},
                         {"Cargo", TxtCargo, MarcaCargo()},
                         {"Telefono", TxtTelefono, MarcaCelular()}};
            for (const auto& p : pares) {
                const QVariant v = rs.Fields(QString::fromLatin1(p.columna)).Value();
                if (!v.isValid() || v.isNull() || v.toString().isEmpty())
                    marcador(p.caja, p.marca);
                else
                    valor(p.caja, v.toString());
            }
        } else {
            prepararContactoNuevo();
        }
        db.CierraRecordset(rs);
    }});
}

// --- the contact book -------------------------------------------------------------------------

long FrmEnviar::ObtenerIdContacto(const QString& EMail)
{
    data::DB_Dll& db = data::gDB();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM MA_CONTACTOS where email = ? or email = ?"),
                      QVariantList{vb::Trim(Caja(QStringLiteral("Para"))->Text()), vb::Trim(EMail)}, rs, nullptr, 2, 3,
                      -1, true);
    long id = 0;
    if (rs.State() != 0 && !rs.Eof())
        id = vb::CLng(rs.Fields(QStringLiteral("IdContacto")).Value());
    db.CierraRecordset(rs);
    return id;
}

void FrmEnviar::GrabarContacto(const QString& EMailDado, const QString& Cuenta, const QString& NombreCuenta)
{
    QString EMail = EMailDado;
    QString id;
    bool actualizar = false;
    QStringList sentencias;
    bool fallo = false;
    long nativo = 0;
    const QString para = vb::Trim(Caja(QStringLiteral("Para"))->Text());
    data::DB_Dll& db = data::gDB();

    vb::StepRunner pasos([](const vb::VbError& e, int, const QString&) {
        return app::ManejarError(e, 18, QStringLiteral("GrabarContacto"));
    });
    pasos.Step({[&]() -> vb::StepResult {
        // A multiple choice is no one contact; without any address there is nothing to keep.
        if (igual(para, QStringLiteral("Seleccion Multiple")) || (para.isEmpty() && vb::Trim(EMail).isEmpty()))
            return vb::StepResult::Exit;
        return vb::StepResult::Next;
    }});
    pasos.Step({[&] {
        ado::Recordset rs;
        db.AbrirRecordset(kContacto + QStringLiteral(" or email = ?"), QVariantList{para, vb::Trim(EMail)}, rs, nullptr,
                          0, 1, -1, true);
        const bool conocido = rs.State() != 0 && !rs.Eof();
        db.CierraRecordset(rs);
        if (conocido)
            id = QString::number(ObtenerIdContacto(EMail));
    }});
    pasos.Step({[&]() -> vb::StepResult {
        if (id.isEmpty())
            return vb::StepResult::Next;
        // A known contact is rewritten only when the caller names an account.
        if (NombreCuenta.isEmpty())
            return vb::StepResult::Exit;
        actualizar = true;
        return vb::StepResult::Next;
    }});
    QString nombre, cargo, celular;
    pasos.Step({[&] {
        if (tieneValor(TxtNombre, MarcaNombre()))
            nombre = TxtNombre->Text();
        if (tieneValor(TxtCargo, MarcaCargo()))
            cargo = TxtCargo->Text();
        if (tieneValor(TxtTelefono, MarcaCelular()))
            celular = TxtTelefono->Text();
        if (EMail.isEmpty())
            EMail = para;
        if (nombre.isEmpty())
            nombre = NombreCuenta;
    }});
    pasos.Step({[&] { app::AgregarCampoValor(QStringLiteral("Nombre_y_Apellido"), nombre, QStringLiteral("'"), true); }});
    pasos.Step({[&] { app::AgregarCampoValor(QStringLiteral("Cargo"), cargo, QStringLiteral("'"), false); }});
    pasos.Step({[&] { app::AgregarCampoValor(QStringLiteral("CELULAR"), celular, QStringLiteral("'"), false); }});
    pasos.Step({[&] { app::AgregarCampoValor(QStringLiteral("email"), EMail, QStringLiteral("'"), false); }});
    pasos.Step({[&] {
        QString condicion = QStringLiteral(" where idcontacto = ") + (actualizar ? QString::number(id.toLongLong()) : QString());
        app::ArmarSentenciaSQL(app::gCamposValores, sentencias, QStringLiteral("MA_CONTACTOS"), actualizar, condicion);
    }});
    pasos.Step({[&] { app::EjecutarTransaccion(sentencias, fallo, nativo); }});
    pasos.Step({[&] {
        app::gCamposValores.clear();
        sentencias.clear();
    }});
    pasos.Step({[&] {
        const QString cuenta = vb::Trim(Cuenta);
        if (cuenta.isEmpty())
            return;
        const long idCuenta = ObtenerIdContacto(EMail);
        ado::Recordset rs;
        db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CONTACTOS_CUENTAS WHERE IDCONTACTO = ? AND CUENTA = ?"),
                          QVariantList{qlonglong(idCuenta), cuenta}, rs, nullptr, 0, 1, -1, true);
        const bool existe = rs.State() != 0 && !rs.Eof();
        db.CierraRecordset(rs);
        app::AgregarCampoValor(QStringLiteral("IDCONTACTO"), QString::number(idCuenta), QStringLiteral("@"), true);
        app::AgregarCampoValor(QStringLiteral("CUENTA"), cuenta, QStringLiteral("'"), false);
        QString condicion = QStringLiteral("where IDCONTACTO = ") + QString::number(idCuenta) +
                            QStringLiteral(" AND CUENTA = ") + data::ComillasSQL(cuenta);
        app::ArmarSentenciaSQL(app::gCamposValores, sentencias, QStringLiteral("MA_CONTACTOS_CUENTAS"), existe,
                               condicion);
    }});
    pasos.Step({[&] { app::EjecutarTransaccion(sentencias, fallo, nativo); }});
    pasos.Run();
}

void FrmEnviar::ActualizaContestado(const QString& Usuario, const QString& UIDL, const QString& CuentaEmail)
{
    (void)CuentaEmail;
    if (vb::Trim(UIDL).isEmpty())
        return;
    data::gDB().EjecutaConsultaSQL(
        QStringLiteral("Update V_MA_EMAILMOV set STATUS='HTML',contestadopor=? where uidl=?"),
        QVariantList{vb::Trim(Usuario), UIDL});
}

} // namespace sending
