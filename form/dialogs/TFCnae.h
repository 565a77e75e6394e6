#pragma once

#include "form/dialogs/DialogoLista.h"
#include "shell/ListadosInicio.h"

#include <QString>

#include <optional>

class QLineEdit;
class QTextEdit;

// The pick list of the company's activity code: the CCAE list or the IAE headings that the program
// loaded at start-up. The user narrows the list with a search text and chooses one entry; a note
// above the list gives the caller's advice on it.
class TFCnae : public DialogoLista
{
    Q_OBJECT

public:
    explicit TFCnae(QWidget *parent = nullptr);

    // Fills the list from ListaCnae, or (caption "Epígraf IAE", the lines whose code is a bare 1,
    // 2 or 3 drawn as headings and never left current) from ListaIAE98. The first entry is current;
    // the list shows from its first row.
    void MostrarCNAE();
    void MostrarIAE();

    // The first row whose code begins with the search text (without regard to case) becomes the
    // current and top row. Called by the caller after it put a code into the box; typing does not
    // move the selection.
    void abuscarChange();
    // The search: only the entries whose code or description contains the search text; the whole
    // list again when the text is empty or nothing matched (then the user is told). The first
    // entry shown is current.
    void Button1Click();

    // The note's text styles: 0 normal, 1 heading, 2 subheading, 3 keywords, 4 and 5 links.
    void AgregarNota(const QString &texto, int estilo, bool parrafoNuevo);

    // Set by Accept: the chosen entry without its trailing blanks.
    QString CodigoSeleccionado;
    QString DescripcionSeleccionada;
    bool Aceptado = false;

    // The CCAE or IAE code the user chose for a field that holds `actual`, or nothing.
    static std::optional<QString> ElegirCNAE(const QString &actual);
    static std::optional<QString> ElegirIAE(const QString &actual);

    QLineEdit *abuscar() const { return m_abuscar; }
    QTextEdit *RichView1() const { return m_nota; }

    // The lines a row's description wraps to as the row draws it at the grid's present width.
    int LineasDescripcion(int fila) const;

protected:
    void Aceptar() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static std::optional<QString> elegir(bool iae, const QString &actual, const QString &nota);
    void mostrar(const L_registros &lista);
    void llenar(const L_registros &entradas);
    void AjustarAltosFilas();
    bool esSeccion(int fila) const;
    void saltarSecciones(int fila);

    L_registros m_lista;
    bool m_iae = false;
    QLineEdit *m_abuscar;
    QTextEdit *m_nota;
};
