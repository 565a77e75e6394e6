/*
 * Connects the concrete parts to the lower layers' hooks: the application form factory, the
 * barcode drawer and measurer, and the XML generator.
 */
#include "shell/PiezasPrograma.h"

#include "form/TFMRQTCoop.h"
#include "framework/FabricaSolicitud.h"
#include "output/CodBarras/UCodbarras.h"
#include "submission/GenerarXML.h"

void InstalarPiezasPrograma()
{
    FabricaSolicitud::Registrar([](QMdiArea *area) { return CrearFMRQTCoop(area); });
    InstalarCodigoBarras({.dibujar =
                              [](const QString &texto, QSize tamano) {
                                  // The image is made at the requested size first.
                                  // GenerarCodigoBarras then draws the text's barcode into it.
                                  QImage imagen(tamano, QImage::Format_RGB32);
                                  GenerarCodigoBarras(imagen, texto);
                                  return imagen;
                              },
                          .medir = TamanoCodigoBarras});
    InstalarGeneradorXML(GenerarXML);
}
