#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;
class QTreeWidget;
class SolicitudesAbiertas;

// The control panel: lists the applications of the store and creates, opens, deletes, duplicates,
// renames, imports and exports them.
class TUPanel : public QDialog
{
    Q_OBJECT

public:
    TUPanel(SolicitudesAbiertas &abiertas, QWidget *parent = nullptr);

    void ListarSolicitudes();
    QString Seleccionada() const;
    void Seleccionar(const QString &nombre);

    void NovaExecute();
    void ObrirExecute();
    void EliminarExecute();
    void DuplicarExecute();
    void RenombrarExecute();
    void ImportarExecute();
    void ExportarExecute();

    // The import and export themselves, given the chosen files or folder; false when an error
    // interrupted them or the user refused to export all or part of the application.
    bool ImportarFicheros(const QStringList &ficheros);
    bool ExportarFicheros(const QString &carpeta);

    QTreeWidget *cuadro() const { return m_cuadro; }
    QLabel *Ltotales() const { return m_totales; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The selected application; when there is none, says so and returns an empty name.
    QString SeleccionObligatoria();
    // Shows the refusal of a version check; false when the check refused the application.
    bool VersionAceptada(int resultado, bool conPunto);
    void cuadroColumnClick(int columna);
    void AjustarColumnas();
    // Another name for the export from the save dialog, empty when the user cancelled. The file is
    // meant to be imported again under its name: a name no application can have is refused with
    // the rule, and the dialog is shown again.
    QString OtroNombreExportacion(QString sugerido, const QString &extension);

    SolicitudesAbiertas &m_abiertas;
    QTreeWidget *m_cuadro;
    QLabel *m_totales;
    QTextBrowser *m_ayuda;
    int m_columnaOrden = 0;
    Qt::SortOrder m_orden = Qt::AscendingOrder;
};
