#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

// The longest value a read gives back.
constexpr int VALORE_MAX = 254;

// An INI-style file in memory, read and changed key by key as the old profile functions did:
// names match without regard to case, blanks around keys, values and section names do not
// count, one pair of double quotes around a whole value is dropped, the first of duplicate
// keys or sections wins, and CR LF, LF and CR all end a line. A change rewrites only the line
// it concerns: every other byte of the file stays as it was.
class IniDocumento
{
public:
    IniDocumento() = default;
    explicit IniDocumento(const QByteArray& byte);

    QByteArray byte() const;

    // What a read gives: the value cut to VALORE_MAX characters, or the default.
    QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const;

    // An existing key gets the value in its own line; a new key goes after the last non-blank
    // line of its section, a new section at the end of the file. Line breaks in the value
    // become blanks, so a value can never add lines of its own.
    // False, with nothing changed, for a name that a read of the same name would not find, or
    // whose line could read as another one: blanks at its ends, a line break, a character the
    // code page lacks; an empty key, a key holding "=" or starting with "["; a section holding "]".
    bool scrivi(const QString& sezione, const QString& chiave, const QString& valore);

private:
    enum class Fine : quint8 { NESSUNA, CRLF, LF, CR }; // NESSUNA: an unfinished last line
    // A line read stays a view of the file's bytes; only a line written holds its own.
    struct Riga
    {
        qsizetype inizio = 0;
        qsizetype lunghezza = 0;
        qsizetype scritta = -1; // index into m_scritte once the line was written
        Fine fine = Fine::NESSUNA;
    };
    struct Sezione
    {
        qsizetype intestazione = 0;              // line of "[name]"
        qsizetype dopo = 0;                      // first line after the section
        QHash<QString, qsizetype> chiavi;        // folded name -> first line holding it
    };

    QByteArrayView testo(const Riga& riga) const;
    void indicizza();
    qsizetype ultima_piena(const Sezione& sezione) const;
    void inserisci(qsizetype dopo_riga, const QByteArray& testo);

    QByteArray m_sorgente; // never changed, so the views into it stay valid in every copy
    std::vector<Riga> m_righe;
    std::vector<QByteArray> m_scritte;
    std::vector<Sezione> m_sezioni;
    QHash<QString, qsizetype> m_indice; // folded section name -> first section of that name
};
