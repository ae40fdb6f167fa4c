#pragma once

#include "DocFixture.h"

#include "documents/data/GeneraAuxiliarComprobantes.h"

#include <QMap>
#include <QStringList>

namespace doctest {

inline const QString kClave = QStringLiteral("ESTACION1|operador");

// The documents of tests/data/comprobantes.sql on the suite's schema.
class Comprobantes : public BaseDocumentos {
protected:
    QString extraSql() const override
    {
        return testsupport::ReadText(QStringLiteral(TEST_DATA_DIR "/comprobantes.sql")) + masSql();
    }
    virtual QString masSql() const { return {}; }

    // One document, as the send dialog asks for it.
    bool Construir(const QString& tc, const QString& id, qint16 filasTitulo = 3)
    {
        QString tipo = tc;
        return docdata::GeneraAuxiliarComprobantes(tipo, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1),
                                                   QStringLiteral("0"), filasTitulo);
    }

    // The station's rows of a document type (or all of them), in print order, each as its
    // columns by name (upper case).
    QList<QMap<QString, QVariant>> FilasAux(const QString& tc = {}, const QString& usuario = kClave)
    {
        QString sql = QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE USUARIO = '") + usuario + u'\'';
        if (!tc.isEmpty())
            sql += QStringLiteral(" AND TC = '") + tc + u'\'';
        sql += QStringLiteral(" ORDER BY ID");
        ado::Recordset rs = directo.Execute(sql);
        QList<QMap<QString, QVariant>> filas;
        while (!rs.Eof()) {
            QMap<QString, QVariant> fila;
            for (long i = 0; i < rs.Fields().Count(); ++i)
                fila.insert(rs.Fields(i).Name().toUpper(), rs.Fields(i).Value());
            filas << fila;
            rs.MoveNext();
        }
        return filas;
    }

    // The kinds of the rows, in print order.
    static QStringList Tipos(const QList<QMap<QString, QVariant>>& filas)
    {
        QStringList t;
        for (const auto& f : filas)
            t << f.value(QStringLiteral("TIPO")).toString();
        return t;
    }
    static QList<QMap<QString, QVariant>> DeTipo(const QList<QMap<QString, QVariant>>& filas, const QString& tipo)
    {
        QList<QMap<QString, QVariant>> out;
        for (const auto& f : filas)
            if (f.value(QStringLiteral("TIPO")).toString() == tipo)
                out << f;
        return out;
    }
    static QString Texto(const QMap<QString, QVariant>& fila, const char* columna)
    {
        return fila.value(QString::fromLatin1(columna)).toString();
    }
    static bool Nulo(const QMap<QString, QVariant>& fila, const char* columna)
    {
        const QVariant v = fila.value(QString::fromLatin1(columna));
        return !v.isValid() || v.isNull();
    }
};

} // namespace doctest
