#pragma once

#include <QString>
#include <QStringList>

// Which cells of the printed company, budget and financing pages do not apply to a project type
// and print greyed out.
namespace SombreadoTipologia {

// The placeholders ("#name#") of the cells to grey for the project type (as last applied; blanks
// around it do not count). `subsectorNoAplica` greys the technology sub-sector too.
QStringList CeldasSombreadas(const QString &tipologia, bool subsectorNoAplica);

} // namespace SombreadoTipologia
