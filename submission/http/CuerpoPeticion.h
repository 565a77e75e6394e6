#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of one POST, handed to the network library as a device it cannot rewind. The library
// sends a request again on its own when a connection breaks before the reply, several times over
// TLS; it has to rewind the body for that, so with this body it gives up at the first break
// instead, and the caller alone decides whether to repost.
class CuerpoPeticion : public QIODevice
{
public:
    explicit CuerpoPeticion(const QByteArray &datos, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool reset() override { return false; }

protected:
    qint64 readData(char *destino, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_datos;
    qint64 m_leidos = 0;
};
