#pragma once

#include "form/Presupuesto.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TablaGrid;
class TKWEditEx;

// The behaviour of the budget part of the application form, bound to the form's controls by their
// names: the cost tables' add, edit and delete actions, double click and Enter; the entity table
// and its link to the external collaborations; the capital table; the totals that follow every
// change (Presupuesto); the exit rules of the financing, investment and jobs fields.
// Controls the form lacks are left out. It lives as a child of the form.
class ReglasPresupuesto : public QObject
{
    Q_OBJECT

public:
    explicit ReglasPresupuesto(QWidget *formulario);

    // The actions of a cost table (by the table's name: "dam", "daud", ..., "aep").
    void Nuevo(const QString &tabla);
    void Editar(const QString &tabla);
    void Eliminar(const QString &tabla);

    void CapitalAfegir();
    void CapitalEditar();
    void CapitalEliminar();

    // The table's total field from its amount column.
    void RecalcularTotal(const QString &tabla);
    // Switches a cost table on or off with its add, edit and delete actions.
    void HabilitarTabla(const QString &tabla, bool habilitada);
    // Empties a cost table; its total becomes "0,00" and the budget follows.
    void VaciarTabla(const QString &tabla);

    // The exit rule of a jobs field, as when the user leaves it.
    void SalidaEmpleo(TKWEditEx &campo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TablaCoste;
    const TablaCoste *tablaCoste(const QString &tabla) const;

    void bindTables();
    static void dibujar(TablaGrid &table);
    void bindChain();
    // What an amount the chain reads and no rule computes can hold: a typed amount as its exit
    // rule lets it through, a table's total any amount.
    Presupuesto::Extremos extremosEntrada(const QString &nombre) const;
    void bindExitRules();

    // Edit when the table's first row holds a description, else add.
    void abrirFila(const QString &tabla);
    void runEditor(const TablaCoste &tabla, int modo);
    void nuevaEntidad();
    void editarEntidad();
    void eliminarEntidad();

    // Runs a handler; a failure shows its message.
    void guarded(const std::function<void()> &handler);

    TablaGrid *grid(const QString &nombre) const;
    TKWEditEx *edit(const QString &nombre) const;
    QString texto(const QString &nombre) const;

    QWidget *m_formulario;
};
