#pragma once

#include "activities/main_window.h"
#include "core/sound.h"
#include "app/startup.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "support/fake_audio.h"
#include "support/fake_messages.h"
#include "support/pointer_events.h"
#include "support/virtual_pacing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QMouseEvent>
#include <vector>

// What the event loop does between two actions of the child: the drops' work, which runs once the
// drag has returned, and the activation of windows.
inline void lascia_finire()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A move with buttons held, which QTest::mouseMove cannot send.
inline void muovi_premendo(QWidget* w, QPointF dove, Qt::MouseButtons pulsanti = Qt::LeftButton,
                           Qt::KeyboardModifiers tasti = {})
{
    QMouseEvent muovi(QEvent::MouseMove, dove, w->mapToGlobal(dove), Qt::NoButton, pulsanti, tasti);
    QCoreApplication::sendEvent(w, &muovi);
}

// A key as the window system delivers it: to the window that has the keyboard.
inline void tasto(char carattere)
{
    QTest::keyClick(QGuiApplication::focusWindow(), carattere);
}

inline void tasto(Qt::Key codice)
{
    QTest::keyClick(QGuiApplication::focusWindow(), codice);
}

// The rods a child sees on the sheet, the first rod (never removed, only hidden) left out.
inline std::vector<Bastello*> Bastelli_Visibili(Form1& f)
{
    std::vector<Bastello*> elenco;
    for (Bastello* b : f.bastelli()->Tutti())
        if (b->Indice() != 0 && b->isVisible())
            elenco.push_back(b);
    return elenco;
}

// The whole program started on the virtual clock with a recording sound device, message boxes that
// a test reads and answers and a keyboard it holds keys of, in a temporary program folder.
struct ProgramFixture
{
    // `risultati`: the class record's own folder (--risultati); none: the task folder.
    explicit ProgramFixture(int larghezza_schermo = 1024, bool lavagna = false, const QString& risultati = {})
    {
        programma = std::make_unique<Programma>(pacing, audio, &messaggi, &tastiera);
        OpzioniAvvio opzioni;
        opzioni.larghezza_schermo = larghezza_schermo;
        opzioni.lavagna = lavagna;
        opzioni.risultati = risultati;
        opzioni.tempo_tenuta = [this] {
            auto finto = std::make_unique<TempoFinto>();
            tempo = finto.get();
            return std::unique_ptr<TempoTenuta>(std::move(finto));
        };
        opzioni.cartella_programma = cartella.path();
        opzioni.mostra_errore = [this](const QString& testo) { errori << testo; };
        // Every sequence starts at state 0, so a test knows the first exercise and task.
        opzioni.fonte_casuale = [] { return quint64(0); };
        avviato = programma->Avvio(opzioni);
    }

    Form1& form() { return *programma->finestra(); }
    Stato& stato() { return programma->stato(); }

    // The names of the cues played since the last call, in order ("bip:440" for beeps).
    QStringList cue()
    {
        QStringList nomi;
        for (size_t i = letti; i < audio.eventi.size(); ++i) {
            const auto& e = audio.eventi[i];
            nomi << (e.tipo == QLatin1String("bip") ? QStringLiteral("bip:%1").arg(e.frequenza) : nome_di(e.wav));
        }
        letti = audio.eventi.size();
        return nomi;
    }

    static QString nome_di(const QByteArray& wav)
    {
        for (const char* nome : {"ok", "esatto", "errato", "cambio", "mattone", "tasto"}) {
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(nome)));
            if (file.open(QIODevice::ReadOnly) && file.readAll() == wav)
                return QLatin1String(nome);
        }
        return QStringLiteral("?");
    }

    VirtualPacing pacing;
    TempoFinto* tempo = nullptr; // the hold's clock
    FakeAudio audio{&pacing};
    FakeMessaggi messaggi;
    FakeTastiera tastiera;
    QTemporaryDir cartella;
    QStringList errori;
    std::unique_ptr<Programma> programma;
    bool avviato = false;
    size_t letti = 0;
};
