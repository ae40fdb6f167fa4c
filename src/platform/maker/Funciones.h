#pragma once

#include "platform/vb/Currency.h"
#include "platform/vb/VbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <concepts>
#include <optional>

class QWidget;

namespace ui {
class Form;
}

namespace maker {

// The text, code, date and password services of the maker's library.
class Funciones {
public:
    // How the database in use reads a date literal. The data layer sets it when it connects;
    // it holds for every Funciones object.
    enum class DialectoSQL { SqlServer, SQLite, Oracle };
    static void EstablecerDialectoSQL(DialectoSQL dialecto);
    static DialectoSQL DialectoSQLActual();

    // The value, never Null: Null (and Empty) come back as an empty text; anything else as it
    // is (a date stays a date, a number a number).
    QVariant ValorNoNulo(const QVariant& valor) const;

    // The same for a field of a row set. A row set that is empty or past its last row has no
    // current row to read; that reads as an empty text too.
    template <class Campo>
        requires(!std::convertible_to<const Campo&, QVariant>)
                && (requires(const Campo& c) { QVariant(c.Value()); }
                    || requires(const Campo& c) { QVariant(c.value()); })
    QVariant ValorNoNulo(const Campo& campo) const
    {
        try {
            if constexpr (requires { QVariant(campo.Value()); })
                return ValorNoNulo(QVariant(campo.Value()));
            else
                return ValorNoNulo(QVariant(campo.value()));
        } catch (const vb::VbError& e) {
            if (e.Number != kSinFilaActual)
                throw;
            return QString(QLatin1String(""));
        }
    }

    // The folder with a separator at its end ("/" added unless it already ends in "/" or "\");
    // an empty folder stays empty.
    QString CarpetaConBarra(const QString& carpeta) const;

    // Every occurrence of a (and then of b) removed; letter case ignored.
    QString QuitarTexto(const QString& texto, const QString& a, const QString& b = {}) const;
    // Every occurrence of the text sought replaced; letter case ignored.
    QString ReemplazarTexto(const QString& texto, const QString& buscado,
                            const QString& reemplazo) const;
    QString ReemplazarCadena(const QString& texto, const QString& buscado,
                             const QString& reemplazo) const;

    // The text padded with blanks, or cut to its first characters, to exactly the width:
    // blanks on the right, or on the left.
    QString AlinearIzquierda(const QString& texto, int ancho) const;
    QString AlinearDerecha(const QString& texto, int ancho) const;

    // The number of a text in the regional form ("1.234,56"; "." is the decimal mark when there
    // is no ","), with four decimals, rounded to even; a text that is no number gives 0, an
    // amount beyond Currency's range raises error 6. Numbers given as such are taken directly.
    vb::Currency TextoAMoneda(const QString& texto) const;
    vb::Currency TextoAMoneda(const QVariant& valor) const;
    // The same number rounded to a whole one (halves to even), as a 32-bit integer; error 6
    // beyond its range.
    qint32 TextoAEntero(const QString& texto) const;
    qint32 TextoAEntero(const QVariant& valor) const;

    // Runs of characters between blanks, tabs and line breaks.
    int ContarPalabras(const QString& texto) const;

    // Date literals. The date is a date, or a text in the regional form ("31/12/2024"); a text
    // that is no date raises error 13, Null error 94.
    // For selection formulas: "Date(2024,12,31)".
    QString FechaFormula(const QVariant& fecha) const;
    // For statements, as the database in use reads it: '20241231' (SQL Server), '2024-12-31'
    // (SQLite), TO_DATE('31/12/2024','DD/MM/YYYY') (Oracle); a time other than midnight is kept.
    QString FechaSQL(const QVariant& fecha) const;

    // A code as the code columns store it: a code of digits only (after trimming) right-aligned
    // with blanks in the width; any other code trimmed and otherwise unchanged. No quoting.
    QString CodigoParaConsulta(const QVariant& codigo, int ancho = 0) const;

    // The stored form of a password: authenticated encryption under a key kept in the user's
    // settings folder (readable by the user only), as base64 text (no ",", no line break, no
    // blank). An empty password stays empty.
    QString CodificarClave(const QString& clave) const;
    // Back to the password. A value that is not in the stored form (an old clear-text file) is
    // taken as it stands; one in the stored form that this user's key cannot open gives "".
    QString DecodificarClave(const QString& guardada) const;

    // Control characters other than CR, LF and TAB removed, then the blanks at both ends.
    QString LimpiarTexto(const QString& texto) const;

    // "Enero" to "Diciembre"; error 5 outside 1..12.
    QString NombreMes(int mes) const;
    // The month of a name ("marzo", "MARZO", "Mar", "Setiembre") or of a number text ("3");
    // error 13 for a text that names no month.
    int NumeroMes(const QString& nombre) const;

    // The parts of a path (either separator): the folder with its final separator, the file
    // name without extension, the name with extension, and the extension without its ".".
    void PartesRuta(const QString& ruta, QString& carpeta, QString& nombre,
                    QString& nombreConExtension, QString& extension) const;

    // The content of a fixed-length field without its fill: up to the first NUL, and without
    // the trailing blanks.
    QString TextoCampoFijo(const QString& campo) const;

    // True when the value equals one of the list, as text and ignoring letter case.
    bool EstaEnLista(const QVariant& valor, const QVariantList& lista) const;
    bool EstaEnLista(const QString& valor, const QStringList& lista) const;

    // Window services.

    // The library's error dialog: the error's number and description, the routine and the
    // error's source (passwords hidden), with abort, retry and ignore; returns 3, 4 or 5. Other
    // buttons can be asked for with MsgBox's style values; a missing value (std::nullopt) is
    // the default set. An error numbered 0 shows nothing and gives 0. Tests answer it through
    // the message-box responder, or through the modal hook when no responder is installed.
    int DialogoError(const vb::VbError& error, const QString& rutina = {}) const;
    int DialogoError(const vb::VbError& error, std::optional<int> botones, const QString& rutina) const;

    // The date chosen in the library's calendar, in the regional short form ("dd/mm/yyyy");
    // an empty text when the operator cancelled.
    QString ElegirFecha() const;

    // Adjusts a window after it is loaded: centred on its screen and kept inside the screen's
    // work area (a window larger than the area shows its top left corner). With
    // `mantenerPosicion` it is only pulled back inside the area.
    void AjustarFormulario(QWidget* ventana, bool mantenerPosicion = false) const;
    void AjustarFormulario(QWidget& ventana, bool mantenerPosicion = false) const
    {
        AjustarFormulario(&ventana, mantenerPosicion);
    }

    // The wait state: the wait cursor over every window of the program while it is on. Calls
    // nest: each True needs its False, and a False without a True does nothing. The second
    // value of the library's call is taken and not used.
    void ModoEspera(bool activar, const QVariant& = {}) const;
    // Whether the wait state is on, and how deep.
    static int NivelEspera();

    // Whether a form of that name (letter case ignored) is loaded.
    bool FormularioAbierto(const QString& nombre) const;
    // Whether a form other than this one is loaded with the given name, or with its own name
    // when the name is empty: a second copy of the window.
    bool FormularioAbierto(const ui::Form* formulario, const QString& nombre) const;

    // ADO's number for "no current row" (BOF or EOF).
    static constexpr long kSinFilaActual = 3021;
};

// The shared instance, created on first use.
Funciones& gFunciones();

} // namespace maker
