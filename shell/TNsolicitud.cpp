/*
 * Asks for a name, checks it against the store's naming rule and against existing applications,
 * and only then creates the application in the store. Aceptar reports success only when the
 * creation ran without an error, which is what lets the dialog be accepted.
 */
#include "shell/TNsolicitud.h"

#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/NombreSolicitudEdit.h"

#include <QLabel>
#include <QVBoxLayout>

TNsolicitud::TNsolicitud(QWidget *parent)
    : PedirNombreDialog(QStringLiteral("Nom:"), 50, QStringLiteral("Accepta"), QStringLiteral("Cancel·la"), parent)
{
    setWindowTitle(QStringLiteral("Nova sol·licitud"));
    campo()->setObjectName(QStringLiteral("Edit1"));
    auto *ayuda = new QLabel(QStringLiteral("Si han sol·licitat ajudes a ORDAX amb anterioritat, un cop que hagin creat la sol·licitud, els recomanem introduir primer el camp NIF per poder recuperar automàticament les dades que disposem."), this);
    ayuda->setWordWrap(true);
    ayuda->setTextFormat(Qt::PlainText);
    contenido()->addWidget(ayuda);
    resize(420, 170);
}

bool TNsolicitud::Aceptar()
{
    // The name is trimmed first, so leading and trailing spaces are neither validated nor stored.
    const QString nombre = campo()->text().trimmed();
    if (!AlmacenSolicitudes::NombreValido(nombre)) {
        Prompt::information(this, AlmacenSolicitudes::kNombreNoValido);
        return false;
    }
    // An existing name is refused with a message here, so creating never runs over an application
    // that is already stored.
    if (AlmacenSolicitudes::Existe(nombre)) {
        Prompt::information(this, QStringLiteral("Existeix una sol·licitud amb aquest nom."));
        return false;
    }
    // runGuarded's boolean result becomes Aceptar's result, so a failed creation leaves the dialog
    // unaccepted.
    return runGuarded(this, [&] { AlmacenSolicitudes::Crear(nombre); });
}
