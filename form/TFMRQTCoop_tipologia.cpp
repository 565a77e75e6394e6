// The project typology: which budget, jobs and financing parts of the form apply.
#include "form/TFMRQTCoop.h"

void TFMRQTCoop::AplicarTipologia(bool, bool)
{
    // The states per project type arrive with the project type picker; until then every part keeps
    // the state it was built or unlocked with.
}
