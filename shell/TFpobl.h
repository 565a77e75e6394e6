#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

// The towns that share one postal code; the user picks one.
class TFpobl : public QDialog
{
    Q_OBJECT

public:
    explicit TFpobl(QWidget *parent = nullptr);

    QString CodigoPostal;
    // The chosen town; set by Accept only.
    QString Municipio;
    QString Comarca;

    // Shows the lines of the postal-code list (code, tab, town, tab, comarca) whose code,
    // left-padded with "0" to 5 characters, equals CodigoPostal.
    void CargarPoblaciones(const QStringList &lineas);

    QTableWidget *grid() const { return m_grid; }
    QLineEdit *buscar() const { return m_buscar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buscarChange(const QString &texto);
    void Aceptar();

    QLineEdit *m_buscar;
    QTableWidget *m_grid;
};
