/*
 * Builds the name field: a line edit with a maximum length and a validator that rejects any
 * character AlmacenSolicitudes calls forbidden.
 */
#include "shell/NombreSolicitudEdit.h"

#include "shell/AlmacenSolicitudes.h"

#include <QValidator>

namespace {

class SinCaracteresProhibidos : public QValidator
{
public:
    using QValidator::QValidator;

    // One forbidden character makes the whole text Invalid, and QLineEdit then refuses the edit or
    // paste that would bring it in.
    State validate(QString &input, int &) const override
    {
        for (QChar c : input) {
            if (AlmacenSolicitudes::CaracterProhibido(c))
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

NombreSolicitudEdit::NombreSolicitudEdit(int longitudMaxima, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(longitudMaxima);
    setValidator(new SinCaracteresProhibidos(this));
}
