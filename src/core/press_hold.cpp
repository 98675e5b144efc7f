#include "core/press_hold.h"

#include "core/hold_ring.h"
#include "core/press_hold_rules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {
const char* const PROPRIETA_AREA = "bastelli_area_tenuta";

class TempoReale final : public TempoTenuta
{
public:
    void avvia(int ms, std::function<void(double)> passo, std::function<void()> fine) override
    {
        m_durata = ms;
        m_passo = std::move(passo);
        m_fine = std::move(fine);
        m_orologio.start();
        m_timer.start();
    }
    void ferma() override { m_timer.stop(); }

    TempoReale()
    {
        m_timer.setInterval(16);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double parte = static_cast<double>(m_orologio.elapsed()) / m_durata;
            m_passo(parte);
            if (parte >= 1) {
                m_timer.stop();
                m_fine();
            }
        });
    }

private:
    QTimer m_timer;
    QElapsedTimer m_orologio;
    int m_durata = 1;
    std::function<void(double)> m_passo;
    std::function<void()> m_fine;
};

bool Testo_Modificabile(const QWidget* controllo)
{
    for (const QWidget* w = controllo; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
            || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
            return true;
    return false;
}

// The marked area the control lies in, within its own window.
const QWidget* Area_Di(const QWidget* controllo)
{
    for (const QWidget* w = controllo; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(PROPRIETA_AREA).isValid())
            return w;
    return nullptr;
}
} // namespace

void Segna_Area_Tenuta(QWidget* area, ModoTenuta modo)
{
    area->setProperty(PROPRIETA_AREA, static_cast<int>(modo));
}

std::unique_ptr<TempoTenuta> Tempo_Tenuta_Reale()
{
    return std::make_unique<TempoReale>();
}

PressioneProlungata::PressioneProlungata(bool lavagna, std::unique_ptr<TempoTenuta> tempo)
    : m_lavagna(lavagna), m_tempo(std::move(tempo))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PressioneProlungata::~PressioneProlungata()
{
    QCoreApplication::instance()->removeEventFilter(this);
    ferma();
    delete m_anello;
}

bool PressioneProlungata::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (m_consegna_in_corso)
        return false;
    switch (evento->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Told to the window, before Qt makes the mouse's events up from it.
        return !oggetto->isWidgetType() && tocco(static_cast<QTouchEvent*>(evento));
    case QEvent::TouchCancel:
        // Told to the window first, then made up as a release of the synthesised mouse.
        m_primo_dito = -1;
        m_altre_dita = false;
        annulla();
        return false;
    default:
        break;
    }
    // The cast only while another finger is down: this filter sees every event of the program.
    if (m_altre_dita) {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(evento);
        if (mouse && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen)
            return true; // another finger's, made up by Qt
    }
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Each mouse event reaches the window before the control: the control's copy is the one.
        return oggetto->isWidgetType() && premi(static_cast<QWidget*>(oggetto), static_cast<QMouseEvent*>(evento));
    case QEvent::MouseMove:
        return oggetto->isWidgetType() && muovi(static_cast<QMouseEvent*>(evento));
    case QEvent::MouseButtonRelease:
        return oggetto->isWidgetType() && rilascia(static_cast<QMouseEvent*>(evento));
    default:
        return false;
    }
}

bool PressioneProlungata::tocco(const QTouchEvent* e)
{
    const QEventPoint* primo = nullptr;
    for (const QEventPoint& punto : e->points()) {
        if (punto.state() == QEventPoint::State::Pressed && m_primo_dito < 0)
            m_primo_dito = punto.id();
        else if (punto.state() == QEventPoint::State::Pressed)
            m_altre_dita = true;
        if (punto.id() == m_primo_dito)
            primo = &punto;
    }
    if (primo && primo->state() == QEventPoint::State::Released && !m_altre_dita) {
        m_primo_dito = -1;
        return false;
    }
    if (!m_altre_dita)
        return false;
    if (!primo)
        return true; // the other fingers alone
    if (m_fase == Fase::Attesa || m_fase == Fase::Tenuta) {
        ferma();
        consegna(Qt::LeftButton);
        m_fase = Fase::Inoltro;
    }
    if (primo->state() == QEventPoint::State::Released) {
        // Qt lifts its mouse with the first finger, as it put it down: the other fingers never reach
        // it, so it makes nothing up for them after.
        m_primo_dito = -1;
        m_altre_dita = false;
        return false;
    }
    if (m_presa_dito && primo->state() == QEventPoint::State::Updated) {
        const QPointF globale = primo->globalPosition();
        QMouseEvent copia(QEvent::MouseMove, m_presa_dito->mapFromGlobal(globale),
                          m_presa_dito->window()->mapFromGlobal(globale), globale, Qt::NoButton, Qt::LeftButton,
                          e->modifiers(), e->pointingDevice());
        copia.setTimestamp(e->timestamp());
        m_consegna_in_corso = true;
        QCoreApplication::sendEvent(m_presa_dito, &copia);
        m_consegna_in_corso = false;
    }
    // Kept from Qt, which would move its mouse to the newest finger.
    return true;
}

bool PressioneProlungata::premi(QWidget* bersaglio, const QMouseEvent* e)
{
    m_annullata = false;
    if (m_fase == Fase::Attesa || m_fase == Fase::Tenuta) {
        // Another button meanwhile: the press held back was a plain one.
        ferma();
        consegna(Qt::LeftButton);
        m_fase = Fase::Inoltro;
        return false;
    }
    if (e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen)
        m_presa_dito = bersaglio;
    if (e->button() != Qt::LeftButton || !Tenuta_Attiva(e->pointingDevice()->type(), m_lavagna))
        return false;
    const QWidget* area = Area_Di(bersaglio);
    if (!area || Testo_Modificabile(bersaglio))
        return false;
    m_modo = static_cast<ModoTenuta>(area->property(PROPRIETA_AREA).toInt());
    m_bersaglio = bersaglio;
    m_tipo = e->type();
    m_locale = e->position();
    m_globale = e->globalPosition();
    m_modificatori = e->modifiers();
    m_dispositivo = e->pointingDevice();
    m_ora = e->timestamp();
    m_fase = Fase::Attesa;
    mostra_anello(0);
    m_tempo->avvia(DURATA_TENUTA, [this](double parte) { mostra_anello(parte); }, [this] { scaduta(); });
    return true;
}

bool PressioneProlungata::muovi(const QMouseEvent* e)
{
    if (m_fase != Fase::Attesa && m_fase != Fase::Tenuta)
        return false;
    if (!Oltre_Tenuta(m_globale, e->globalPosition()))
        return true;
    const bool destro = m_fase == Fase::Tenuta && m_modo == ModoTenuta::Trascina;
    ferma();
    m_fase = Fase::Inoltro;
    consegna(destro ? Qt::RightButton : Qt::LeftButton);
    // A drag the press started may have run to its drop already: this move is then history.
    if (QGuiApplication::mouseButtons() == Qt::NoButton || !m_bersaglio) {
        m_fase = Fase::Nessuna;
        return true;
    }
    return false;
}

bool PressioneProlungata::rilascia(const QMouseEvent* e)
{
    if (m_annullata) {
        m_annullata = false;
        return true;
    }
    const Fase fase = m_fase;
    m_fase = Fase::Nessuna;
    switch (fase) {
    case Fase::Attesa:
        ferma();
        // A box rod's press starts a drag that would wait for this very release: a tap there
        // carries nothing, as a click does not.
        if (m_modo == ModoTenuta::Trascina)
            return true;
        consegna(Qt::LeftButton);
        return false;
    case Fase::Tenuta:
        ferma();
        if (m_modo == ModoTenuta::Clic) {
            consegna(Qt::RightButton);
            consegna(Qt::RightButton, e->timestamp());
        }
        return true;
    default:
        return false;
    }
}

void PressioneProlungata::annulla()
{
    if (m_fase == Fase::Nessuna)
        return;
    const Fase fase = m_fase;
    m_fase = Fase::Nessuna;
    m_annullata = true;
    ferma();
    if (fase == Fase::Inoltro && m_bersaglio) {
        // The control had the press: it puts back what the gesture moved.
        QTouchEvent annullo(QEvent::TouchCancel, m_dispositivo, m_modificatori);
        m_consegna_in_corso = true;
        QCoreApplication::sendEvent(m_bersaglio, &annullo);
        m_consegna_in_corso = false;
    }
}

void PressioneProlungata::scaduta()
{
    if (m_fase != Fase::Attesa)
        return;
    m_fase = Fase::Tenuta;
    mostra_anello(1);
}

void PressioneProlungata::ferma()
{
    m_tempo->ferma();
    if (m_anello)
        m_anello->hide();
}

void PressioneProlungata::consegna(Qt::MouseButton pulsante, std::optional<quint64> rilascio)
{
    if (!m_bersaglio)
        return;
    const auto tipo = rilascio ? QEvent::MouseButtonRelease
                      : pulsante == Qt::LeftButton ? static_cast<QEvent::Type>(m_tipo)
                                                   : QEvent::MouseButtonPress;
    const QPointF scena = m_bersaglio->window()->mapFromGlobal(m_globale);
    QMouseEvent copia(tipo, m_locale, scena, m_globale, pulsante, rilascio ? Qt::NoButton : Qt::MouseButtons(pulsante),
                      m_modificatori, m_dispositivo);
    // Delivered, the copy is what Qt keeps as the device's last press: without that press's own
    // time the next press would seem to come ages after it, and two taps never made a double click.
    copia.setTimestamp(rilascio ? *rilascio : m_ora);
    m_consegna_in_corso = true;
    QCoreApplication::sendEvent(m_bersaglio, &copia);
    m_consegna_in_corso = false;
}

void PressioneProlungata::mostra_anello(double parte)
{
    if (!m_bersaglio)
        return;
    QWidget* finestra = m_bersaglio->window();
    if (!m_anello || m_anello->parentWidget() != finestra) {
        delete m_anello;
        m_anello = new AnelloTenuta(finestra);
    }
    m_anello->Mostra(finestra->mapFromGlobal(m_globale).toPoint(), parte);
}
