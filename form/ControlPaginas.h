#pragma once

#include <QTabWidget>

// The form's page control. Its hidden pages stay hidden from the user: the arrow keys on its tab
// bar, the wheel over it and the next / previous page step only between the tabs that show. A
// hidden page comes forward only when the program makes it the current one (to show a control).
// The wheel changes the page as a click on a tab does, leaving the field being edited first.
class ControlPaginas : public QTabWidget
{
    Q_OBJECT

public:
    explicit ControlPaginas(QWidget *parent = nullptr);

    // The next (paso 1) or previous (paso -1) page that shows, round from the last to the first, as
    // Ctrl+Tab moves on a page control.
    void PasarPagina(int paso);
};
