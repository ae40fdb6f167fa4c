#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace sending {

// The desktop mail client's sending program while it runs: started with an argument list in a
// process group of its own, its standard output and error collected line by line, ended
// together with whatever it started when the wait runs out.
class ProcesoEnvio {
public:
    ProcesoEnvio();
    ~ProcesoEnvio();
    ProcesoEnvio(const ProcesoEnvio&) = delete;
    ProcesoEnvio& operator=(const ProcesoEnvio&) = delete;

    // False when it could not be started; error() says why.
    bool iniciar(const QString& programa, const QStringList& argumentos);
    // True once it has ended (it is asked without waiting).
    bool terminado();
    // Its exit code; -1 when it did not end by itself.
    int codigoSalida() const;
    // The whole lines it wrote since the last call, each followed by CR LF; once it has ended,
    // also the last line without its line end.
    QString lineasSalida();
    QString lineasErrores();
    // Ends it and every process of its group at once.
    void terminar();
    QString error() const { return error_; }

private:
    QString lineas(QByteArray& pendiente, const QByteArray& nuevo);

    std::unique_ptr<QProcess> proceso_;
    QByteArray salida_, errores_;
    QString error_;
    bool matado_ = false;
};

} // namespace sending
