// The pages of the trial balance (each of its six reports), of the balance sheet (summed up to a
// level, selective, in the second currency) and of the monthly balances (plain and adjusted),
// and the adjustment indices, printed from the golden ledger and compared whole with their
// references.
#include "LibroGolden.h"

#include "reports/balances/Rp_BalanceSS.h"
#include "reports/balances/Rp_Balances.h"
#include "reports/balances/Rp_SaldosMensuales.h"

#include "app/IndicesAjuste.h"
#include "platform/vb/VbStrings.h"

#include <functional>

namespace {

using balances::Rp_BalanceSS;
using balances::Rp_Balances;
using balances::Rp_SaldosMensuales;

class PaginasDeBalances : public golden::PaginasDeReporte {};

TEST_F(PaginasDeBalances, SumasYSaldos)
{
    struct Caso {
        const char* referencia;
        std::function<void(Rp_BalanceSS&)> preparar;
    };
    const Caso casos[] = {
        {"RP_HV743_2_BYSTORE", [](Rp_BalanceSS&) {}},
        {"RP_HV743_2_BYSTORE-febrero-apertura-clientes",
         [](Rp_BalanceSS& b) {
             b.Caja("FECHA_DESDE")->Text("01/02/2025");
             b.Caja("FECHA_HASTA")->Text("28/02/2025");
             b.chkAperturaClientes->Value(1);
         }},
        {"RP_HV743_2_BYSTORE_SPROF",
         [](Rp_BalanceSS& b) {
             b.chkExcProforma->Value(1);
             b.chkExcCierre->Value(1);
         }},
        {"rp_hv743_2cc", [](Rp_BalanceSS& b) { b.ChkCCosto->Value(1); }},
        {"rp_hv743_2Unidad", [](Rp_BalanceSS& b) { b.ChkUnidades->Value(1); }},
        {"rp_hv743a", [](Rp_BalanceSS& b) { b.ChkMensual->Value(1); }},
        {"rp_hv743A_SPROF",
         [](Rp_BalanceSS& b) {
             b.ChkMensual->Value(1);
             b.chkExcProforma->Value(1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        auto d = abrir<Rp_BalanceSS>();
        c.preparar(*d);
        Comparar(*d, QString::fromLatin1(c.referencia));
        d->closeForEnd();
    }
}

// The item of the balance sheet's account list that shows the account's code.
int Item(ui::ListBox* lista, const QString& codigo)
{
    for (int i = 0; i < lista->ListCount(); ++i)
        if (vb::Trim(lista->List(i).left(15)) == codigo)
            return i;
    ADD_FAILURE() << "no item " << codigo.toStdString();
    return 0;
}

TEST_F(PaginasDeBalances, BalanceGeneral)
{
    struct Caso {
        const char* referencia;
        std::function<void(Rp_Balances&)> preparar;
    };
    const Caso casos[] = {
        {"RP_HV746_2_BYSTORE", [](Rp_Balances&) {}},
        {"RP_HV746_2_BYSTORE-nivel-2-sin-cierre",
         [](Rp_Balances& b) {
             b.CmbNivel->Text("2");
             b.chkExcCierre->Value(1);
         }},
        {"RP_HV746_2_BYSTORE-selectivo",
         [](Rp_Balances& b) {
             b.optTipo[1]->Value(true);
             b.chkAperturaClientes->Value(ui::vbChecked);
             b.List1->Selected(Item(b.List1, "1130101"), true);
             b.List1->Selected(Item(b.List1, "5"), true);
         }},
        {"RP_HV746_2_BYSTORE-dolares", [](Rp_Balances& b) { b.CmbMoneda->ListIndex(1); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        auto d = abrir<Rp_Balances>();
        c.preparar(*d);
        Comparar(*d, QString::fromLatin1(c.referencia));
        d->closeForEnd();
    }
}

TEST_F(PaginasDeBalances, SaldosMensuales)
{
    for (const bool ajustado : {false, true}) {
        SCOPED_TRACE(ajustado);
        auto d = abrir<Rp_SaldosMensuales>();
        d->gSaldosAjustados = ajustado;
        d->CmbMeses->Text(QStringLiteral("Enero"));
        d->Caja("anio")->Text(QStringLiteral("2025"));
        d->CmbMesesHasta->Text(QStringLiteral("Marzo"));
        d->Caja("aniohasta")->Text(QStringLiteral("2025"));
        d->chkIncluirProforma->Value(ui::vbChecked);
        Comparar(*d, ajustado ? QStringLiteral("RP_HV766") : QStringLiteral("RP_HV776"));
        d->closeForEnd();
    }
}

// The adjustment indices of a year, as the menu prints them (no dialog of its own).
TEST_F(PaginasDeBalances, IndicesDeAjuste)
{
    const QString texto = PaginasDeImpresion([] { app::ImprimirIndicesAjuste(QStringLiteral("2025")); },
                                             QStringLiteral("indices-2025"));
    ASSERT_FALSE(texto.isEmpty());
    golden::CompararConReferencia(QStringLiteral("RP_HV740"), texto);
}

} // namespace
