#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

// "Chi sei?": over the sheet, one large button per name of the class and "Nessuno". A click, a
// touch, or the arrows and Enter choose; the Enter that chooses is the panel's own and never
// reaches the main window (where it would start a new exercise).
class PannelloChiSei : public QWidget
{
    Q_OBJECT
public:
    explicit PannelloChiSei(QWidget* genitore);

    // Up with these names, the keyboard on the first.
    void Mostra(const QStringList& nomi);
    const std::vector<QPushButton*>& pulsanti() const { return m_pulsanti; }

signals:
    // The name chosen; empty for "Nessuno". The panel is already hidden.
    void Scelto(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void disponi();
    void sposta(int da, int passo);
    void scegli(int indice);

    QLabel* m_titolo = nullptr;
    std::vector<QPushButton*> m_pulsanti;
    QStringList m_nomi;
    int m_colonne = 1;
};
