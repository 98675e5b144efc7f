#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class AnelloTenuta;
class QMouseEvent;
class QPointingDevice;
class QTouchEvent;
class QWidget;

// What the right button does where a hold ends: a click there at the release (a rod turns, a
// menu or the task list opens), or a drag that starts once the held pointer moves away (a box
// rod that comes vertical).
enum class ModoTenuta
{
    Clic,
    Trascina,
};

// Marks `area` and every control inside it as a place where a held press acts as the right
// button. Text boxes inside it keep their own press: a hold there is theirs.
void Segna_Area_Tenuta(QWidget* area, ModoTenuta modo = ModoTenuta::Clic);

// The hold's clock: the program's runs in real time, a test's is fired by hand.
class TempoTenuta
{
public:
    virtual ~TempoTenuta() = default;
    // Calls `passo` with the part of `ms` gone, about once a frame, then `fine` once.
    virtual void avvia(int ms, std::function<void(double parte)> passo, std::function<void()> fine) = 0;
    virtual void ferma() = 0;
};
std::unique_ptr<TempoTenuta> Tempo_Tenuta_Reale();

// Press and hold = the right button, for a pen or a finger, which have one button (and for a mouse
// at the whiteboard). A press in a marked area is held back until it is known what it is: one that
// moves away first is handed on as the left press it was, followed by its moves; one let go first is
// handed on as a left click; one held still for `DURATA_TENUTA` becomes the right button at that
// place. So a control sees either a left gesture or a right one, never both. Installed on the
// application for as long as it lives.
class PressioneProlungata final : public QObject
{
public:
    explicit PressioneProlungata(bool lavagna, std::unique_ptr<TempoTenuta> tempo = Tempo_Tenuta_Reale());
    ~PressioneProlungata() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    enum class Fase
    {
        Nessuna,
        Attesa,  // held back, not yet a hold
        Tenuta,  // held long enough: the right button
        Inoltro, // handed on: the control follows the gesture as it comes
    };

    bool tocco(const QTouchEvent* evento);
    bool premi(QWidget* bersaglio, const QMouseEvent* evento);
    bool muovi(const QMouseEvent* evento);
    bool rilascia(const QMouseEvent* evento);
    void annulla();
    void scaduta();
    void ferma();
    // Hands the held-back press on as `pulsante`, at the time it came; with `rilascio`, its
    // release at that time.
    void consegna(Qt::MouseButton pulsante, std::optional<quint64> rilascio = std::nullopt);
    void mostra_anello(double parte);

    const bool m_lavagna;
    std::unique_ptr<TempoTenuta> m_tempo;
    Fase m_fase = Fase::Nessuna;
    ModoTenuta m_modo = ModoTenuta::Clic;
    // The press held back, as it came.
    QPointer<QWidget> m_bersaglio;
    int m_tipo = 0;
    QPointF m_locale;
    QPointF m_globale;
    Qt::KeyboardModifiers m_modificatori;
    const QPointingDevice* m_dispositivo = nullptr;
    quint64 m_ora = 0;
    // The system took the touch away: the release it makes up for it is not the child's.
    bool m_annullata = false;
    bool m_consegna_in_corso = false;
    // Fingers: the first one down leads. Once a second lands, the mouse Qt makes up follows the
    // second; from then on until every finger is up, the first finger's moves and lift are handed to
    // the control its press went to, and the others' are dropped.
    int m_primo_dito = -1;
    bool m_altre_dita = false;
    QPointer<QWidget> m_presa_dito;
    QPointer<AnelloTenuta> m_anello;
};
