#include "app/ManejarError.h"

#include "data/DataHooks.h"
#include "data/ErrorLog.h"
#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/UiTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ManejarError : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys::unsetEnvironmentValue("TEMP");
        sys::unsetEnvironmentValue("TMP");
        QFile::remove(app::RutaQxerrLog());
        data::hooks().nombrePrograma = [] { return QStringLiteral("reportes"); };
    }
    void TearDown() override
    {
        sys::unsetEnvironmentValue("TEMP");
        sys::unsetEnvironmentValue("TMP");
        data::hooks().nombrePrograma = nullptr;
    }
    QStringList Lineas(const QString& ruta)
    {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString t = QString::fromLatin1(f.readAll());
        EXPECT_TRUE(t.isEmpty() || t.endsWith(QLatin1String("\r\n")));
        QStringList l = t.split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    sys::FakeServices maquina;
    sys::ScopedServices usar{maquina};
    uitest::Boxes boxes;
};

TEST_F(ManejarError, DialogoYLinea)
{
    boxes.answer(ui::vbRetry);
    const int r = app::ManejarError(vb::VbError(3021, QStringLiteral("  No hay fila actual. "), QStringLiteral("ADODB.Recordset")),
                                    18, QStringLiteral("CfgQX"));
    EXPECT_EQ(r, ui::vbRetry);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Ha ocurrido el Siguiente Error (3021) No hay fila actual."));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ADODB.Recordset - CfgQX Aviso al operador!!! "));
    EXPECT_EQ(boxes.last().buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(boxes.last().icon, ui::vbCritical);
    const QStringList l = Lineas(app::RutaQxerrLog());
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], QStringLiteral("03-05-2024 09:07:02 Rutina: - CfgQX Mensaje Ha ocurrido el Siguiente Error (3021) No hay fila "
                                   "actual. Respondió : Reintentar"));
    EXPECT_EQ(QFileInfo(app::RutaQxerrLog()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(ManejarError, ElLogNoSigueUnEnlaceNiCreceSinLimite)
{
    const QString log = app::RutaQxerrLog();
    QFile::remove(log + QStringLiteral(".1"));

    // A link planted where the log goes is not followed: the file it names stays as it was.
    QTemporaryDir otra;
    const QString victima = otra.filePath(QStringLiteral("victima"));
    {
        QFile f(victima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    ASSERT_TRUE(QFile::link(victima, log));
    boxes.answer(ui::vbAbort);
    app::ManejarError(vb::VbError(5, QStringLiteral("uno"), QStringLiteral("X")), 18, QStringLiteral("R"));
    QFile v(victima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("intacto"));
    QFile::remove(log);

    // A log past its size starts again; the one before is kept once as "<log>.1".
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray linea = QByteArray(120, 'x') + "\r\n";
        for (qint64 escrito = 0; escrito < data::kTamanoMaximoLog; escrito += linea.size())
            f.write(linea);
    }
    const qint64 antes = QFileInfo(log).size();
    boxes.answer(ui::vbRetry);
    app::ManejarError(vb::VbError(5, QStringLiteral("dos"), QStringLiteral("X")), 18, QStringLiteral("R"));
    EXPECT_LT(QFileInfo(log).size(), 1000);
    EXPECT_EQ(QFileInfo(log + QStringLiteral(".1")).size(), antes);
    const QStringList l = Lineas(log);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].contains(QStringLiteral("dos")));
    EXPECT_EQ(QFileInfo(log).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    QFile::remove(log + QStringLiteral(".1"));
}

TEST_F(ManejarError, RespuestasSinRutinaYLineasQueSeAgregan)
{
    boxes.answer(ui::vbAbort).answer(ui::vbIgnore).answer(ui::vbOK);
    EXPECT_EQ(app::ManejarError(vb::VbError(5, QStringLiteral("Uno"))), ui::vbAbort);
    EXPECT_EQ(app::ManejarError(vb::VbError(6, QStringLiteral("Dos"))), ui::vbIgnore);
    EXPECT_EQ(app::ManejarError(vb::VbError(7, QStringLiteral("Tres")), ui::vbOKOnly), ui::vbOK);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("reportes Aviso al operador!!! "));
    const QStringList l = Lineas(app::RutaQxerrLog());
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].contains(QStringLiteral(" Rutina:  Mensaje Ha ocurrido el Siguiente Error (5) Uno Respondió : Abortar")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral(" Respondió : Ignorar")));
    EXPECT_TRUE(l[2].endsWith(QStringLiteral(" Respondió : ")));
}

TEST_F(ManejarError, ErrorCeroNoMuestraNiRegistra)
{
    EXPECT_EQ(app::ManejarError(vb::VbError(0, QStringLiteral("nada"))), 0);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(QFile::exists(app::RutaQxerrLog()));
}

TEST_F(ManejarError, LaClaveNoSeMuestraNiSeRegistra)
{
    boxes.answer(ui::vbAbort);
    app::ManejarError(vb::VbError(-2147467259, QStringLiteral("No se pudo abrir DSN=CONTA; UID=JUAN; PWD=Secreto9; ")));
    EXPECT_FALSE(boxes.last().text.contains(QLatin1String("Secreto9")));
    EXPECT_FALSE(Lineas(app::RutaQxerrLog()).join(QString()).contains(QLatin1String("Secreto9")));
}

TEST_F(ManejarError, CarpetaDelLog)
{
    QTemporaryDir tmp;
    const QString libreria = QDir::cleanPath(maker::gSistema().CarpetaTemporal()) + QLatin1Char('/');
    EXPECT_EQ(app::CarpetaLogErrores(), libreria);
    sys::setEnvironmentValue("TMP", tmp.path());
    EXPECT_EQ(app::CarpetaLogErrores(), libreria);
    sys::setEnvironmentValue("TEMP", QStringLiteral("/algo"));
    EXPECT_EQ(app::CarpetaLogErrores(), tmp.path() + QLatin1Char('/'));
    sys::unsetEnvironmentValue("TMP");
    EXPECT_EQ(app::CarpetaLogErrores(), libreria);
    // A folder that takes no file: the user's data folder.
    sys::setEnvironmentValue("TMP", tmp.path() + QStringLiteral("/no/existe"));
    EXPECT_NE(app::CarpetaLogErrores(), tmp.path() + QStringLiteral("/no/existe/"));
    boxes.answer(ui::vbAbort);
    sys::setEnvironmentValue("TMP", tmp.path());
    app::ManejarError(vb::VbError(9, QStringLiteral("Subíndice")));
    EXPECT_EQ(Lineas(tmp.path() + QStringLiteral("/QXERR.LOG")).size(), 1);
}

} // namespace
