/*
 * Shows one help document: CargarAyuda sizes the window and loads the file as HTML.
 * MostrarSiExiste wraps this in a modal run, but only when the help folder holds the file.
 */
#include "shell/TFAyuda00.h"

#include "core/FileIO.h"
#include "framework/Prompt.h"
#include "shell/Ayuda.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>

TFAyuda00::TFAyuda00(QWidget *parent)
    : InfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Ajuda"));
    // Without the close box, Accepta is the visible way out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    QPushButton *accept = addButton(QStringLiteral("&Accepta"), true);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    centreButtons();
}

void TFAyuda00::CargarAyuda(int alto, int ancho, const QString &fichero)
{
    // The callers pass the height first, but resize takes the width first.
    resize(ancho, alto);
    const QString path = Ayuda::ruta(fichero);
    // Relative image paths in the document resolve from the document's own folder.
    view()->setSearchPaths({QFileInfo(path).absolutePath()});
    // The file's bytes are decoded as UTF-8 and shown as HTML, whatever the file's extension.
    view()->setHtml(QString::fromUtf8(FileIO::readAll(path)));
}

void TFAyuda00::MostrarSiExiste(QWidget *parent, int alto, int ancho, const QString &fichero)
{
    // A missing document shows no window and no message.
    if (!Ayuda::existe(fichero))
        return;
    TFAyuda00 ayuda(parent);
    ayuda.CargarAyuda(alto, ancho, fichero);
    Prompt::exec(&ayuda);
}
