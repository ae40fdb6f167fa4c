#include "data/frmReconectar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace data {

namespace {
frmReconectar* gActual = nullptr;
}

frmReconectar::frmReconectar(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReconectar"));
    const QString texto = QStringLiteral("Intentando reconectar con el servidor…");
    setWindowTitle(texto);
    lblMensaje = new QLabel(texto, this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    lblMensaje->setWordWrap(true);
    prgIntentos = new QProgressBar(this);
    prgIntentos->setObjectName(QStringLiteral("prgIntentos"));
    prgIntentos->setRange(0, 100);
    CmdReintentar = new QPushButton(QStringLiteral("Reintentar"), this);
    CmdReintentar->setObjectName(QStringLiteral("CmdReintentar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cerrar Sistema"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdReintentar);
    buttons->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMensaje);
    layout->addWidget(prgIntentos);
    layout->addLayout(buttons);
    resize(420, 150);

    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Cancelar = true; });
    connect(CmdReintentar, &QPushButton::clicked, this, [this] { Reintentar = true; });

    // Load: centred on the screen, flags and bar at their start.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
    Cancelar = false;
    prgIntentos->setValue(0);
    gActual = this;
}

frmReconectar::~frmReconectar()
{
    if (gActual == this)
        gActual = nullptr;
}

frmReconectar* frmReconectar::Actual()
{
    return gActual;
}

void frmReconectar::closeEvent(QCloseEvent* event)
{
    // Only the loop unloads the window; the operator answers with its two buttons.
    event->ignore();
}

} // namespace data
