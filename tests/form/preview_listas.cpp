// Shows the pick lists with the shipped lists on a real display and saves what they look like, for
// looking at them by eye: preview_listas <output folder>. Run from the build tree; not part of the
// test run.
#include "form/dialogs/TFCnae.h"
#include "form/dialogs/TFMesura.h"
#include "form/dialogs/TFMeses.h"
#include "form/dialogs/TFseleccion.h"

#include "core/Passphrase.h"
#include "core/ProgramFolder.h"
#include "core/xml/XmlDocument.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

namespace {

void save(QWidget &dialog, const QDir &folder, const QString &name)
{
    dialog.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    dialog.grab().save(folder.filePath(name));
    dialog.hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ProgramFolder::setPath(QStringLiteral(TAVEX_DIST_DIR));
    Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
    CargarListados();

    TFMesura tipos;
    tipos.resize(tipos.width() + TFMesura::kAnchoTipos, tipos.height());
    tipos.CargarTipos();
    tipos.Preseleccionar(QStringLiteral("Projectes estratègics"));
    save(tipos, folder, QStringLiteral("tipus.png"));

    TFMesura subtipos;
    subtipos.CargarSubtipos();
    save(subtipos, folder, QStringLiteral("subtipus.png"));

    TFMeses meses;
    meses.cargarDatosMeses();
    meses.grid()->setCurrentCell(2, 0);
    save(meses, folder, QStringLiteral("mesos.png"));

    for (const char *lista : {"TipoEmpresa", "AmbitSectorial", "Tecnologies"}) {
        TFseleccion seleccion;
        seleccion.CargarLista(Xml::readEnciphered(ProgramFolder::file(QStringLiteral("Llistats/%1.bd").arg(QLatin1String(lista)))));
        seleccion.resize(seleccion.width(), 500);
        save(seleccion, folder, QStringLiteral("%1.png").arg(QLatin1String(lista)));
    }

    TFCnae cnae;
    cnae.MostrarCNAE();
    cnae.abuscar()->setText(QStringLiteral("25"));
    cnae.abuscarChange();
    cnae.AgregarNota(QStringLiteral("NOTA: "), 1, false);
    cnae.AgregarNota(QStringLiteral("A l'hora de cercar el seu epígraf cal tenir en compte que el llistat és el del CCAE 2009."), 0, true);
    save(cnae, folder, QStringLiteral("cnae.png"));

    TFCnae iae;
    iae.MostrarIAE();
    iae.grid()->setCurrentCell(1, 0);
    save(iae, folder, QStringLiteral("iae.png"));
    iae.abuscar()->setText(QStringLiteral("abogados"));
    iae.Button1Click();
    save(iae, folder, QStringLiteral("iae_cerca.png"));
    return 0;
}
