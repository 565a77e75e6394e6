#pragma once

#include <QLineEdit>

// The field in which an application name is typed: the nine characters a file name may not hold
// are dropped as they are typed or pasted, and the text is limited to a length.
class NombreSolicitudEdit : public QLineEdit
{
    Q_OBJECT

public:
    NombreSolicitudEdit(int longitudMaxima, QWidget *parent = nullptr);
};
