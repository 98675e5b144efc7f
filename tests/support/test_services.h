#pragma once

#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "tasks/wr_ini.h"
#include "support/fake_audio.h"
#include "support/virtual_pacing.h"

// The program's services on a virtual clock, with a recording sound device behind the cues.
struct ServiziProva
{
    VirtualPacing pacing;
    FakeAudio audio{&pacing};
    Suoni suoni{audio, pacing};
    SequenzaCasuale sequenza{pacing};
    WRini ini;
    Servizi servizi{pacing, suoni, sequenza, ini};
};
