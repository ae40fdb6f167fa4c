#include "app/FrmEmergente.h"

#include "platform/vb/VbStrings.h"

namespace app {

namespace {

ui::Menu* Item(ui::Form* f, const QString& nombre, ui::Menu* padre, const QString& texto)
{
    ui::Menu* m = f->add<ui::Menu>(nombre, padre);
    m->Caption(texto);
    return m;
}

} // namespace

FrmEmergente::FrmEmergente() : Form(QStringLiteral("FrmEmergente"))
{
    Caption(QStringLiteral("FrmEmergente"));

    MNU_EMERGENTEI = Item(this, QStringLiteral("MNU_EMERGENTEI"), nullptr, QStringLiteral("EmergenteI"));
    MNU_EMERGENTEI->Visible(false);
    MNU_DiarioGeneral = Item(this, QStringLiteral("MNU_DiarioGeneral"), MNU_EMERGENTEI, QStringLiteral("Diario General"));
    MNU_Copiadores = Item(this, QStringLiteral("MNU_Copiadores"), MNU_EMERGENTEI,
                          QStringLiteral("T. Copiadores y Cuentas Varias de Mayor"));
    MNU_Subdiarios = Item(this, QStringLiteral("MNU_Subdiarios"), MNU_EMERGENTEI, QStringLiteral("Subdiarios"));
    MNU_ITEMSubdiarios.Add(0, MNU_Subdiarios)->Caption(QStringLiteral("(Vacío)"));
    MNU_EMERGENTESEP = Item(this, QStringLiteral("MNU_EMERGENTESEP"), MNU_EMERGENTEI, QStringLiteral("-"));
    MNU_ConsultaAnteriores = Item(this, QStringLiteral("MNU_ConsultaAnteriores"), MNU_EMERGENTEI,
                                  QStringLiteral("Consulta Periodos Anteriores"));
    MNU_ANTDiarioGeneral = Item(this, QStringLiteral("MNU_ANTDiarioGeneral"), MNU_ConsultaAnteriores,
                                QStringLiteral("Diario General"));
    MNU_PeriodosDG.Add(0, MNU_ANTDiarioGeneral)->Caption(QStringLiteral("(Vacío)"));
    MNU_AntCopiadores = Item(this, QStringLiteral("MNU_AntCopiadores"), MNU_ConsultaAnteriores,
                             QStringLiteral("T. Copiadores y Cuentas Varias de Mayor"));
    MNU_PeriodoCopiador.Add(0, MNU_AntCopiadores)->Caption(QStringLiteral("(Vacío)"));
    MNU_ANTSubdiarios = Item(this, QStringLiteral("MNU_ANTSubdiarios"), MNU_ConsultaAnteriores, QStringLiteral("Subdiarios"));
    MNU_PeriodosSD.Add(0, MNU_ANTSubdiarios)->Caption(QStringLiteral("(Vacío)"));
    MNU_EMERGENTEICANCELAR = Item(this, QStringLiteral("MNU_EMERGENTEICANCELAR"), MNU_EMERGENTEI, QStringLiteral("Cancelar"));

    MNU_EmergenteII = Item(this, QStringLiteral("MNU_EmergenteII"), nullptr, QStringLiteral("EmergenteII"));
    MNU_EmergenteII->Visible(false);
    MNU_CargarResumen = Item(this, QStringLiteral("MNU_CargarResumen"), MNU_EmergenteII, QStringLiteral("Cargar Resumen"));
    MNU_CargarResumenes.Add(0, MNU_CargarResumen)->Caption(QStringLiteral("..."));
    MNU_GuardarResumen = Item(this, QStringLiteral("MNU_GuardarResumen"), MNU_EmergenteII,
                              QStringLiteral("Guardar Resumen Como..."));
    MNU_ResumeNuevo = Item(this, QStringLiteral("MNU_ResumeNuevo"), MNU_GuardarResumen, QStringLiteral("(Nuevo)"));
    MNU_ResumenSeparador = Item(this, QStringLiteral("MNU_ResumenSeparador"), MNU_GuardarResumen, QStringLiteral("-"));
    MNU_ResumenesAnteriores.Add(0, MNU_GuardarResumen)->Caption(QStringLiteral("..."));
    MNU_EmergenteISeparator = Item(this, QStringLiteral("MNU_EmergenteISeparator"), MNU_EmergenteII, QStringLiteral("-"));
    MNU_EliminarResumen = Item(this, QStringLiteral("MNU_EliminarResumen"), MNU_EmergenteII, QStringLiteral("Eliminar Resumen"));
    MNU_BorrarResumen.Add(0, MNU_EliminarResumen)->Caption(QStringLiteral("..."));
    MNU_BorrarResumenSept = Item(this, QStringLiteral("MNU_BorrarResumenSept"), MNU_EmergenteII, QStringLiteral("-"));
    MNU_Cancelar = Item(this, QStringLiteral("MNU_Cancelar"), MNU_EmergenteII, QStringLiteral("Cancelar"));

    // Each item only leaves its answer.
    MNU_DiarioGeneral->Click = [this] { PRespuesta = MNU_DiarioGeneral->Tag(); };
    MNU_Copiadores->Click = [this] { PRespuesta = MNU_Copiadores->Tag(); };
    MNU_ITEMSubdiarios.Click = [this](int i) { PRespuesta = MNU_ITEMSubdiarios[i]->Tag(); };
    MNU_PeriodosDG.Click = [this](int i) { PRespuesta = MNU_PeriodosDG[i]->Tag(); };
    MNU_PeriodoCopiador.Click = [this](int i) { PRespuesta = MNU_PeriodoCopiador[i]->Tag(); };
    MNU_PeriodosSD.Click = [this](int i) { PRespuesta = MNU_PeriodosSD[i]->Tag(); };
    MNU_EMERGENTEICANCELAR->Click = [this] { PRespuesta.clear(); };
    MNU_CargarResumenes.Click = [this](int i) {
        PRespuesta = QStringLiteral("Cargar - ") + vb::Trim(MNU_CargarResumenes[i]->Tag());
    };
    MNU_ResumeNuevo->Click = [this] { PRespuesta = QStringLiteral("GrabarNuevoMenu"); };
    MNU_ResumenesAnteriores.Click = [this](int i) {
        PRespuesta = QStringLiteral("Grabar - ") + MNU_ResumenesAnteriores[i]->Tag();
    };
    MNU_BorrarResumen.Click = [this](int i) {
        PRespuesta = QStringLiteral("Borrar - ") + vb::Trim(MNU_BorrarResumen[i]->Tag());
    };
    MNU_Cancelar->Click = [this] { PRespuesta.clear(); };
}

void FrmEmergente::Form_Load()
{
    PRespuesta.clear();
}

FrmEmergente* Emergente()
{
    static ui::AutoForm<FrmEmergente> instancia;
    FrmEmergente* f = instancia.get();
    f->Load();
    return f;
}

} // namespace app
