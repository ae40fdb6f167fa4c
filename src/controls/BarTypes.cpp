#include "controls/BarTypes.h"

#include "controls/BarConvert.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "platform/vb/VbStrings.h"

#include <cmath>

namespace controls {

QColor ToQColor(OleColor colour)
{
    return QColor(colour & 255, (colour / 256) & 255, (colour / 65536) & 255);
}

short ClampByte(short n)
{
    if (n < 0)
        return 0;
    if (n > 255)
        return 255;
    return n;
}

OleColor AdjustColor(OleColor colour, short delta)
{
    const short red = ClampByte(static_cast<short>((colour & 255) + delta));
    const short green = ClampByte(static_cast<short>(((colour / 256) & 255) + delta));
    const short blue = ClampByte(static_cast<short>(((colour / 65536) & 255) + delta));
    return RGB(red, green, blue);
}

short ClampStyle(short n)
{
    return (n >= 1 && n <= 5) ? n : 2;
}

Palette StylePalette(short style)
{
    switch (ClampStyle(style)) {
    case 1:
        return {RGB(96, 138, 204), RGB(20, 78, 170), RGB(170, 205, 245)};
    case 3:
        return {RGB(160, 155, 135), RGB(130, 125, 105), RGB(70, 70, 70)};
    case 4:
        return {RGB(135, 133, 150), RGB(105, 103, 125), RGB(35, 75, 150)};
    case 5:
        return {RGB(122, 122, 122), RGB(88, 88, 88), RGB(212, 212, 212)};
    default:
        return {RGB(42, 42, 42), RGB(59, 59, 59), RGB(204, 204, 204)};
    }
}

double ScreenTwipsPerPixelX()
{
    return ui::kTwipsPerPixel;
}

float PxToTwips(short pixels, double twipsPerPixel)
{
    return static_cast<float>(pixels * twipsPerPixel);
}

short TwipsToPx(float twips, double twipsPerPixel)
{
    if (!(twipsPerPixel > 0))
        return 0;
    return conv::RoundToInteger(static_cast<double>(twips) / twipsPerPixel);
}

const std::array<StandardKey, 19>& StandardKeys()
{
    static const std::array<StandardKey, 19> keys{{
        {"NUEVO", "Nuevo", "Crear nuevo", true},
        {"BORRAR", "Borrar", "Borrar actual", true},
        {"REPORTE", "Reporte", "Abrir reportes / impresiones", true},
        {"CONSULTAR", "Consultar", "Consultar", true},
        {"PLANILLA", "Planilla", "Abrir planilla", false},
        {"CANCELAR", "Cancelar", "Cancelar edicion en curso", true},
        {"GRABAR", "Grabar", "Grabar cambios", true},
        {"CERRAR", "Cerrar", "Cerrar formulario", true},
        {"CLIENTE", "Cliente", "Seleccionar cliente", false},
        {"PEDIDO", "Pedido", "Facturar desde pedido", false},
        {"REMITO", "Remito", "Facturar desde remito", false},
        {"CAJERO", "Caja", "Opciones de caja", false},
        {"UNIDADNEGOCIO", "Unidad de Negocio", "Unidad de negocio", false},
        {"IMPORTAR", "Importar", "Importar datos", false},
        {"PROCESARIA", "Procesar con I.A.", "Procesar con inteligencia artificial", false},
        {"PANTALLA", "Pantalla", "Enviar a pantalla", false},
        {"IMPRESORA", "Impresora", "Imprimir", false},
        {"COMPARTIR", "Compartir", "Compartir", false},
        {"AJUSTES", "Ajustes", "Ajustes", false},
    }};
    return keys;
}

short BasePictureSlot(const QString& key, BarKind kind)
{
    const QString k = KeyForLookup(key);
    if (k.isEmpty())
        return -1;
    const auto& keys = StandardKeys();
    for (short n = 0; n < static_cast<short>(keys.size()); ++n) {
        if (k == QLatin1String(keys[n].key))
            return n;
        switch (n) {
        case 3:
            if (kind == BarKind::Report && k == QLatin1String("CONSULTA"))
                return n;
            break;
        case 11:
            if (k == QLatin1String("CAJA"))
                return n;
            break;
        case 12:
            if (k == QLatin1String("UNIDAD DE NEGOCIO") || k == QLatin1String("CAMBIAR")
                || k == QLatin1String("CHANGE"))
                return n;
            break;
        case 14:
            if (k == QLatin1String("PROCESAR IA") || k == QLatin1String("PROCESAR CON IA")
                || k == QLatin1String("PROCESAR CON I.A."))
                return n;
            break;
        default:
            break;
        }
    }
    return -1;
}

bool IsDefaultVisibleKey(const QString& key)
{
    const QString k = KeyForLookup(key);
    for (const auto& s : StandardKeys())
        if (s.shownWhenAdded && k == QLatin1String(s.key))
            return true;
    return false;
}

std::array<ReportSetRow, 5> ReportItemSet(BarKind kind)
{
    const bool report = kind == BarKind::Report;
    return {{
        {"PANTALLA", "Pantalla", "Enviar a pantalla", 15},
        {"IMPRESORA", "Impresora", "Imprimir", 16},
        {"CONSULTAR", "Consultar", "Consultar", 3},
        {"COMPARTIR", report ? "Mensaje" : "Compartir", report ? "Mensaje" : "Compartir", 17},
        {"CERRAR", "Cerrar", "Cerrar formulario", 7},
    }};
}

QString ShortcutItemKey(int keyCode)
{
    switch (keyCode) {
    case ui::vbKeyEscape:
        return QStringLiteral("CANCELAR");
    case ui::vbKeyF2:
        return QStringLiteral("GRABAR");
    case ui::vbKeyF3:
        return QStringLiteral("NUEVO");
    case ui::vbKeyF4:
        return QStringLiteral("REPORTE");
    case ui::vbKeyF5:
        return QStringLiteral("CONSULTAR");
    case ui::vbKeyF6:
        return QStringLiteral("PLANILLA");
    case ui::vbKeyF10:
        return QStringLiteral("BORRAR");
    default:
        return {};
    }
}

const std::array<ButtonStem, 24>& ButtonStems()
{
    static const std::array<ButtonStem, 24> stems{{
        {"Nuevo", "NUEVO"},
        {"Borrar", "BORRAR"},
        {"Reporte", "REPORTE"},
        {"Consulta", "CONSULTAR"},
        {"consultar", "CONSULTAR"},
        {"Planilla", "PLANILLA"},
        {"Cancelar", "CANCELAR"},
        {"Grabar", "GRABAR"},
        {"Cerrar", "CERRAR"},
        {"Cliente", "CLIENTE"},
        {"Pedido", "PEDIDO"},
        {"Remito", "REMITO"},
        {"Cajero", "CAJERO"},
        {"Caja", "CAJA"},
        {"UnidadNegocio", "UNIDADNEGOCIO"},
        {"Importar", "IMPORTAR"},
        {"ProcesarIA", "PROCESARIA"},
        {"Pantalla", "PANTALLA"},
        {"Impresora", "IMPRESORA"},
        {"Compartir", "COMPARTIR"},
        {"Ajustes", "AJUSTES"},
        {"Cambiar", "CAMBIAR"},
        {"Change", "CHANGE"},
        {"Caus", "CAUS"},
    }};
    return stems;
}

QString KeyForLookup(const QString& key)
{
    return vb::UCase(vb::Trim(key));
}

} // namespace controls
