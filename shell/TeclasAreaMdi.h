#pragma once

#include <QObject>

class QMdiArea;

// The MDI area watches every key of the program for its own Ctrl+Tab, and takes a dialog opened
// over an application form (a message, a help window, a list) for a part of itself: Ctrl+Tab
// pressed in the dialog would switch the application behind it. Set between the program and the
// area, this hands the area all it watched except the keys of other windows than its own.
class TeclasAreaMdi final : public QObject
{
public:
    explicit TeclasAreaMdi(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiArea *m_area;
};
