#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records the web addresses the desktop is asked to open instead of starting a browser, for its
// lifetime.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
