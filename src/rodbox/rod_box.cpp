#include "rodbox/rod_box.h"

#include "controls/picture_button.h"
#include "core/device_pixels.h"
#include "core/fills.h"
#include "core/input_codes.h"
#include "core/key_preview.h"
#include "core/palette.h"
#include "core/rod_catalogue.h"
#include "core/state.h"
#include "core/press_hold.h"
#include "rodbox/drag_outline.h"
#include "rodbox/finger_drag.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box_drag.h"
#include "rodbox/rod_box_layout.h"
#include "sheet/rod.h"
#include "sheet/rod_drag.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

FrmBox::FrmBox(Stato& stato, QWidget* proprietario)
    : QWidget(proprietario, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_stato(stato)
{
    Esegui_Trascinamento = [](QDrag* trascinamento) { return trascinamento->exec(Qt::CopyAction); };
    setWindowTitle(QStringLiteral("Box"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);

    for (int i = 0; i < 2 * NUMERO_BASTELLI_BOX; ++i) {
        auto* bastello = new Bastello(this, i);
        bastello->setGeometry(Posto_Label1(i));
        m_label1[i] = bastello;
    }
    for (int i = 0; i < NUMERO_BASTELLI_BOX; ++i) {
        // A pen's or a finger's hold brings the vertical rod, as the right button does.
        Segna_Area_Tenuta(m_label1[i], ModoTenuta::Trascina);
        connect(m_label1[i], &Bastello::MouseDown, this,
                [this](int indice, int pulsante, int maiuscole, QPointF pos, QPoint) {
                    Label1_MouseDown(indice, pulsante, maiuscole, pos.x(), pos.y());
                });
    }

    // 12 pt at the 96 dpi the pixel layout was designed for, whatever the desktop's dpi.
    QFont numeri(QStringLiteral("Arial"));
    numeri.setPixelSize(16);
    numeri.setBold(true);
    for (int i = 0; i < NUMERO_BASTELLI_BOX; ++i) {
        auto* numero = new QLabel(Testo_Label2(i), this);
        numero->setGeometry(Posto_Label2(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignTop);
        numero->setFont(numeri);
        QPalette colori = numero->palette();
        colori.setColor(QPalette::WindowText, NERO);
        numero->setPalette(colori);
        numero->setProperty("Tag", numero->text());
        // A press on a number moves the window exactly like one on the background.
        numero->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_label2[i] = numero;
    }

    m_stampa = new PannelloStampa(*this, m_stato);
    crea_editor();
    crea_mnhelp();
    m_anteprima = std::make_unique<AnteprimaTasti>(
        *this, nullptr, [this](int KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
    Form_Load();
}

FrmBox::~FrmBox() = default;

void FrmBox::Form_Load()
{
    setFixedSize(LARGHEZZA_BOX, ALTEZZA_BOX);
    Disegnami();
    for (int i = NUMERO_BASTELLI_BOX; i < 2 * NUMERO_BASTELLI_BOX; ++i)
        m_label1[i]->hide();
    Colora_Bastelli();
}

Bastello* FrmBox::Label1(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(m_label1.size()) ? m_label1[indice] : nullptr;
}

QLabel* FrmBox::Label2(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(m_label2.size()) ? m_label2[indice] : nullptr;
}

void FrmBox::Disegnami()
{
    QImage sfondo = Immagine_Per_Schermo(size(), devicePixelRatioF(), QImage::Format_RGB32);
    QPainter p(&sfondo);
    Sfumatura(p, rect(), SFUMATURA_CHIARA, SFUMATURA_SCURA, ModoSfumatura::Verticale);
    const qreal linea = Un_Pixel(devicePixelRatioF());
    const Griglia_Box griglia = Linee_Griglia_Box(width());
    for (int x : griglia.verticali)
        p.fillRect(QRectF(x, 0, linea, height()), GRIGIO_GRIGLIA);
    for (int y : griglia.orizzontali)
        p.fillRect(QRectF(0, y, width(), linea), GRIGIO_GRIGLIA);
    p.end();
    m_sfondo = std::move(sfondo);
    update();
}

void FrmBox::Colora_Bastelli()
{
    for (Bastello* bastello : findChildren<Bastello*>()) {
        if (bastello->Tag() != TAG_BASTELLO)
            continue;
        const int n = Lunghezza_Bastello(bastello->width(), bastello->height());
        if (n >= 1 && n <= LUNGHEZZA_MAX)
            bastello->setBackColor(m_stato.Colori_Bastelli[n - 1]);
    }
}

void FrmBox::Label1_MouseDown(int Index, int Button, int, qreal X, qreal Y)
{
    // On every press, also when no drag follows.
    m_stampa->Check1()->setChecked(false);
    const Presa_Box presa =
        Decidi_Presa(m_stato.Tipo_Attivita, m_stato.Figura_Corrente.Modo_Edit, Index, Button, QPointF(X, Y));
    if (!presa.trascina)
        return;
    Bastello* premuto = Label1(Index);
    Bastello* trascinato = Label1(presa.indice);
    if (!premuto || !trascinato)
        return;
    // A press that reaches us while our last drag has not returned yet (its drop let events run)
    // would start a drag inside that drag's loop, which Qt cannot run: the rod would be lost.
    if (m_trascinamento_in_corso)
        return;
    if (premuto->Al_Tocco()) {
        TrascinamentoDito::Avvia(std::unique_ptr<QMimeData>(Codifica_Trascinamento(
                                     {trascinato->BackColor(), trascinato->size(), presa.Punto_Presa})),
                                 Immagine_Trascinamento(trascinato->size(), trascinato->BackColor(), devicePixelRatioF()),
                                 Sagoma_Contorno(trascinato->size()), presa.Punto_Presa,
                                 premuto->mapToGlobal(QPointF(X, Y)).toPoint());
        m_Punto_Presa = presa.Punto_Presa;
        return;
    }
    if (presa.sposta_puntatore)
        QCursor::setPos(premuto->mapToGlobal(QPoint(X_PRIMO_QUADRATO, 0)).x(), QCursor::pos().y());
    m_Punto_Presa = presa.Punto_Presa;

    auto* trascinamento = new QDrag(trascinato);
    trascinamento->setMimeData(
        Codifica_Trascinamento({trascinato->BackColor(), trascinato->size(), presa.Punto_Presa}));
    trascinamento->setPixmap(
        Immagine_Trascinamento(trascinato->size(), trascinato->BackColor(), devicePixelRatioF()));
    trascinamento->setHotSpot(presa.Punto_Presa);
    const QPointer<QDrag> vivo(trascinamento);
    if (Esegui_Trascinamento) {
        const SagomaTrascinamento sagoma(Sagoma_Contorno(trascinato->size()));
        m_trascinamento_in_corso = true;
        Esegui_Trascinamento(trascinamento);
        m_trascinamento_in_corso = false;
    }
    if (vivo)
        vivo->deleteLater();
}

void FrmBox::paintEvent(QPaintEvent* evento)
{
    QPainter p(this);
    p.setClipRect(evento->rect());
    p.drawImage(QPointF(0, 0), m_sfondo); // whole, so its pixels meet the screen's one to one
}

void FrmBox::resizeEvent(QResizeEvent*)
{
    if (!Adatta_Allo_Schermo(m_sfondo, size(), devicePixelRatioF()))
        Disegnami();
}

void FrmBox::mousePressEvent(QMouseEvent* evento)
{
    m_spostamento.Premi(evento->globalPosition().toPoint());
}

void FrmBox::mouseMoveEvent(QMouseEvent* evento)
{
    Form_MouseMove(Codice_Pulsanti(evento->buttons()), evento->globalPosition().toPoint());
}

void FrmBox::mouseReleaseEvent(QMouseEvent*)
{
    m_spostamento.Rilascia();
}

// Also Label2_MouseMove: the numbers let the mouse through to the window.
void FrmBox::Form_MouseMove(int Button, QPoint globale)
{
    m_spostamento.Segui(Button, globale);
}

// Form_QueryUnload
void FrmBox::closeEvent(QCloseEvent* evento)
{
    // Only the user's close box is refused; the owner or the program ending may close the box.
    if (evento->spontaneous()) {
        evento->ignore();
        emit Chiusura_Richiesta();
        return;
    }
    evento->accept();
}

void FrmBox::dragEnterEvent(QDragEnterEvent* evento)
{
    if (evento->mimeData()->hasFormat(QLatin1String(MIME_BASTELLO)))
        evento->acceptProposedAction();
}

void FrmBox::dragMoveEvent(QDragMoveEvent* evento)
{
    if (evento->mimeData()->hasFormat(QLatin1String(MIME_BASTELLO)))
        evento->acceptProposedAction();
}

// Label1_DragDrop, Label2_DragDrop and Form_DragDrop in one: the rods and the numbers take no drops
// of their own, so a drop on any of them lands here. Unload_DragIcon has nothing to reset: the
// outline belongs to the drag and goes with it.
void FrmBox::dropEvent(QDropEvent* evento)
{
    // A rod brought back to the box is simply let go: nothing is created.
    if (evento->mimeData()->hasFormat(QLatin1String(MIME_BASTELLO)))
        evento->acceptProposedAction();
}
