#pragma once

#include "tasks/class_record.h"

#include <QObject>
#include <QRect>
#include <memory>

class ApriCollegamenti;
class Blocco;
class CasellaRisposta;
class Foglio;
class PannelloChiSei;
class PictureButton;
class QWidget;
struct Servizi;
struct Stato;

// The child at the computer, for the class record: with a class list, "Chi sei?" at start-up and
// the chosen name beside the tabs; a click on it asks again when the lock allows a change. With no
// class list nothing shows and nothing is recorded.
class SessioneClasse : public QObject
{
    Q_OBJECT
public:
    struct Parti
    {
        QWidget& finestra;
        Foglio& foglio;
        CasellaRisposta& Text1;
        Blocco& blocco;
        QWidget& chiudi; // "Chiudi", which ends the program also while "Chi sei?" asks
    };
    SessioneClasse(Stato& stato, Parti parti);
    ~SessioneClasse() override;

    RegistroClasse& registro() { return m_registro; }
    PannelloChiSei& pannello() const { return *m_pannello; }
    PictureButton& nome() const { return *m_nome; }
    bool Pannello_Aperto() const;

    // The class list read: the panel when it holds names.
    void Avvia();
    // Over the sheet; the name at the height of the tabs, within `sinistra` to `destra` and against
    // its right end, cut short with "…" where it is longer.
    void Colloca(const QRect& foglio, int sinistra, int destra, int alto);
    // "Risultati": the teacher's view of the record, over the main window, with what this run
    // could not write.
    void Mostra_Risultati();
    // The teacher saved the class list: "Chi sei?" offers it from now on. A first list brings the
    // name beside the tabs ("Nessuno" until a child chooses); an empty one stops the record.
    void Classe_Salvata();

signals:
    // "Chi sei?" has come up (true) or gone (false).
    void Pannello_Mostrato(bool mostrato);

private:
    void Nome_Click();
    void disponi_nome();
    void Chiedi_Nome();
    void Nome_Scelto(const QString& nome);

    Stato& m_stato;
    Parti m_parti;
    RegistroClasse m_registro;
    QStringList m_classe;
    QString m_alunno;          // the name shown beside the tabs, whole
    QRect m_posto_nome;        // where it may stand
    PannelloChiSei* m_pannello = nullptr;
    PictureButton* m_nome = nullptr;
    std::unique_ptr<ApriCollegamenti> m_apri;
};
