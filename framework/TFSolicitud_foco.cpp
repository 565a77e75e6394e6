// Bringing a control of the form into view and focus.
#include "framework/TFSolicitud.h"

#include "framework/FieldFocus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

void TFSolicitud::EnfocarControl(QWidget *control)
{
    if (!control || !isAncestorOf(control))
        return;

    if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (QMdiArea *area = marco->mdiArea())
            area->setActiveSubWindow(marco);
        // The window keeps the size the user gave it; only a minimised one must come back to be seen.
        if (marco->isMinimized())
            marco->setWindowState(marco->windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();

    // The control takes the focus before its page comes forward, straight from where it was, so
    // that leaving the field being edited runs its rule once and no control on the way is entered
    // or left. A value that rule refuses keeps the focus, and its own page in front.
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus && !FieldFocus::moveTo(control))
        return;

    // From the form down to the control: every page that holds it comes forward, hidden tabs too,
    // and every scroll box scrolls it into view.
    QList<QWidget *> cadena;
    for (QWidget *eslabon = control; eslabon && eslabon != this; eslabon = eslabon->parentWidget())
        cadena.prepend(eslabon);
    for (int i = 0; i + 1 < cadena.size(); ++i) {
        if (auto *pila = qobject_cast<QStackedWidget *>(cadena[i])) {
            if (auto *paginas = qobject_cast<QTabWidget *>(pila->parentWidget()))
                paginas->setCurrentWidget(cadena[i + 1]);
            else
                pila->setCurrentWidget(cadena[i + 1]);
        }
    }
    for (QWidget *eslabon : cadena) {
        if (auto *caja = qobject_cast<QScrollArea *>(eslabon))
            caja->ensureWidgetVisible(control);
    }
}

void TFSolicitud::EnfocarPorNombre(const QString &nombre)
{
    if (nombre.isEmpty())
        return;
    EnfocarControl(findChild<QWidget *>(nombre));
}
