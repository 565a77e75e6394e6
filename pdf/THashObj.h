#pragma once

#include <QByteArray>
#include <QHash>

class TObjetoPDF;

// Text to object map that does not own its objects. A second object added under a text already
// present never replaces the first: look-ups keep answering with the first one.
class THashObj
{
public:
    void agregar(const QByteArray &texto, TObjetoPDF *objeto);
    TObjetoPDF *buscar(const QByteArray &texto) const;
    void vaciar();

private:
    QHash<QByteArray, TObjetoPDF *> m_mapa;
};
