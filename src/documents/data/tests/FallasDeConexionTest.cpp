// The document builder when the connection fails under it or another station is writing: the
// station's rows are those of the build before or all those of a new build, a second station
// is waited for, and the build leaves nothing of its own in the private temporary folder.

#include "ComprobantesFixture.h"

#include "platform/ado/Faults.h"
#include "platform/sys/Folders.h"
#include "platform/ui/UiTesting.h"

#include <QDir>

namespace {

using doctest::kClave;

class FallasDeConexion : public doctest::Comprobantes {
protected:
    // The station's rows of both work tables, without their numbers, as one text.
    QString Estado()
    {
        QStringList out;
        for (auto fila : FilasAux()) {
            fila.remove(QStringLiteral("ID"));
            QStringList celdas;
            for (auto it = fila.cbegin(); it != fila.cend(); ++it)
                celdas << it.key() + '=' + (it.value().isNull() ? QStringLiteral("<null>") : it.value().toString());
            out << celdas.join('|');
        }
        ado::Recordset qr = directo.Execute(
            QStringLiteral("SELECT TC, IdComprobante, QR_AFIP FROM AUX_MV_CPTEQR WHERE Usuario = '") + kClave + "' ORDER BY ID");
        while (!qr.Eof()) {
            out << "QR|" + qr.Fields(0).Value().toString() + '|' + qr.Fields(1).Value().toString() + '|'
                    + QString::number(qHash(qr.Fields(2).Value().toByteArray()));
            qr.MoveNext();
        }
        return out.join('\n');
    }
    void Envejecer()
    {
        Ejecutar("DELETE FROM AUX_MV_CPTE WHERE USUARIO = '" + kClave + "'");
        Ejecutar("DELETE FROM AUX_MV_CPTEQR WHERE USUARIO = '" + kClave + "'");
        Ejecutar("INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO, SECCION) VALUES ('" + kClave
                 + "', 'FC', '000100000099A', 0, 'M', 'de la impresión anterior')");
    }
    static QStringList ImagenesQR()
    {
        return QDir(sys::privateTempFolder()).entryList({QStringLiteral("QR_AFIP*")}, QDir::Files);
    }
};

TEST_F(FallasDeConexion, UnaConexionPerdidaEnCualquierSentenciaDejaTodoLoAnteriorOTodoLoNuevo)
{
    Envejecer();
    const long antes = ado::faults::statementsRun();
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const long sentencias = ado::faults::statementsRun() - antes;
    const QString nuevo = Estado();
    ASSERT_GT(sentencias, 20);
    int nuevos = 0, anteriores = 0;
    for (long i = 0; i < sentencias; ++i) {
        SCOPED_TRACE("sentencia " + std::to_string(i));
        Envejecer();
        const QString anterior = Estado();
        ASSERT_NE(anterior, nuevo);
        const int respuesta = i % 2 ? ui::vbAbort : ui::vbRetry;
        bool hecho = false;
        {
            uitest::AnswerEveryBox todas(respuesta);
            ado::faults::injectAfter(int(i), ado::Fault::LostConnection);
            hecho = Construir(QStringLiteral("FC"), QStringLiteral("000100000012A"));
            ado::faults::clear();
            EXPECT_LE(todas.texts.size(), 1) << todas.texts.join('\n').toStdString();
            for (const QString& t : todas.texts)
                EXPECT_FALSE(t.contains(QStringLiteral("transacción activa"))) << t.toStdString();
        }
        const QString ahora = Estado();
        EXPECT_TRUE(ahora == anterior || ahora == nuevo) << ahora.toStdString();
        EXPECT_EQ(hecho, ahora == nuevo);
        if (respuesta == ui::vbRetry) {
            EXPECT_EQ(ahora, nuevo);
        }
        (ahora == nuevo ? nuevos : anteriores) += 1;
        EXPECT_EQ(data::gDB().gCnn.TransactionId(), 0u);
    }
    EXPECT_GT(nuevos, 0);
    EXPECT_GT(anteriores, 0);
}

// A full disk is the engine's own failure: told with its own text, never as a lost
// connection; retried, the build starts again in a new transaction; left, the old rows stay.
TEST_F(FallasDeConexion, UnDiscoLlenoSeDiceComoTalYNuncaComoUnaConexionPerdida)
{
    ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    const QString nuevo = Estado();
    for (int respuesta : {int(ui::vbRetry), int(ui::vbAbort)}) {
        SCOPED_TRACE(respuesta);
        Envejecer();
        const QString anterior = Estado();
        uitest::AnswerEveryBox todas(respuesta);
        ado::faults::injectAfter(6, ado::Fault::DiskFull);
        const bool hecho = Construir(QStringLiteral("FC"), QStringLiteral("000100000012A"));
        ado::faults::clear();
        ASSERT_EQ(todas.texts.size(), 1);
        EXPECT_TRUE(todas.texts[0].contains(QStringLiteral("disco está lleno"))) << todas.texts[0].toStdString();
        EXPECT_FALSE(todas.texts[0].contains(QStringLiteral("CONEXION"), Qt::CaseInsensitive));
        EXPECT_FALSE(todas.texts[0].contains(QStringLiteral("conexión"), Qt::CaseInsensitive));
        EXPECT_EQ(hecho, respuesta == ui::vbRetry);
        EXPECT_EQ(Estado(), respuesta == ui::vbRetry ? nuevo : anterior);
    }
}

TEST_F(FallasDeConexion, OtraEstacionEscribiendoSeEsperaYLuegoSeConstruye)
{
    data::gDB().gCnn.setCommandTimeout(10);
    {
        ado::OtherStationWriting otra(base.path, 1200);
        ASSERT_TRUE(otra.holding());
        EXPECT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(Tipos(FilasAux()).size(), 13);
}

TEST_F(FallasDeConexion, LaImagenQRNoQuedaEnLaCarpetaTemporal)
{
    const QStringList antes = ImagenesQR();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Construir(QStringLiteral("FC"), QStringLiteral("000100000012A")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR")).toInt(), 1);
    EXPECT_EQ(ImagenesQR(), antes);
}

} // namespace
