#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

class QDomDocument;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTableWidget;
class QWidget;

// The generic pick list: shows a lookup-list document (caption, columns, rows), lets the user
// search and choose a row and hands back the chosen row's values of the exported columns.
// Grid rows are counted from 0 for the first list row; the column headings stand above them.
class TFseleccion : public QDialog
{
    Q_OBJECT

public:
    explicit TFseleccion(QWidget *parent = nullptr);

    // Builds columns, rows, captions and layout from the document. A failure (a width that is no
    // whole number) is shown in a message box; what was built up to there stays.
    void CargarLista(const QDomDocument &documento);

    // Makes the first row whose column-0 text equals `texto` (without regard to case) the current
    // and top row; false when no row has it.
    bool Preseleccionar(const QString &texto);

    // Filled by Accept: one text per exported column, "(vacio)" handed back as an empty text.
    QStringList Resultado;
    bool Aceptado = false;

    QTableWidget *grid() const { return m_grid; }
    QLineEdit *buscar() const { return m_buscar; }
    QRadioButton *opcion(int indice) const { return indice == 0 ? m_opcion1 : m_opcion2; }
    QLabel *etiqueta() const { return m_etiqueta; }
    QPushButton *botonAceptar() const { return m_aceptar; }
    QPushButton *botonCancelar() const { return m_cancelar; }

    // The list `nombre` ("Llistats/" + nombre + ".bd", deciphered in memory) for a field that holds
    // `actual`: the first exported value of the row the user chose, or nothing when the user made
    // no choice or the list could not be read (its failure is shown instead of the dialog).
    static std::optional<QString> Elegir(QWidget *propietario, const QString &nombre, const QString &actual);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buscarChange(const QString &texto);
    void opcionCambiada();
    void colorearAlternas();
    void hacerActual(int fila);
    void Aceptar();

    QWidget *m_panelBusqueda;
    QLabel *m_etiqueta;
    QLineEdit *m_buscar;
    QRadioButton *m_opcion1;
    QRadioButton *m_opcion2;
    QTableWidget *m_grid;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QSpacerItem *m_separacionBotones;
    QList<int> m_exportadas;
    QList<int> m_busqueda;
};
