#include "AsientoFixture.h"

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

class Subdiarios : public AsientoTest {
protected:
    QString filasIniciales() const override
    {
        return AsientoTest::filasIniciales() + R"SQL(
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VEN', 'FA');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('VEN', 'NC ');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (SUBDIARIO, TC) VALUES ('COM', 'FCC');
-- Summary 5 of March: 01/03 to 15/03, in force; summary 6: 16/03 to 31/03, reversed.
INSERT INTO MV_CONTROL_AS_RES (SUBDIARIO, PERIODO, ID, Fecha_Desde, Fecha_Hasta, Anulado)
  VALUES ('VEN', 3, 5, '2024-03-01', '2024-03-15', 0);
INSERT INTO MV_CONTROL_AS_RES (SUBDIARIO, PERIODO, ID, Fecha_Desde, Fecha_Hasta, Anulado)
  VALUES ('VEN', 3, 6, '2024-03-16', '2024-03-31', 1);
-- Another period's summary of April.
INSERT INTO MV_CONTROL_AS_RES (SUBDIARIO, PERIODO, ID, Fecha_Desde, Fecha_Hasta, Anulado)
  VALUES ('VEN', 2, 9, '2024-04-01', '2024-04-30', 0);
-- A summary whose end is unknown never blocks.
INSERT INTO MV_CONTROL_AS_RES (SUBDIARIO, PERIODO, ID, Fecha_Desde, Fecha_Hasta, Anulado)
  VALUES ('VEN', 3, 7, '2024-05-01', NULL, 0);
)SQL";
    }
};

TEST_F(Subdiarios, FechaCubiertaPorUnResumen)
{
    Lbc_Asiento a;
    struct Caso {
        const char* fecha;
        bool libre;
    };
    for (const Caso& c : {Caso{"01/03/2024", false}, Caso{"15/03/2024", false}, Caso{"10/03/2024", false},
                          Caso{"16/03/2024", true},    // only a reversed summary covers it
                          Caso{"31/03/2024", true}, Caso{"29/02/2024", true},
                          Caso{"15/04/2024", true},    // another period's summary
                          Caso{"20/05/2024", true}}) {
        EXPECT_EQ(a.ValidaFechaSubdiario(c.fecha, " VEN "), c.libre) << c.fecha;
    }
    EXPECT_TRUE(a.ValidaFechaSubdiario("10/03/2024", "COM"));
}

TEST_F(Subdiarios, FechaConAnuladoNuloBloquea)
{
    exec("UPDATE MV_CONTROL_AS_RES SET Anulado = NULL WHERE ID = 6");
    Lbc_Asiento a;
    EXPECT_FALSE(a.ValidaFechaSubdiario("20/03/2024", "VEN"));
}

TEST_F(Subdiarios, FechaQueNoEsFechaLlegaAlLlamador)
{
    Lbc_Asiento a;
    EXPECT_EQ(vbErrorNumber([&] { a.ValidaFechaSubdiario("31/02/2024", "VEN"); }), vb::err::TypeMismatch);
    // Without summaries the date is not even read.
    EXPECT_TRUE(a.ValidaFechaSubdiario("xx", "COM"));
}

TEST_F(Subdiarios, TipoDelSubdiario)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ValidaSubdiarioTC("VEN", "FA"));
    EXPECT_TRUE(a.ValidaSubdiarioTC(" VEN ", " fa "));
    EXPECT_TRUE(a.ValidaSubdiarioTC("VEN", "NC"));
    EXPECT_FALSE(a.ValidaSubdiarioTC("VEN", "FCC"));
    EXPECT_FALSE(a.ValidaSubdiarioTC("XXX", "FA"));
    EXPECT_FALSE(a.ValidaSubdiarioTC("VEN' OR '1'='1", "FCC"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Subdiarios, TipoConAlgunSubdiario)
{
    Lbc_Asiento a;
    EXPECT_TRUE(a.ValidaTCRegistraciones(" FCC "));
    EXPECT_TRUE(a.ValidaTCRegistraciones("fa"));
    EXPECT_FALSE(a.ValidaTCRegistraciones("RC"));
    EXPECT_FALSE(a.ValidaTCRegistraciones("x' OR '1'='1"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Subdiarios, ResumenContrasentado)
{
    Lbc_Asiento a;
    cajas().answer(ui::vbOK);
    EXPECT_TRUE(a.AsientoResumenAnulado("VEN", "03-0000006"));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_EQ(cajas().last().text, "Este Asiento Resumen ya fue Contrasentado!!!");
    EXPECT_EQ(cajas().last().icon, ui::vbCritical);
    EXPECT_EQ(cajas().last().buttons, ui::vbOKOnly);
}

TEST_F(Subdiarios, ResumenVigenteOInexistente)
{
    Lbc_Asiento a;
    EXPECT_FALSE(a.AsientoResumenAnulado("VEN", "03-0000005"));
    EXPECT_FALSE(a.AsientoResumenAnulado("VEN", "04-0000006"));   // another month
    EXPECT_FALSE(a.AsientoResumenAnulado("VEN", "03-0000099"));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(Subdiarios, ResumenConNumeroMalFormadoVaAlOperador)
{
    Lbc_Asiento a;
    for (const char* numero : {"030000006", "03-6 OR 1=1"}) {
        cajas().answer(ui::vbAbort);
        EXPECT_FALSE(a.AsientoResumenAnulado("VEN", numero)) << numero;
        EXPECT_TRUE(cajas().last().title.contains("AsientoResumenAnulado"));
    }
    EXPECT_EQ(cajas().count(), 2);
}

} // namespace
