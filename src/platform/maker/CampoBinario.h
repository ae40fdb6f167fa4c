#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace maker {

// Loads files into binary fields of updatable row sets.
class CampoBinario {
public:
    // The whole content of the file (found whatever its letter case); error 53 when it does not
    // exist, 75 when it cannot be read.
    static QByteArray LeerArchivo(const QString& ruta);

    // Puts the whole file into the field, to be stored when the row is updated.
    template <class Campo>
    void CargarArchivo(Campo& campo, const QString& ruta) const
    {
        const QVariant bytes(LeerArchivo(ruta));
        if constexpr (requires { campo.SetValue(bytes); })
            campo.SetValue(bytes);
        else if constexpr (requires { campo.setValue(bytes); })
            campo.setValue(bytes);
        else
            campo = bytes;
    }
};

// The shared instance, created on first use.
CampoBinario& gCampoBinario();

} // namespace maker
