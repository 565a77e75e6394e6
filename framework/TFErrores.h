#pragma once

#include "framework/ListaErrores.h"
#include "framework/TDockableForm.h"

#include <functional>

class QTableWidget;
class TGraphicHintWindow;

// The list in which whole-form validation reports its errors: one row per error naming the
// application, remembering the control that failed so a double click brings the user to it.
// It floats or docks into the main window's bottom panel.
class TFErrores : public TDockableForm, public ListaErrores
{
    Q_OBJECT

public:
    explicit TFErrores(QWidget *parent = nullptr);
    ~TFErrores() override;

    // Language code of the messages; every caller sets "cat".
    QString Idioma = QStringLiteral("cat");

    void AgregarError(const QString &solicitud, const QString &mensaje, const QString &control) override;
    void Limpiar() override;
    void Ocultar() override;
    // True when the list holds any error (its first cell is not empty).
    bool TieneErrores() const;

    int filas() const;
    QString texto(int fila) const;
    QString control(int fila) const;

    int LineasFila(int fila) const;
    // Every row's height from its wrapped lines (at least what its text needs in the list's font),
    // and its colour (cream on even rows, white on odd).
    void AjustarFilas();
    void AjustarFila(int fila);
    // The application name of a row text: what follows the first "-Sol·licitud: ".
    static QString NombreSolicitud(const QString &textoFila);
    // The entries of the application `antiguo` (exact text) name it `nuevo` from now on.
    void RenombrarSolicitud(const QString &antiguo, const QString &nuevo);

    // Writes the rows as "errores.html" in the program folder, prints it on the default printer or,
    // without one, where the user chooses in the print dialog, and removes it. Failures are silent:
    // nothing is printed.
    void Imprimir1Click();
    // Writes "errores.html" (one column, every text escaped) and returns its path.
    QString EscribirHtml() const;

    // Brings the user to the failing control: set by the main window (application name, control name).
    std::function<void(const QString &, const QString &)> IrAError;

    QTableWidget *grid() const { return m_grid; }
    const TGraphicHintWindow *hint() const { return m_hint; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gridDblClick();

    QTableWidget *m_grid;
    TGraphicHintWindow *m_hint;
};
