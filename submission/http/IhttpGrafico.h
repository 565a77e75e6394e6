#pragma once

#include <QtGlobal>

// What a window showing a request's progress is told while the request runs. The calls arrive on
// the main thread.
class IhttpGrafico
{
public:
    virtual ~IhttpGrafico() = default;

    // Bytes of the reply's content received so far, the length the reply announces (-1 when it
    // announces none) and whether the reply is complete.
    virtual void recibirDatos(qint64 recibidos, qint64 longitud, bool completo) = 0;
    // Bytes of the request sent so far.
    virtual void enviarDatos(qint64 enviados) = 0;
};
