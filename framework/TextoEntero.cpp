/*
 * Puts a line edit's whole text in its tooltip while the field is disabled and its text is wider
 * than the field, and clears the tooltip otherwise. instalar adds a filter object owned by the
 * field, which reacts to paint, resize, font and enabled changes, and connects textChanged; all of
 * these recompute the tooltip through actualizarPista.
 */
#include "framework/TextoEntero.h"

#include "framework/AnchoCampo.h"

#include <QEvent>
#include <QLineEdit>

namespace TextoEntero {

namespace {

void actualizarPista(QLineEdit &campo)
{
    const QString pista = !campo.isEnabled() && cortado(campo) ? campo.text() : QString();
    // Compared first, so a paint that changes nothing does not set the same tooltip again.
    if (campo.toolTip() != pista)
        campo.setToolTip(pista);
}

class Filtro : public QObject
{
public:
    explicit Filtro(QLineEdit &campo)
        : QObject(&campo)
        , m_campo(campo)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        // Also on paint: a value put in while the field's signals were blocked (as loading does)
        // shows only then.
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
            actualizarPista(m_campo);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit &m_campo;
};

} // namespace

void instalar(QLineEdit &campo)
{
    campo.installEventFilter(new Filtro(campo));
    QObject::connect(&campo, &QLineEdit::textChanged, &campo, [&campo] { actualizarPista(campo); });
    actualizarPista(campo);
}

bool cortado(const QLineEdit &campo)
{
    return AnchoParaTexto(campo, campo.text()) > campo.width();
}

} // namespace TextoEntero
