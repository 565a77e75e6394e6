// The project report attached to the application: choosing and checking it, and opening it.
#include "form/TFMRQTCoop.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramFolder.h"
#include "form/Adjunto.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "platform/Escritorio.h"
#include "shell/TFJava.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

// Each button is found by its object name, and a button the form lacks is skipped without error.
// Each click runs its handler inside runGuarded with the form.
void TFMRQTCoop::enlazarAdjunto()
{
    // Pairs each button's object name with the member function its click calls.
    const std::pair<const char *, void (TFMRQTCoop::*)()> botones[] = {
        {"bt_ruta", &TFMRQTCoop::bt_rutaClick},
        {"bt_visor", &TFMRQTCoop::bt_visorClick},
    };
    for (const auto &[nombre, manejador] : botones) {
        if (auto *boton = findChild<QAbstractButton *>(QString::fromLatin1(nombre)))
            connect(boton, &QAbstractButton::clicked, this, [this, manejador] { runGuarded(this, [this, manejador] { (this->*manejador)(); }); });
    }
}

void TFMRQTCoop::bt_rutaClick()
{
    auto *campo = findChild<QLineEdit *>(QStringLiteral("ruta"));
    // The file dialog opens at what the `ruta` field now holds and lists only PDF files.
    const QString elegido = Prompt::current().openFileName(this, QStringLiteral("Buscar arxiu"), campo->text(), QStringLiteral("Fitxer PDF (*.pdf)"));
    // A cancelled dialog gives an empty name, so nothing changes and no wait bar is shown.
    if (elegido.isEmpty())
        return;

    MostrarEspera(QStringLiteral("Adjuntant memoria..."));
    // Every way out, errors included, gives the window back, and before any message (taking the
    // wait bar down twice does no harm).
    const auto espera = qScopeGuard([this] { OcultarEspera(); });
    // Takes the wait bar down before each refusal message; the scope guard then hides it a second
    // time, which does no harm.
    const auto informar = [this](const QString &mensaje) {
        OcultarEspera();
        Prompt::information(this, mensaje);
    };
    // The folder is created before any check. If it cannot be created, EAppError leaves here and
    // the guard still hides the wait bar.
    const QDir carpeta(CrearCarpetaSolicitud());

    // Only these two spellings count, anywhere in the path.
    if (!elegido.contains(QLatin1String(".pdf")) && !elegido.contains(QLatin1String(".PDF")))
        return informar(QStringLiteral("El fitxer que desitja adjuntar no és un fitxer PDF."));
    // The unreadable-size marker is tested before the size limit, so that case is reported as a
    // problem with the file name.
    const quint32 tamano = Adjunto::TamanoFichero(elegido);
    if (tamano == Adjunto::kTamanoIlegible)
        return informar(QStringLiteral("El nom del fitxer conté caràcters especials, reanomeneu el nom del fitxer que no contingui ni caràcters "
                                       "especials ni accents."));
    if (tamano > Adjunto::kTamanoMaximo)
        return informar(QStringLiteral("El fitxer adjuntat és més gran de 15 Mb."));
    // Existence is tested under the cleaned name, so a report whose cleaned name matches a file
    // already in the folder is refused.
    const QString nombre = Adjunto::LimpiarNombre(QFileInfo(elegido).fileName());
    const QString destino = carpeta.filePath(nombre);
    if (QFileInfo::exists(destino))
        return informar(QStringLiteral("El fitxer ja existeix a la carpeta de l'aplicació."));
    // A file the checker refuses is still taken when the system's own PDF engine reads it.
    if (!Adjunto::ComprobarConHerramienta(TFJava::BuscarJava(), ProgramFolder::file(QStringLiteral("java")), elegido)
        && !Adjunto::PDFLegible(elegido))
        return informar(QStringLiteral("El fitxer PDF seleccionat no és vàlid"));

    // The wait bar comes down before the copy, so the copy-error message and the success message
    // appear without it.
    OcultarEspera();
    try {
        // A failed copy gives only a general message, and the field and the saved application stay
        // as they were.
        FileIO::copyPrivately(elegido, destino);
    } catch (const EAppError &) {
        Prompt::information(this, QStringLiteral("No s'ha pogut afegir el fitxer."));
        return;
    }
    // The field holds only the name inside the application folder, not the whole path. Saving at
    // once keeps the attachment with the application.
    campo->setText(nombre);
    GuardarSolicitud();
    Prompt::information(this, QStringLiteral("Fitxer adjuntat correctament."));
}

void TFMRQTCoop::bt_visorClick()
{
    // Empty both when nothing is attached and when the attached file is no longer in the folder.
    const QString ruta = RutaAdjunto();
    if (ruta.isEmpty()) {
        Prompt::current().message(this, Prompt::defaultTitle(), QStringLiteral("L'arxiu a adjuntat no existeix."), Prompt::Icon::Warning);
        return;
    }
    // The desktop opens whatever it is given with the program of its kind: only the report goes.
    if (!Adjunto::PDFDeCarpeta(ruta, CarpetaSolicitud())) {
        Prompt::current().message(this, Prompt::defaultTitle(),
                                  QStringLiteral("L'arxiu adjuntat no és un fitxer PDF de la carpeta de la sol·licitud."),
                                  Prompt::Icon::Warning);
        return;
    }
    // Reached only for a PDF inside this application's folder.
    Escritorio::Abrir(ruta);
}
