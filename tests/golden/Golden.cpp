#include "Golden.h"

#include "platform/report/PageModel.h"
#include "platform/report/SavedReport.h"
#include "support/files/Files.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace golden {

namespace {

// Texts whose tops differ by less than this (points) stand on one line: the cells of a row share
// their top, the parts of a header line too, whatever their sizes.
constexpr double kMismaLinea = 1.5;

QString UnaLinea(const QString& texto)
{
    QStringList partes = texto.split(QLatin1Char('\n'));
    for (QString& p : partes)
        p = p.trimmed();
    partes.removeAll(QString());
    return partes.join(QStringLiteral(" / "));
}

} // namespace

QString TextoDePaginas(const QString& savedReport)
{
    report::SavedReportReader lector(savedReport);
    const report::DocumentInfo& info = lector.info();
    QStringList lineas;
    lineas << QStringLiteral("Reporte %1 — %2 — %3 página(s)").arg(info.code, info.title).arg(lector.pageCount());
    for (int p = 0; p < lector.pageCount(); ++p) {
        const report::Page pagina = lector.page(p);
        lineas << QStringLiteral("======== página %1 ========").arg(pagina.number);
        std::vector<const report::PageText*> textos;
        for (const report::PageText& t : pagina.texts)
            if (!UnaLinea(t.text).isEmpty())
                textos.push_back(&t);
        // Top to bottom; the texts whose tops lie within kMismaLinea of a line's first text make
        // that line, then left to right within it.
        std::stable_sort(textos.begin(), textos.end(), [](const report::PageText* a, const report::PageText* b) {
            return a->rect.top() < b->rect.top();
        });
        // One line's texts, a listing's cells keeping their column: a column left empty between
        // two cells or after the last one is an empty slot, so that a figure that moves from the
        // debit to the credit column changes the line.
        const int columnas = int(info.columns.size());
        std::vector<const report::PageText*> linea;
        const auto cerrar = [&] {
            std::stable_sort(linea.begin(), linea.end(), [](const report::PageText* a, const report::PageText* b) {
                return a->rect.left() < b->rect.left();
            });
            QStringList partes;
            int siguiente = -1;   // the column the next cell should stand in; -1 before the first cell
            bool libreAntes = false;
            for (const report::PageText* t : linea) {
                const bool celda = t->column >= 0 && t->band != report::Band::ColumnHeader;
                if (celda) {
                    if (siguiente < 0)
                        siguiente = libreAntes ? t->column : 0;
                    for (; siguiente < t->column; ++siguiente)
                        partes << QString();
                    siguiente = t->column + 1;
                } else {
                    libreAntes = true;
                }
                partes << UnaLinea(report::resolvePageCount(t->text, lector.pageCount()));
            }
            if (siguiente >= 0)
                for (; siguiente < columnas; ++siguiente)
                    partes << QString();
            // An empty last slot leaves the separator but no blank at the end of the line.
            QString texto = partes.join(QStringLiteral(" | "));
            while (texto.endsWith(QLatin1Char(' ')))
                texto.chop(1);
            lineas << texto;
            linea.clear();
        };
        for (const report::PageText* t : textos) {
            if (!linea.empty() && std::abs(t->rect.top() - linea.front()->rect.top()) >= kMismaLinea)
                cerrar();
            linea.push_back(t);
        }
        if (!linea.empty())
            cerrar();
    }
    return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString ArchivoDeReferencia(const QString& nombre)
{
    return QStringLiteral(REPORTES_SOURCE_DIR "/tests/golden/referencias/") + nombre + QStringLiteral(".txt");
}

bool ReescribirReferencias()
{
    return qEnvironmentVariable("REPORTES_REESCRIBIR_REFERENCIAS") == QLatin1String("1");
}

QString Diferencia(const QString& esperado, const QString& obtenido)
{
    if (esperado == obtenido)
        return {};
    const QStringList a = esperado.split(QLatin1Char('\n')), b = obtenido.split(QLatin1Char('\n'));
    qsizetype inicio = 0;
    while (inicio < a.size() && inicio < b.size() && a[inicio] == b[inicio])
        ++inicio;
    qsizetype finA = a.size(), finB = b.size();
    while (finA > inicio && finB > inicio && a[finA - 1] == b[finB - 1]) {
        --finA;
        --finB;
    }
    constexpr qsizetype kContexto = 3, kMaximo = 40;
    const qsizetype desde = std::max<qsizetype>(0, inicio - kContexto);
    const qsizetype hastaA = std::min(a.size(), finA + kContexto), hastaB = std::min(b.size(), finB + kContexto);
    QStringList d;
    d << QStringLiteral("--- referencia") << QStringLiteral("+++ obtenido")
      << QStringLiteral("@@ -%1,%2 +%3,%4 @@").arg(desde + 1).arg(hastaA - desde).arg(desde + 1).arg(hastaB - desde);
    for (qsizetype i = desde; i < inicio; ++i)
        d << QLatin1Char(' ') + a[i];
    for (qsizetype i = inicio; i < finA && i < inicio + kMaximo; ++i)
        d << QLatin1Char('-') + a[i];
    if (finA - inicio > kMaximo)
        d << QStringLiteral("-... (%1 líneas más)").arg(finA - inicio - kMaximo);
    for (qsizetype i = inicio; i < finB && i < inicio + kMaximo; ++i)
        d << QLatin1Char('+') + b[i];
    if (finB - inicio > kMaximo)
        d << QStringLiteral("+... (%1 líneas más)").arg(finB - inicio - kMaximo);
    for (qsizetype i = finA; i < hastaA; ++i)
        d << QLatin1Char(' ') + a[i];
    return d.join(QLatin1Char('\n'));
}

void CompararConReferencia(const QString& nombre, const QString& texto)
{
    const QString archivo = ArchivoDeReferencia(nombre);
    if (ReescribirReferencias()) {
        EXPECT_TRUE(testsupport::WriteBytes(archivo, texto.toUtf8())) << archivo.toStdString();
        return;
    }
    if (!QFileInfo::exists(archivo)) {
        ADD_FAILURE() << "no reference " << archivo.toStdString()
                      << "; REPORTES_REESCRIBIR_REFERENCIAS=1 writes it. The pages:\n" << texto.toStdString();
        return;
    }
    const QString esperado = testsupport::ReadText(archivo);
    if (esperado != texto)
        ADD_FAILURE() << "the pages differ from " << archivo.toStdString()
                      << " (REPORTES_REESCRIBIR_REFERENCIAS=1 rewrites it after a deliberate change):\n"
                      << Diferencia(esperado, texto).toStdString();
}

} // namespace golden
