/*
 * Builds the notice shown before printing. It is a dialog with no close button in its title bar,
 * so its one Accepta button is the usual way out. Its three paragraphs say that obtaining the code
 * does not file the application, where it must be filed, and which programs generating it needs.
 */
#include "shell/TFimprimir.h"

#include <QPushButton>
#include <QTextCharFormat>

const QString TFimprimir::kPortal = QStringLiteral("https://tramexa.ordax.cat");

TFimprimir::TFimprimir(QWidget *parent)
    : InfoDialog(parent)
{
    setWindowTitle(QStringLiteral("Informació Important"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(520, 330);
    connect(addButton(QStringLiteral("&Accepta"), true), &QPushButton::clicked, this, &QDialog::accept);
}

void TFimprimir::showEvent(QShowEvent *event)
{
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontFamilies({QStringLiteral("Tahoma")});
    // The paragraphs are filled on every show, in red Tahoma text and justified.
    setParagraphs({
        QStringLiteral("L'obtenció del codi ORDAX no implica la presentació de la sol·licitud. Cal generar el pdf i adjuntar-ho a la sol·licitud genèrica."),
        QStringLiteral("Un cop adjuntat cal presentar-ho al Tramexa (") + kPortal + QStringLiteral(") dins del termini i hora establerts."),
        QStringLiteral("En el moment de generar la sol·licitud és necessari que tinguin instal·lat el programa Acrobat i Java. En cas de no disposar o que la versió que tenen instal·lada doni errors, cal que premin el botó \"Configuració impressió\" que trobaran a l'aplicació per tal de descarregar-se els esmentats programes."),
    }, red, Qt::AlignJustify);
    InfoDialog::showEvent(event);
}
