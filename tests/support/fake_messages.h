#pragma once

#include "core/key_state.h"
#include "core/messages.h"

#include <QSet>
#include <functional>
#include <vector>

// The message boxes a fake was asked for, each answered from a list.
struct MessaggiVisti
{
    struct Visto
    {
        IconaMessaggio icona;
        QString testo;
        QList<Risposta> pulsanti;
    };
    std::vector<Visto> visti;
    QList<Risposta> risposte; // taken in order; with none left, the first button

    void Vedi(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti)
    {
        visti.push_back({icona, testo, pulsanti});
    }
    Risposta Rispondi(const QList<Risposta>& pulsanti)
    {
        return risposte.isEmpty() ? pulsanti.value(0) : risposte.takeFirst();
    }
};

// Keeps every message box the program asked for and answers it from a list.
struct FakeMessaggi : Messaggi, MessaggiVisti
{
    // Runs while the box would be open, as the user's own next steps would.
    std::function<void()> durante;

    Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) override
    {
        Vedi(icona, testo, pulsanti);
        if (durante)
            durante();
        return Rispondi(pulsanti);
    }
};

// The keys a test holds down.
// The letters a test holds down; the override chord as the keys the test sends tell it.
struct FakeTastiera : StatoTastiera
{
    QSet<int> giu;
    AccordoSblocco accordo;
    bool Premuto(int tasto) const override { return giu.contains(tasto); }
    bool Sblocco() const override { return accordo.Tenuto(); }
};
