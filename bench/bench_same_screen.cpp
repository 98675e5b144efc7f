// The fair floor of the start-up benchmark: the same kind of first screen as the program's, shown
// as cheaply as plain Qt allows. A frameless window over the work area that keeps a full-screen
// image (a gradient and a grid, drawn once) and copies it, five text buttons in Liberation Sans and
// a label in Comic Neue on it, and a 240 x 300 tool window with ten coloured rods; timed by the same
// probe as the program, once both windows are on the display.
#include "core/first_paint_probe.h"
#include "core/startup_trace.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int QUADRATO = 25;
constexpr int CIMA = 37; // the strip above the image, where the buttons stand
constexpr QSize ATTREZZI{240, 300};

// Keeps its drawing in an image of the screen's pixels and copies the damaged part, as a sheet does.
class FoglioMinimo final : public QWidget
{
public:
    explicit FoglioMinimo(QWidget* genitore) : QWidget(genitore) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const qreal densita = devicePixelRatioF();
        m_immagine = QImage(size() * densita, QImage::Format_RGB32);
        m_immagine.setDevicePixelRatio(densita);
        QPainter p(&m_immagine);
        QLinearGradient sfumatura(0, 0, 0, height());
        sfumatura.setColorAt(0, QColor(0xF4, 0xFA, 0xFF));
        sfumatura.setColorAt(1, Qt::white);
        p.fillRect(rect(), sfumatura);
        p.setPen(QColor(0xC8, 0xDC, 0xF0));
        for (int x = 0; x < width(); x += QUADRATO)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += QUADRATO)
            p.drawLine(0, y, width(), y);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect(), m_immagine, QRectF(e->rect().topLeft() * devicePixelRatioF(),
                                                  e->rect().size() * devicePixelRatioF()));
    }

private:
    QImage m_immagine;
};

class Principale final : public QWidget
{
public:
    Principale() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        m_foglio = new FoglioMinimo(this);
        QFont testo(QStringLiteral("Liberation Sans"), 12);
        int x = 5;
        for (const char* nome : {"Uno", "Due", "Tre", "Quattro", "Cinque"}) {
            auto* pulsante = new QPushButton(QString::fromLatin1(nome), this);
            pulsante->setFont(testo);
            pulsante->setGeometry(x, 5, 110, 27);
            x += 115;
        }
        auto* etichetta = new QLabel(QStringLiteral("Ciao, bambini!"), m_foglio);
        etichetta->setFont(QFont(QStringLiteral("Comic Neue"), 20));
        etichetta->move(50, 100);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_foglio->setGeometry(0, CIMA, width(), height() - CIMA); }

private:
    FoglioMinimo* m_foglio;
};

// Ten rods of one square's height, one to ten squares long, each in its colour.
class Attrezzi final : public QWidget
{
public:
    explicit Attrezzi(QWidget* proprietario) : QWidget(proprietario, Qt::Tool)
    {
        setWindowTitle(QStringLiteral("Attrezzi"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(ATTREZZI);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QColor COLORI[] = {Qt::white, Qt::red,    Qt::green,     QColor(0xFF, 0x00, 0xFF),
                                        Qt::yellow, Qt::darkGreen, Qt::black, QColor(0x80, 0x40, 0x00),
                                        Qt::blue,   QColor(0xFF, 0x80, 0x00)};
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(Qt::black);
        for (int i = 0; i < 10; ++i) {
            p.setBrush(COLORI[i]);
            p.drawRect(10, 10 + 28 * i, 22 * (i + 1) - 1, 20);
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The same steps as the program's, where it has them.
    Segna_Passo("main");
    QApplication app(argc, argv);
    Segna_Passo("qapplication");
    installFirstPaintProbe(true);
    Principale finestra;
    Attrezzi attrezzi(&finestra);
    if (QScreen* screen = finestra.screen()) {
        const QRect area = screen->availableGeometry();
        finestra.setGeometry(area);
        attrezzi.move(area.right() - ATTREZZI.width() - 20, area.top() + 60);
    }
    finestra.showMaximized();
    attrezzi.show();
    Prima_Schermata_Completa({&finestra, &attrezzi});
    return app.exec();
}
