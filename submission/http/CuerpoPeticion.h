#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of one POST, handed to the network library as a device it may rewind only when it is
// told to. The library sends a request again on its own when a connection breaks before the
// reply (several times over TLS), and when a proxy answers "407" to ask for its login; it has to
// rewind the body for either. Rewinds are allowed only for the legs of a login the caller has
// answered, so that after a break the library gives up instead, and the caller alone decides
// whether to repost.
class CuerpoPeticion : public QIODevice
{
public:
    explicit CuerpoPeticion(const QByteArray &datos, QObject *parent = nullptr);

    // The next so many rewinds are allowed.
    void permitirRebobinados(int veces) { m_rebobinadosPermitidos = veces; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool reset() override;

protected:
    qint64 readData(char *destino, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_datos;
    qint64 m_leidos = 0;
    int m_rebobinadosPermitidos = 0;
};
