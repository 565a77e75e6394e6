// The form's life cycle over its application file: opening, saving, closing, and editing a
// submitted application again; and the files of the application's folder.
#include "form/TFMRQTCoop.h"

#include "core/AppError.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "core/xml/XmlDocument.h"
#include "form/Adjunto.h"
#include "form/SumasCampos.h"
#include "framework/EntornoSolicitud.h"
#include "framework/FieldFocus.h"
#include "framework/FieldComponent.h"
#include "framework/ListaErrores.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace FicheroDatos;

namespace {

const QString kPresentada = QStringLiteral("Presentada");
const QString kPresentadaM = QStringLiteral("PresentadaM");

// A bare name of one path step: an application id or the attached report's file name.
bool esNombreSimple(const QString &nombre)
{
    return !nombre.isEmpty() && nombre != QLatin1String(".") && nombre != QLatin1String("..")
        && !nombre.contains(u'/') && !nombre.contains(u'\\');
}

QString textoDe(const QWidget *formulario, const char *nombre)
{
    const auto *edit = formulario->findChild<QLineEdit *>(QString::fromLatin1(nombre));
    return edit ? edit->text() : QString();
}

// The files of a folder other than `conservar`.
QStringList ficherosExcepto(const QString &carpeta, const QString &conservar)
{
    if (carpeta.isEmpty())
        return {};
    QStringList sobrantes = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    sobrantes.removeAll(conservar);
    return sobrantes;
}

} // namespace

bool TFMRQTCoop::AbrirSolicitud(const QString &nombre)
{
    CargandoSolicitud = true;
    TipologiaActual.clear();
    // Whatever stops the opening, from reading the file to showing the code, the window goes: a
    // form half filled or half locked must not stay behind to be saved over the stored file.
    try {
        TFSolicitud::AbrirSolicitud(nombre);
        completarApertura();
    } catch (...) {
        CargandoSolicitud = false;
        DescartarTrasFallo();
        throw;
    }
    return true;
}

void TFMRQTCoop::completarApertura()
{
    // The header comes from the document just read into memory: no plain copy of the file is made.
    const TXMLCabeceraType cabecera = Solicitud().Get_cabecera();
    PrepararTablas();
    CargandoSolicitud = false;

    ComprobarAdjunto();
    SetEstado(cabecera.Get_estado());
    TipologiaActual = textoDe(this, "projtipus");
    RestablecerTipologia();
    if (Estado() == kPresentada) {
        BloquearFormulario(this);
        MostrarCodigo(this, cabecera.Get_codigoVORIK());
    } else if (Estado() == kPresentadaM) {
        BloquearFormulario(this);
        MostrarCodigoSinBarras(this, cabecera.Get_codigoVORIK());
    } else {
        BorrarCodigo(this);
        // A box loaded unticked runs no rule: its field takes the box's state here.
        AplicarDependencias();
    }
    SumasCampos::SumarCampos(this, 4, QStringLiteral("pre"), QStringLiteral("totcostsub"));
    if (auto *subsector = FieldComponent::of(findChild<QWidget *>(QStringLiteral("projsubsector"))))
        subsector->SetTag(5);
    if (auto *pagina = findChild<QWidget *>(QStringLiteral("AdvTabSheet3"))) {
        auto *paginas = findChild<QTabWidget *>(QStringLiteral("AdvPageControl3"));
        paginas->setTabVisible(paginas->indexOf(pagina), false);
    }
}

void TFMRQTCoop::GuardarSolicitud()
{
    const QString codigo = Solicitud().Get_cabecera().Get_codigoVORIK();
    const QString estado = Estado();
    Guardar([&](TXMLCabeceraType cabecera) {
        cabecera.Set_codigoVORIK(codigo);
        cabecera.Set_estado(estado);
    });
    BorrarFicheros(FicherosSobrantes());
}

void TFMRQTCoop::closeEvent(QCloseEvent *event)
{
    TFSolicitud::closeEvent(event);
    // A closed form takes nothing more from the company data lookup, whose wait ends now.
    if (event->isAccepted())
        m_consultaEmpresa.request_stop();
    // Also when the window stays open: an attachment copied in and never saved goes. A form that
    // never finished opening knows nothing of the folder's files and leaves them all.
    if (Abierta())
        BorrarFicheros(FicherosSobrantesGuardados());
}

bool TFMRQTCoop::ConfirmarCampoActivo()
{
    // The page control takes the focus; a field that refuses its value takes it back.
    return FieldFocus::moveTo(m_paginas->tabBar());
}

void TFMRQTCoop::PasarPagina(int paso)
{
    // As a click on a tab: the field being edited is left first, and a value it refuses keeps its
    // page in front.
    if (ConfirmarCampoActivo())
        m_paginas->PasarPagina(paso);
}

void TFMRQTCoop::BteditarClick()
{
    // The new content is built in memory and replaces the file whole: a failure on the way leaves
    // the submitted application as it was.
    const QString ruta = RutaFichero();
    const QDomDocument documento = Xml::readEnciphered(ruta);
    TXMLSolicitudType solicitud = GetSolicitud(documento);
    TXMLCabeceraType cabecera = solicitud.Get_cabecera();
    cabecera.Set_codigoVORIK(QString());
    TXMLCamposType campos = solicitud.Get_datos().Get_campos();
    for (int i = 0; i < campos.Count(); ++i) {
        TXMLCampoType campo = campos.Get_campo(i);
        if (campo.Get_nombre().contains(QLatin1String("codVORIK_S_")))
            campo.Set_valor(QString());
    }
    cabecera.Set_estado(QString());
    try {
        ActualizarHash(solicitud);
    } catch (...) {
        cabecera.Set_hash(QString());
    }
    Xml::writeEnciphered(documento, ruta);
    Solicitud().Get_cabecera().Set_codigoVORIK(QString());

    AbrirSolicitud(NombreSolicitud());
    DesbloquearFormulario();
}

QString TFMRQTCoop::CarpetaSolicitud() const
{
    // The id names a folder of the store that is emptied on save: it must stay one step inside it.
    if (!esNombreSimple(NombreSolicitud()))
        return {};
    const QString almacen = ProgramFolder::file(ProgramConstants::GetRutaSolicitudes());
    const QString carpeta = QDir(almacen).filePath(NombreSolicitud());
    const QFileInfo info(carpeta);
    if (!info.isDir() || info.isSymLink() || QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(QFileInfo(almacen).absoluteFilePath()))
        return {};
    return carpeta;
}

QString TFMRQTCoop::CrearCarpetaSolicitud() const
{
    if (esNombreSimple(NombreSolicitud()))
        QDir(ProgramFolder::file(ProgramConstants::GetRutaSolicitudes())).mkdir(NombreSolicitud());
    const QString carpeta = CarpetaSolicitud();
    if (carpeta.isEmpty())
        throw EAppError(QStringLiteral("No s'ha pogut crear la carpeta de la sol·licitud ") + NombreSolicitud() + u'.');
    return carpeta;
}

QStringList TFMRQTCoop::FicherosSobrantes() const
{
    return ficherosExcepto(CarpetaSolicitud(), Adjunto::NombreEnCarpeta(textoDe(this, "ruta")));
}

QStringList TFMRQTCoop::FicherosSobrantesGuardados() const
{
    const QString carpeta = CarpetaSolicitud();
    if (carpeta.isEmpty())
        return {};
    QString guardada;
    TXMLCamposType campos = Solicitud().Get_datos().Get_campos();
    for (int i = 0; i < campos.Count(); ++i) {
        if (campos.Get_campo(i).Get_nombre() == QLatin1String("ruta")) {
            guardada = campos.Get_campo(i).Get_valor();
            break;
        }
    }
    return ficherosExcepto(carpeta, Adjunto::NombreEnCarpeta(guardada));
}

void TFMRQTCoop::BorrarFicheros(const QStringList &nombres) const
{
    const QDir carpeta(CarpetaSolicitud());
    for (const QString &nombre : nombres)
        QFile::remove(carpeta.filePath(nombre));
}

void TFMRQTCoop::ComprobarAdjunto()
{
    EntornoSolicitud *entorno = EntornoSolicitud::current();
    ListaErrores *errores = entorno ? entorno->Errores() : nullptr;
    if (!errores)
        return;
    errores->Limpiar();
    if (ValidarAdjunto())
        entorno->MostrarErrores();
    else
        errores->Ocultar();
}

bool TFMRQTCoop::ValidarAdjunto()
{
    const QString adjunto = textoDe(this, "ruta");
    if (adjunto.isEmpty() || !RutaAdjunto().isEmpty())
        return false;
    AgregarError(QStringLiteral("El arxiu ") + adjunto + QStringLiteral(" no es troba al directori de treball."), QStringLiteral("ruta"));
    return true;
}

QString TFMRQTCoop::RutaAdjunto() const
{
    const QString nombre = Adjunto::NombreEnCarpeta(textoDe(this, "ruta"));
    const QString carpeta = CarpetaSolicitud();
    if (!esNombreSimple(nombre) || carpeta.isEmpty())
        return {};
    const QString ruta = QDir(carpeta).filePath(nombre);
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

void TFMRQTCoop::AgregarError(const QString &mensaje, const QString &control)
{
    EntornoSolicitud *entorno = EntornoSolicitud::current();
    if (ListaErrores *errores = entorno ? entorno->Errores() : nullptr)
        errores->AgregarError(NombreSolicitud(), mensaje, control);
}
