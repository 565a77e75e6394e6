#pragma once

#include "core/xml/FicheroDatos.h"

#include <QDomDocument>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class TablaGrid;
class TFBarraEspera;
class TXMLVEXDOC;

// Controls in form order; an entry may be empty.
using VectorControles = QList<QWidget *>;

// Base of the application forms: one window per open application file of the store. It shows the
// stored values in the form's controls, saves them back with the integrity hash, tells whether
// anything changed since the last save, lists empty required fields in the error list and brings
// any control into view. The main window, the control panel, the error list and the submission
// drive whatever application form is open only through the virtual operations below, in this order.
//
// The base has no controls of its own: it works over the derived form's controls by class, in
// form order (depth first over the widget tree, children in the order they were added), and by
// their object names, which are the names stored in the file. Line edits, memos, check boxes and
// combo boxes are the file's fields; every TablaGrid is one of its tables.
class TFSolicitud : public QWidget
{
    Q_OBJECT

public:
    explicit TFSolicitud(QWidget *parent = nullptr);
    ~TFSolicitud() override;

    // --- The contract ---
    // Writes every field of the form into the list (cleared first).
    virtual void GuardarCampos(FicheroDatos::TXMLCamposType campos);
    // Opens the stored application of that name into the form. On failure the form closes itself
    // (it never lives on half loaded to overwrite the stored file) and the error reaches the caller.
    // An override calls this one first and ends its own failures with DescartarTrasFallo.
    virtual bool AbrirSolicitud(const QString &nombre);
    // Saves the controls into the application file with a fresh integrity hash. An override that
    // writes header values passes them to Guardar.
    virtual void GuardarSolicitud();
    // Whole-form validation into the error list.
    virtual void ValidarSolicitud() = 0;
    // Runs the exit check of the field being edited; true when it accepted its value.
    virtual bool ConfirmarCampoActivo() = 0;
    // Adds an entry to the error list for every empty required field among the controls.
    virtual void ComprobarObligatorios(const VectorControles &controles);
    // Every control of the form inside the container, depth first (each control followed by those
    // inside it); the parts Qt builds inside a control are not controls of their own.
    virtual VectorControles ObtenerControles(const QWidget *contenedor) const;
    // Brings the control's page and window forward, scrolls it into view and focuses it.
    virtual void EnfocarControl(QWidget *control);
    virtual void EnfocarPorNombre(const QString &nombre);
    // True when the controls hold exactly what the last save (or the opening) left in the file.
    virtual bool SinCambios();
    // The printable document, owned by the caller. (Shared ownership only so that this layer needs
    // no complete type of the document; no one else keeps it.)
    virtual std::shared_ptr<TXMLVEXDOC> GenerarVEXDOC(bool borrador, const QString &codigo);
    virtual std::shared_ptr<TXMLVEXDOC> GenerarVEXDOCSinBarras(bool borrador, const QString &codigo);
    // Produces and opens the draft or final PDF; without a document the form builds its own.
    virtual void GenerarPDF(bool borrador, std::shared_ptr<TXMLVEXDOC> documento);
    // The final PDF of an application printed without an online code.
    virtual void GenerarPDFManual();

    // --- Reading and writing the file's data ---
    void CargarCampos(FicheroDatos::TXMLCamposType campos);
    void CargarTablas(FicheroDatos::TXMLTablasType tablas);
    void GuardarTablas(FicheroDatos::TXMLTablasType tablas);

    // --- State ---
    int Idioma() const { return m_idioma; }
    void SetIdioma(int idioma) { m_idioma = idioma; }
    QString NombreSolicitud() const { return m_nombreSolicitud; }
    // Gives the open application its new name once the store renamed its file (and the caption).
    void CambiarNombre(const QString &nombre);
    // "", "Presentada" or "PresentadaM"; kept by the application form and the submission.
    QString Estado() const { return m_estado; }
    void SetEstado(const QString &estado) { m_estado = estado; }
    // The document of the open application file, replaced by every save.
    QDomDocument Documento() const { return m_documento; }
    FicheroDatos::TXMLSolicitudType Solicitud() const { return m_solicitud; }
    QString HashGuardado() const { return m_hashGuardado; }
    // Writes header values (a granted code, a state) straight into the stored file, with a fresh
    // integrity hash, leaving the form's unsaved fields out of it; the remembered hash becomes the
    // one written. On any failure the stored file and the form stay as they were.
    void GuardarCabecera(const std::function<void(FicheroDatos::TXMLCabeceraType)> &ajustarCabecera);
    // The application file in the store.
    QString RutaFichero() const;

    // Enables the main window's Editar action exactly while the form shows a submission code.
    void FormActivate();

    // --- Waiting for long work ---
    // Disables the main window (the form's top-level window) and shows the wait bar with the
    // message over it. The form holds one wait bar at most: a second call replaces it.
    void MostrarEspera(const QString &mensaje);
    // Hides and frees the wait bar when there is one, and always enables the main window again,
    // with the focus back in the control that held it (so the application worked in stays the
    // active one). A form that goes away while waiting does the same.
    void OcultarEspera();
    // The wait bar shown, or none.
    TFBarraEspera *FormEspera() const { return m_formEspera.get(); }

    // The text a control holds (a field's text, a combo's shown item, a button's caption).
    static QString TextoDeControl(const QWidget *control);

protected:
    // The save shared by every application form: reads the stored file into memory, lets
    // `ajustarCabecera` set header values, writes the fields and tables and the integrity hash,
    // and replaces the file whole. The form's document and hash change only when all of it worked,
    // and on any failure the stored file stays as it was.
    void Guardar(const std::function<void(FicheroDatos::TXMLCabeceraType)> &ajustarCabecera = {});
    // Closes a form whose opening failed, without the save question.
    void DescartarTrasFallo();
    // True once an application was read into the form, until an opening fails.
    bool Abierta() const { return m_abierta; }
    // The form's fields and tables, in form order.
    QList<QWidget *> Componentes() const;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void FormShow();
    void FormClose(QCloseEvent *event);

    int m_idioma = 0;
    QString m_nombreSolicitud;
    QString m_estado;
    QDomDocument m_documento;
    FicheroDatos::TXMLSolicitudType m_solicitud;
    QString m_hashGuardado;
    bool m_abierta = false;
    bool m_mostrada = false;
    QMetaObject::Connection m_activacion;
    std::unique_ptr<TFBarraEspera> m_formEspera;
    QPointer<QWidget> m_ventanaEnEspera;
    QPointer<QWidget> m_focoEnEspera;
};
