/*
 * Lists a folder's files as full paths, and cuts paths back to bare names.
 */
#include "core/Ficheros.h"

#include <QDir>

void ListaFicheros(const QString &folder, const QString &mask, QStringList &list)
{
    // As a QDir name filter, "*.*" would require a dot in the name, so it becomes "*".
    const QString filter = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    const QDir dir(folder);
    QString prefix = folder;
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    const QStringList names =
        dir.entryList({filter}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : names)
        list << prefix + name;
}

void QuitaRutas(QStringList &list)
{
    for (QString &entry : list) {
        // With neither separator the cut is -1, so the entry stays whole.
        const qsizetype cut = qMax(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\'));
        entry = entry.mid(cut + 1);
    }
}
