// Fuzz target of the PDF reader: any bytes may come in as an attached report. Reading, setting up
// the document, copying it onto itself and writing it must end normally or with the engine's own
// failure; anything else (a crash, a sanitizer finding, another exception, a hang) is a finding.
#include "core/AppError.h"
#include "pdf/TLibPDF.h"
#include "pdf/TPDF.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        std::unique_ptr<TLibPDF> documento = TLibPDF::CreateDesdeStream(bytes);
        QByteArray escrito;
        documento->documento().imprimir(escrito);
        documento->adjuntar(*documento, 1, false);
        escrito.clear();
        documento->documento().imprimir(escrito);
    } catch (const EAppError &) {
    }
    return 0;
}
