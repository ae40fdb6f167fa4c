#include "LibroGenerado.h"

#include "data/DB_Dll.h"
#include "platform/ado/EmbeddedDatabase.h"
#include "platform/ado/Recordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace banco {

long statusKb(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    const std::string k(key);
    while (std::getline(f, line))
        if (line.rfind(k, 0) == 0)
            return std::stol(line.substr(k.size()));
    return 0;
}

void reiniciarPico()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

bool abrirLibroGenerado(const QString& nombre, qint64 lineas, int meses, bool* recienHecho)
{
    static QSet<QString> hechos;
    data::DB_Dll& db = data::gDB();
    if (db.gCnn.State() != 0)
        db.gCnn.Close();
    const bool hacer = !hechos.contains(nombre);
    if (hacer) {
        const QString ruta = ado::embeddedDatabasePath(nombre);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(REPORTES_SOURCE_DIR "/db/generate-ledger"), ruta,
                                            QStringLiteral("--lines"), QString::number(lineas), QStringLiteral("--months"),
                                            QString::number(meses), QStringLiteral("--force")});
        if (!p.waitForFinished(900000) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
            return false;
        }
        hechos.insert(nombre);
    }
    if (recienHecho)
        *recienHecho = hacer;
    db.gServidor = QStringLiteral("sqlite:");
    db.gDBName = nombre;
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("sa");
    db.OpenServerADODB(false, 3, QString(), false, false);
    if (!db.gOpenFlag)
        return false;
    db.gEsAdmin = true;
    return true;
}

void prepararAjuste()
{
    data::DB_Dll& db = data::gDB();
    db.gCnn.Execute(QStringLiteral("UPDATE MA_CUENTAS SET AJUSTE = 1 WHERE Titulo = 0"));
    db.gCnn.BeginTrans();
    db.gCnn.Execute(QStringLiteral("DELETE FROM MA_INDAJUSTE"));
    for (int k = 0; k < 24; ++k)
        db.gCnn.Execute(QStringLiteral("INSERT INTO MA_INDAJUSTE (ANIO, MES, INDICE1) VALUES (?, ?, ?)"),
                        {2024 + k / 12, k % 12 + 1, std::round(100.0 * std::pow(1.03, k) * 10000) / 10000});
    db.gCnn.CommitTrans();
}

QString exportarDiarioHledger(const QString& carpeta, const QString& nombre)
{
    const QString ruta = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".journal");
    if (QFileInfo::exists(ruta))
        return ruta;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QTextStream out(&f);
    ado::Recordset rs = data::gDB().gCnn.Execute(QStringLiteral(
        "SELECT PERIODO, MES_OPERATIVO, TIPO_REG, [NUMERO ASIENTO], FECHA, CUENTA, [DEBE-HABER], IMPORTE "
        "FROM MV_ASIENTOS ORDER BY PERIODO, MES_OPERATIVO, TIPO_REG, [NUMERO ASIENTO], ID"));
    QString clave;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString actual = rs.Fields(0).Value().toString() + '|' + rs.Fields(1).Value().toString() + '|'
                               + rs.Fields(2).Value().toString() + '|' + rs.Fields(3).Value().toString();
        if (actual != clave) {
            clave = actual;
            out << '\n' << rs.Fields(4).Value().toDateTime().date().toString(Qt::ISODate) << " asiento " << actual << '\n';
        }
        const double importe = rs.Fields(7).Value().toDouble();
        const bool debe = rs.Fields(6).Value().toString().trimmed() == QLatin1String("D");
        out << "    " << rs.Fields(5).Value().toString().trimmed() << "  "
            << QString::number(debe ? importe : -importe, 'f', 2) << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok ? ruta : QString();
}

} // namespace banco
