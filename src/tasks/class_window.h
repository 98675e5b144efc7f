#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Classe": the teacher's list of the class's names. A name typed in the line is added at the end
// or replaces the selected one; "Salva" writes the list into the task folder, "Annulla" drops the
// changes. A refused name or a failed save is said in the window, which stays open.
class FinestraClasse : public QDialog
{
    Q_OBJECT
public:
    // `cartella`: the task folder, ending in a separator.
    explicit FinestraClasse(const QString& cartella, QWidget* genitore = nullptr);

    QListWidget* lista() const { return m_lista; }
    QLineEdit* nome() const { return m_nome; }
    QLabel* avviso() const { return m_avviso; }
    QPushButton* aggiungi() const { return m_aggiungi; }
    QPushButton* rinomina() const { return m_rinomina; }
    QPushButton* elimina() const { return m_elimina; }
    QPushButton* salva() const { return m_salva; }

private:
    void crea_controlli();
    QStringList nomi(int salvo = -1) const;
    void Aggiungi_Click();
    void Rinomina_Click();
    void Elimina_Click();
    void Salva_Click();
    bool controlla(const QString& nome, int salvo);

    QString m_cartella;
    QListWidget* m_lista = nullptr;
    QLineEdit* m_nome = nullptr;
    QLabel* m_avviso = nullptr;
    QPushButton* m_aggiungi = nullptr;
    QPushButton* m_rinomina = nullptr;
    QPushButton* m_elimina = nullptr;
    QPushButton* m_salva = nullptr;
};
