// What the module installs for the rest of the program: the report runner's e-mail destination
// opens the send dialog on the PDF, and the send dialog's pictures open in the viewer.
#include "sending/tests/EnvioFixture.h"

#include "sending/FrmImgNew.h"
#include "sending/InstalarEnvio.h"

#include "platform/report/DLL_Print.h"

#include <QImage>

namespace {

class InstalarEnvioTest : public enviotest::EnvioTest {
protected:
    void TearDown() override
    {
        report::gDllPrint().setEmailHandler({});
        EnvioTest::TearDown();
    }
};

TEST_F(InstalarEnvioTest, TheEmailDestinationOpensTheSendDialogOnThePdf)
{
    sending::InstalarEnvio();
    ASSERT_TRUE(report::gDllPrint().emailHandler());
    const QString pdf = archivo(QStringLiteral("factura.pdf"), "%PDF-1.4");
    uitest::Modals modals;
    QString adjunto, asunto;
    modals.expect<sending::FrmEnviar>([&](sending::FrmEnviar& f) {
        adjunto = f.txtAttach->Text();
        asunto = f.txtfields[app::gTexto().ClsID(QStringLiteral("Asunto"), f.txtfields)]->Text();
        EXPECT_TRUE(f.MostrarAntes);
        f.Unload();
    });
    report::gDllPrint().emailHandler()(pdf, QStringLiteral("Factura A 0001-00000042"));
    EXPECT_EQ(adjunto, pdf);
    EXPECT_EQ(asunto, "Factura A 0001-00000042");
}

TEST_F(InstalarEnvioTest, APictureOpensInTheViewer)
{
    sending::InstalarEnvio();
    ASSERT_TRUE(sending::extensionesEnvio().VerImagen);
    const QString imagen = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("foto.png"));
    QImage(40, 30, QImage::Format_RGB32).save(imagen);
    uitest::Modals modals;
    QString mostrada;
    modals.expect<sending::FrmImgNew>([&](sending::FrmImgNew& v) {
        mostrada = v.pImagen;
        v.Hide();
    });
    sending::extensionesEnvio().VerImagen(imagen);
    EXPECT_EQ(mostrada, imagen);
}

} // namespace
