/*
 * Prints a document on a default printer, taken from the installed factory or else from the
 * machine. With no printer it falls back to the print dialog, run through Prompt so tests can
 * answer it.
 */
#include "framework/Impresion.h"

#include "framework/Prompt.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace Impresion {

namespace {

std::unique_ptr<QPrinter> impresoraDeLaMaquina()
{
    const QPrinterInfo porDefecto = QPrinterInfo::defaultPrinter();
    if (porDefecto.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(porDefecto);
}

ImpresoraPorDefecto &instalada()
{
    static ImpresoraPorDefecto impresora;
    return impresora;
}

} // namespace

void Instalar(ImpresoraPorDefecto impresora)
{
    instalada() = std::move(impresora);
}

bool Imprimir(QWidget *parent, const QTextDocument &documento)
{
    // An installed factory that returns none also leads to the dialog, and the machine's default
    // is not tried then.
    const std::unique_ptr<QPrinter> porDefecto = instalada() ? instalada()() : impresoraDeLaMaquina();
    if (porDefecto) {
        documento.print(porDefecto.get());
        return true;
    }
    QPrinter elegida;
    QPrintDialog dialogo(&elegida, parent);
    if (Prompt::exec(&dialogo) != QDialog::Accepted)
        return false;
    documento.print(&elegida);
    return true;
}

} // namespace Impresion
