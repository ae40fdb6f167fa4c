#pragma once

// Whole report pages compared with a reference file kept beside the tests: the text of every page
// as the report runtime laid it out (its page model, not a PDF read back, so no font metrics
// enter), and the comparison that fails on any line that differs, extra or missing.

#include <QString>

namespace golden {

// The text of a saved report's pages: a line naming the report, then per page a separator line
// and its texts in reading order (top to bottom, left to right), the texts of one line joined by
// " | ", a text wrapped over several lines joined by " / "; a listing's cells keep their column
// (a column left empty is an empty slot).
QString TextoDePaginas(const QString& savedReport);

// The reference file of a name (tests/golden/referencias/<name>.txt of the source tree).
QString ArchivoDeReferencia(const QString& nombre);

// True when the tests are to write the references instead of comparing with them
// (REPORTES_REESCRIBIR_REFERENCIAS=1).
bool ReescribirReferencias();

// The text compared with the reference of that name: the test fails on a difference, showing a
// unified-style diff of the first lines that differ, or when the reference is missing. With the
// switch on the reference is written instead.
void CompararConReferencia(const QString& nombre, const QString& texto);

// The unified-style difference of two texts, line by line: the first region that differs, with
// three lines of context around it ("" when they are equal).
QString Diferencia(const QString& esperado, const QString& obtenido);

} // namespace golden
