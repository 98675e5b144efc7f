#include "activities/main_window.h"

#include "controls/picture_button.h"
#include "core/fills.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/state.h"
#include "core/window_style.h"
#include "sheet/sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

Form1::Form1(Stato& stato, QWidget* genitore)
    : QWidget(genitore, Qt::FramelessWindowHint), m_stato(stato), m_foglio(new Foglio(this)),
      m_command1(new PictureButton(QStringLiteral("Chiudi"), this))
{
    setWindowTitle(QStringLiteral("Form1"));
    m_command1->setGeometry(0, 5, 62, 27);
    m_command1->setBackColor(Colore_BGR(0x00BFFF));
    connect(m_command1, &QAbstractButton::clicked, this, &QWidget::close);
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    m_stato.Colori_Bastelli = Crea_Colori_Bastelli();
    Bordo_Piatto(m_command1);
    if (QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    showMaximized();
    m_stato.Compito_Risolto = true;
    m_stato.Attivita_Corrente = -1;
    m_stato.pacing.lascia_scorrere();
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const int t = 5 + 27 - 2;
    m_foglio->setGeometry(0, t, width(), height() - t);
    m_command1->move(width() - m_command1->width() - 5, 5);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Sfumatura(p, QRect(0, 0, width(), m_foglio->y()), Colore_BGR(0xDDDDDC), Colore_BGR(0xFFFFFE),
              ModoSfumatura::Verticale);
}

void Form1::resizeEvent(QResizeEvent*)
{
    Form_Resize();
}

void Form1::closeEvent(QCloseEvent* evento)
{
    m_stato.pacing.lascia_scorrere();
    evento->accept();
    QApplication::quit();
}
