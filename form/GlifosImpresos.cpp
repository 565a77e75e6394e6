/*
 * Loads each valid TrueType font of a folder once, at 12 points, and checks a text's characters
 * against that set, reporting the first one no font supports.
 */
#include "form/GlifosImpresos.h"

#include <QDir>

GlifosImpresos::GlifosImpresos(const QString &carpetaFuentes)
{
    const QDir carpeta(carpetaFuentes);
    for (const QString &fichero : carpeta.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files)) {
        QRawFont fuente(carpeta.filePath(fichero), 12);
        if (fuente.isValid())
            m_fuentes << fuente;
    }
}

QString GlifosImpresos::sinGlifo(const QString &texto) const
{
    if (m_fuentes.isEmpty())
        return QString();
    // Walking UCS-4 code points keeps a surrogate pair together, so it is checked and returned as
    // one character.
    for (const char32_t caracter : texto.toUcs4()) {
        // Control characters below space are skipped.
        if (caracter < 0x20)
            continue;
        const bool dibujable = std::any_of(m_fuentes.cbegin(), m_fuentes.cend(),
                                           [caracter](const QRawFont &fuente) { return fuente.supportsCharacter(uint(caracter)); });
        if (!dibujable)
            return QString::fromUcs4(&caracter, 1);
    }
    return QString();
}
