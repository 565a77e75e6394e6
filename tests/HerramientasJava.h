#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The program's Java tools copied into a test's own folder as `java/` (with its empty scratch
// folder `temporals/` and the shipped fonts in `fonts/`), so that what the tools and the conversion write stays in the test's
// folder, never in the build's program folder. Returns the copied folder.
inline QString instalarHerramientasJava(const QString &carpeta)
{
    const QDir instaladas(QStringLiteral(TAVEX_DIST_DIR "/java"));
    const QString java = QDir(carpeta).filePath(QStringLiteral("java"));
    EXPECT_TRUE(QDir(java).mkpath(QStringLiteral("temporals")));
    for (const QString &nombre : instaladas.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(instaladas.filePath(nombre), QDir(java).filePath(nombre))) << nombre.toStdString();
    const QDir fuentes(instaladas.filePath(QStringLiteral("fonts")));
    EXPECT_TRUE(QDir(java).mkpath(QStringLiteral("fonts")));
    for (const QString &nombre : fuentes.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(fuentes.filePath(nombre), QDir(java).filePath(QStringLiteral("fonts/") + nombre))) << nombre.toStdString();
    return java;
}
