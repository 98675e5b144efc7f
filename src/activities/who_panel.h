#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;

// The choice of no name: nothing is recorded.
inline const QString NESSUNO = QStringLiteral("Nessuno");

// "Chi sei?": over the sheet, one large button per name of the class and "Nessuno". A click, a
// touch, or the arrows and Enter choose; the Enter that chooses is the panel's own and never
// reaches the main window (where it would start a new exercise). While it asks, the child can do
// nothing else: other clicks and keys are dropped, except `uscita` ("Chiudi"), Esc and Alt+F4,
// which end the program, and a message the program shows meanwhile.
class PannelloChiSei : public QWidget
{
    Q_OBJECT
public:
    PannelloChiSei(QWidget* genitore, QWidget* uscita);

    // Up with these names, the keyboard on the first.
    void Mostra(const QStringList& nomi);
    const std::vector<QPushButton*>& pulsanti() const { return m_pulsanti; }

signals:
    // The name chosen; empty for "Nessuno". The panel is already hidden.
    void Scelto(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void disponi();
    bool tasto(QObject* oggetto, QKeyEvent* tasto);
    bool in_messaggio(QObject* oggetto) const;
    void sposta(int da, int passo);
    void scegli(int indice);

    QWidget* m_uscita = nullptr;
    QLabel* m_titolo = nullptr;
    std::vector<QPushButton*> m_pulsanti;
    QStringList m_nomi;
    int m_colonne = 1;
};
