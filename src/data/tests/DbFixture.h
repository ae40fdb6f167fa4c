#pragma once

#include "data/DB_Dll.h"
#include "data/DataHooks.h"
#include "platform/sys/FakeServices.h"
#include "platform/ui/Program.h"
#include "platform/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace datatest {

// A fresh embedded database made from the suite's schema, with a few rows of the test's own.
class FreshDatabase {
public:
    explicit FreshDatabase(const QString& name = QStringLiteral("CONTAB")) : name_(name)
    {
        path_ = dir_.filePath(name + QStringLiteral(".sqlite"));
        QFile schema(QStringLiteral(REPORTES_SOURCE_DIR "/db/schema.sql"));
        EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
        exec(QString::fromUtf8(schema.readAll()));
    }
    ~FreshDatabase()
    {
        if (db_)
            sqlite3_close(db_);
    }
    QString folder() const { return dir_.path(); }
    QString server() const { return QStringLiteral("sqlite:") + dir_.path(); }
    QString name() const { return name_; }
    // Runs SQLite statements on the file directly, beside the program's connection.
    void exec(const QString& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            ADD_FAILURE() << (err ? err : "sqlite error") << " in " << sql.left(200).toStdString();
            sqlite3_free(err);
        }
    }
    QString scalar(const QString& sql)
    {
        sqlite3_stmt* st = nullptr;
        QString out;
        if (sqlite3_prepare_v2(handle(), sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* handle()
    {
        if (!db_)
            sqlite3_open(path_.toUtf8().constData(), &db_);
        return db_;
    }
    QTemporaryDir dir_;
    QString name_;
    QString path_;
    sqlite3* db_ = nullptr;
};

// Points an instance at a database, with the application user given.
inline void apuntar(data::DB_Dll& db, const FreshDatabase& base)
{
    db.gServidor = base.server();
    db.gDBName = base.name();
    db.gUsuario = QStringLiteral("sa");
    db.gUserPassWord = QStringLiteral("Secreta#1");
    db.gProveedor.clear();
}

// Puts the shared instance back to a new one's state between tests.
inline void reiniciar(data::DB_Dll& db)
{
    try {
        if (db.gCnn.State() != 0)
            db.gCnn.Close();
    } catch (...) {
    }
    db.gCnn.ClearFaults();
    db.gCnn.Errors().Clear();
    db.gOpenFlag = false;
    db.gEsAdmin = false;
    db.gServidor.clear();
    db.gDBName.clear();
    db.gUsuario.clear();
    db.gUserPassWord.clear();
    db.gConnString.clear();
    db.gProveedor.clear();
    db.gLogErr.clear();
}

} // namespace datatest
