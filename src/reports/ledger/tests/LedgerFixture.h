#pragma once
// What the ledger dialogs' tests share: the demo company of the report dialogs' fixture, and the
// printed pages read back row by row from the saved report the "Mensaje" action writes, each cell
// with its column and the value behind it, so that figures are compared as numbers and not as
// laid-out text.
#include "reports/common/tests/DialogFixture.h"

#include "platform/report/PageModel.h"
#include "platform/report/SavedReport.h"
#include "platform/vb/Currency.h"

#include <QMap>

#include <vector>

namespace ledgertest {

// One printed row: its band, its cells by column (text and the value behind it) and its free
// texts (title, header and group lines, labels of totals).
struct Renglon {
    report::Band banda = report::Band::Detail;
    int pagina = 0;
    bool negrita = false;
    QMap<int, QString> textos;
    QMap<int, QVariant> valores;
    QStringList libres;

    QString texto(int columna) const { return textos.value(columna); }
    bool tiene(int columna) const { return textos.contains(columna) && !textos.value(columna).isEmpty(); }
    vb::Currency importe(int columna) const
    {
        const QVariant v = valores.value(columna);
        return v.isValid() && !v.isNull() ? vb::Currency::fromVariant(v) : vb::Currency();
    }
    QString libre() const { return libres.join(QLatin1Char(' ')); }
};

// The rows of a saved report, in the order they were laid out.
inline std::vector<Renglon> LeerRenglones(const QString& archivo, int* paginas = nullptr)
{
    report::SavedReportReader lector(archivo);
    std::vector<Renglon> renglones;
    const auto& fuentes = lector.info().fonts;
    for (int p = 0; p < lector.pageCount(); ++p) {
        const report::Page pagina = lector.page(p);
        quint32 ultimo = 0;
        for (const report::PageText& t : pagina.texts) {
            if (renglones.empty() || t.row != ultimo || renglones.back().pagina != pagina.number) {
                renglones.push_back({});
                renglones.back().banda = t.band;
                renglones.back().pagina = pagina.number;
                ultimo = t.row;
            }
            Renglon& r = renglones.back();
            if (t.font < fuentes.size() && fuentes[t.font].bold)
                r.negrita = true;
            if (t.column >= 0 && t.band != report::Band::ColumnHeader) {
                r.textos[t.column] += t.text;
                if (t.raw.isValid())
                    r.valores[t.column] = t.raw;
            } else {
                r.libres << t.text;
            }
        }
    }
    if (paginas)
        *paginas = lector.pageCount();
    return renglones;
}

inline std::vector<Renglon> DeLaBanda(const std::vector<Renglon>& renglones, report::Band banda)
{
    std::vector<Renglon> r;
    for (const Renglon& x : renglones)
        if (x.banda == banda)
            r.push_back(x);
    return r;
}

class LibroTest : public reportstest::DialogoReporteTest {
protected:
    // The dialog's report printed with "Mensaje"; the rows of the file handed to the send dialog.
    std::vector<Renglon> ImprimirYLeer(reports::ReportDialogFrame& d, int* paginas = nullptr)
    {
        envios.clear();
        pulsar(d, QStringLiteral("COMPARTIR"));
        if (envios.size() != 1) {
            ADD_FAILURE() << "nothing was handed to the send dialog";
            return {};
        }
        return LeerRenglones(envios[0].archAdjunto, paginas);
    }

    // The PDF of the last file handed to the send dialog, as pdftotext reads it; with `captura`
    // its first page is also left as a PNG for a person to look at.
    QString TextoDelEnvio(const QString& nombre, const QString& captura = {})
    {
        if (envios.empty())
            return {};
        const QString pdf = archivoNuevo(nombre + QStringLiteral(".pdf"));
        report::exportSavedReport(envios.back().archAdjunto, pdf, report::kFormatPdf);
        if (!captura.isEmpty()) {
            EXPECT_TRUE(testsupport::PdfPagePng(pdf, 1, testsupport::ScreenshotsFolder() + QLatin1Char('/') + captura));
        }
        return testsupport::PdfText(pdf);
    }
};

} // namespace ledgertest
