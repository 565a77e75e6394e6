#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records the web addresses and the files the desktop is asked to open instead of starting a
// program, for its lifetime.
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
