// Documents of the demo company, built as the send dialog asks for them.

#include "ComprobantesFixture.h"

namespace {

class DemoTest : public doctest::Comprobantes {
protected:
    bool usarDemo() const override { return true; }
    QString extraSql() const override { return {}; }
};

TEST_F(DemoTest, EveryKindOfDocumentBuildsWithoutAnError)
{
    struct Caso {
        const char* tc;
        const char* id;
        QStringList tiposIncluidos;
        bool qr;
    } casos[] = {
        {"FC", "000200000086A", {"", "M", "IN"}, true},
        {"PR", "000100000001X", {"", "M", "IN", "OC"}, false},
        {"OT", "000100000001X", {"", "M", "TA"}, false},
        {"RM", "000200000001R", {"", "M", "IN"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.id);
        ASSERT_TRUE(Construir(QString::fromLatin1(c.tc), QString::fromLatin1(c.id)));
        EXPECT_EQ(boxes.count(), 0);
        const auto filas = FilasAux(QString::fromLatin1(c.tc));
        ASSERT_FALSE(filas.isEmpty());
        EXPECT_EQ(Texto(filas.first(), "TIPO"), QString());
        const QStringList tipos = Tipos(filas);
        for (const QString& t : c.tiposIncluidos)
            EXPECT_TRUE(tipos.contains(t)) << t.toStdString();
        for (const auto& f : filas) {
            EXPECT_FALSE(Texto(f, "ENCABEZADO").isEmpty());
            EXPECT_TRUE(Texto(f, "IMPORTEENLETRAS").startsWith(u' '));
        }
        // One article row per line of the document.
        const int lineas = Valor(QStringLiteral("SELECT COUNT(*) FROM MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                                     .arg(QLatin1String(c.tc), QLatin1String(c.id)))
                               .toInt();
        EXPECT_GE(DeTipo(filas, QStringLiteral("IN")).size(), lineas);
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTEQR")).toInt(), c.qr ? 1 : 0);
    }
}

} // namespace
