#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of one POST, handed to the network library as a device it may rewind only when it is
// told to. The library sends a request again on its own when a connection breaks before the
// reply (several times over TLS), and when a proxy answers "407" to ask for its login; it has to
// rewind the body for either. Rewinds are allowed only for the legs of a login the caller has
// answered, and only when the library asks twice in a row, as it does to answer a challenge: it
// asks once to resend after a break, and then finds the body at its end and gives up. So the
// library never sends the body again after a break, whatever the proxy's challenge said, and the
// caller alone decides whether to repost.
class CuerpoPeticion : public QIODevice
{
public:
    explicit CuerpoPeticion(const QByteArray &datos, QObject *parent = nullptr);

    // At most so many rewinds from now on, each when asked for twice in a row.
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
    // Rewound at the first ask and not yet asked for again.
    bool m_sinConfirmar = false;
};
