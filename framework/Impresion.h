#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

// Printing of the program's documents: on the machine's default printer, or, when it has none, on
// what the user picks in the standard print dialog (printing to a PDF file is one of its choices).
namespace Impresion {

// The default printer ready to print on, or none when the machine has no default printer.
using ImpresoraPorDefecto = std::function<std::unique_ptr<QPrinter>()>;

// Tests put their own printer in place; an empty one gives back the machine's.
void Instalar(ImpresoraPorDefecto impresora);

// Prints the document. False when the user closed the print dialog without printing.
bool Imprimir(QWidget *parent, const QTextDocument &documento);

} // namespace Impresion
