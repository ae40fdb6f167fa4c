#pragma once

#include <QString>
#include <QtGlobal>

namespace banco {

// A line of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
long statusKb(const char* key);
// Forgets the peak so far, so that the next VmHWM is the work's own.
void reiniciarPico();

// The ledger `nombre` (the embedded database of that name) of `lineas` journal lines over
// `meses` months, made with db/generate-ledger the first time this process asks for it, and the
// program's connection (data::gDB) opened on it as an administrator. `recienHecho` tells
// whether it was made now, so that a benchmark can add its own rows once.
bool abrirLibroGenerado(const QString& nombre, qint64 lineas, int meses = 24, bool* recienHecho = nullptr);

// Every postable account of the open ledger restated by the adjustment indexes, with an index
// for each of its 24 months from January 2024 (3 % a month): what the monthly balances fill needs.
void prepararAjuste();

// The journal of the open connection as an hledger journal (one transaction per entry, one
// posting per line), written once into `carpeta`; the path, or "" when it could not be written.
QString exportarDiarioHledger(const QString& carpeta, const QString& nombre);

} // namespace banco
