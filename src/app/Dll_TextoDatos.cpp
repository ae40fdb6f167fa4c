#include "app/Dll_Texto.h"

#include "app/Utilidades.h"

#include "data/DataHooks.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/maker/Funciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbStrings.h"

namespace app {

namespace {

constexpr long kSinFila = 3021;
constexpr long kNoEncontrado = 3265;

bool Igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void Dll_Texto::ClsAsignarDatos(CajasTexto& Texto, ado::Recordset& Lrcs)
{
    try {
        if (Lrcs.Bof())
            return;
        const maker::Funciones& f = maker::gFunciones();
        for (ui::TextBox* caja : Texto) {
            const QString clave = vb::Trim(caja->DataField());
            if (clave.isEmpty())
                continue;
            QVariant valor;
            try {
                valor = f.ValorNoNulo(Lrcs.Fields(clave).Value());
            } catch (const vb::VbError& e) {
                if (e.Number == kNoEncontrado)
                    continue;
                throw;
            }
            if (Igual(clave, QStringLiteral("PeriodoDesde")) || Igual(clave, QStringLiteral("PeriodoHasta")))
                caja->Text(vb::Format(valor, QStringLiteral("dd/mm/yyyy")));
            else if (Igual(clave, QStringLiteral("Importe1")) || Igual(clave, QStringLiteral("Importe2"))
                     || Igual(clave, QStringLiteral("Importe3")))
                caja->Text(FmtMoneda(vb::CStr(valor), 2, true, 0));
            else
                caja->Text(vb::CStr(valor));
        }
    } catch (const vb::VbError& e) {
        if (e.Number == kSinFila)
            return;
        ui::MsgBox(QStringLiteral("Error en AsignarDatos"), ui::vbCritical, QStringLiteral("Aviso al programador"));
    }
}

void Dll_Texto::ClsLimitaTextos(CajasTexto& Texto, const QString& NombreTabla, const QString& gCnnString)
{
    try {
        ado::Connection conexion;
        conexion.Open(gCnnString);
        ado::Catalog catalogo;
        catalogo.setActiveConnection(conexion);
        const ado::Table* tabla = nullptr;
        try {
            tabla = &catalogo.Tables().Item(vb::Trim(NombreTabla));
        } catch (const vb::VbError& e) {
            // A table the catalogue does not know leaves the boxes as they are.
            if (e.Number == kNoEncontrado)
                return;
            throw;
        }
        const ado::Columns& columnas = tabla->Columns();
        if (Texto.Count() == 0)
            return;
        for (long c = 0; c < columnas.Count(); ++c) {
            const ado::Column& columna = columnas.Item(c);
            for (int i = Texto.LBound(); i <= Texto.UBound(); ++i) {
                if (!Texto.Exists(i)) {
                    ui::MsgBox(QStringLiteral("Error en ClsLimitaTextos, falta un elemento de la matriz de controles"),
                               ui::vbCritical, QStringLiteral("Aviso al operador"));
                    return;
                }
                ui::TextBox* caja = Texto[i];
                if (!Igual(vb::Trim(caja->DataField()), vb::Trim(columna.Name())))
                    continue;
                switch (columna.Type()) {
                case 7:
                case 133:
                case 134:
                case 135:
                    caja->MaxLength(10);
                    caja->Tag(QStringLiteral("FECHA"));
                    break;
                case 129:
                case 130:
                case 200:
                case 201:
                case 202: {
                    const long tam = columna.DefinedSize();
                    caja->MaxLength(int(tam > 50000 || tam <= 0 ? 50000 : tam));
                    break;
                }
                case 203:
                    caja->MaxLength(50000);
                    break;
                default:
                    caja->MaxLength(0);
                    break;
                }
            }
        }
        conexion.Close();
    } catch (const vb::VbError& e) {
        ui::MsgBox(QStringLiteral("Error en ClsLimitaTextos") + QStringLiteral("\r\n") + data::OcultarClaves(e.Description), ui::vbCritical,
                   QStringLiteral("Aviso al operador"));
    }
}

} // namespace app
