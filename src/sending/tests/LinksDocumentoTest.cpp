#include "sending/tests/WebFixture.h"

#include "sending/LinksDocumento.h"
#include "sending/modHelpDeskWeb.h"

#include "app/ArchivosTemporales.h"
#include "platform/report/DLL_Print.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

using enviotest::WebTest;
using sending::FrmEnviar;

const QString kPropuesta = QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI");

// The code a masked one stands for: in its k-th group of three, the character at (k-1) mod 3.
QString desenmascarar(const QString& m)
{
    QString codigo;
    for (qsizetype g = 0; g * 3 < m.size(); ++g)
        codigo += m[g * 3 + g % 3];
    return codigo;
}

class LinksDocumentoTest : public WebTest {
protected:
    QString extraSql() const override
    {
        return QStringLiteral("INSERT INTO MA_CONTACTOS (IdContacto, Nombre_y_Apellido, email) "
                              "VALUES (7, 'Marta Ibáñez', 'compras@cliente.example');");
    }

    // The message with the link of its anchor written as LINK, once the link is checked: the
    // portal's budget page with the masked account, the portal's database and the contact.
    QString conLinkVerificado(const QString& mensaje, const QString& cuenta, const QString& ib, const QString& idc)
    {
        static const QRegularExpression ancla(QStringLiteral("<a href='(https://portal[^']*)'> '"));
        const QRegularExpressionMatch m = ancla.match(mensaje);
        if (!m.hasMatch())
            return mensaje;
        const QUrl url(m.captured(1));
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), "portal.tobrekplus.example");
        EXPECT_EQ(url.path(), "/ac/budget_file");
        const QUrlQuery q(url);
        EXPECT_EQ(desenmascarar(q.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded)), cuenta);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("ib")), ib);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("idc")), idc);
        QString r = mensaje;
        return r.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("LINK"));
    }

    void relink(FrmEnviar* f)
    {
        QString suc, nro, letra, archivo, adjunto;
        bool cambiar = true;
        f->ObtenerLink(suc, nro, letra, cambiar, archivo, adjunto);
    }
};

TEST_F(LinksDocumentoTest, TheMaskedAccountCode)
{
    const QString abcd = sending::EnmascararId(QStringLiteral("ABCD"));
    ASSERT_EQ(abcd.size(), 12);
    EXPECT_EQ(abcd[0], 'A');
    EXPECT_EQ(abcd[4], 'B');
    EXPECT_EQ(abcd[8], 'C');
    EXPECT_EQ(abcd[9], 'D');
    EXPECT_EQ(sending::EnmascararId(QString()), "");

    QSet<QString> vistos;
    for (const char* codigo : {"ABCD", "1", "C-001 ñ", "4310102001", "ABCDEFG"}) {
        const QString c = QString::fromUtf8(codigo);
        for (int vuelta = 0; vuelta < 20; ++vuelta) {
            const QString m = sending::EnmascararId(c);
            ASSERT_EQ(m.size(), c.size() * 3) << codigo;
            EXPECT_EQ(desenmascarar(m), c);
            // Around each character, two digits from 1 to 9.
            for (qsizetype i = 0; i < m.size(); ++i) {
                if (i != (i / 3) * 3 + (i / 3) % 3) {
                    EXPECT_TRUE(m[i] >= '1' && m[i] <= '9') << m.toStdString();
                }
            }
            vistos << m;
        }
    }
    // The digits are drawn afresh every time.
    EXPECT_GT(vistos.size(), 80);
}

TEST_F(LinksDocumentoTest, TheBudgetLink)
{
    const struct {
        const char* databaseIdWeb;  // nullptr: no row
        const char* cuenta;
        const char* contacto;
        const char* ib;
    } casos[] = {
        {nullptr, "4310102001", "7", "106"},
        {"  ", "4310102001", " 7 ", "106"},
        {" 215 ", "C 01&x", "0", "215"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DATABASE_ID_WEB'"));
        if (c.databaseIdWeb)
            cfg(QStringLiteral("DATABASE_ID_WEB"), QString::fromLatin1(c.databaseIdWeb));
        const QString link = sending::LinkPresupuestoWeb(QString::fromUtf8(c.cuenta), QString::fromLatin1(c.contacto));
        EXPECT_TRUE(link.startsWith("https://portal.tobrekplus.example/ac/budget_file?id=")) << link.toStdString();
        EXPECT_TRUE(link.endsWith(QStringLiteral("&ib=%1&idc=%2").arg(QString::fromLatin1(c.ib),
                                                                       QString::fromLatin1(c.contacto).trimmed())))
            << link.toStdString();
        // Values from data cannot add keys of their own, nor break out of a quoted attribute.
        EXPECT_EQ(link.count(QLatin1Char('&')), 2);
        EXPECT_FALSE(link.contains(QLatin1Char(' ')) || link.contains(QLatin1Char('\'')));
        EXPECT_EQ(conLinkVerificado(sending::AnclaLink(link, QString()), QString::fromUtf8(c.cuenta),
                                    QString::fromLatin1(c.ib), QString::fromLatin1(c.contacto).trimmed()),
                  "<a href='LINK'> '' </a>.");
    }
}

TEST_F(LinksDocumentoTest, ReLinkingTheMessageForTheAddressee)
{
    const QString ancla = QStringLiteral("<a href='LINK'> '") + kPropuesta + QStringLiteral("' </a>.");
    const struct {
        const char* caso;
        const char* tc;
        const char* generaLink;  // nullptr: no row
        QString antes;
        QString despues;
    } casos[] = {
        {"not a budget", "FC", "SI", QStringLiteral("Hola\r\n<a href='x'> 'y' </a>.\r\nSaludos"),
         QStringLiteral("Hola\r\n<a href='x'> 'y' </a>.\r\nSaludos")},
        {"budget without links", "PR", "NO", QStringLiteral("Hola\r\n<a href='x'> 'y' </a>."),
         QStringLiteral("Hola\r\n<a href='x'> 'y' </a>.")},
        {"budget, setting missing", "PR", nullptr, QStringLiteral("Hola"), QStringLiteral("Hola")},
        {"old anchor replaced", "PR", "SI", QStringLiteral("Hola\r\n<a href='x'> 'y' </a>.\r\nSaludos"),
         QStringLiteral("Hola\r\n\r\n\r\nSaludos\r\n") + ancla},
        {"letter case ignored", "pr", "si", QStringLiteral("Hola"), QStringLiteral("Hola\r\n") + ancla},
        {"closing before opening is not cut", "PR", "SI", QStringLiteral("a' </a>. b <a href='c"),
         QStringLiteral("a' </a>. b <a href='c\r\n") + ancla},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'GENERALINKPRESPUESTO'"));
        if (c.generaLink)
            cfg(QStringLiteral("GeneralinkPrespuesto"), QString::fromLatin1(c.generaLink));
        FrmEnviar* f = dialogo();
        f->TC = QString::fromLatin1(c.tc);
        f->Cuenta = QStringLiteral("4310102001");
        f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("compras@cliente.example"));
        f->Caja(QStringLiteral("Mensaje"))->Text(c.antes);
        relink(f);
        EXPECT_EQ(conLinkVerificado(f->TextoCaja(QStringLiteral("Mensaje")), QStringLiteral("4310102001"),
                                    QStringLiteral("106"), QStringLiteral("7")),
                  c.despues);
        f->Unload();
    }

    // Leaving the addressee box does it; an unknown address is contact 0.
    cfg(QStringLiteral("GeneralinkPrespuesto"), QStringLiteral("SI"));
    FrmEnviar* f = dialogo();
    f->TC = QStringLiteral("PR");
    f->Cuenta = QStringLiteral("4310102001");
    f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("otro@cliente.example"));
    f->Caja(QStringLiteral("Mensaje"))->Text(QStringLiteral("Hola"));
    f->txtfields_LostFocus(1);
    EXPECT_EQ(conLinkVerificado(f->TextoCaja(QStringLiteral("Mensaje")), QStringLiteral("4310102001"),
                                QStringLiteral("106"), QStringLiteral("0")),
              QStringLiteral("Hola\r\n") + ancla);
}

// The document prints of the program, as the document modules would do them: each print writes
// the file the report runner is set to, in the kind it is set to.
class ImpresionDePrueba {
public:
    struct Llamada {
        QString que;
        QString archivo;
        int tipo = 0;
        int destino = 0;
    };
    std::vector<Llamada> llamadas;
    bool construye = true;

    ImpresionDePrueba()
    {
        sending::comprobantesLink().GenerarDatos = [this](QString& tc, const QString& suc, const QString& nro,
                                                          const QString& letra, const QString&) {
            llamadas.push_back({QStringLiteral("datos ") + tc + QLatin1Char(' ') + suc + nro + letra, QString(), 0, 0});
            return construye;
        };
        sending::comprobantesLink().Imprimir = [this](const QString& tc, const QString& id, int& destino) {
            report::DLL_Print& p = report::gDllPrint();
            llamadas.push_back({QStringLiteral("imprimir ") + tc + QLatin1Char(' ') + id, p.printFileName(),
                                p.printFileType(), destino});
            if (p.printFileType() == 7)
                enviotest::GuardarReporte(p.printFileName(), QStringLiteral("Presupuesto ") + id);
            else
                EXPECT_TRUE(testsupport::WriteBytes(p.printFileName(),
                                                    "documento de tipo " + QByteArray::number(p.printFileType())));
        };
    }
    ~ImpresionDePrueba() { sending::comprobantesLink() = {}; }
};

TEST_F(LinksDocumentoTest, AFullLinkPrintsPublishesAndRecordsTheBudget)
{
    cfg(QStringLiteral("GeneralinkPrespuesto"), QStringLiteral("SI"));
    const struct {
        const char* formato;  // nullptr: no row
        const char* adjunto;  // the attachment printed, then published
        int tipo;
        const char* publicado;
    } casos[] = {
        {nullptr, "43101020011.RPT", 7, "0001000001234.PDF"},
        {"XLS", "43101020011.XLS", 25, "0001000001234.PDF"},
        {"HTML", "43101020011.HTML", 22, "43101020011.HTML"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formato ? c.formato : "(sin fila)");
        Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'EMAIL_FORMATOADJUNTO'"));
        if (c.formato)
            cfg(QStringLiteral("eMail_formatoadjunto"), QString::fromLatin1(c.formato));
        ImpresionDePrueba impresion;
        FrmEnviar* f = dialogo();
        f->TC = QStringLiteral("PR");
        f->IdComprobante = QStringLiteral("0001000001234 ");
        f->Cuenta = QStringLiteral("4310102001");
        f->Caja(QStringLiteral("Para"))->Text(QStringLiteral("compras@cliente.example"));
        f->WebBrowser1->Visible(true);
        QString suc = QStringLiteral("0001"), nro = QStringLiteral("00001234"), letra = QStringLiteral("X"), archivo,
                adjunto;
        bool cambiar = false;
        f->ObtenerLink(suc, nro, letra, cambiar, archivo, adjunto);

        // The page and the attachment were printed into the work folder of this moment.
        const QString carpeta = app::CarpetaArchivosTemporales() + QStringLiteral("E-MAILS/ENVIOS/05-03-2024/09.07.02/");
        EXPECT_EQ(archivo, carpeta + QStringLiteral("4310102001.htm"));
        EXPECT_FALSE(QFileInfo::exists(archivo));
        ASSERT_EQ(impresion.llamadas.size(), 3u);
        EXPECT_EQ(impresion.llamadas[0].que, "datos PR 000100001234X");
        EXPECT_EQ(impresion.llamadas[1].que, "imprimir PR 0001000001234 ");
        EXPECT_EQ(impresion.llamadas[1].archivo, archivo);
        EXPECT_EQ(impresion.llamadas[1].tipo, 22);
        EXPECT_EQ(impresion.llamadas[1].destino, report::gDllPrint().DestinoArchivo());
        EXPECT_EQ(impresion.llamadas[2].archivo, carpeta + QLatin1String(c.adjunto));
        EXPECT_EQ(impresion.llamadas[2].tipo, c.tipo);
        const QString esperado = c.tipo == 7 ? carpeta + QStringLiteral("43101020011.PDF") : carpeta + QLatin1String(c.adjunto);
        EXPECT_EQ(adjunto, esperado);
        EXPECT_EQ(f->txtAttach->Text(), esperado);
        if (c.tipo == 7) {
            EXPECT_TRUE(testsupport::PdfText(esperado).contains("Presupuesto 0001000001234"));
        }

        // Published in the budget folder, whatever became of the link.
        const auto pedidos = servidor.requests();
        ASSERT_EQ(pedidos.size(), ++n);
        EXPECT_EQ(pedidos.last().query.value("ruta_destino").toString(),
                  QStringLiteral("/Clientes/77/PRESUPUESTOS/") + QLatin1String(c.publicado));
        EXPECT_TRUE(pedidos.last().parts.value(0).data == testsupport::ReadBytes(esperado));

        // The message is the anchor alone.
        EXPECT_EQ(conLinkVerificado(f->TextoCaja(QStringLiteral("Mensaje")), QStringLiteral("4310102001"),
                                    QStringLiteral("106"), QStringLiteral("7")),
                  QStringLiteral("<a href='LINK'> '") + kPropuesta + QStringLiteral("' </a>."));
        EXPECT_FALSE(f->WebBrowser1->Visible());
        EXPECT_TRUE(f->MostrarAntes);
        f->Unload();
    }
    // One row for the account and the budget, however many runs.
    const auto filas = Filas(QStringLiteral("SELECT CUENTA, RUTA_ARCHIVO, OBSERVACIONES, EsPresupuesto, NroPresupuesto "
                                            "FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][0].toString(), "4310102001");
    EXPECT_EQ(filas[0][1].toString(), "0001000001234.PDF");
    EXPECT_EQ(filas[0][2].toString(), "0001000001234.PDF");
    EXPECT_EQ(filas[0][3].toInt(), 1);
    EXPECT_EQ(filas[0][4].toString(), "0001000001234");
}

TEST_F(LinksDocumentoTest, AFullLinkOfAnotherDocumentAndWithAPageGiven)
{
    ImpresionDePrueba impresion;
    // A page already printed: only the attachment given is published; not a budget, so the row's
    // flag is 0 and the anchor's text is empty. A quote in the account goes in as data.
    const QString pagina = archivo(QStringLiteral("pagina.htm"), "<html></html>");
    const QString pdf = archivo(QStringLiteral("ot.pdf"), "%PDF");
    FrmEnviar* f = dialogo();
    f->TC = QStringLiteral("OT");
    f->IdComprobante = QStringLiteral("0002000000077");
    f->Cuenta = QStringLiteral("O'Brien");
    QString suc, nro, letra, archivoPagina = pagina, adjunto = pdf;
    bool cambiar = false;
    f->ObtenerLink(suc, nro, letra, cambiar, archivoPagina, adjunto);
    EXPECT_TRUE(impresion.llamadas.empty());
    EXPECT_FALSE(QFileInfo::exists(pagina));
    EXPECT_EQ(servidor.requests().value(0).query.value("ruta_destino").toString(),
              "/Clientes/77/PRESUPUESTOS/0002000000077.PDF");
    EXPECT_EQ(conLinkVerificado(f->TextoCaja(QStringLiteral("Mensaje")), QStringLiteral("O'Brien"), QStringLiteral("106"),
                                QStringLiteral("0")),
              "<a href='LINK'> '' </a>.");
    const auto filas = Filas(QStringLiteral("SELECT CUENTA, EsPresupuesto FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][0].toString(), "O'Brien");
    EXPECT_EQ(filas[0][1].toInt(), 0);

    // A page that is not there ends the run with an error, before anything is published.
    QString falta = QDir(testsupport::ProgramFolder()).filePath(QStringLiteral("falta.htm"));
    EXPECT_THROW(f->ObtenerLink(suc, nro, letra, cambiar, falta, adjunto), vb::VbError);
    EXPECT_EQ(servidor.requests().size(), 1);
}

TEST_F(LinksDocumentoTest, WithoutTheDocumentPrintsAFullLinkStops)
{
    sending::comprobantesLink() = {};
    FrmEnviar* f = dialogo();
    f->TC = QStringLiteral("PR");
    f->Cuenta = QStringLiteral("4310102001");
    QString suc, nro, letra, archivo, adjunto;
    bool cambiar = false;
    EXPECT_THROW(f->ObtenerLink(suc, nro, letra, cambiar, archivo, adjunto), vb::VbError);
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(Filas(QStringLiteral("SELECT * FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS")).isEmpty());
}

} // namespace

namespace {

TEST_F(LinksDocumentoTest, ABuildThatFailsPrintsAndPublishesNothing)
{
    cfg(QStringLiteral("GeneralinkPrespuesto"), QStringLiteral("SI"));
    ImpresionDePrueba impresion;
    impresion.construye = false;
    FrmEnviar* f = dialogo();
    f->TC = QStringLiteral("PR");
    f->IdComprobante = QStringLiteral("0001000001234 ");
    f->Cuenta = QStringLiteral("4310102001");
    const QString antes = f->TextoCaja(QStringLiteral("Mensaje"));
    QString suc = QStringLiteral("0001"), nro = QStringLiteral("00001234"), letra = QStringLiteral("X"), archivo, adjunto;
    bool cambiar = false;
    f->ObtenerLink(suc, nro, letra, cambiar, archivo, adjunto);
    // Only the build was asked for: the rows of another document were neither printed nor sent.
    ASSERT_EQ(impresion.llamadas.size(), 1u);
    EXPECT_EQ(impresion.llamadas[0].que, "datos PR 000100001234X");
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(Filas(QStringLiteral("SELECT * FROM MA_CUENTAS_ARCHIVOS_RELACIONADOS")).isEmpty());
    EXPECT_EQ(f->TextoCaja(QStringLiteral("Mensaje")), antes);
    f->Unload();
}

} // namespace
