#pragma once

#include <QList>
#include <QRawFont>
#include <QString>

// The characters the page converter can draw: those of the TrueType fonts of its fonts folder, the
// only ones it prints with. A character none of them has would print as nothing.
class GlifosImpresos
{
public:
    explicit GlifosImpresos(const QString &carpetaFuentes);

    // The first character of the text that no font can draw (a character beyond the basic plane
    // whole), or empty when every one can; line breaks and tabs are not drawn. Without fonts there
    // is nothing to check against: empty.
    QString sinGlifo(const QString &texto) const;

private:
    QList<QRawFont> m_fuentes;
};
