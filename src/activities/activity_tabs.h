#pragma once

#include "tasks/task_types.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <map>

class PictureButton;
class QButtonGroup;
class QWidget;

// The tag of the main window's buttons that loading makes flat.
inline const QString TAG_PIATTO = QStringLiteral("K");

// A button of the main window's strip: its hand-written face at 12 pt, at that place.
PictureButton* Crea_Pulsante(QWidget* finestra, const QString& testo, const QRect& posto, const QString& tag);

// The activity tabs `Opzione` and the task-type buttons `Tipo` across the top of the main window,
// and their colours. The type buttons are one group, shown only in the tasks activity; the one
// found selected by the last colouring (`Tipo_Scelto`) picks the task folder.
class SchedeAttivita : public QObject
{
    Q_OBJECT
public:
    explicit SchedeAttivita(QWidget& finestra);

    PictureButton* Opzione(int indice) const;
    PictureButton* Tipo(int indice) const;
    const std::map<int, PictureButton*>& Schede() const { return m_opzione; }
    // The right edge of the strip's last tab or type button showing.
    int Fine_Schede() const;

    // The tab of `Index` yellow and the others white; the type buttons shown in the tasks only, the
    // selected one yellow. The selected one becomes `Tipo_Scelto`; with none selected it stays.
    void Colora(int Index, bool compiti);
    int Tipo_Scelto() const { return m_tipo_scelto; }
    // No type stays chosen: the lock refused the click that chose it.
    void Deseleziona_Tipo(int indice);
    // `Tipo_Scelto` chosen again: the change the click asked for was called off.
    void Ripristina_Tipo();

signals:
    void Opzione_Click(int Index);
    void Tipo_Click(int Index);
    // The type buttons came or went: the strip ends elsewhere.
    void Tipi_Mostrati();

private:
    void crea_opzioni(QWidget& finestra);
    void crea_tipi(QWidget& finestra);

    std::map<int, PictureButton*> m_opzione;
    std::array<PictureButton*, NUMERO_TIPI> m_tipo{};
    QButtonGroup* m_gruppo_tipi = nullptr;
    int m_tipo_scelto = 0;
};
