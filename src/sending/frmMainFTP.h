#pragma once

#include "platform/maker/DialogoComun.h"
#include "platform/ui/Ui.h"

#include <QIcon>
#include <QList>

#include <memory>

namespace sending {

class cFTP;
struct cDirItem;

// The interactive FTP client window: connect with a server, a user and a password, browse the
// server's directories and download, upload, rename, delete and create, with a progress bar
// during transfers. The last server, user and password that connected are saved for the
// user (the password in its stored form) and filled in at the next load.
class frmMainFTP : public ui::Form {
public:
    frmMainFTP();
    ~frmMainFTP() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    ui::Frame* fraConexion = nullptr;
    ui::Label* Label1 = nullptr;
    ui::TextBox* txtServer = nullptr;
    ui::Label* Label2 = nullptr;
    ui::TextBox* txtUser = nullptr;
    ui::Label* Label3 = nullptr;
    ui::TextBox* txtPassword = nullptr;
    ui::Label* Label4 = nullptr;
    ui::TextBox* TxtProxy = nullptr;
    ui::Label* Label5 = nullptr;
    ui::TextBox* TxtProxyPass = nullptr;
    ui::Frame* fraModo = nullptr;
    ui::OptionButton* optPassive = nullptr;
    ui::OptionButton* optActive = nullptr;
    ui::Frame* fraTransferencia = nullptr;
    ui::OptionButton* optBin = nullptr;
    ui::OptionButton* optAscii = nullptr;
    ui::CommandButton* cmdConnect = nullptr;
    ui::CommandButton* cmdDisconnect = nullptr;
    ui::TextBox* TxtDir = nullptr;
    ui::ListView* lv = nullptr;
    ui::ProgressBar* pb = nullptr;
    ui::CommandButton* cmdDownload = nullptr;
    ui::CommandButton* cmdUpload = nullptr;
    ui::CommandButton* cmdRename = nullptr;
    ui::CommandButton* cmdDelete = nullptr;
    ui::CommandButton* cmdCreateDir = nullptr;
    ui::CommandButton* cmdRefresh = nullptr;
    // Image 1 for directories and "..", image 2 for files.
    QList<QIcon> ImageList1;
    maker::DialogoComun cd;

    // The window's FTP client, made at load.
    cFTP* ftp() const { return mFTP.get(); }

private:
    void cmdConnect_Click();
    void mFTP_FileTransferProgress(qint64& lCurrentBytes, qint64& lTotalBytes);
    void TxtDir_KeyPress(int& KeyAscii);
    void cmdCreateDir_Click();
    void cmdDelete_Click();
    void cmdDisconnect_Click();
    void cmdDownload_Click();
    void cmdRefresh_Click();
    void cmdRename_Click();
    void cmdUpload_Click();
    void lv_DblClick();
    void ListarDirectorio();
    // The entry of the listing for the selected row; nullptr for "..", no selection or none.
    const cDirItem* entradaSeleccionada() const;
    QString tiempoTranscurrido(double inicio) const;

    std::unique_ptr<cFTP> mFTP;
};

// The attribute text of a listing row: " A " (archive), " C ", " D ", " H ", " N ", " O ",
// " R ", " S ", " T " where the attribute is set, " - " where it is not.
QString TextoAtributos(const cDirItem& item);

} // namespace sending
