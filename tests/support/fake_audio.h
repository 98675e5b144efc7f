/*
 * FakeAudio stands in for AudioDevice and appends each riproduci and bip call to eventi in order.
 * When a PacingService is given, a waited sound advances it by durata_suono and every beep by its
 * own length. Public fields set the output count and whether playback succeeds, and count stops
 * and preparation.
 */
#pragma once

#include "core/audio_device.h"
#include "core/pacing.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Records what the cues asked of the sound device; beeps advance the virtual clock.
class FakeAudio final : public AudioDevice
{
public:
    explicit FakeAudio(PacingService* pacing = nullptr) : m_pacing(pacing) {}

    struct Evento
    {
        QString tipo; // "suono" or "bip"
        QByteArray wav;
        bool attendi = false;
        int frequenza = 0;
        int durata = 0;
    };

    int dispositivi_uscita() override { return uscite; }
    bool riproduci(const QByteArray& wav, bool attendi) override
    {
        eventi.push_back({QStringLiteral("suono"), wav, attendi, 0, 0});
        // A sound not waited for takes no time. Waited sounds take none either until a test sets
        // durata_suono.
        if (attendi && m_pacing)
            m_pacing->attendi(durata_suono);
        return riproduzione_riesce;
    }
    void bip(int frequenza, int millisecondi) override
    {
        // Every beep is recorded as waited, matching the pacing wait that follows.
        eventi.push_back({QStringLiteral("bip"), {}, true, frequenza, millisecondi});
        if (m_pacing)
            m_pacing->attendi(millisecondi);
    }
    void ferma() override { ++fermate; }
    void prepara() override { preparato = true; }

    int uscite = 1;
    bool riproduzione_riesce = true;
    int durata_suono = 0; // virtual length of a waited sound
    int fermate = 0;
    bool preparato = false;
    std::vector<Evento> eventi;

private:
    PacingService* m_pacing;
};
