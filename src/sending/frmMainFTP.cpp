#include "sending/frmMainFTP.h"

#include "platform/net/FtpPaths.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbFormat.h"
#include "sending/FrmMsg.h"
#include "sending/SettingsFTP.h"
#include "sending/cFTP.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>

namespace sending {

namespace {

constexpr int kPuertoFtp = 21;

// "servidor" or "servidor:puerto" ("[::1]:2121" for an IPv6 address).
void servidorYPuerto(const QString& texto, QString& servidor, int& puerto)
{
    static const QRegularExpression conPuerto(QStringLiteral("^(\\[[^\\]]+\\]|[^:]+):(\\d{1,5})$"));
    const QString t = texto.trimmed();
    const auto m = conPuerto.match(t);
    servidor = t;
    puerto = kPuertoFtp;
    if (m.hasMatch()) {
        servidor = m.captured(1);
        if (servidor.startsWith(QLatin1Char('[')))
            servidor = servidor.mid(1, servidor.size() - 2);
        puerto = m.captured(2).toInt();
    }
}

} // namespace

QString TextoAtributos(const cDirItem& item)
{
    auto grupo = [](bool on, char letra) {
        return on ? QStringLiteral(" %1 ").arg(QLatin1Char(letra)) : QStringLiteral(" - ");
    };
    return grupo(item.Archive, 'A') + grupo(item.Compressed, 'C') + grupo(item.Directory, 'D') + grupo(item.Hidden, 'H')
           + grupo(item.Normal, 'N') + grupo(item.Offline, 'O') + grupo(item.ReadOnly, 'R') + grupo(item.System, 'S')
           + grupo(item.Temporary, 'T');
}

frmMainFTP::frmMainFTP() : Form(QStringLiteral("frmMainFTP"))
{
    Caption(QStringLiteral("No Conectado"));
    ClientSize(9600, 7440);

    fraConexion = add<ui::Frame>(QStringLiteral("Frame1"));
    fraConexion->Caption(QStringLiteral("Propiedades de Conexion"));
    fraConexion->Move(120, 60, 5055, 2175);
    auto fila = [&](ui::Label*& label, const char* nombreLabel, const char* texto, ui::TextBox*& box,
                    const char* nombreBox, double top, bool oculto) {
        label = add<ui::Label>(QString::fromLatin1(nombreLabel), fraConexion);
        label->Caption(QString::fromUtf8(texto));
        label->Move(120, top + 30, 1035, 255);
        box = add<ui::TextBox>(QString::fromLatin1(nombreBox), fraConexion);
        box->Move(1200, top, 3735, 315);
        if (oculto)
            box->PasswordChar(QStringLiteral("*"));
    };
    fila(Label1, "Label1", "Server:", txtServer, "txtServer", 300, false);
    fila(Label2, "Label2", "Usuario:", txtUser, "txtUser", 660, false);
    fila(Label3, "Label3", "Password:", txtPassword, "txtPassword", 1020, true);
    fila(Label4, "Label4", "Proxy:", TxtProxy, "TxtProxy", 1380, true);
    fila(Label5, "Label5", "Password:", TxtProxyPass, "TxtProxyPass", 1740, true);

    fraModo = add<ui::Frame>(QStringLiteral("Frame2"));
    fraModo->Caption(QStringLiteral("Modo de conexion"));
    fraModo->Move(5280, 60, 4200, 1035);
    optPassive = add<ui::OptionButton>(QStringLiteral("optPassive"), fraModo);
    optPassive->Caption(QStringLiteral("Conexion Pasiva"));
    optPassive->Move(120, 270, 3900, 285);
    optActive = add<ui::OptionButton>(QStringLiteral("optActive"), fraModo);
    optActive->Caption(QStringLiteral("Conexion Activa"));
    optActive->Move(120, 630, 3900, 285);

    fraTransferencia = add<ui::Frame>(QStringLiteral("Frame3"));
    fraTransferencia->Caption(QStringLiteral("Modo de Transferecia de archivos"));
    fraTransferencia->Move(5280, 1200, 4200, 1035);
    optBin = add<ui::OptionButton>(QStringLiteral("optBin"), fraTransferencia);
    optBin->Caption(QStringLiteral("Transferencia de archivos binarios"));
    optBin->Move(120, 270, 3900, 285);
    optAscii = add<ui::OptionButton>(QStringLiteral("optAscii"), fraTransferencia);
    optAscii->Caption(QStringLiteral("Transferencia de archivos ASCII"));
    optAscii->Move(120, 630, 3900, 285);

    cmdConnect = add<ui::CommandButton>(QStringLiteral("cmdConnect"));
    cmdConnect->Caption(QStringLiteral("&Conectar"));
    cmdConnect->Move(120, 2340, 1575, 375);
    cmdDisconnect = add<ui::CommandButton>(QStringLiteral("cmdDisconnect"));
    cmdDisconnect->Caption(QStringLiteral("&Desconectar"));
    cmdDisconnect->Move(1800, 2340, 1575, 375);

    TxtDir = add<ui::TextBox>(QStringLiteral("TxtDir"));
    TxtDir->Move(120, 2820, 7095, 315);

    lv = add<ui::ListView>(QStringLiteral("lv"));
    lv->Move(120, 3180, 7095, 3735);
    lv->View(ui::lvwReport);
    lv->FullRowSelect(true);
    lv->HideSelection(false);
    lv->ColumnHeaders().Add(-1, {}, QStringLiteral("Name"), 2880);
    lv->ColumnHeaders().Add(-1, {}, QStringLiteral("Size"), 1440, ui::lvwColumnRight);
    lv->ColumnHeaders().Add(-1, {}, QStringLiteral("Last Accessed"), 1800);
    lv->ColumnHeaders().Add(-1, {}, QStringLiteral("Attributes"), 2880);

    pb = add<ui::ProgressBar>(QStringLiteral("pb"));
    pb->Move(120, 7005, 9360, 315);
    pb->Visible(false);

    auto boton = [&](ui::CommandButton*& b, const char* nombre, const char* texto, double top) {
        b = add<ui::CommandButton>(QString::fromLatin1(nombre));
        b->Caption(QString::fromUtf8(texto));
        b->Move(7320, top, 2160, 495);
    };
    boton(cmdDownload, "cmdDownload", "Bajar Archivo del Servidor", 3180);
    boton(cmdUpload, "cmdUpload", "Subir Archivo al Server", 3780);
    boton(cmdRename, "cmdRename", "Renombrar Archivo", 4380);
    boton(cmdDelete, "cmdDelete", "Eliminar Item", 4980);
    boton(cmdCreateDir, "cmdCreateDir", "Crear un Directorio", 5580);
    boton(cmdRefresh, "cmdRefresh", "Refrescar Lista", 6180);

    ImageList1 << QApplication::style()->standardIcon(QStyle::SP_DirIcon)
               << QApplication::style()->standardIcon(QStyle::SP_FileIcon);

    cmdConnect->Click = [this] { cmdConnect_Click(); };
    TxtDir->KeyPress = [this](int& KeyAscii) { TxtDir_KeyPress(KeyAscii); };
    cmdCreateDir->Click = [this] { cmdCreateDir_Click(); };
    cmdDelete->Click = [this] { cmdDelete_Click(); };
    cmdDisconnect->Click = [this] { cmdDisconnect_Click(); };
    cmdDownload->Click = [this] { cmdDownload_Click(); };
    cmdRefresh->Click = [this] { cmdRefresh_Click(); };
    cmdRename->Click = [this] { cmdRename_Click(); };
    cmdUpload->Click = [this] { cmdUpload_Click(); };
    lv->DblClick = [this] { lv_DblClick(); };
    optActive->Click = [this] {
        if (mFTP)
            mFTP->SetModeActive();
    };
    optPassive->Click = [this] {
        if (mFTP)
            mFTP->SetModePassive();
    };
    optAscii->Click = [this] {
        if (mFTP)
            mFTP->SetTransferASCII();
    };
    optBin->Click = [this] {
        if (mFTP)
            mFTP->SetTransferBinary();
    };
}

frmMainFTP::~frmMainFTP() = default;

void frmMainFTP::Form_Load()
{
    mFTP = std::make_unique<cFTP>();
    mFTP->FileTransferProgress = [this](qint64& current, qint64& total) { mFTP_FileTransferProgress(current, total); };
    txtServer->Text(SettingsFTP::Servidor());
    txtUser->Text(SettingsFTP::Usuario());
    txtPassword->Text(SettingsFTP::Clave());
    mFTP->SetModePassive();
    mFTP->SetTransferBinary();
    // The options show the modes the client is in.
    optPassive->Value(true);
    optBin->Value(true);
    Caption(QStringLiteral("No Conectado."));
}

void frmMainFTP::Form_Unload(int& Cancel)
{
    (void)Cancel;
    if (mFTP)
        mFTP->CloseConnection();
}

void frmMainFTP::cmdConnect_Click()
{
    QString servidor;
    int puerto = kPuertoFtp;
    servidorYPuerto(txtServer->Text(), servidor, puerto);
    if (!mFTP->OpenConnection(servidor, txtUser->Text(), txtPassword->Text(), puerto)) {
        ui::MsgBox(QStringLiteral("No se pudo conectar"), ui::vbCritical, QStringLiteral("Aviso al Operador"));
        return;
    }
    mFTP->SetFTPDirectory(QStringLiteral("/"));
    Caption(QStringLiteral("Conectado a ") + txtServer->Text() + QStringLiteral(" como ") + txtUser->Text()
            + QStringLiteral(" a la hora: ") + vb::CStr(QVariant(vb::Now())));
    ListarDirectorio();
    SettingsFTP::GuardarConexion(txtServer->Text(), txtUser->Text(), txtPassword->Text());
}

void frmMainFTP::mFTP_FileTransferProgress(qint64& lCurrentBytes, qint64& lTotalBytes)
{
    FrmMsg& msg = gFrmMsg();
    msg.pb->Max(static_cast<double>(lTotalBytes));
    msg.pb->Min(0);
    pb->Max(static_cast<double>(lTotalBytes));
    pb->Min(0);
    if (lCurrentBytes < lTotalBytes) {
        msg.pb->Value(static_cast<double>(lCurrentBytes));
        pb->Value(static_cast<double>(lCurrentBytes));
    }
}

void frmMainFTP::TxtDir_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) {
        if (mFTP->SetFTPDirectory(TxtDir->Text()))
            ListarDirectorio();
    }
}

void frmMainFTP::ListarDirectorio()
{
    TxtDir->Text(mFTP->GetFTPDirectory().trimmed());
    mFTP->GetDirectoryListing(QStringLiteral("*.*"));
    lv->ListItems().Clear();
    lv->ListItems().Add(-1, {}, QStringLiteral(".."))->SmallIcon(ImageList1.value(0));
    for (const cDirItem& item : mFTP->Directory()) {
        ui::ListItem* fila = lv->ListItems().Add(-1, {}, item.Filename);
        if (item.Directory) {
            fila->SmallIcon(ImageList1.value(0));
            fila->SubItems(1, QStringLiteral("< DIRECTORIO >"));
        } else {
            fila->SmallIcon(ImageList1.value(1));
            fila->SubItems(1, QString::number(item.FileSize));
            fila->SubItems(2, vb::CStr(QVariant(item.LastWriteTime)));
            fila->SubItems(3, TextoAtributos(item));
        }
    }
}

const cDirItem* frmMainFTP::entradaSeleccionada() const
{
    const ui::ListItem* item = lv->SelectedItem();
    if (!item || item->Text() == QLatin1String(".."))
        return nullptr;
    return mFTP->Directory().Find(item->Text());
}

QString frmMainFTP::tiempoTranscurrido(double inicio) const
{
    return vb::Format(QVariant(vb::Timer() - inicio), QStringLiteral("###,##0.00"));
}

void frmMainFTP::cmdDownload_Click()
{
    const cDirItem* entrada = entradaSeleccionada();
    if (!entrada || entrada->Directory)
        return;
    const QString remoto = lv->SelectedItem()->Text();
    // The remote name is offered only when it is a plain file name.
    cd.NombreArchivo(net::FtpIsPlainFileName(remoto) ? remoto : QString());
    cd.MostrarGuardar();
    const QString local = cd.NombreArchivo().trimmed();
    pb->Visible(true);
    const double inicio = vb::CLng(QVariant(vb::Timer()));
    if (!local.isEmpty()) {
        if (!mFTP->FTPDownloadFile(local, remoto))
            ui::MsgBox(mFTP->GetLastErrorMessage());
        else
            ui::MsgBox(QStringLiteral("Bajada completada en ") + tiempoTranscurrido(inicio) + QStringLiteral(" Segundos."));
    }
    pb->Visible(false);
    ListarDirectorio();
}

void frmMainFTP::cmdUpload_Click()
{
    cd.NombreArchivo(QString());
    cd.MostrarAbrir();
    const QString remoto = cd.TituloArchivo().trimmed();
    pb->Visible(true);
    const double inicio = vb::CLng(QVariant(vb::Timer()));
    if (!remoto.isEmpty()) {
        if (!mFTP->FTPUploadFile(cd.NombreArchivo(), remoto))
            ui::MsgBox(mFTP->GetLastErrorMessage());
        else
            ui::MsgBox(QStringLiteral("Subida de archivos completa en ") + tiempoTranscurrido(inicio)
                       + QStringLiteral(" segundos."));
    }
    pb->Visible(false);
    ListarDirectorio();
}

void frmMainFTP::cmdRename_Click()
{
    const cDirItem* entrada = entradaSeleccionada();
    if (!entrada || entrada->Directory)
        return;
    const QString actual = lv->SelectedItem()->Text();
    const QString nuevo = ui::InputBox(QStringLiteral("Por favor ingrese un nuevo nombre para este archivo:")).trimmed();
    if (nuevo.isEmpty())
        return;
    if (mFTP->RenameFTPFile(actual, nuevo)) {
        ui::MsgBox(QStringLiteral("Se ha renombrado al archivo correctamente"));
        ListarDirectorio();
    } else {
        ui::MsgBox(mFTP->GetLastErrorMessage());
    }
}

void frmMainFTP::cmdDelete_Click()
{
    const ui::ListItem* item = lv->SelectedItem();
    if (!item)
        return;
    const QString texto = item->Text();
    if (ui::MsgBox(QStringLiteral("Esta usted seguro que desea eliminar") + texto + QStringLiteral("?"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Delete?"))
        != ui::vbYes)
        return;
    // ".." is not an entry of the listing (nor any row the listing no longer has): nothing to do.
    const cDirItem* entrada = mFTP->Directory().Find(texto);
    if (!entrada)
        return;
    if (entrada->Directory) {
        if (mFTP->RemoveFTPDirectory(texto)) {
            ui::MsgBox(QStringLiteral("El directorio ") + texto + QStringLiteral(" fue eliminado correctamente"),
                       ui::vbInformation);
            ListarDirectorio();
        } else {
            ui::MsgBox(mFTP->GetLastErrorMessage());
        }
    } else {
        if (mFTP->DeleteFTPFile(texto)) {
            ui::MsgBox(QStringLiteral("El Archivo ") + texto + QStringLiteral(" fue eliminado correctamente."),
                       ui::vbInformation);
            ListarDirectorio();
        } else {
            ui::MsgBox(mFTP->GetLastErrorMessage());
        }
    }
}

void frmMainFTP::cmdCreateDir_Click()
{
    const QString nombre = ui::InputBox(QStringLiteral("Por Favor ingrese el nombre para el directorio:")).trimmed();
    if (nombre.isEmpty())
        return;
    if (mFTP->CreateFTPDirectory(nombre)) {
        ui::MsgBox(QStringLiteral("El Directorio ") + nombre + QStringLiteral(" fue creado correctamente"), ui::vbInformation);
        ListarDirectorio();
    } else {
        ui::MsgBox(mFTP->GetLastErrorMessage());
    }
}

void frmMainFTP::cmdRefresh_Click() { ListarDirectorio(); }

void frmMainFTP::cmdDisconnect_Click()
{
    mFTP->CloseConnection();
    lv->ListItems().Clear();
    Caption(QStringLiteral("No Conectado"));
}

void frmMainFTP::lv_DblClick()
{
    if (const ui::ListItem* item = lv->SelectedItem()) {
        if (item->Text() == QLatin1String("..")) {
            mFTP->SetFTPDirectory(QStringLiteral(".."));
        } else if (const cDirItem* entrada = mFTP->Directory().Find(item->Text())) {
            if (entrada->Directory)
                mFTP->SetFTPDirectory(entrada->Filename);
            else
                cmdDownload_Click();
        }
    }
    ListarDirectorio();
}

} // namespace sending
