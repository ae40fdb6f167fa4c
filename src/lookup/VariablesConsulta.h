#pragma once

#include "lookup/Coleccion.h"

#include <QString>
#include <QVariant>

namespace lookup {

// The public variables that a caller sets on a look-up window before it shows it, and reads
// back once the window has hidden itself; both look-up windows carry them.
struct VariablesConsulta {
    QString Sql;
    QString CampoDevuelto;
    Coleccion CmpsDevueltos;
    bool CheckBoxes = false;
    // Handed over by a caller that wants it; the window never reads it.
    QString gConnString;
    QVariant ValorDevuelto;
    QString FiltroInicial;
    QString CampoBusqueda;
    bool OrdenarPorLwv = false;
    Coleccion Valores;
    Coleccion Cantidades;
    bool UsaCantidades = false;
};

} // namespace lookup
