#pragma once

#include "core/xml/UXMLDadesEmpreses.h"
#include "form/ControlPaginas.h"
#include "framework/TFSolicitud.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

class QMdiArea;
class QPushButton;
class ReglasCampos;

// The grant application form: the agency's paper form on tab pages, one window per open
// application. Its controls come from the catalogue (form/Catalogo.h); this class adds to the base
// form how an application opens, saves and closes here, how the form locks once the application
// was submitted, how it shows the submission code and how "Editar" returns it to editing.
//
// The rules of the fields, the budget and cost tables, the whole-form validation and the printable
// pages each live in their own source file of this class.
class TFMRQTCoop : public TFSolicitud
{
    Q_OBJECT

public:
    explicit TFMRQTCoop(QWidget *parent = nullptr);
    ~TFMRQTCoop() override;

    bool AbrirSolicitud(const QString &nombre) override;
    void GuardarSolicitud() override;
    void ValidarSolicitud() override;
    bool ConfirmarCampoActivo() override;
    // The printable document: the draft, or the final one with the submission code (the given
    // one, else the header's), the submitted data, the barcode and the attached report.
    std::shared_ptr<TXMLVEXDOC> GenerarVEXDOC(bool borrador, const QString &codigo) override;
    // The same pages without the barcode picture and without the report.
    std::shared_ptr<TXMLVEXDOC> GenerarVEXDOCSinBarras(bool borrador, const QString &codigo) override;
    // The draft ("PDF/Esborrany_<id>.pdf") or the final ("PDF/<id>.pdf") PDF, opened in the reader.
    void GenerarPDF(bool borrador, std::shared_ptr<TXMLVEXDOC> documento) override;
    // The final PDF of an application coded without the server, without the barcode.
    void GenerarPDFManual() override;

    // Tables' headers, column widths and row layout.
    void PrepararTablas();
    // Back to editing after a submission: the code leaves the file and the form unlocks.
    void BteditarClick();
    void DesbloquearFormulario();

    // The project type as last applied, and the tax identifier as it was when its field was entered.
    QString TipologiaActual;
    QString NifAnterior() const;

    // Applies the project type just chosen (TipologiaActual): the fields and tables of the parts
    // that apply are switched on, the others off and emptied; the two flags empty the investment
    // and the jobs parts too. Every emptied field runs its change rules, so the totals follow.
    void AplicarTipologia(bool inversionBorrada, bool empleoBorrado);
    // The same states for the stored type, emptying nothing: on opening and unlocking.
    void RestablecerTipologia();
    // Fills the company's fields, its economic data (through their exit rules) and the capital
    // table from the company data service's reply, and says whether it worked.
    void CargarDatosEmpresa(const std::optional<UXMLDadesEmpreses::TXMLEmpresesType> &respuesta);

    // Empties the error list, then lists in it the attached report that `ruta` names and the
    // folder lacks.
    void ComprobarAdjunto();
    // Files of the application folder other than the report `ruta` names, now or as last saved.
    QStringList FicherosSobrantes() const;
    QStringList FicherosSobrantesGuardados() const;

    // The application's folder in the store (holding the attached report).
    QString CarpetaSolicitud() const;
    // The same, created when it is missing; raises EAppError when it cannot be.
    QString CrearCarpetaSolicitud() const;
    // The attached report's file in that folder; empty when nothing is attached or the file is gone.
    QString RutaAdjunto() const;
    // "Buscar arxiu": the user picks a PDF report, which is checked, copied into the application
    // folder under a clean name and saved with the application.
    void bt_rutaClick();
    // "Visualitzar arxiu": the desktop opens the attached report.
    void bt_visorClick();

    ControlPaginas *Paginas() const { return m_paginas; }
    // Brings the next (paso 1) or previous (paso -1) page that shows forward, round from the last
    // to the first, once the field being edited has accepted its value.
    void PasarPagina(int paso);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The opening's steps after the file is read into the controls: tables, state, lock and code.
    void completarApertura();
    // The programme's rules of the whole-form validation, each adding its entries to the error
    // list: page 2, the budget (4.1), the jobs (4.4), the financing plan (8), then the declaration
    // tables, the harassment-prevention measures and the attached report.
    void ValidarEmpresaProyecto();
    void ValidarPresupuesto();
    void ValidarOcupacion();
    void ValidarFinanciacion();
    void ValidarDeclaraciones();
    // Adds the entry of a report `ruta` names and the folder lacks; true when it did.
    bool ValidarAdjunto();
    // Adds an entry for each field and table row that the pages print and that holds a character
    // the pages' fonts cannot draw (NoImprimibles); a missing template is reported when printing.
    void ValidarImprimibles();
    // Those fields and rows of the given page templates, each as its message and its control, in
    // form order.
    QList<std::pair<QString, QString>> NoImprimibles(const QStringList &paginas) const;
    // One entry of the error list for this application, on the named control.
    void AgregarError(const QString &mensaje, const QString &control);

    // Binds the field rules (form/ReglasCampos.h) to the controls.
    void enlazarReglas();
    // Asks the installed company data service about the tax identifier once the exit rule is over,
    // the user free to go on working while it waits. A reply that comes while the form is still
    // open and no newer identifier was asked about is kept for CargarDatosEmpresa, and then
    // `respondio` runs. Closing the form ends the wait at once.
    void PedirDatosEmpresa(const QString &nif, std::function<void()> respondio);
    // Binds the attachment buttons.
    void enlazarAdjunto();
    // The PDF production shared by the draft, the final and the manual PDF: `construir` makes the
    // document when none is given.
    void producirPDF(bool borrador, std::shared_ptr<TXMLVEXDOC> documento,
                     const std::function<std::shared_ptr<TXMLVEXDOC>()> &construir);
    // Binds the lookup buttons of the company and project page (form/TFMRQTCoop_listas.cpp).
    void enlazarListas();
    // The project type picker, which applies the chosen type, and the sub-type picker.
    void BitBtn6Click();
    void BitBtn3Click();
    struct Vaciado
    {
        bool inversion;
        bool empleo;
    };
    // The type's states; with `vaciado`, also what the newly chosen type empties.
    void aplicarTipologia(const std::optional<Vaciado> &vaciado);
    void construirPaginas();
    void construirControles();
    void resolverReferencias();
    void ordenarTabulacion();
    // Deletes the named files of the application folder.
    void BorrarFicheros(const QStringList &nombres) const;
    // The fields whose state follows a check box (`observacions1`, `altres_mesures`), as their
    // boxes now stand, without emptying anything.
    void AplicarDependencias();
    // The printable document, with or without the barcode picture and the report.
    std::shared_ptr<TXMLVEXDOC> construirVEXDOC(bool borrador, const QString &codigo, bool conBarras);

    ControlPaginas *m_paginas = nullptr;
    QPushButton *m_bteditar = nullptr;
    ReglasCampos *m_reglas = nullptr;
    std::optional<UXMLDadesEmpreses::TXMLEmpresesType> m_respuestaEmpresa;
    // Stops the company data lookup still waiting.
    std::stop_source m_consultaEmpresa{std::nostopstate};
};

// Creates an application form, as an MDI child of `area` when given; the caller then opens an
// application into it. The form deletes itself when its window closes.
TFMRQTCoop *CrearFMRQTCoop(QMdiArea *area = nullptr);

// The form created last, or none once its window closed.
extern QPointer<TFMRQTCoop> FMRQTCoop;
// True while an application is being loaded into a form: the check-box rules show no help then.
extern bool CargandoSolicitud;

// Routines over any application form, which they reach by control names.
void BloquearFormulario(TFSolicitud *formulario);
void MostrarCodigo(TFSolicitud *formulario, const QString &codigo);
void MostrarCodigoSinBarras(TFSolicitud *formulario, const QString &codigo);
void BorrarCodigo(TFSolicitud *formulario);
// Shows the last server or connection error and offers printing without an online code.
void MostrarErrorCodigo();

// The barcode drawing the program provides: the picture of a text at a size, the symbol drawn on
// it as far as it fits (cut at the picture's edge), and the size of the smallest picture that
// holds the whole symbol of a text. Both raise EAppError for a text the symbology cannot encode.
struct DibujoCodigoBarras
{
    std::function<QImage(const QString &texto, QSize tamano)> dibujar;
    std::function<QSize(const QString &texto)> medir;
};

// Seams for what other parts of the program provide: the dialog MostrarErrorCodigo opens, the
// barcode drawing, and the submitted data document of a form for a code. Until they are installed
// the dialog is not shown, the picture stays blank, no barcode counts as fitting and no final
// document is built.
void InstalarDialogoErrorCodigo(std::function<void()> dialogo);
void InstalarCodigoBarras(DibujoCodigoBarras dibujo);
void InstalarGeneradorXML(std::function<QString(const TFMRQTCoop &formulario, const QString &codigo)> generar);
// The company data service asked when the tax identifier is left; a stop requested on `parada`
// must end its wait at once. Until it is installed nothing is asked.
void InstalarServicioDatosEmpresa(
    std::function<std::optional<UXMLDadesEmpreses::TXMLEmpresesType>(const QString &nif, std::stop_token parada)> servicio);
// The barcode picture of the text at the size, from the installed drawing; a null picture when
// none is installed.
QImage CodigoBarras(const QString &texto, QSize tamano);
// The sizes of the barcode picture: on the form's first page and in the printed pages.
inline constexpr QSize kTamanoCodigoBarras(283, 37);
inline constexpr QSize kTamanoCodigoBarrasImpreso(300, 37);
// The text of a submission code's barcode: the program code, a hyphen and the code.
QString TextoCodigoBarras(const QString &codigo);
// Whether the whole barcode of the submission code fits in a picture of the size.
bool CodigoBarrasCabe(const QString &codigo, QSize tamano);
// Whether it fits whole in every picture that shows it, on the form and in the printed pages.
bool CodigoBarrasCabe(const QString &codigo);
