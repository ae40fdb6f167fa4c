#include "data/frmAcceso.h"

#include "data/DB_Dll.h"
#include "data/Registration.h"
#include "data/SavedConnections.h"
#include "platform/maker/ArchivoIni.h"
#include "platform/maker/Funciones.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Services.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Program.h"
#include "platform/vb/StepRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace data {

namespace {

ui::AutoForm<frmAcceso>& instancia()
{
    static ui::AutoForm<frmAcceso>* f = new ui::AutoForm<frmAcceso>;
    return *f;
}

} // namespace

frmAcceso* FrmAcceso()
{
    return instancia().get();
}

frmAcceso* FrmAccesoCargado()
{
    return instancia().exists() && instancia()->Loaded() ? instancia().get() : nullptr;
}

frmAcceso::frmAcceso() : ui::Form(QStringLiteral("frmAcceso"))
{
    Caption(QStringLiteral("Control de Acceso"));
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpScreen);
    ClientSize(9600, 4500);

    Label1.Add(2)->Move(240, 120, 9000, 360);
    Label1[2]->Caption(QStringLiteral("Control de Acceso"));
    Label1[2]->FontSize(12);
    Label1[2]->FontBold(true);
    Label1.Add(1)->Move(240, 600, 3600, 255);
    Label1[1]->Caption(QStringLiteral("Conexiones registradas"));
    lstBases = add<ui::ListBox>(QStringLiteral("lstBases"));
    lstBases->Move(240, 900, 3600, 2700);
    Label1.Add(0)->Move(4080, 600, 5200, 255);
    Label1[0]->Caption(QStringLiteral("AUTENTICACION"));

    auto rotulo = [this](const QString& name, const QString& caption, double top) {
        ui::Label* l = add<ui::Label>(name);
        l->Caption(caption);
        l->Move(4080, top, 1500, 255);
        return l;
    };
    auto caja = [this](const QString& name, const QString& tip, double top, int tab) {
        ui::TextBox* t = add<ui::TextBox>(name);
        t->ToolTipText(tip);
        t->Move(5640, top, 3600, 315);
        if (tab >= 0)
            t->TabIndex(tab);
        return t;
    };
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Usuario"), 960);
    TxtUserId = caja(QStringLiteral("TxtUserId"), QStringLiteral("Ingrese el nombre de usuario"), 900, 0);
    TxtUserId->Text(QStringLiteral(" "));
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Contraseña"), 1380);
    TxtUserPassword = caja(QStringLiteral("TxtUserPassword"), QStringLiteral("Ingrese la contraseña"), 1320, 1);
    TxtUserPassword->PasswordChar(QStringLiteral("*"));
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Base de datos"), 1800);
    TxtDbName = caja(QStringLiteral("TxtDbName"), QStringLiteral("ingrese el nombre de la base de datos"), 1740, 2);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Servidor"), 2220);
    TxtServidor = caja(QStringLiteral("TxtServidor"), QStringLiteral("ingrese el nombre del servidor e instancia"), 2160, 3);
    TxtServidor->Width(2700);
    TxtPuerto = caja(QStringLiteral("TxtPuerto"), QStringLiteral("Ingrese el Puerto "), 2160, -1);
    TxtPuerto->Move(8400, 2160, 840, 315);
    TxtPuerto->Text(QStringLiteral("1433"));
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Plataforma"), 2640);
    CboPlataformaDB = add<ui::ComboBox>(QStringLiteral("CboPlataformaDB"));
    CboPlataformaDB->Style(2);
    CboPlataformaDB->Move(5640, 2580, 3600, 315);
    CboPlataformaDB->AddItem(QStringLiteral("SQL Server"));
    CboPlataformaDB->AddItem(QStringLiteral("ORACLE"));

    auto boton = [this](const QString& name, const QString& caption, double left) {
        ui::CommandButton* b = add<ui::CommandButton>(name);
        b->Caption(caption);
        b->Move(left, 3240, 1800, 420);
        return b;
    };
    bcAceptar = boton(QStringLiteral("bcAceptar"), QStringLiteral("Conectar"), 5640);
    bcCancelar = boton(QStringLiteral("bcCancelar"), QStringLiteral("Cancelar"), 7560);
    CmdRegistrar = boton(QStringLiteral("CmdRegistrar"), QStringLiteral("Registrar"), 240);
    CmdLineaComando = boton(QStringLiteral("CmdLineaComando"), QStringLiteral("Crear Acceso Directo"), 2160);
    CmdLineaComando->Width(2400);

    const QString ini = QStringLiteral("HV700p.INI");
    Label7 = add<ui::Label>(QStringLiteral("Label7"));
    Label7->Move(240, 3960, 4000, 255);
    Label7->Caption(maker::gIni().LeerValor(ini, QStringLiteral("Inicio"), QStringLiteral("Fabricante"),
                                            QStringLiteral("Tobrek")));
    Label8 = add<ui::Label>(QStringLiteral("Label8"));
    Label8->Move(5640, 3960, 3600, 255);
    Label8->Caption(maker::gIni().LeerValor(ini, QStringLiteral("Inicio"), QStringLiteral("SitioWeb"), QString()));

    // Events.
    bcAceptar->Click = [this] { bcAceptar_Click(); };
    bcCancelar->Click = [this] { bcCancelar_Click(); };
    CmdRegistrar->Click = [this] { CmdRegistrar_Click(); };
    CmdLineaComando->Click = [this] { CmdLineaComando_Click(); };
    lstBases->Click = [this] { AsignarDatosBase(); };
    lstBases->KeyDown = [this](int&, int) { AsignarDatosBase(); };
    lstBases->DblClick = [this] {
        AsignarDatosBase();
        bcAceptar_Click();
    };
    TxtUserId->GotFocus = [this] { MensajeInicial(TxtUserId); };
    TxtDbName->Change = [this] { MensajeInicial(TxtDbName); };
    TxtServidor->Change = [this] { MensajeInicial(TxtServidor); };
    TxtUserPassword->Change = [this] { MensajeInicial(TxtUserPassword); };
    TxtUserId->KeyPress = [this](int& k) {
        if (k == 13)
            TxtUserPassword->SetFocus();
    };
    TxtUserPassword->KeyPress = [this](int& k) {
        if (k == 13)
            TxtDbName->SetFocus();
    };
    TxtDbName->KeyPress = [this](int& k) {
        if (k == 13)
            TxtServidor->SetFocus();
    };
    TxtServidor->KeyPress = [this](int& k) {
        if (k == 13)
            bcAceptar->SetFocus();
    };
    Label8->Click = [this] {
        const QString sitio = Label8->Caption().trimmed();
        if (!sitio.isEmpty())
            sys::services().openUrl(QUrl::fromUserInput(sitio));
    };
}

frmAcceso::~frmAcceso() = default;

void frmAcceso::Form_Load()
{
    // Centred on the screen by its start-up position.
    llenarlist();
    MensajeInicial(TxtUserId);
    MensajeInicial(TxtUserPassword);
    MensajeInicial(TxtDbName);
    MensajeInicial(TxtDbName);
    MensajeInicial(TxtServidor);
    AplicarSkin(this);
}

QString frmAcceso::TextoInicial(const QString& nombreCaja)
{
    if (nombreCaja == u"TxtUserId")
        return QStringLiteral("Ingrese el usuario");
    if (nombreCaja == u"TxtDbName")
        return QStringLiteral("ingrese el nombre de la base de datos");
    if (nombreCaja == u"TxtServidor")
        return QStringLiteral("ingrese el nombre del servidor e instancia");
    return QString();
}

void frmAcceso::MensajeInicial(ui::TextBox* ObjTxt)
{
    if (!ObjTxt || enMensajeInicial_)
        return;
    const QString inicial = TextoInicial(ObjTxt->Name());
    const QString texto = ObjTxt->Text();
    if (texto.trimmed().isEmpty() || texto == inicial) {
        enMensajeInicial_ = true;
        ObjTxt->Text(inicial);
        ObjTxt->ForeColor(2);
        ObjTxt->SelStart(0);
        ObjTxt->SelLength(int(inicial.trimmed().size()));
        ObjTxt->Refresh();
        enMensajeInicial_ = false;
    }
}

void frmAcceso::llenarlist()
{
    rutaBases = RutaBasesLectura();
    // Retry reads the list again from the start; any other answer leaves it as it stands.
    vb::StepRunner lectura([](const vb::VbError& e, int, const QString&) {
        const int r = ManejarError(e, 18, QStringLiteral("FormLoad"));
        return r == ui::vbRetry ? vb::RetryStep : vb::LeaveRoutine;
    });
    lectura.Statement([&] {
        lstBases->Clear();
        if (!QFileInfo::exists(rutaBases))
            return;
        for (const ConexionGuardada& c : LeerBases(rutaBases))
            if (!c.clave.trimmed().isEmpty())
                lstBases->AddItem(c.clave);
        // Selecting the first entry raises the list's click, which copies it into the boxes.
        if (lstBases->ListCount() > 0)
            lstBases->ListIndex(0);
    });
}

void frmAcceso::DatosBase(const QString& nombre)
{
    const QString ruta = rutaBases.isEmpty() ? RutaBasesLectura() : rutaBases;
    try {
        ConexionGuardada c;
        if (BuscarBase(ruta, nombre, c)) {
            servidorEncontrado = c.servidor;
            baseEncontrada = c.base;
            usuarioEncontrado = c.usuario;
            passwordEncontrada = c.passwordGuardada;
        }
    } catch (const vb::VbError& e) {
        ManejarError(e, 18, QStringLiteral("DatosBase"));
    }
}

void frmAcceso::AsignarDatosBase()
{
    servidorEncontrado.clear();
    DatosBase(lstBases->Text().trimmed());
    QString servidor = servidorEncontrado;
    const qsizetype dosPuntos = servidor.indexOf(u':');
    if (dosPuntos >= 0) {
        puerto = servidor.mid(dosPuntos + 1);
        servidor = servidor.left(dosPuntos).trimmed().toUpper();
    }
    TxtServidor->Text(servidor);
    TxtUserId->Text(QString());
    TxtUserPassword->Text(QString());
    TxtDbName->Text(baseEncontrada);
    if (puerto.isValid())
        TxtPuerto->Text(puerto.toString());
}

void frmAcceso::bcAceptar_Click()
{
    gUsuarioLogeado = TxtUserId->Text();
    gPasswordLogeado = TxtUserPassword->Text();
    Aceptar = true;
    RegistrarBases();
    Hide();
}

void frmAcceso::bcCancelar_Click()
{
    Aceptar = false;
    Hide();
}

void frmAcceso::RegistrarBases()
{
    rutaBases = RutaBasesLectura();
    if (!QFileInfo::exists(rutaBases))
        CmdRegistrar_Click();
}

bool frmAcceso::ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                                  const QString& PassWord, const QString& Proveedor)
{
    bool resultado = true;
    DB_Dll& db = gDB();
    // Every statement runs; any error makes the answer No.
    vb::StepRunner paso([&](const vb::VbError&, int, const QString&) {
        resultado = false;
        return vb::NextStep;
    });
    bool abierta = false;
    // After a failed open the flag still reads True while the connection is closed: closing
    // it again would fail the test before it is made.
    paso([&] {
        if (db.gOpenFlag && db.gCnn.State() != ado::adStateClosed)
            db.gCnn.Close();
    });
    const QString texto = QStringLiteral("PROVIDER=") + Proveedor + u';' + QStringLiteral("Server=")
        + ValorCadenaConexion(Servidor) + u';' + QStringLiteral("Database =") + ValorCadenaConexion(Dbname) + u';'
        + QStringLiteral("UId=") + ValorCadenaConexion(Usuario) + u';' + QStringLiteral("Pwd=")
        + ValorCadenaConexion(PassWord) + u';';
    paso([&] {
        db.gCnn.Open(texto);
        abierta = true;
    });
    if (abierta)
        paso([&] { db.gCnn.Close(); });
    return resultado && abierta;
}

bool frmAcceso::EjecutarCmdRegDB(const QString& Archivo, QString* ErrDevuelto)
{
    QStringList partes = QProcess::splitCommand(Archivo);
    if (partes.isEmpty())
        throw vb::VbError(53, QStringLiteral("No se encontró el archivo"));
    const QString programa = partes.takeFirst();
    sys::Services& s = sys::services();
    const qint64 pid = s.startProcess(programa, partes, sys::programFolder(), false);
    if (pid < 0) {
        if (!QFileInfo(programa).exists())
            throw vb::VbError(53, QStringLiteral("No se encontró el archivo"));
        if (ErrDevuelto)
            *ErrDevuelto = QStringLiteral("Error al ejecutar el comando");
        return false;
    }
    // The window keeps answering while the program runs.
    while (s.isRunning(pid)) {
        s.processEvents();
        ui::checkProgramEnding();
        s.waitForExit(pid, 50);
    }
    return true;
}

void frmAcceso::CmdRegistrar_Click()
{
    DB_Dll& db = gDB();
    QString clave;
    QString servidor;
    bool probada = false;
    bool registrada = false;   // by the test's road
    // An error is shown, and the registration goes on where the data source is recorded.
    const QString registro = QStringLiteral("registro");
    vb::StepRunner pasos([&](const vb::VbError& e, int, const QString&) {
        const QString numero = e.Number < 0 ? QString::number(e.Number) : u' ' + QString::number(e.Number);
        ui::MsgBox(QStringLiteral("SQL Server start failed.  ") + u'\r' + QStringLiteral("SQL-DMO error:  ") + numero
                       + u' ' + OcultarClaves(e.Description),
                   ui::vbOKOnly);
        return vb::StepAnswer::ResumeAt(registro);
    });
    // Closing what is closed, and the service states of the server's own start.
    pasos.PassingOver({3704, -2147023840 /* &H80070420 */, 1056, 440, 20480});
    pasos.Step([&] { clave = ClaveConexion(TxtDbName->Text(), TxtServidor->Text()); })
        .Step([&] {
            servidorEncontrado.clear();
            DatosBase(clave);
            if (servidorEncontrado.trimmed().isEmpty())
                return vb::StepResult::Next;
            ui::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "), ui::vbInformation,
                       QStringLiteral("Atencion"));
            return vb::StepResult::Exit;
        })
        .Step([&] {
            vb::Currency p = maker::gFunciones().TextoAMoneda(TxtPuerto->Text());
            puerto = p.isZero() ? QVariant(1433) : QVariant(p.toString());
        })
        .Step([&] {
            TxtServidor->Text(TxtServidor->Text().trimmed());
            TxtUserId->Text(TxtUserId->Text().trimmed());
            TxtUserPassword->Text(TxtUserPassword->Text().trimmed());
            TxtDbName->Text(TxtDbName->Text().trimmed());
        })
        .Step([&] { servidor = TxtServidor->Text(); })
        .Step([&] {
            const QString dbMayus = TxtDbName->Text().toUpper();
            probada = ExisteBaseDeDatos(TxtServidor->Text(), dbMayus, dbMayus, dbMayus, QStringLiteral("SQLOLEDB"));
        })
        // A database that answered the test is recorded as it is; otherwise the typed login is
        // tried.
        .Step([&] {
            if (!probada)
                return;
            GrabarBase(clave, TxtDbName->Text(), TxtDbName->Text(), TxtDbName->Text(), TxtServidor->Text());
            registrada = true;
        })
        .Step([&] {
            if (registrada)
                return;
            // Closing a closed connection would pass over the assignments below, and the
            // retry would use the old login.
            if (db.gOpenFlag && db.gCnn.State() != ado::adStateClosed)
                db.gCnn.Close();
            db.gServidor = TxtServidor->Text();
            db.gUsuario = TxtUserId->Text();
            db.gUserPassWord = TxtUserPassword->Text();
            db.gDBName = TxtDbName->Text();
        })
        .Step([&] {
            if (registrada)
                return vb::StepResult::Next;
            db.OpenServerADODB(false, 3, QString(), true, true);
            if (!db.gOpenFlag) {
                ui::MsgBox(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") + TxtServidor->Text()
                               + QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                           ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
                return vb::StepResult::Exit;
            }
            GrabarBase(clave, TxtDbName->Text(), TxtDbName->Text(), TxtDbName->Text(), TxtServidor->Text());
            return vb::StepResult::Next;
        })
        // The data source is the one just registered, whichever road the test took.
        .Step(registro, [&] { IniciarRegistroODBC(servidor, TxtDbName->Text()); })
        .Step([&] { db.gCnn.Close(); })
        .Step([&] { llenarlist(); })
        .Run();
}

void frmAcceso::CmdLineaComando_Click()
{
    const QString titulo = TituloAplicacion().trimmed().isEmpty() ? NombrePrograma() : TituloAplicacion().trimmed();
    const QString archivo = ArchivoAccesoDirecto(titulo);
    const QString destino = sys::programFolder() + u'/' + NombrePrograma();
    try {
        if (QFileInfo::exists(archivo)) {
            ui::MsgBox(QStringLiteral("El acceso directo ya existe."), ui::vbInformation, QStringLiteral("Acceso Directo"));
            return;
        }
        const QString argumentos = ArgumentosAccesoDirecto(TxtServidor->Text(), TxtDbName->Text(), TxtUserId->Text());
        QDir().mkpath(QFileInfo(archivo).absolutePath());
        QFile f(archivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw vb::VbError(75, f.errorString());
        const QByteArray contenido = ContenidoAccesoDirecto(titulo, destino, argumentos).toUtf8();
        if (f.write(contenido) != contenido.size())
            throw vb::VbError(75, f.errorString());
        f.close();
        // Desktops start only launchers marked as programs.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    } catch (const vb::VbError& e) {
        // A shortcut that was not written is never reported as created.
        ui::MsgBox(QStringLiteral("Se ha producido un error: ") + e.Description, ui::vbCritical, QStringLiteral("Error"));
        return;
    }
    ui::MsgBox(QStringLiteral("Acceso directo creado correctamente en el escritorio."), ui::vbInformation,
               QStringLiteral("Acceso Directo"));
}

RespuestaConexion PedirConexionConDialogo(const QString& dbName, const QString& servidor, const QString& usuario,
                                          const QString& password)
{
    RespuestaConexion r;
    frmAcceso* frm = FrmAcceso();
    ui::Load(frm);
    frm->TxtDbName->Text(dbName);
    frm->TxtServidor->Text(servidor);
    frm->TxtUserId->Text(usuario);
    frm->TxtUserPassword->Text(password);
    frm->CboPlataformaDB->ListIndex(0);
    frm->Show(ui::vbModal);
    r.aceptar = frm->Aceptar;
    if (r.aceptar) {
        r.dbName = frm->TxtDbName->Text();
        r.servidor = frm->TxtServidor->Text();
        r.plataforma = frm->CboPlataformaDB->ListIndex();
    }
    ui::Unload(frm);
    return r;
}

} // namespace data
