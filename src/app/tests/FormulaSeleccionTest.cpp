#include "app/FormulaSeleccion.h"

#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using app::RangoSeleccion;

namespace {

RangoSeleccion R(const QString& campo, qint16 tipo, const QString& desde, const QString& hasta, qint16 sinTrim = 0,
                 const QString& conector = {})
{
    RangoSeleccion r;
    r.Campo = campo;
    r.Tipo = tipo;
    r.Desde = desde;
    r.Hasta = hasta;
    r.SinTrim = sinTrim;
    r.Conector = conector;
    return r;
}

struct Caso {
    const char* nombre;
    std::vector<RangoSeleccion> rangos;
    QString formula;
};

QString Armar(const std::vector<RangoSeleccion>& rangos, QString* error = nullptr)
{
    QString formula = QStringLiteral("<sin tocar>");
    QString e;
    app::ArmarFormulaSeleccion(rangos, formula, e);
    if (error)
        *error = e;
    return formula;
}

TEST(ArmarFormulaSeleccion, TiposDeRango)
{
    const std::vector<Caso> casos = {
        {"numero y fecha",
         {R("{ma_bienes.CODIGO}", 5, "10", "20"), R("{ma_bienes.cuenta_contable}", 129, "", ""),
          R("{ma_bienes.fecha_compra}", 7, "01/03/2024", "")},
         "tonumber({ma_bienes.CODIGO}) >= 10  AND tonumber({ma_bienes.CODIGO}) <= 20  AND {ma_bienes.fecha_compra} >= Date(2024,3,1) "},
        {"texto con comodin",
         {R("{MA_CUENTAS.CODIGO}", 129, "11*", "12")},
         "TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) LIKE '11*'  AND TrimLeft(TrimRight({MA_CUENTAS.CODIGO})) <= '12' "},
        {"texto sin trim, solo hasta", {R("{MV_ASIENTOS.CUENTA}", 129, "", "2999", -1)}, "{MV_ASIENTOS.CUENTA} <= '2999' "},
        {"fechas y conector or",
         {R("{MV_ASIENTOS.FECHA}", 7, "01/01/2024", "31/01/2024"), R("{MV_ASIENTOS.MES_OPERATIVO}", 20, "3", "", 0, "or")},
         "{MV_ASIENTOS.FECHA} >= Date(2024,1,1)  AND {MV_ASIENTOS.FECHA} <= Date(2024,1,31)  or {MV_ASIENTOS.MES_OPERATIVO} >= 3 "},
        {"todo en blanco", {R("{A.B}", 129, "  ", ""), R("{A.C}", 7, "", "")}, ""},
        {"limites iguales", {R("{A.N}", 2, "5", "5")}, "{A.N} >= 5  AND {A.N} <= 5 "},
        {"comodin en entero", {R("{A.N}", 20, "1*", "")}, "{A.N} LIKE '1*' "},
        {"sin trim no cambia un numero", {R("{A.N}", 6, "1.5", "", -1)}, "{A.N} >= 1.5 "},
        {"blancos del valor se escriben", {R("{A.T}", 200, " x ", "")}, "TrimLeft(TrimRight({A.T})) >= ' x ' "},
        {"el conector del primero no se escribe", {R("{A.T}", 129, "", "", 0, "OR"), R("{A.U}", 129, "a", "", 0, "OR")},
         "TrimLeft(TrimRight({A.U})) >= 'a' "},
    };
    for (const Caso& c : casos) {
        QString error;
        EXPECT_EQ(Armar(c.rangos, &error), c.formula) << c.nombre;
        EXPECT_TRUE(error.isEmpty()) << c.nombre;
    }
}

TEST(ArmarFormulaSeleccion, Rechazos)
{
    struct Rechazo {
        std::vector<RangoSeleccion> rangos;
        QString texto;
    };
    const std::vector<Rechazo> casos = {
        {{R("{MA_CUENTAS.CODIGO}", 129, "B", "A")}, "Desde Mayor que Hasta, Campo : {MA_CUENTAS.CODIGO}"},
        {{R("{A.N}", 5, "20", "10")}, "Desde Mayor que Hasta, Campo : {A.N}"},
        {{R("{A.N}", 6, "2,5", "2,25")}, "Desde Mayor que Hasta, Campo : {A.N}"},
        {{R("{A.F}", 7, "31/02/2024", "")}, "Fecha Desde Incorrecta , Campo : {A.F}"},
        {{R("{A.F}", 7, "", "hoy")}, "Fecha Desde Incorrecta , Campo : {A.F}"},
        // What a date box holds after "1/1/24" or a digit rubbed out is no date.
        {{R("{A.F}", 7, "11/24/    ", "")}, "Fecha Desde Incorrecta , Campo : {A.F}"},
        {{R("{A.F}", 7, "01/01/2024", "3 /12/2024")}, "Fecha Desde Incorrecta , Campo : {A.F}"},
        {{R("{A.F}", 7, "02/01/2024", "01/01/2024")}, "Fecha Desde Mayor que Hasta , Campo : {A.F}"},
        {{R("{A.T}", 129, "", "", 0, "XOR")}, "Operador logico incorrecto"},
        // The third entry is refused although the first two are good.
        {{R("{A.T}", 129, "a", "b"), R("{A.U}", 5, "1", "2"), R("{A.V}", 129, "z", "y")}, "Desde Mayor que Hasta, Campo : {A.V}"},
    };
    for (const Rechazo& c : casos) {
        QString error;
        EXPECT_EQ(Armar(c.rangos, &error), QStringLiteral("<sin tocar>")) << c.texto.toStdString();
        EXPECT_EQ(error, c.texto);
    }
}

TEST(ArmarFormulaSeleccion, LaFechaAceptaNulosAlFinal)
{
    QString bound = QStringLiteral("01/03/2024");
    bound.append(QChar(0));
    EXPECT_EQ(Armar({R("{A.F}", 7, bound, "")}), QStringLiteral("{A.F} >= Date(2024,3,1) "));
}

TEST(ArmarFormulaSeleccion, UnaComillaNoRompeLaFormula)
{
    EXPECT_EQ(Armar({R("{A.T}", 129, "O'Brien", "")}), QStringLiteral("TrimLeft(TrimRight({A.T})) >= 'O''Brien' "));
    EXPECT_EQ(Armar({R("{A.T}", 129, "x' or 'a'='a*", "")}),
              QStringLiteral("TrimLeft(TrimRight({A.T})) LIKE 'x'' or ''a''=''a*' "));
}

TEST(ArmarFormulaSeleccion, UnNumeroQueNoLoEsNoLlegaALaFormula)
{
    // Both bounds: the comparison's own conversion fails; one bound: refused before it is written.
    EXPECT_THROW(Armar({R("{A.N}", 5, "1", "dos")}), vb::VbError);
    EXPECT_THROW(Armar({R("{A.N}", 5, "1 or {A.X} = 1", "")}), vb::VbError);
    EXPECT_THROW(Armar({R("{A.N}", 2, "40000", "1")}), vb::VbError);
    // A "*" means nothing special to tonumber.
    EXPECT_THROW(Armar({R("{A.N}", 5, "1*", "")}), vb::VbError);
    try {
        Armar({R("{A.N}", 20, "", "9 or 1=1")});
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 13);
    }
}

} // namespace
