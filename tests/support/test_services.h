#pragma once

#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "tasks/wr_ini.h"
#include "support/fake_audio.h"
#include "support/fake_messages.h"
#include "support/virtual_pacing.h"

// The program's services on a virtual clock, with a recording sound device behind the cues, message
// boxes a test answers and a keyboard it holds keys of.
struct ServiziProva
{
    VirtualPacing pacing;
    FakeAudio audio{&pacing};
    Suoni suoni{audio, pacing};
    // Every sequence starts at state 0, so a test knows the first exercise and task.
    SequenzaCasuale sequenza{pacing, [] { return quint64(0); }};
    WRini ini;
    FakeMessaggi messaggi;
    FakeTastiera tastiera;
    Servizi servizi{pacing, suoni, sequenza, ini, messaggi, tastiera};
};
