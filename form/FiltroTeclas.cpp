/*
 * Installs, per line edit, an event filter that swallows typed characters that admitida refuses
 * for the field's kind, judging each key press against the field's text at that moment.
 */
#include "form/FiltroTeclas.h"

#include "framework/FieldInput.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace FiltroTeclas {

bool admitida(const QString &texto, QChar tecla, Tipo tipo)
{
    // ASCII digits pass for every kind; digits from other scripts fall through to the kind's own
    // rule.
    if (tecla.isDigit() && tecla.unicode() < 128)
        return true;
    // A comma already in the text stops a second comma in an amount, and "/" or "-" in a date.
    const bool conComa = texto.contains(u',');
    switch (tipo) {
    case Tipo::Importe:
        return !conComa && tecla == u',';
    case Tipo::Digitos:
        return false;
    case Tipo::Fecha:
        return !conComa && (tecla == u'/' || tecla == u'-');
    }
    return false;
}

namespace {

class Filtro final : public QObject
{
public:
    Filtro(QLineEdit *campo, Tipo tipo)
        : QObject(campo)
        , m_tipo(tipo)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(event);
        if (!FieldInput::typesText(tecla) || tecla->text().size() != 1)
            return false;
        // Returning true consumes the key, so the refused character never reaches the field.
        return !admitida(static_cast<QLineEdit *>(watched)->text(), tecla->text().front(), m_tipo);
    }

private:
    Tipo m_tipo;
};

} // namespace

void instalar(QLineEdit *campo, Tipo tipo)
{
    // The filter is the field's child, so it is destroyed with the field.
    campo->installEventFilter(new Filtro(campo, tipo));
}

} // namespace FiltroTeclas
