#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace data {

// The reconnect window: shown modeless by the reconnect loop, which polls its two flags and
// unloads it. The window itself neither reconnects nor closes.
class frmReconectar : public QWidget {
    Q_OBJECT
public:
    explicit frmReconectar(QWidget* parent = nullptr);
    ~frmReconectar() override;

    bool Cancelar = false;
    bool Reintentar = false;

    QLabel* lblMensaje;
    QProgressBar* prgIntentos;
    QPushButton* CmdReintentar;
    QPushButton* cmdCancelar;

    // The window on screen, if any (one at a time).
    static frmReconectar* Actual();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace data
