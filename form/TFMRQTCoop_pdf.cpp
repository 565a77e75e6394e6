// The application as a PDF file: the draft, the final and the manually coded one, made by the
// outside converter tools and opened in the PDF reader.
#include "form/TFMRQTCoop.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "framework/Prompt.h"
#include "output/TXMLVEXDOC.h"
#include "platform/Escritorio.h"
#include "platform/VisorPdf.h"
#include "shell/Acrobat.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

namespace {

// The output can be written: its folder exists (it is made when missing) and a file already there
// opens for writing.
bool sePuedeCrear(const QString &salida)
{
    if (!QDir().mkpath(QFileInfo(salida).absolutePath()))
        return false;
    if (!QFileInfo::exists(salida))
        return true;
    QFile existente(salida);
    return existente.open(QIODevice::ReadWrite);
}

// False when there is no reader or it could not be started.
bool abrirEnLector(const QString &lector, const QString &pdf)
{
    // "acrobat" stands for the desktop's viewer: the one its desktop entry names opens the file,
    // also where the desktop has no helper program to hand files on.
    if (lector == QLatin1String("acrobat"))
        return VisorPdf::abrir(pdf) || Escritorio::Abrir(pdf);
    return !lector.isEmpty() && QProcess::startDetached(lector, {pdf});
}

} // namespace

void TFMRQTCoop::GenerarPDF(bool borrador, std::shared_ptr<TXMLVEXDOC> documento)
{
    producirPDF(borrador, std::move(documento), [this, borrador] { return GenerarVEXDOC(borrador, QString()); });
}

void TFMRQTCoop::GenerarPDFManual()
{
    producirPDF(false, nullptr, [this] { return GenerarVEXDOCSinBarras(false, QString()); });
}

void TFMRQTCoop::producirPDF(bool borrador, std::shared_ptr<TXMLVEXDOC> documento,
                             const std::function<std::shared_ptr<TXMLVEXDOC>()> &construir)
{
    QString lector;
    QString version;
    // Without a reader the file is still made: the user is told where it is.
    if (ComprobarAcrobat(lector, version, this) == TFAcrobat::mrAbort)
        return;
    const QString java = TFJava::BuscarJava();
    if (java.isEmpty()) {
        Prompt::information(this, TFJava::kSinJava);
        return;
    }

    const QString nombre = NombreSolicitud() + QStringLiteral(".pdf");
    const QString salida = ProgramFolder::file(QStringLiteral("PDF/") + (borrador ? QStringLiteral("Esborrany_") : QString()) + nombre);
    MostrarEspera(QStringLiteral("Generant PDF"));
    // Every way out, errors included, takes the wait bar down, and before any message (taking it
    // down twice does no harm).
    const auto espera = qScopeGuard([this] { OcultarEspera(); });
    const auto fallar = [this](const QString &mensaje) {
        OcultarEspera();
        Prompt::error(this, mensaje);
    };
    // The output is named by its plain name, also for the draft.
    if (!sePuedeCrear(salida))
        return fallar(QStringLiteral("No s'ha pogut crear el Formulari.\nComprovi que l'arxiu\n'") + nombre
                      + QStringLiteral("'\nno estiga sent utilitzat."));
    try {
        if (!documento)
            documento = construir();
        const QString codigo = borrador ? QString() : QStringLiteral("TAVEX ") + Solicitud().Get_cabecera().Get_codigoVORIK();
        documento->convertirPDF(java, ProgramFolder::file(QStringLiteral("java/")), salida, codigo,
                                [this](const QString &aviso) { Prompt::information(this, aviso); });
    } catch (const EAppError &error) {
        return fallar(QStringLiteral("Formulari No Generat\nS'ha produït el següent error: ") + error.message());
    }
    OcultarEspera();
    QApplication::beep();
    if (!abrirEnLector(lector, salida))
        Prompt::information(this, QStringLiteral("No s'ha pogut obrir el PDF amb cap visor. El document s'ha desat a:\n")
                                      + QDir::toNativeSeparators(salida));
}
