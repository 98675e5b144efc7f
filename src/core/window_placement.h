#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <optional>

class QWidget;

// Centres a window on its screen by its outer size: left = (screen width - window width) / 2,
// top likewise.
void Centra_Finestra(QWidget* finestra);

// Keeps a window centred, and at an outer size (frame included) when one is given. A window
// manager tells the frame only once the window is up, so both are put right again whenever the
// frame changes; a move or resize by the user leaves the frame as it is and is left alone.
class PostoFinestra : public QObject
{
    Q_OBJECT
public:
    PostoFinestra(QWidget* finestra, std::optional<QSize> esterna = std::nullopt);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

public:
    // Back to the given size, centred.
    void applica();

private:

    QWidget* m_finestra;
    std::optional<QSize> m_esterna;
    QMargins m_cornice;
};
