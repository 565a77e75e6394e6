#pragma once

#include "framework/Impresion.h"

#include <QPrinter>
#include <QString>

// Stands in for the machine's printers for its lifetime, so that no paper ever comes out: with a
// file name, the default printer writes a PDF file there; without one, the machine has no default
// printer and the print dialog is offered.
class ImpresoraPrueba
{
public:
    explicit ImpresoraPrueba(const QString &pdf = {})
    {
        Impresion::Instalar([pdf]() -> std::unique_ptr<QPrinter> {
            if (pdf.isEmpty())
                return nullptr;
            auto impresora = std::make_unique<QPrinter>();
            impresora->setOutputFormat(QPrinter::PdfFormat);
            impresora->setOutputFileName(pdf);
            return impresora;
        });
    }
    ~ImpresoraPrueba() { Impresion::Instalar({}); }

    ImpresoraPrueba(const ImpresoraPrueba &) = delete;
    ImpresoraPrueba &operator=(const ImpresoraPrueba &) = delete;
};
