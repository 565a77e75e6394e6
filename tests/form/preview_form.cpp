// Shows the form's row editors on a real display and saves what they look like, for looking at
// them by eye: preview_form <output folder>. Not part of the test run.
#include "form/dialogs/TFCapital.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridEntidad.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridviatges.h"

#include <QApplication>
#include <QDir>

#include <memory>

namespace {

void save(EditorFila &editor, const QDir &folder, const QString &name, const QStringList &row)
{
    editor.EstablecerModo(row.isEmpty() ? 0 : 1, row);
    editor.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    editor.grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TFGridmaterial material;
    material.setWindowTitle(QStringLiteral("Desglossament de les despeses d'actius materials"));
    save(material, folder, QStringLiteral("TFGridmaterial.png"), {"Torn CNC de cinc eixos", "", "2,00", "84.500,00"});
    TFGridviatges travel;
    save(travel, folder, QStringLiteral("TFGridviatges.png"), {});
    TFGridPersonalPropi staff;
    save(staff, folder, QStringLiteral("TFGridPersonalPropi.png"), {"Anna Puig", "Enginyera", "120,00", "25,50", "3.060,00"});
    TFGridColaboracion collaboration;
    save(collaboration, folder, QStringLiteral("TFGridColaboracion.png"), {});
    TFGridEntidad entity;
    save(entity, folder, QStringLiteral("TFGridEntidad.png"), {"UNIVERSITAT DE GIRONA", "1"});
    TFCapital capital;
    save(capital, folder, QStringLiteral("TFCapital.png"), {"Inversions Garrotxa SL", "12,00", "1.500.000,00", "60,00"});
    return 0;
}
