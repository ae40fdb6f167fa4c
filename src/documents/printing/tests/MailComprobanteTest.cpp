#include "documents/printing/MailComprobante.h"
#include "documents/printing/tests/PrintingFixture.h"

#include "platform/maker/ServiciosSistema.h"
#include "platform/sys/Environment.h"

namespace {

class MailComprobanteTest : public printingtest::PrintingTest {
protected:
    QString extraSql() const override
    {
        return printingtest::ConfiguracionEmpresa()
               + QStringLiteral(
                   "INSERT INTO MA_CONTACTOS (email, CuentaRel, mailPGCB, MAILOT, MAILOC) VALUES "
                   "('ana@a.example', 'C1', 1, 0, 0), ('beto@a.example', 'C1', 1, 1, NULL),"
                   "('carla@a.example', 'C1', 0, 1, 1), ('', 'C1', 1, 1, 1), ('dario@a.example', 'C1', 1, NULL, 1),"
                   "('eva@b.example', 'C2', 0, 1, 1);"
                   "INSERT INTO MA_CUENTASADIC (Codigo, mail) VALUES ('C2', 'cuenta@b.example;otra@b.example;'),"
                   "('C3', '');");
    }

    void TearDown() override
    {
        for (const auto& [nombre, valor] : entorno_)
            if (valor.isNull())
                sys::unsetEnvironmentValue(nombre);
            else
                sys::setEnvironmentValue(nombre, valor);
        PrintingTest::TearDown();
    }

    void Entorno(const QString& nombre, const QString& valor)
    {
        entorno_.emplace_back(nombre, sys::environmentIsSet(nombre) ? sys::environmentValue(nombre) : QString());
        if (valor.isNull())
            sys::unsetEnvironmentValue(nombre);
        else
            sys::setEnvironmentValue(nombre, valor);
    }

private:
    std::vector<std::pair<QString, QString>> entorno_;
};

TEST_F(MailComprobanteTest, RecipientsByDocumentType)
{
    const struct {
        const char* tc;
        const char* cuenta;
        const char* destinatarios;
    } casos[] = {
        {"CB", "C1", "ana@a.example;beto@a.example;dario@a.example"},
        {"opg", "C1", "ana@a.example;beto@a.example;dario@a.example"},
        {"OT", "C1", "beto@a.example"},     // carla marks work orders but not payments
        {"OC", "C1", "dario@a.example"},
        {"FC", "C1", "ana@a.example;beto@a.example;dario@a.example"},
        {"CB", "C2", "cuenta@b.example;otra@b.example"},  // no contact: the account's own address
        {"FC", "C3", ""},
        {"FC", "C9", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.cuenta);
        EXPECT_EQ(printing::ObtieneMailComprobante(QString::fromLatin1(c.tc), QString::fromLatin1(c.cuenta)),
                  QString::fromLatin1(c.destinatarios));
    }
    // The account is a bound value: a quote in it finds nothing and breaks nothing.
    EXPECT_EQ(printing::ObtieneMailComprobante(QStringLiteral("FC"), QStringLiteral("C1' OR '1'='1")), QString());
}

TEST_F(MailComprobanteTest, TheFooterPageCarriesTheCompanyName)
{
    const QString tmp = printingtest::CarpetaPrograma() + QStringLiteral("tmp-de-tmp");
    QDir().mkpath(tmp);
    Entorno(QStringLiteral("TEMP"), QStringLiteral("x"));
    Entorno(QStringLiteral("TMP"), tmp);
    QString ruta;
    printing::GeneraPiePag(ruta);
    EXPECT_TRUE(ruta.startsWith(tmp + QLatin1Char('/'))) << ruta.toStdString();
    EXPECT_TRUE(ruta.endsWith(QStringLiteral("/PiePag.htm")));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<BR>\r\n"
                                      "<B>Distribuidora del Plata S.A.</B><BR>\r\n<BR>\r\n<BR>\r\n</BODY>\r\n</HTML>\r\n"));

    // Without TEMP the library's temporary folder, whatever TMP says; a missing name is a blank.
    Entorno(QStringLiteral("TEMP"), QString());
    Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'"));
    printing::GeneraPiePag(ruta);
    EXPECT_EQ(ruta, maker::gSistema().CarpetaTemporal() + QStringLiteral("PiePag.htm"));
    f.close();
    f.setFileName(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\n<B> </B><BR>\r\n"));
    f.close();

    // A name with markup characters reads as the name, and adds nothing to the page.
    Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES "
                            "('NOMBRE', 'Pérez & Hijos <S.A.> \"Los\" </B><script>alert(1)</script>')"));
    printing::GeneraPiePag(ruta);
    f.setFileName(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(pagina.contains(QStringLiteral("\r\n<B>P\u00E9rez &amp; Hijos &lt;S.A.&gt; &quot;Los&quot; &lt;/B&gt;&lt;script&gt;"
                                               "alert(1)&lt;/script&gt;</B><BR>\r\n")))
        << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
}

} // namespace
