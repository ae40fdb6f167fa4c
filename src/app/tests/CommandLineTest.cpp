#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nombre;
    const char* linea;
    const char* menu;
    const char* server;
    const char* dbName;
    const char* usuario;
    const char* password;
    const char* usuarioLogeado;
};

class LineaDeComandos : public ::testing::TestWithParam<Caso> {};

TEST_P(LineaDeComandos, CadaClaveRecibeSuValor)
{
    const Caso& c = GetParam();
    const app::LineaComandos r = app::LeerLineaComandos(QString::fromUtf8(c.linea));
    EXPECT_EQ(r.menu, QString::fromUtf8(c.menu));
    EXPECT_EQ(r.server, QString::fromUtf8(c.server));
    EXPECT_EQ(r.dbName, QString::fromUtf8(c.dbName));
    EXPECT_EQ(r.usuario, QString::fromUtf8(c.usuario));
    EXPECT_EQ(r.password, QString::fromUtf8(c.password));
    EXPECT_EQ(r.usuarioLogeado, QString::fromUtf8(c.usuarioLogeado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeComandos,
    ::testing::Values(
        Caso{"completa", "kbzu@ ;@Menu=RP_MAYOR;@Server=SRV01;@DbName=CONTA;@Usuario=JUAN;@Password=P;@UsuarioLogeado=ANA;",
             "RP_MAYOR", "SRV01", "CONTA", "JUAN", "P", "ANA"},
        Caso{"minusculas", "KBZU@;@menu=rp_bienes;@server=s;@dbname=d;@usuario=u;@password=p;", "rp_bienes", "s", "d", "u",
             "p", ""},
        Caso{"blancos", "kbzu@ ; @Menu   =   RP_MAYOR  ; @DbName =  CONTA ;", "RP_MAYOR", "", "CONTA", "", "", ""},
        Caso{"igual en el valor", "kbzu@;@Password=a=b;@Usuario==x=;", "", "", "", "x", "ab", ""},
        Caso{"logeado antes que usuario", "kbzu@;@UsuarioLogeado=ANA;@Usuario=JUAN;", "", "", "", "JUAN", "", "ANA"},
        Caso{"solo logeado", "kbzu@;@UsuarioLogeado=ANA;", "", "", "", "", "", "ANA"},
        Caso{"sin punto y coma final", "kbzu@;@DbName=CONTA;@Menu=RP_BIENES", "RP_BIENES", "", "CONTA", "", "", ""},
        Caso{"menu vacio", "kbzu@ ;@Menu=;@DbName=DEMO;", "", "", "DEMO", "", "", ""},
        Caso{"otros items", " ; @server=S; @dbname=D; @usuario=U; @Password=P; @ParametroAdicional=X; kbzu@ ;", "", "S", "D",
             "U", "P", ""},
        Caso{"clave sin igual", "kbzu@;@Menu RP_MAYOR;@Menu=RP_ASIENTOS;", "RP_ASIENTOS", "", "", "", "", ""},
        Caso{"nada", "kbzu@", "", "", "", "", "", ""}),
    [](const ::testing::TestParamInfo<Caso>& i) {
        QString n = QString::fromUtf8(i.param.nombre);
        n.replace(QLatin1Char(' '), QLatin1Char('_'));
        return n.toStdString();
    });

TEST(MarcaDeAcceso, SeBuscaEnCualquierLetra)
{
    EXPECT_TRUE(app::TieneMarcaAcceso(QStringLiteral("kbzu@ ;@Menu=;")));
    EXPECT_TRUE(app::TieneMarcaAcceso(QStringLiteral("@Menu=; KBZU@")));
    EXPECT_FALSE(app::TieneMarcaAcceso(QStringLiteral("@Menu=RP_MAYOR;@DbName=CONTA;")));
    EXPECT_FALSE(app::TieneMarcaAcceso(QStringLiteral("kbzu ;")));
}

} // namespace
