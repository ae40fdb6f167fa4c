#include "platform/maker/DialogoError.h"

#include "platform/maker/CursorNormal.h"

#include "platform/ui/BasicControls.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace maker {

namespace {

// Design of the window, in twips.
constexpr int kMargen = 240;
constexpr int kIcono = 480;
constexpr int kAnchoTexto = 5400;
constexpr int kAltoTextoMaximo = 6000;
constexpr int kAnchoBoton = 1215;
constexpr int kAltoBoton = 375;
constexpr int kEntreBotones = 120;

bool respondeUnaPrueba()
{
    return dynamic_cast<ui::QtMessageBoxService*>(&ui::messageBoxService()) == nullptr;
}

} // namespace

QString TituloDialogoError() { return QStringLiteral("Aviso al Operador"); }

QString OcultarClaves(const QString& texto)
{
    static const QRegularExpression re(
        QStringLiteral(R"(((?:\bpwd|\bpassword)\s*=\s*)("[^"]*"?|'[^']*'?|\{[^}]*\}?|[^;\r\n]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = texto;
    out.replace(re, QStringLiteral("\\1***"));
    return out;
}

QString TextoDialogoError(const vb::VbError& error, const QString& rutina)
{
    QString texto = QStringLiteral("Ha ocurrido el siguiente error (%1):\n%2")
                        .arg(error.Number)
                        .arg(OcultarClaves(error.Description).trimmed());
    const QString nombre = rutina.trimmed();
    const QString origen = OcultarClaves(error.Source).trimmed();
    if (!nombre.isEmpty() || !origen.isEmpty())
        texto += QLatin1Char('\n');
    if (!nombre.isEmpty())
        texto += QStringLiteral("\nRutina: ") + nombre;
    if (!origen.isEmpty())
        texto += QStringLiteral("\nOrigen: ") + origen;
    return texto;
}

int MostrarDialogoError(const vb::VbError& error, int botones, const QString& rutina)
{
    if (error.Number == 0)
        return 0;
    const QString texto = TextoDialogoError(error, rutina);
    CursorNormal cursor;
    if (respondeUnaPrueba())
        return ui::MsgBox(texto, botones, TituloDialogoError());
    FrmDialogoError dialogo(texto, botones, TituloDialogoError());
    dialogo.Show(ui::vbModal);
    const int respuesta = dialogo.Respuesta() != 0 ? dialogo.Respuesta() : dialogo.RespuestaSinBoton();
    dialogo.Unload();
    return respuesta;
}

FrmDialogoError::FrmDialogoError(const QString& texto, int botones, const QString& titulo)
    : Form(QStringLiteral("FrmDialogoError")), texto_(texto), pedido_{texto, botones, titulo}
{
    Caption(titulo);
    BorderStyle(ui::vbFormFixedDialog);
    StartUpPosition(ui::vbStartUpScreen);

    icono_ = new QLabel(this);
    QStyle::StandardPixmap figura = QStyle::SP_MessageBoxCritical;
    switch (pedido_.icon()) {
    case ui::vbQuestion: figura = QStyle::SP_MessageBoxQuestion; break;
    case ui::vbExclamation: figura = QStyle::SP_MessageBoxWarning; break;
    case ui::vbInformation: figura = QStyle::SP_MessageBoxInformation; break;
    default: break;
    }
    const int lado = ui::PixelsFromTwips(kIcono);
    icono_->setPixmap(style()->standardIcon(figura).pixmap(lado, lado));
    icono_->setGeometry(ui::PixelsFromTwips(kMargen), ui::PixelsFromTwips(kMargen), lado, lado);

    // The text may be a long message of the database; past a height it scrolls.
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* mensaje = new QLabel(texto_);
    mensaje->setObjectName(QStringLiteral("lblMensaje"));
    mensaje->setTextFormat(Qt::PlainText);
    mensaje->setWordWrap(true);
    mensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mensaje->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->setWidget(mensaje);
    const int izquierdaTexto = kMargen + kIcono + kMargen;
    const int anchoTexto = ui::PixelsFromTwips(kAnchoTexto);
    const QRect medida = QFontMetrics(mensaje->font())
                             .boundingRect(QRect(0, 0, anchoTexto - 20, 100000), Qt::TextWordWrap, texto_);
    const int altoTexto = std::clamp(static_cast<int>(ui::TwipsFromPixels(medida.height() + 4)), kIcono,
                                     kAltoTextoMaximo);
    area->setGeometry(ui::PixelsFromTwips(izquierdaTexto), ui::PixelsFromTwips(kMargen), anchoTexto,
                      ui::PixelsFromTwips(altoTexto));

    const int anchoCliente = izquierdaTexto + kAnchoTexto + kMargen;
    const int arribaBotones = kMargen + altoTexto + kMargen;
    const QList<int> respuestas = pedido_.answers();
    const int anchoBotones =
        static_cast<int>(respuestas.size()) * kAnchoBoton + (static_cast<int>(respuestas.size()) - 1) * kEntreBotones;
    int izquierda = (anchoCliente - anchoBotones) / 2;
    const int porDefecto = pedido_.defaultAnswer();
    const int escape = pedido_.escapeAnswer();
    for (int respuesta : respuestas) {
        auto* boton = add<ui::CommandButton>(QStringLiteral("cmdRespuesta%1").arg(respuesta));
        boton->Caption(QLatin1Char('&') + ui::buttonText(respuesta));
        boton->Move(izquierda, arribaBotones, kAnchoBoton, kAltoBoton);
        if (respuesta == porDefecto)
            boton->Default(true);
        if (respuesta == escape)
            boton->Cancel(true);
        boton->Click = [this, respuesta] { responder(respuesta); };
        botones_.emplace_back(respuesta, boton);
        izquierda += kAnchoBoton + kEntreBotones;
    }
    ClientSize(anchoCliente, arribaBotones + kAltoBoton + kMargen);
}

QList<int> FrmDialogoError::Respuestas() const
{
    QList<int> out;
    for (const auto& [respuesta, boton] : botones_)
        out << respuesta;
    return out;
}

ui::CommandButton* FrmDialogoError::Boton(int respuesta) const
{
    for (const auto& [r, boton] : botones_)
        if (r == respuesta)
            return boton;
    return nullptr;
}

int FrmDialogoError::RespuestaSinBoton() const
{
    const int escape = pedido_.escapeAnswer();
    return escape != 0 ? escape : ui::vbAbort;
}

void FrmDialogoError::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Abort, retry and ignore must be answered with a button, as the system's boxes ask.
    if (UnloadMode == ui::vbFormControlMenu && respuesta_ == 0) {
        if (pedido_.escapeAnswer() == 0)
            Cancel = 1;
        else
            respuesta_ = pedido_.escapeAnswer();
    }
}

void FrmDialogoError::responder(int respuesta)
{
    respuesta_ = respuesta;
    Hide();
}

} // namespace maker
