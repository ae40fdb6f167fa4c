#include "AsientoFixture.h"

#include "platform/ado/Faults.h"
#include "platform/ui/UiTesting.h"

using namespace asientotest;
using rules::Lbc_Asiento;

namespace {

// Records what the build shows and asks for a stop at the chosen report of progress.
class AvanceFalso : public rules::AvanceSubdiarios {
public:
    void Abrir(const QString& titulo) override
    {
        llamadas << "Abrir:" + titulo;
        abierta = true;
    }
    bool Avanzar(bool& detener, const QString& leyenda, const QString& detalle) override
    {
        llamadas << "Avanzar:" + leyenda + "|" + detalle;
        detener = (avances++ == detenerEn);
        return detener;
    }
    void Mostrar(bool mostrar) override { llamadas << (mostrar ? "Mostrar:true" : "Mostrar:false"); }
    void Cerrar() override
    {
        llamadas << "Cerrar";
        abierta = false;
    }
    void ModoEspera(bool e) override
    {
        llamadas << (e ? "Espera:true" : "Espera:false");
        espera = e;
    }

    QStringList llamadas;
    int detenerEn = -1;
    int avances = 0;
    bool abierta = false;
    bool espera = false;
};

class AuxiliarSubdiarios : public AsientoTest {
protected:
    QString filasIniciales() const override
    {
        return AsientoTest::filasIniciales() + R"SQL(
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1.1.01', '  Caja  ');
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1.1.02', 'Banco');
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('2.1.01', 'IVA Debito');
INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('4.1.01', 'Ventas');
-- Rows of earlier builds: the user's (also with blanks around the name) and another user's.
INSERT INTO AUX_SUBDIARIOS (Usuario, concepto) VALUES ('ANA', 'viejo');
INSERT INTO AUX_SUBDIARIOS (Usuario, concepto) VALUES (' ANA ', 'viejo');
INSERT INTO AUX_SUBDIARIOS (Usuario, concepto) VALUES ('BETO', 'de otro');
)SQL";
    }

    void linea(int mes, int numero, const QString& registro, const QString& fecha, const QString& dh,
               const QString& cuenta, double importe, const QString& detalle)
    {
        exec(QStringLiteral("INSERT INTO MV_ASIENTOS (PERIODO, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, FECHA, CUENTA, "
                            "[DEBE-HABER], IMPORTE, DETALLE, TC, SUCURSAL, NUMERO, LETRA, CABIMPORTE) VALUES (3, %1, %2, "
                            "'%3', '%4', '%5', '%6', %7, '%8', 'FA', '0001', '%9', 'A', 121)")
                 .arg(mes)
                 .arg(numero)
                 .arg(registro, fecha, cuenta, dh)
                 .arg(importe)
                 .arg(detalle)
                 .arg(numero, 8, 10, QLatin1Char('0')));
    }

    // Entries of March in the sales register, and lines that must stay out.
    void diarioDeMarzo()
    {
        // 10: three debits and one credit.
        linea(3, 10, "VEN", "2024-03-05", "D", "1.1.02", 50, "cobro banco");
        linea(3, 10, "VEN", "2024-03-05", "D", "1.1.01", 60, "cobro caja");
        linea(3, 10, "VEN", "2024-03-05", "D", "1.3.99", 11, "sin cuenta");
        linea(3, 10, "VEN", "2024-03-05", "H", "4.1.01", 121, "venta");
        // 11: one debit and two credits.
        linea(3, 11, "VEN", "2024-03-06", "D", "1.1.01", 121, "cobro");
        linea(3, 11, "VEN", "2024-03-06", "H", "4.1.01", 100, "venta neta");
        linea(3, 11, "VEN", "2024-03-06", "H", "2.1.01", 21, "iva");
        // 12: two and two, entered out of account order.
        linea(3, 12, "VEN", "2024-03-07", "H", "4.1.01", 80, "h2");
        linea(3, 12, "VEN", "2024-03-07", "D", "1.1.02", 30, "d2");
        linea(3, 12, "VEN", "2024-03-07", "H", "2.1.01", 20, "h1");
        linea(3, 12, "VEN", "2024-03-07", "D", "1.1.01", 70, "d1");
        // 13: one line in the range is enough to list all of the entry's lines.
        linea(3, 13, "VEN", "2024-03-31", "D", "1.1.01", 5, "fin de mes");
        linea(3, 13, "VEN", "2024-04-02", "H", "4.1.01", 5, "abril");
        // Out: April, another register.
        linea(4, 1, "VEN", "2024-04-10", "D", "1.1.01", 9, "abril");
        linea(4, 1, "VEN", "2024-04-10", "H", "4.1.01", 9, "abril");
        linea(3, 14, "COM", "2024-03-10", "D", "1.1.01", 9, "compra");
        linea(3, 14, "COM", "2024-03-10", "H", "4.1.01", 9, "compra");
    }

    // The user's rows in the order they were written.
    QStringList filasDeAna()
    {
        return filas("SELECT Periodo, Mes_Operativo, [numero asiento], '' || fecha, TC, Sucursal, Numero, Letra, "
                     "Cabimporte, cuenta_D, descripcion_D, importe_D, concepto, cuenta_H, descripcion_H, importe_H "
                     "FROM AUX_SUBDIARIOS WHERE Usuario = 'ANA' ORDER BY ID");
    }

    void generar(QString desde = "01/03/2024", const QString& hasta = "31/03/2024", const QString& registro = " VEN ",
                 const QVariant& legal = {})
    {
        Lbc_Asiento a;
        a.setAvance(&avance);
        a.GeneraAuxiliarSubdiarios(desde, hasta, registro, legal);
        desdeDevuelto = desde;
    }

    AvanceFalso avance;
    QString desdeDevuelto;
};

const QStringList kMarzo = {
    // 10: led by the debit side, in account order; the missing account has an empty name.
    "3|3|10|2024-03-05|FA|0001|00000010|A|121|1.1.01|Caja|60|cobro caja|4.1.01|Ventas|121",
    "3|3|10|2024-03-05|FA|0001|00000010|A|121|1.1.02|Banco|50|cobro banco|<null>|<null>|<null>",
    "3|3|10|2024-03-05|FA|0001|00000010|A|121|1.3.99||11|sin cuenta|<null>|<null>|<null>",
    // 11: led by the credit side; the text is the credit line's, the date still a date.
    "3|3|11|2024-03-06|FA|0001|00000011|A|121|1.1.01|Caja|121|iva|2.1.01|IVA Debito|21",
    "3|3|11|2024-03-06|FA|0001|00000011|A|121|<null>|<null>|<null>|venta neta|4.1.01|Ventas|100",
    // 12: a tie is led by the debit side.
    "3|3|12|2024-03-07|FA|0001|00000012|A|121|1.1.01|Caja|70|d1|2.1.01|IVA Debito|20",
    "3|3|12|2024-03-07|FA|0001|00000012|A|121|1.1.02|Banco|30|d2|4.1.01|Ventas|80",
    "3|3|13|2024-03-31|FA|0001|00000013|A|121|1.1.01|Caja|5|fin de mes|4.1.01|Ventas|5",
};

TEST_F(AuxiliarSubdiarios, DebeYHaberLadoALado)
{
    diarioDeMarzo();
    generar();
    EXPECT_EQ(filasDeAna(), kMarzo);
    // Other users' rows stay; the user's old ones (with blanks too) are gone.
    EXPECT_EQ(filas("SELECT Usuario, concepto FROM AUX_SUBDIARIOS WHERE Usuario <> 'ANA' ORDER BY ID"),
              QStringList{"BETO|de otro"});
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(AuxiliarSubdiarios, UnUsuarioRestringidoNoVeLasCuentasConfidenciales)
{
    diarioDeMarzo();
    exec("UPDATE MA_CUENTAS SET CONFIDENCIAL = 1 WHERE CODIGO = '1.1.02'");
    data::gDB().gEsAdmin = false;
    data::gConfidencialidad = true;
    generar();
    data::gConfidencialidad = false;
    EXPECT_EQ(filasDeAna(),
              (QStringList{kMarzo[0], kMarzo[2], kMarzo[3], kMarzo[4],
                           // Without its bank line entry 12 is led by the credit side.
                           "3|3|12|2024-03-07|FA|0001|00000012|A|121|1.1.01|Caja|70|h1|2.1.01|IVA Debito|20",
                           "3|3|12|2024-03-07|FA|0001|00000012|A|121|<null>|<null>|<null>|h2|4.1.01|Ventas|80",
                           kMarzo[7]}));
    EXPECT_EQ(cajas().count(), 0);
}

TEST_F(AuxiliarSubdiarios, VentanaDeProgresoPorAsiento)
{
    diarioDeMarzo();
    generar();
    EXPECT_EQ(avance.llamadas,
              (QStringList{"Abrir:Generando Reporte de Subdiarios", "Espera:true",
                           "Avanzar:Generando el Reporte|0003-0000010", "Avanzar:Generando el Reporte|0003-0000011",
                           "Avanzar:Generando el Reporte|0003-0000012", "Avanzar:Generando el Reporte|0003-0000013",
                           "Espera:false", "Cerrar"}));
    avance = AvanceFalso();
    generar("01/03/2024", "31/03/2024", "VEN", true);
    EXPECT_EQ(avance.llamadas.first(), "Abrir:Archivo Legal de Información");
}

TEST_F(AuxiliarSubdiarios, SinAsientosSoloBorraYNoMuestraVentana)
{
    diarioDeMarzo();
    generar("01/01/2023", "31/12/2023");
    EXPECT_TRUE(filasDeAna().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM AUX_SUBDIARIOS"), "1");
    EXPECT_TRUE(avance.llamadas.isEmpty());
}

TEST_F(AuxiliarSubdiarios, DesdeEnBlancoEsElPrimeroDe1990)
{
    linea(6, 1, "VEN", "1995-06-01", "D", "1.1.01", 1, "viejo");
    linea(6, 1, "VEN", "1995-06-01", "H", "4.1.01", 1, "viejo");
    linea(6, 2, "VEN", "1989-12-31", "D", "1.1.01", 1, "antes");
    generar("   ", "31/12/2024");
    EXPECT_EQ(desdeDevuelto, "01/01/1990");
    EXPECT_EQ(filasDeAna().size(), 1);
}

TEST_F(AuxiliarSubdiarios, DetenerYConfirmarGuardaLoTerminado)
{
    diarioDeMarzo();
    avance.detenerEn = 1;   // on the second entry
    cajas().answer(ui::vbYes);
    generar();
    EXPECT_EQ(filasDeAna(), kMarzo.mid(0, 3));
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_EQ(cajas().last().text, "¿Realmente desea abortar el proceso?");
    EXPECT_EQ(cajas().last().buttons, ui::vbYesNo);
    EXPECT_EQ(cajas().last().icon, ui::vbQuestion);
    EXPECT_FALSE(avance.abierta);
    EXPECT_FALSE(avance.espera);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM AUX_SUBDIARIOS WHERE concepto = 'viejo'"), "0");
}

TEST_F(AuxiliarSubdiarios, DetenerYSeguirContinuaConElMismoAsiento)
{
    diarioDeMarzo();
    avance.detenerEn = 1;
    cajas().answer(ui::vbNo);
    generar();
    EXPECT_EQ(filasDeAna(), kMarzo);
    EXPECT_EQ(avance.llamadas.mid(3, 6),
              (QStringList{"Avanzar:Generando el Reporte|0003-0000011", "Mostrar:false", "Cerrar",
                           "Abrir:Generando Reporte de Subdiarios", "Avanzar:Generando el Reporte |0003-0000011",
                           "Mostrar:true"}));
}

TEST_F(AuxiliarSubdiarios, UnErrorAbandonadoDeshaceTodo)
{
    diarioDeMarzo();
    execDirecto("CREATE TRIGGER falla BEFORE INSERT ON AUX_SUBDIARIOS WHEN NEW.cuenta_D = '1.1.02' "
         "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END;");
    cajas().answer(ui::vbAbort);
    generar();
    ASSERT_EQ(cajas().count(), 1);
    EXPECT_TRUE(cajas().last().title.contains("GeneraAuxiliarSubdiarios"));
    // The delete and the rows written before the error are rolled back.
    EXPECT_EQ(filas("SELECT concepto FROM AUX_SUBDIARIOS WHERE Usuario = 'ANA'"), QStringList{"viejo"});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM AUX_SUBDIARIOS"), "3");
    EXPECT_FALSE(avance.abierta);
    EXPECT_FALSE(avance.espera);
    // The connection is out of the transaction and usable.
    EXPECT_TRUE(Lbc_Asiento().CuentaImputable("1.1.01"));
}

TEST_F(AuxiliarSubdiarios, UnErrorOmitidoSaltaSoloEsaFila)
{
    diarioDeMarzo();
    execDirecto("CREATE TRIGGER falla BEFORE INSERT ON AUX_SUBDIARIOS WHEN NEW.cuenta_D = '1.1.02' "
         "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END;");
    cajas().answer(ui::vbIgnore).answer(ui::vbIgnore);
    generar();
    QStringList esperadas = kMarzo;
    esperadas.removeAt(6);
    esperadas.removeAt(1);
    EXPECT_EQ(filasDeAna(), esperadas);
    EXPECT_EQ(cajas().count(), 2);
}

// A lost connection at each statement of the fill in turn, the operator retrying or leaving:
// the user's rows are those of the fill before or all those of a new one, never a mixture.
TEST_F(AuxiliarSubdiarios, UnaConexionPerdidaEnCualquierSentenciaDejaTodoLoAnteriorOTodoLoNuevo)
{
    diarioDeMarzo();
    const long antes = ado::faults::statementsRun();
    generar();
    const long sentencias = ado::faults::statementsRun() - antes;
    ASSERT_EQ(filasDeAna(), kMarzo);
    ASSERT_GT(sentencias, 5);
    int nuevas = 0, viejas = 0;
    for (long i = 0; i < sentencias; ++i) {
        SCOPED_TRACE("sentencia " + std::to_string(i));
        exec("DELETE FROM AUX_SUBDIARIOS WHERE Usuario = 'ANA'");
        exec("INSERT INTO AUX_SUBDIARIOS (Usuario, concepto) VALUES ('ANA', 'viejo')");
        const QStringList viejo = filasDeAna();
        const int respuesta = i % 2 ? ui::vbAbort : ui::vbRetry;
        {
            uitest::AnswerEveryBox todas(respuesta);
            ado::faults::injectAfter(int(i), ado::Fault::LostConnection);
            generar();
            ado::faults::clear();
            EXPECT_LE(todas.texts.size(), 1) << todas.texts.join('\n').toStdString();
        }
        const QStringList ahora = filasDeAna();
        EXPECT_TRUE(ahora == viejo || ahora == kMarzo) << ahora.join('\n').toStdString();
        if (respuesta == ui::vbRetry) {
            EXPECT_EQ(ahora, kMarzo);
        }
        (ahora == kMarzo ? nuevas : viejas) += 1;
        EXPECT_EQ(data::gDB().gCnn.TransactionId(), 0u);
        EXPECT_FALSE(avance.abierta);
        EXPECT_FALSE(avance.espera);
    }
    EXPECT_GT(nuevas, 0);
    EXPECT_GT(viejas, 0);
}

} // namespace
