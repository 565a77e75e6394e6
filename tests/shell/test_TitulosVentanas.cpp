// The titles a window manager shows are the program's own captions: the real program runs on an X
// server of its own, and the titles it gives its windows there are read back.
#include "TempProgramFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

// Last: its macros (None, Bool, ...) clash with names in the headers above.
#include <X11/Xlib.h>


namespace {

// What the program reads at start-up, copied beside a copy of it: the program folder is its own.
void copiarPrograma(const TempProgramFolder &carpeta)
{
    const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
    for (const QString &fichero : dist.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(dist.filePath(fichero), carpeta.file(fichero))) << fichero.toStdString();
    for (const QString &subcarpeta : {QStringLiteral("Llistats"), QStringLiteral("Ajuda")}) {
        carpeta.makeFolder(subcarpeta);
        for (const QString &fichero : QDir(dist.filePath(subcarpeta)).entryList(QDir::Files))
            QFile::copy(dist.filePath(subcarpeta + u'/' + fichero), carpeta.file(subcarpeta + u'/' + fichero));
    }
    carpeta.makeFolder(QStringLiteral("Sol·licituds"));
}

// An X server of its own for the test, on the first free display.
class ServidorX
{
public:
    ServidorX()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_proceso.setProgram(xvfb);
        // The server writes the display it took on its standard output.
        m_proceso.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_proceso.start();
        if (!m_proceso.waitForStarted() || !m_proceso.waitForReadyRead(20000))
            return;
        m_pantalla = u':' + QString::fromLatin1(m_proceso.readAllStandardOutput()).trimmed();
        m_display = XOpenDisplay(m_pantalla.toLatin1().constData());
    }

    ~ServidorX()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_proceso.kill();
        m_proceso.waitForFinished();
    }

    Display *display() const { return m_display; }
    QString pantalla() const { return m_pantalla; }

    // The UTF-8 titles of every window on the server.
    QStringList titulos() const
    {
        QStringList resultado;
        recorrer(DefaultRootWindow(m_display), resultado);
        return resultado;
    }

private:
    void recorrer(Window ventana, QStringList &resultado) const
    {
        const Atom nombre = XInternAtom(m_display, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        Atom tipo = None;
        int formato = 0;
        unsigned long cuantos = 0;
        unsigned long restantes = 0;
        unsigned char *datos = nullptr;
        if (XGetWindowProperty(m_display, ventana, nombre, 0, 1024, False, utf8, &tipo, &formato, &cuantos, &restantes, &datos) == Success
            && datos) {
            resultado.append(QString::fromUtf8(reinterpret_cast<const char *>(datos), int(cuantos)));
            XFree(datos);
        }
        Window raiz = 0;
        Window padre = 0;
        Window *hijas = nullptr;
        unsigned int numero = 0;
        if (!XQueryTree(m_display, ventana, &raiz, &padre, &hijas, &numero))
            return;
        for (unsigned int i = 0; i < numero; ++i)
            recorrer(hijas[i], resultado);
        if (hijas)
            XFree(hijas);
    }

    QProcess m_proceso;
    QString m_pantalla;
    Display *m_display = nullptr;
};

TEST(TitulosVentanas, TheWindowsCarryExactlyTheirCaptions)
{
    ServidorX servidor;
    if (!servidor.display())
        GTEST_SKIP() << "no Xvfb to run the program on";
    TempProgramFolder carpeta;
    copiarPrograma(carpeta);

    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), servidor.pantalla());
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programa.setProcessEnvironment(entorno);
    programa.setWorkingDirectory(carpeta.path());
    programa.start(carpeta.file(QStringLiteral("TAVEX2019")));
    ASSERT_TRUE(programa.waitForStarted());

    // The main window, and the control panel it opens as soon as it has started.
    QStringList titulos;
    const QDeadlineTimer limite(60000);
    while (!limite.hasExpired() && programa.state() == QProcess::Running) {
        titulos = servidor.titulos();
        if (titulos.filter(QStringLiteral("Sol·licituds")).size() > 0)
            break;
        QThread::msleep(200);
    }
    programa.kill();
    programa.waitForFinished();

    EXPECT_TRUE(titulos.contains(QStringLiteral("TAVEX 2019"))) << titulos.join(u'|').toStdString();
    EXPECT_TRUE(titulos.contains(QStringLiteral("Sol·licituds"))) << titulos.join(u'|').toStdString();
    EXPECT_TRUE(titulos.filter(QStringLiteral("— TAVEX 2019")).isEmpty()) << titulos.join(u'|').toStdString();
}

} // namespace
