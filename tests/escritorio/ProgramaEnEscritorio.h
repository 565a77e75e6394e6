#pragma once

#include "EscritorioPrueba.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>

// The program itself, started from a copy of its program folder with one new application in the
// store, on the desktop of the test; the positions are those of its maximised window on the
// 1600 x 1000 screen that scripts/con-gestor-finestres gives.
class ProgramaEnEscritorio : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through scripts/con-gestor-finestres";
        const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
        for (const QString &fichero : dist.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(dist.filePath(fichero), carpeta.filePath(fichero))) << fichero.toStdString();
        for (const char *subcarpeta : {"Llistats", "Ajuda"}) {
            QDir(carpeta.path()).mkpath(QString::fromLatin1(subcarpeta));
            const QDir origen(dist.filePath(QString::fromLatin1(subcarpeta)));
            for (const QString &fichero : origen.entryList(QDir::Files))
                QFile::copy(origen.filePath(fichero), carpeta.filePath(QString::fromLatin1(subcarpeta) + u'/' + fichero));
        }
        QDir(carpeta.path()).mkpath(QStringLiteral("Sol·licituds/prova"));
        QFile nueva(carpeta.filePath(QStringLiteral("nova.xml")));
        ASSERT_TRUE(nueva.open(QIODevice::WriteOnly));
        nueva.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><solicitud><cabecera><versionform>TAV19</versionform>"
                    "<versionproy>18/02/2019</versionproy><version>1.1</version><hash/><estado/><codigoVORIK/>"
                    "</cabecera></solicitud>");
        nueva.close();
        ASSERT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")),
                                    {QStringLiteral("encipher"), nueva.fileName(), fichero()}),
                  0);
        programa.start(carpeta.filePath(QStringLiteral("TAVEX2019")), QStringList());
        ASSERT_TRUE(programa.waitForStarted());
        QTest::qWait(6000); // the control panel greets the user
    }

    void TearDown() override
    {
        programa.kill();
        programa.waitForFinished();
    }

    QString fichero() const { return carpeta.filePath(QStringLiteral("Sol·licituds/prova.vrk")); }

    // The fields of the stored application that hold text, as "name=value" (the totals hold "0,00").
    QStringList camposConTexto()
    {
        const QString plano = carpeta.filePath(QStringLiteral("prova.xml"));
        EXPECT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")), {QStringLiteral("decipher"), fichero(), plano}), 0);
        QFile leido(plano);
        EXPECT_TRUE(leido.open(QIODevice::ReadOnly));
        QDomDocument documento;
        documento.setContent(&leido);
        QStringList campos;
        const QDomNodeList lista = documento.elementsByTagName(QStringLiteral("campo"));
        for (int i = 0; i < lista.count(); ++i) {
            const QDomElement campo = lista.at(i).toElement();
            const QString valor = campo.firstChildElement(QStringLiteral("valor")).text();
            if (!valor.isEmpty() && valor != QLatin1String("N") && valor != QLatin1String("-1"))
                campos << campo.firstChildElement(QStringLiteral("nombre")).text() + u'=' + valor;
        }
        return campos;
    }

    static void clic(int x, int y, int veces = 1)
    {
        EscritorioPrueba::xdotool({"mousemove", "--sync", QString::number(x), QString::number(y), "click", "--repeat",
                                   QString::number(veces), "--delay", "80", "1"});
        QTest::qWait(1500);
    }

    QTemporaryDir carpeta;
    QProcess programa;
};
