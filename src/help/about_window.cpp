/*
 * The About dialog is a fixed-size, modal tool window; crea_controlli places its controls on a
 * shaded panel at fixed coordinates in the constructor. Form_Load then fills in the texts, icon,
 * fitted description font and link cursor, and centres the window. The two name labels carry
 * mailto targets, and the banner carries the site link, in a "Tag" property. An event filter turns
 * a left-button release inside any of them into a call to the link opener, whose answer comes
 * later: success closes the dialog, failure shows a message.
 */
#include "help/about_window.h"

#include "controls/shade_panel.h"
#include "core/program_info.h"
#include "core/svg_picture.h"
#include "core/window_placement.h"
#include "help/link_opener.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QColor BLU(0, 0, 255);
const QColor AZZURRO_FONDO(0, 192, 192); // the panel's second colour, &HC0C000

// The family list lets the later names stand in when the first face is missing.
QFont Carattere(const QStringList& famiglie, qreal punti, bool grassetto = false, bool corsivo = false)
{
    QFont carattere;
    carattere.setFamilies(famiglie);
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    carattere.setItalic(corsivo);
    return carattere;
}

QFont Comic(qreal punti, bool grassetto = false)
{
    return Carattere({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")}, punti, grassetto);
}

QFont Sans_Serif(qreal punti, bool grassetto = false, bool corsivo = false)
{
    return Carattere({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, punti, grassetto, corsivo);
}

// The pointer over the links: a hand over a letter, its fingertip the hot spot.
QCursor Cursore_Posta()
{
    constexpr int LATO = 32;
    const QImage immagine = Immagine_Svg(QStringLiteral(":/pictures/cursore_posta.svg"), {LATO, LATO});
    if (immagine.isNull())
        return Qt::PointingHandCursor;
    // The hot spot (9, 1) lies in the 32-pixel image; if the SVG cannot be read, the standard
    // pointing hand is used.
    return QCursor(QPixmap::fromImage(immagine), 9, 1);
}

// The window's default face, as large as it can be up to its designed size with every line of the
// text within the width: the stand-in faces run wider than the one the layout was drawn with.
QFont Carattere_Che_Sta(const QString& testo, int larghezza)
{
    QFont carattere = Sans_Serif(8.25);
    // Steps down 0.25 point at a time from 8.25 and stops at 6 even if a line is still too wide,
    // so there are at most nine steps.
    while (carattere.pointSizeF() > 6) {
        const QFontMetrics metrica(carattere);
        bool sta = true;
        // Each line is measured on its own, and sta stays false once any line is wider than the
        // label.
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            sta = sta && metrica.horizontalAdvance(riga) <= larghezza;
        if (sta)
            break;
        carattere.setPointSizeF(carattere.pointSizeF() - 0.25);
    }
    return carattere;
}

QString Posta(const char* indirizzo)
{
    return QStringLiteral("mailto:") + QString::fromUtf8(indirizzo);
}
} // namespace

QString Testo_Versione()
{
    // Major 1, minor 2 and revision 3 would give "1.2.3".
    return QStringLiteral("%1.%2.%3").arg(VERSIONE_MAGGIORE).arg(VERSIONE_MINORE).arg(VERSIONE_REVISIONE);
}

QString Testo_Descrizione()
{
    return QStringLiteral("Programma Freeware  che propone una serie di attività\n"
                          "da svolgere con i bastelli, i regoli colorati dei numeri\n"
                          "Ottimizzato per una risoluzione di schermo 800x600 o superiore");
}

QString Collegamento_Posta(const QString& indirizzo)
{
    QUrl collegamento(indirizzo);
    QUrlQuery domanda;
    domanda.addQueryItem(QStringLiteral("Subject"), QStringLiteral("Programma ") + TITOLO_PROGRAMMA);
    collegamento.setQuery(domanda);
    // Fully encoded, so the spaces in the subject become percent escapes.
    return collegamento.toString(QUrl::FullyEncoded);
}

frmAbout::frmAbout(QWidget* proprietario, ApriCollegamenti& apri)
    : QDialog(proprietario, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                                | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_apri(apri),
      m_shp(new ShadePanel(this))
{
    // The dialog deletes itself when closed, which is why Collega watches it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(LARGHEZZA_INFORMAZIONI, ALTEZZA_INFORMAZIONI);
    m_shp->setColor2(AZZURRO_FONDO);
    crea_controlli();
}

QLabel* frmAbout::etichetta(const QString& testo, QPoint posto, const QFont& carattere, const QColor& colore)
{
    // Created on the panel, not the dialog, so they draw over its shading.
    auto* label = new QLabel(testo, m_shp);
    label->setTextFormat(Qt::PlainText);
    label->setFont(carattere);
    QPalette colori = label->palette();
    colori.setColor(QPalette::WindowText, colore);
    label->setPalette(colori);
    label->move(posto);
    // Sized to the text given; labels created with empty text are sized again in Form_Load once
    // their text is set.
    label->adjustSize();
    return label;
}

void frmAbout::crea_controlli()
{
    m_image3 = new QLabel(m_shp);
    m_image3->setGeometry(10, 14, 46, 29);
    m_image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_label5 = etichetta(QString(), {78, 10}, Comic(20.25), BLU);
    m_label7 = etichetta(QStringLiteral("il programma"), {169, 28}, Comic(9), BLU);
    m_label6 = etichetta(QStringLiteral("Versione"), {273, 13}, Comic(9.75, true), Qt::black);

    m_label4 = new QLabel(m_shp);
    m_label4->setTextFormat(Qt::PlainText);
    m_label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label4->setGeometry(23, 64, 317, 44);

    // An etched rule: the shadow line with the light one under it.
    auto* linea = new QFrame(m_shp);
    linea->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    linea->setLineWidth(1);
    linea->setGeometry(23, 118, 320, 2);

    etichetta(QStringLiteral("Autore programma:"), {66, 137}, Comic(9.75), Qt::black);
    etichetta(QStringLiteral("Con la collaborazione di:"), {30, 163}, Comic(9.75), Qt::black);
    const QFont carattere_link = Sans_Serif(9.75, true, true);
    m_link[0] = etichetta(QString::fromUtf8(AUTORE), {186, 137}, carattere_link, BLU);
    // The "Tag" property holds the link target that Link_Click and Image1_Click read back.
    m_link[0]->setProperty("Tag", Posta(AUTORE_POSTA));
    m_link[1] = etichetta(QString::fromUtf8(COLLABORATORE), {186, 163}, carattere_link, BLU);
    m_link[1]->setProperty("Tag", Posta(COLLABORATORE_POSTA));

    m_image2 = new QLabel(m_shp);
    m_image2->setGeometry(8, 197, 32, 32);
    m_image2->setPixmap(QPixmap::fromImage(
        Immagine_Svg(QStringLiteral(":/pictures/bastelli_scala.svg"), {32, 32}, devicePixelRatioF())));

    m_image1 = new QLabel(m_shp);
    m_image1->setGeometry(115, 209, 134, 14);
    m_image1->setPixmap(QPixmap::fromImage(Immagine_Svg(QString::fromLatin1(BANNER_SITO), {134, 14}, devicePixelRatioF())));
    m_image1->setProperty("Tag", QString::fromUtf8(SITO_WEB));
    m_image1->setToolTip(QString::fromUtf8(SITO_WEB));

    m_command1 = new QPushButton(QStringLiteral("OK"), m_shp);
    m_command1->setGeometry(299, 202, 63, 28);
    m_command1->setFont(Carattere({QStringLiteral("System"), QStringLiteral("Liberation Sans")}, 9.75, true));
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &QDialog::accept); // Command1_Click

    // The links and the banner send their events to this dialog's eventFilter, which turns
    // releases on them into clicks.
    for (QLabel* collegamento : {m_link[0], m_link[1], m_image1})
        collegamento->installEventFilter(this);
}

void frmAbout::Form_Load()
{
    // The panel covers the whole dialog; the size is fixed, so once is enough.
    m_shp->setGeometry(rect());
    // Takes the icon of the owner's top window, then the application's; with neither, the picture
    // stays empty.
    QIcon icona = parentWidget() ? parentWidget()->window()->windowIcon() : QIcon();
    if (icona.isNull())
        icona = QApplication::windowIcon();
    if (!icona.isNull())
        m_image3->setPixmap(icona.pixmap(m_image3->size()));
    // The font is fitted to the label's 317-pixel width before the text is set.
    m_label4->setFont(Carattere_Che_Sta(Testo_Descrizione(), m_label4->width()));
    m_label4->setText(Testo_Descrizione());
    m_label5->setText(TITOLO_PROGRAMMA + QLatin1Char(','));
    m_label5->adjustSize();
    m_label6->setText(Testo_Versione());
    m_label6->adjustSize();
    const QCursor mano = Cursore_Posta();
    for (QLabel* collegamento : {m_link[0], m_link[1], m_image1})
        collegamento->setCursor(mano);
    // A child of this dialog and deleted with it; with no size given, it only centres the window.
    new PostoFinestra(this);
}

bool frmAbout::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto* clic = static_cast<QMouseEvent*>(evento);
        auto* label = qobject_cast<QLabel*>(oggetto);
        // Only a release inside the label's own rectangle counts: a press dragged off the label
        // and released elsewhere does nothing.
        if (label && clic->button() == Qt::LeftButton && label->rect().contains(clic->position().toPoint())) {
            if (label == m_image1)
                Image1_Click();
            else
                Link_Click(label == m_link[0] ? 0 : 1);
            // Consumed, so the label itself never sees this release.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmAbout::Link_Click(int Index)
{
    Collega(Collegamento_Posta(Link(Index)->property("Tag").toString()));
}

void frmAbout::Image1_Click()
{
    Collega(m_image1->property("Tag").toString());
}

void frmAbout::Collega(const QString& Collegamento)
{
    // The opener answers later; meanwhile a second click opens nothing more.
    if (m_in_apertura)
        return;
    m_in_apertura = true;
    // The callback restores this cursor even when the dialog is gone, so every set is matched by
    // one restore.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Becomes null if the dialog is closed and deleted before the opener answers.
    QPointer<frmAbout> finestra(this);
    m_apri.Apri(Collegamento, [finestra](bool riuscito) {
        QApplication::restoreOverrideCursor();
        if (!finestra)
            return;
        // Reset before acting on the result, so a failed attempt can be clicked again.
        finestra->m_in_apertura = false;
        if (riuscito)
            finestra->accept();
        else
            finestra->mostra_errore();
    });
}

void frmAbout::mostra_errore()
{
    // A modal box owned by the dialog: exec returns only when it is dismissed.
    QMessageBox messaggio(QMessageBox::NoIcon, TITOLO_PROGRAMMA, MESSAGGIO_COLLEGAMENTO, QMessageBox::Ok, this);
    messaggio.exec();
}
