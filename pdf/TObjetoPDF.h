#pragma once

#include <QByteArray>

#include <memory>

class TTablaRefCru;

// Every PDF value. Objects write themselves in PDF syntax and copy themselves deeply, relinking
// the references of the copy into a target cross-reference table.
class TObjetoPDF
{
public:
    virtual ~TObjetoPDF() = default;
    TObjetoPDF(const TObjetoPDF &) = delete;
    TObjetoPDF &operator=(const TObjetoPDF &) = delete;

    virtual void imprimir(QByteArray &salida) = 0;
    virtual std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const = 0;

protected:
    TObjetoPDF() = default;
};
