#pragma once

#include <QDialog>
#include <array>

class ApriCollegamenti;
class QLabel;
class QPushButton;
class ShadePanel;

constexpr int LARGHEZZA_INFORMAZIONI = 366; // client area
constexpr int ALTEZZA_INFORMAZIONI = 235;

inline const QString MESSAGGIO_COLLEGAMENTO = QStringLiteral("Impossibile eseguire l'operazione richiesta");

// "4.0.0": the program's major, minor and revision numbers.
QString Testo_Versione();

// The three lines of the description, joined by line breaks.
QString Testo_Descrizione();

// The link a name opens: a new mail to the person, its subject "Programma " and the title.
QString Collegamento_Posta(const QString& indirizzo);

// The credits: title, version, description, the author and contributor (each a mail link) and a
// banner that opens the website. A fixed tool window, modal, closed by OK or by a link opened.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(QWidget* proprietario, ApriCollegamenti& apri);

    void Form_Load();
    void Link_Click(int Index);
    void Image1_Click();
    // Asks the desktop to open the link: the window closes once it is open; otherwise it says so
    // and stays.
    void Collega(const QString& Collegamento);

    ShadePanel* SHP() const { return m_shp; }
    QLabel* Label4() const { return m_label4; }
    QLabel* Label5() const { return m_label5; }
    QLabel* Label6() const { return m_label6; }
    QLabel* Label7() const { return m_label7; }
    QLabel* Link(int Index) const { return m_link[static_cast<size_t>(Index)]; }
    QLabel* Image1() const { return m_image1; }
    QPushButton* Command1() const { return m_command1; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void crea_controlli();
    QLabel* etichetta(const QString& testo, QPoint posto, const QFont& carattere, const QColor& colore);
    void mostra_errore();

    ApriCollegamenti& m_apri;
    ShadePanel* m_shp;
    QLabel* m_image3 = nullptr;
    QLabel* m_label5 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_label6 = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_image2 = nullptr;
    QLabel* m_image1 = nullptr;
    std::array<QLabel*, 2> m_link{};
    QPushButton* m_command1 = nullptr;
    bool m_in_apertura = false;
};
