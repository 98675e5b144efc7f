#pragma once

#include <QLineEdit>
#include <functional>

// The answer box `Text1`: whatever way text would enter it (typing, pasting, dropping), the
// key filter decides, so nothing it refuses reaches the answer.
class CasellaRisposta : public QLineEdit
{
    Q_OBJECT
public:
    using Filtro = std::function<bool(const QString&)>;
    CasellaRisposta(QWidget* genitore, Filtro filtro);

    // At most that many characters, 0 for no limit. The activity choice lifts the limit whenever it
    // hides the box; an exercise that shows it sets its own (`Lunghezza_Risposta`).
    void Limita_Lunghezza(int caratteri);
    // Shown for a new exercise: the moment the child can answer it.
    void Mostra_Domanda();
    // Shown and open to typing: the child's keys belong here.
    bool Attende_Risposta() const { return isVisible() && isEnabled() && !isReadOnly(); }

signals:
    void Domanda_Mostrata();
    void KeyDown(int tasto, int maiuscole);
    void KeyUp(int tasto, int maiuscole);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
};

// The keyboard back to the child, whichever window opened or closed meanwhile: to the answer box
// while it is shown, else to the sheet. Every path that puts an exercise up for the child, or
// closes something over it, ends here.
void Dai_Fuoco_Alla_Risposta(CasellaRisposta& risposta, QWidget& foglio);
