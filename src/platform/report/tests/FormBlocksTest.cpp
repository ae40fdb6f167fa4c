// Printed forms: fragments shared by include, blocks of placed texts, boxes and pictures, texts
// that show the row's fields, and the cell options of document lines.

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/SavedReport.h"
#include "platform/report/Sinks.h"
#include "platform/vb/Regional.h"
#include "platform/vb/VbError.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

constexpr double kMm = 72.0 / 25.4;

struct Laid {
    DocumentInfo info;
    std::vector<Page> pages;

    const PageText* text(int page, const QString& content) const
    {
        for (const PageText& t : pages[size_t(page)].texts)
            if (resolvePageCount(t.text, info.pageCount) == content)
                return &t;
        return nullptr;
    }
    QStringList texts(int page, Band band) const
    {
        QStringList out;
        for (const PageText& t : pages[size_t(page)].texts)
            if (t.band == band)
                out << resolvePageCount(t.text, info.pageCount);
        return out;
    }
};

// Rows: columns (code, description, amount), one group key (the document), fields as the
// definition lists them.
struct Fila {
    QVariantList columnas;
    QVariant grupo;
    QVariantList campos;
};

Laid lay(const ReportDefinition& def, const std::vector<Fila>& filas, const FormulaValues& f = {})
{
    FixedMeasurer m;
    Laid out;
    Layout layout(def, f, m, [&](Page&& p) { out.pages.push_back(std::move(p)); }, QDateTime(QDate(2025, 9, 29), QTime(9, 0)));
    for (const Fila& r : filas) {
        std::vector<QVariant> columnas(r.columnas.begin(), r.columnas.end());
        std::vector<QVariant> campos(r.campos.begin(), r.campos.end());
        layout.addRow(columnas, {r.grupo}, campos);
    }
    layout.finish();
    out.info = layout.info();
    return out;
}

QByteArray png(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((x / 4 + y / 4) % 2)
                img.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

const char* const kFormulario = R"(source table AUX
column {AUX.CODIGO} title "Código" width 20
column {AUX.DESCRIPCION} title "Descripción" width 80 ifempty {AUX.SECCION}
column {AUX.IMPORTE} title "Importe" width 30 align right format "#,##0.00" blankzero
group {AUX.ID} newpage
block groupheader 12
text 0 0 100 5 bold "Cliente: {DOC.NOMBRE}"
text 100 0 86 5 right "Fecha: {DOC.FECHA:dd/mm/yyyy}"
end
block groupfooter 40
box 0 0 186 40 width 0.8
text 2 2 120 5 "Son {DOC.LETRAS}"
text 130 2 54 5 right "Total: $ {DOC.TOTAL:#,##0.00}"
image {QR.IMAGEN} 2 8 30 30
end
block header 20
box 93 0 16 16
text 93 1 16 10 center bold size 20 "{DOC.LETRA}"
text 0 0 90 6 bold "{@Empresa}"
line 0 18 186 0
end
block footer 6
text 0 0 186 5 right "Página {page} de {pages}"
end
)";

TEST(FormBlocks, PlacedTextsShowTheirRowsFieldsWhereTheyStand)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    const ReportDefinition def = parseReportDefinition(QString::fromUtf8(kFormulario), "FORM");
    // The fields the texts and the picture name, each once, in the order named.
    std::vector<QString> campos;
    for (const FieldRef& f : def.fields)
        campos.push_back(f.table + '.' + f.column);
    EXPECT_EQ(campos, (std::vector<QString>{"DOC.NOMBRE", "DOC.FECHA", "DOC.LETRAS", "DOC.TOTAL", "QR.IMAGEN", "DOC.LETRA"}));

    const QByteArray qr = png(84);
    const QVariantList doc1 = {"Supermercados La Estrella", "2025-09-26", " mil pesos", 1000.5, qr, "A"};
    const QVariantList doc2 = {"Kiosco El Obelisco", "2025-09-27", " diez pesos", 10, QVariant(), "B"};
    FormulaValues f;
    f.set("Empresa", "Distribuidora del Plata S.A.");
    const Laid l = lay(def, {{{"1001", "Gaseosa", "800,50"}, 1, doc1},
                             {{QVariant(), QVariant(), "0"}, 1, doc1},
                             {{"", "", "0"}, 1, doc1},
                             {{"1002", "Agua", "200"}, 1, doc1},
                             {{"3001", "Vino", "10"}, 2, doc2}},
                       f);
    ASSERT_EQ(l.pages.size(), 2u);

    // Each document on its own page, its letter in the box of the page header, its data above and
    // below its lines.
    EXPECT_TRUE(l.text(0, "A") && l.text(0, "Distribuidora del Plata S.A."));
    EXPECT_TRUE(l.text(1, "B"));
    EXPECT_FALSE(l.text(1, "A"));
    EXPECT_TRUE(l.text(0, "Cliente: Supermercados La Estrella"));
    EXPECT_TRUE(l.text(0, "Fecha: 26/09/2025"));
    EXPECT_TRUE(l.text(0, "Son  mil pesos"));
    EXPECT_TRUE(l.text(0, "Total: $ 1.000,50"));
    EXPECT_TRUE(l.text(1, "Cliente: Kiosco El Obelisco"));
    EXPECT_TRUE(l.text(1, "Total: $ 10,00"));
    EXPECT_TRUE(l.text(0, "Página 1 de 2"));
    EXPECT_TRUE(l.text(1, "Página 2 de 2"));

    // The letter stands centred in its box, 93 mm right of the margin, and the total right-aligned
    // against its text's right edge.
    const PageText* letra = l.text(0, "A");
    EXPECT_NEAR(letra->rect.left(), 15 * kMm + 93 * kMm, 0.01);
    EXPECT_EQ(letra->align, 1);
    EXPECT_EQ(l.text(0, "Total: $ 1.000,50")->align, 2);

    // The picture of the first document only, in its place below the lines.
    ASSERT_EQ(l.pages[0].images.size(), 1u);
    EXPECT_EQ(l.pages[0].images[0].data, qr);
    EXPECT_NEAR(l.pages[0].images[0].rect.width(), 30 * kMm, 0.01);
    EXPECT_GT(l.pages[0].images[0].rect.top(), l.text(0, "Agua")->rect.bottom());
    EXPECT_TRUE(l.pages[1].images.empty());
    // The two boxes and the line of the header, and the footer's box, are rules of the page.
    EXPECT_GE(l.pages[0].rules.size(), 4u + 1u + 4u);

    // A description that is empty shows the section's text instead; a zero amount shows nothing.
    const QStringList detalle = l.texts(0, Band::Detail);
    EXPECT_TRUE(detalle.contains("800,50"));
    EXPECT_FALSE(detalle.contains("0,00"));
}

TEST(FormBlocks, AnEmptyDescriptionShowsTheFirstFallbackThatHoldsText)
{
    const ReportDefinition def = parseReportDefinition(QString::fromUtf8(kFormulario), "FORM");
    ASSERT_EQ(def.columns[1].fallbacks.size(), 1u);
    EXPECT_EQ(def.columns[1].fallbacks[0].column, "SECCION");
    EXPECT_TRUE(def.columns[2].blankZero);
}

TEST(FormBlocks, ItemsStandOnlyWhenTheirFieldSaysSoAndColumnTitlesFollowEachCopy)
{
    const ReportDefinition def = parseReportDefinition(QStringLiteral(
        "source table R\ncolumnheader group\ncolumn {R.A} title \"Detalle\" width 40\n"
        "group {R.COPIA}\nblock groupheader 10\n"
        "text 0 0 90 5 when {E.CAE} \"Electrónico {R.COPIA}\"\n"
        "text 0 5 90 5 unless {E.CAE} \"Común {R.COPIA}\"\nbox 0 0 10 10 when {E.CAE}\nend\n"), "COPIAS");
    EXPECT_EQ(def.columnHeader, ReportDefinition::ColumnHeader::Group);
    const Laid l = lay(def, {{{"uno"}, 1, {"75250926000412", 1}}, {{"dos"}, 2, {QVariant(), 2}}});
    ASSERT_EQ(l.pages.size(), 1u);
    // Each copy's header, then its column titles, then its lines.
    const QStringList todo = [&] {
        QStringList t;
        for (const PageText& x : l.pages[0].texts)
            t << x.text;
        return t;
    }();
    EXPECT_EQ(todo, (QStringList{"Electrónico 1", "Detalle", "uno", "Común 2", "Detalle", "dos"}));
    EXPECT_EQ(l.pages[0].rules.size(), 4u + 2u + 2u);  // the box of the first copy, the two title rules of each
}

TEST(FormBlocks, RichTextCellsShowTheirPlainText)
{
    EXPECT_EQ(Layout::plainText(QStringLiteral("{\\rtf1\\ansi\\deff0 Diagnóstico de cámara\r\n {\\b Falla intermitente} en el "
                                               "termostato")),
              QStringLiteral("Diagnóstico de cámara\n Falla intermitente en el termostato"));
    EXPECT_EQ(Layout::plainText(QStringLiteral("{\\rtf1 a\\par b \\{c\\}}")), QStringLiteral("a\nb {c}"));
    EXPECT_EQ(Layout::plainText(QStringLiteral("Sin formato {x}")), QStringLiteral("Sin formato {x}"));
}

class Piezas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void escribir(const QString& nombre, const QByteArray& texto)
    {
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
};

TEST_F(Piezas, AReportTakesItsSharedFragmentsAndSetsItsOwnValuesAfterThem)
{
    escribir("comun.rpti", "source table AUX\nformula Titulo = 'COMPROBANTE'\nformula Letra = 'X'\n"
                           "block header 20\ntext 0 0 50 5 \"{@Titulo} {@Letra}\"\nend\n");
    escribir("Columnas.RPTI", "column {AUX.CODIGO} width 20\n");
    escribir("FC-A.rpt", "report FC-A\ninclude \"comun.rpti\"\ninclude \"columnas.rpti\"\nformula Titulo = 'FACTURA'\n"
                         "formula Letra = 'A'\n");
    const ReportDefinition d = loadReportDefinition(ruta("FC-A.rpt"));
    EXPECT_EQ(d.code, "FC-A");
    EXPECT_EQ(d.source.name, "AUX");
    ASSERT_EQ(d.columns.size(), 1u);
    ASSERT_EQ(d.headerBlock.items.size(), 1u);
    FormulaValues f;
    for (const auto& [n, v] : d.formulas)
        f.set(n, v);
    EXPECT_EQ(f.get("Titulo")->toString(), "FACTURA");
    EXPECT_EQ(f.get("letra")->toString(), "A");
}

// A formula that carries an amount as text (the receipt's advance, "0" or "1500,5" as the money's
// default text) prints by a mask like the amounts beside it; without a mask it prints as it is.
TEST_F(Piezas, AFormulaWithAMaskPrintsItsAmountLikeTheOthers)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    escribir("PAGO.rpt", "source table E\ncolumn {E.A} width 10\nblock summary 12\n"
                         "text 0 0 60 5 \"Anticipo $ {@Anticipo:#,##0.00}\"\ntext 0 5 60 5 \"Tal cual {@Anticipo}\"\nend\n");
    const ReportDefinition d = loadReportDefinition(ruta("PAGO.rpt"));
    const struct {
        const char* valor;
        const char* texto;
    } casos[] = {{"0", "Anticipo $ 0,00"}, {"1500,5", "Anticipo $ 1.500,50"}, {"-150,255", "Anticipo $ -150,26"}};
    for (const auto& c : casos) {
        FormulaValues f;
        f.set("Anticipo", QString::fromLatin1(c.valor));
        const Laid l = lay(d, {{{"x"}, 1, {}}}, f);
        EXPECT_TRUE(l.text(0, c.texto)) << c.valor << ": " << l.texts(0, Band::Summary).join('|').toStdString();
        EXPECT_TRUE(l.text(0, QStringLiteral("Tal cual ") + QString::fromLatin1(c.valor)));
    }
}

TEST_F(Piezas, AFragmentOfABlockAddsItsItemsWhereItIsIncluded)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    escribir("cae.rpti", "text 0 0 60 5 ifdata \"CAE Nº {E.CAE}\"\ntext 0 5 60 5 \"Cód. {E.CODIGO:00}\"\n");
    escribir("DOC.rpt", "source table E\ncolumn {E.A} width 10\nblock summary 12\ntext 0 0 10 5 \"antes\"\n"
                        "include \"cae.rpti\"\ntext 100 0 10 5 \"después\"\nend\n");
    const ReportDefinition d = loadReportDefinition(ruta("DOC.rpt"));
    ASSERT_EQ(d.summaryBlock.items.size(), 4u);
    EXPECT_EQ(d.summaryBlock.items[1].text, "CAE Nº {E.CAE}");
    EXPECT_TRUE(d.summaryBlock.items[1].ifData);

    // A text whose fields are all empty is left out; a mask of zeros pads the number.
    const Laid con = lay(d, {{{"x"}, 1, {"75250926000412", 1}}});
    EXPECT_TRUE(con.text(0, "CAE Nº 75250926000412"));
    EXPECT_TRUE(con.text(0, "Cód. 01"));
    const Laid sin = lay(d, {{{"x"}, 1, {QVariant(), 3}}});
    EXPECT_FALSE(sin.texts(0, Band::Summary).join('|').contains("CAE"));
    EXPECT_TRUE(sin.text(0, "Cód. 03"));

    // The block ends where it was opened, never inside a fragment.
    escribir("fin.rpti", "end\n");
    escribir("MAL.rpt", "source table E\ncolumn {E.A} width 10\nblock summary 12\ninclude \"fin.rpti\"\nend\n");
    EXPECT_THROW(loadReportDefinition(ruta("MAL.rpt")), vb::VbError);
}

TEST_F(Piezas, AFragmentThatCannotBeReadIsAFaultOfTheReportThatNamesIt)
{
    escribir("ciclo.rpti", "include \"ciclo.rpti\"\n");
    escribir("roto.rpti", "column {AUX.A} widht 3\n");
    const struct {
        const char* texto;
        const char* fragmento;
    } casos[] = {
        {"include \"falta.rpti\"\n", "no se encuentra la pieza \"falta.rpti\""},
        {"include \"../fuera.rpti\"\n", "debe ser un archivo de la carpeta"},
        {"include \"/etc/passwd\"\n", "debe ser un archivo de la carpeta"},
        {"include \"ciclo.rpti\"\n", "se incluye a sí misma"},
        {"source table AUX\ninclude \"roto.rpti\"\n", "pieza roto.rpti no es válido (línea 1)"},
        {"source table AUX\ncolumn {AUX.A}\nblock header 10\ntext 0 0 10 5 \"x\"\n", "falta \"end\" al final del bloque"},
        {"source table AUX\ncolumn {AUX.A}\nblock header 10\ntext 0 0 10\nend\n", "faltan la posición"},
        {"source table AUX\ncolumn {AUX.A}\nblock header 10\ncircle 0 0 10 5\nend\n", "palabra desconocida \"circle\""},
        {"source table AUX\ncolumn {AUX.A}\nblock groupfooter 10\nend\n", "sin group antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        escribir("MAL.rpt", c.texto);
        try {
            loadReportDefinition(ruta("MAL.rpt"));
            ADD_FAILURE() << "se leyó";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.Number, 20504);
            EXPECT_TRUE(e.Description.contains("MAL")) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.fragmento))) << e.Description.toStdString();
        }
    }
    // A text given to the parser without a folder cannot include anything.
    EXPECT_THROW(parseReportDefinition("include \"comun.rpti\"\n", "SIN_CARPETA"), vb::VbError);
}

// The exports that carry the listing rather than the pages (HTML, RTF) carry the pictures too:
// each document's QR code with that document, the letterhead's logo once as the header's texts.
TEST(FormBlocks, HtmlAndRtfCarryEachPictureWithItsRow)
{
    vb::RegionalScope regional(vb::RegionalSettings::esAR());
    QString texto = QString::fromUtf8(kFormulario);
    texto.replace(QStringLiteral("line 0 18 186 0\n"), QStringLiteral("line 0 18 186 0\nimage {DOC.LOGO} 150 0 30 15\n"));
    const ReportDefinition def = parseReportDefinition(texto, "FORM");
    // A logo in JPEG and a QR code in PNG travel as they came; a BMP, which not every reader of
    // the exports shows, goes as PNG.
    QImage logoImagen(60, 30, QImage::Format_RGB32);
    logoImagen.fill(Qt::blue);
    QByteArray logo;
    {
        QBuffer b(&logo);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(logoImagen.save(&b, "JPEG"));
    }
    const QByteArray qr1 = png(84);
    QByteArray qr3;
    {
        QBuffer b(&qr3);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImage::fromData(png(44)).save(&b, "BMP"));
    }
    auto doc = [&](const char* nombre, const QVariant& qr) {
        return QVariantList{nombre, "2025-09-26", " pesos", 10, qr, "A", logo};
    };
    QTemporaryDir dir;
    const Laid l = lay(def, {{{"1001", "Gaseosa", "800,50"}, 1, doc("Uno", qr1)},
                             {{"3001", "Vino", "10"}, 2, doc("Dos", QVariant())},
                             {{"3002", "Agua", "10"}, 3, doc("Tres", qr3)}});
    ASSERT_EQ(l.pages.size(), 3u);
    const QString guardado = dir.filePath("form.rpt");
    {
        SavedReportWriter w(dir.path());
        for (const Page& p : l.pages)
            w.addPage(p);
        w.close(l.info);
        w.commitTo(guardado);
    }
    SavedReportReader r(guardado);
    exportPages(r, dir.filePath("form.htm"), kFormatHtml);
    exportPages(r, dir.filePath("form.rtf"), kFormatRtf);
    auto leer = [&](const QString& nombre) {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };

    const QByteArray html = leer("form.htm");
    EXPECT_EQ(html.count("<img "), 3) << html.toStdString();
    EXPECT_EQ(html.count("data:image/jpeg;base64," + logo.toBase64() + '"'), 1);
    EXPECT_EQ(html.count("data:image/png;base64," + qr1.toBase64() + '"'), 1);
    EXPECT_EQ(html.count("data:image/png;base64,"), 2);
    EXPECT_FALSE(html.contains(qr3.toBase64()));
    // Each QR code after its document's lines and before the next document's.
    const qsizetype uno = html.indexOf("Gaseosa"), dos = html.indexOf("Vino"), tres = html.indexOf("Agua");
    const qsizetype enUno = html.indexOf(qr1.toBase64()), enTres = html.lastIndexOf("data:image/png;base64,");
    EXPECT_TRUE(uno < enUno && enUno < dos) << uno << ' ' << enUno << ' ' << dos;
    EXPECT_TRUE(tres < enTres);
    // Drawn at its place's size, square as it is: 30 mm.
    EXPECT_TRUE(html.contains("style=\"width:85.0pt;height:85.0pt\"")) << html.toStdString();

    const QByteArray rtf = leer("form.rtf");
    EXPECT_EQ(rtf.count("{\\pict\\"), 3);
    EXPECT_EQ(rtf.count("\\jpegblip"), 1);
    EXPECT_EQ(rtf.count("\\pngblip"), 2);
    EXPECT_TRUE(rtf.contains("\\picw84\\pich84\\picwgoal1701\\pichgoal1701"));
    QByteArray hex;
    for (const QByteArray& linea : rtf.split('\n'))
        if (!linea.isEmpty() && linea.size() <= 128 && QByteArray::fromHex(linea).toHex() == linea.toLower())
            hex += linea;
    EXPECT_TRUE(hex.contains(qr1.toHex())) << "the first QR code's bytes";
    EXPECT_TRUE(rtf.contains("\\picw44\\pich44"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
}

TEST(FormBlocks, PicturesTravelWithTheSavedPagesAndOlderPagesStillRead)
{
    Page p;
    p.number = 3;
    PageText t;
    t.text = QStringLiteral("CAE Nº 75250926000412");
    p.texts.push_back(t);
    p.rules.push_back({QLineF(0, 0, 10, 0), 0.5});
    p.images.push_back({QRectF(10, 20, 85, 85), png(40)});
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << p;
    }
    Page back;
    {
        QDataStream s(bytes);
        s.setVersion(QDataStream::Qt_6_4);
        s >> back;
        EXPECT_EQ(s.status(), QDataStream::Ok);
    }
    ASSERT_EQ(back.images.size(), 1u);
    EXPECT_EQ(back.images[0].rect, QRectF(10, 20, 85, 85));
    EXPECT_EQ(back.images[0].data, p.images[0].data);

    // A page without pictures is written as before, and reads with none.
    p.images.clear();
    QByteArray sin;
    {
        QDataStream s(&sin, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << p;
    }
    Page viejo;
    viejo.images.push_back({QRectF(), QByteArray("x")});
    QDataStream s(sin);
    s.setVersion(QDataStream::Qt_6_4);
    s >> viejo;
    EXPECT_EQ(s.status(), QDataStream::Ok);
    EXPECT_TRUE(viejo.images.empty());
    EXPECT_EQ(viejo.texts.size(), 1u);
}

} // namespace
