#pragma once

#include "tasks/text_format.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

// The most bytes a read gives back of a value, in the file's own code.
constexpr int VALORE_MAX = 254;

// An INI-style file in memory, read and changed key by key as the old profile functions did:
// names match without regard to case, blanks around keys, values and section names do not
// count, one pair of double or single quotes around a whole value is dropped, a line whose
// first sign is ";" is a comment, the first of duplicate keys or sections wins, and CR LF, LF and
// CR all end a line. The text is read in the file's own code (Rileva_Formato) and written back in
// it, new lines with the file's line end. A change rewrites only the line it concerns: every other
// byte of the file stays as it was.
class IniDocumento
{
public:
    IniDocumento() = default;
    explicit IniDocumento(const QByteArray& byte);
    // Empty, to be written in that format.
    explicit IniDocumento(FormatoTesto formato) : m_formato(formato) {}

    QByteArray byte() const;
    FormatoTesto formato() const { return m_formato; }

    // What a read gives: the value cut to VALORE_MAX bytes, or the default without blanks at its end.
    QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const;

    // An existing key gets the value in its own line; a new key goes after the last non-blank
    // line of its section, a new section at the end of the file. Line breaks in the value
    // become blanks, so a value can never add lines of its own.
    // False, with nothing changed, for a name that a read of the same name would not find, or
    // whose line could read as another one: blanks at its ends, a line break, a character the
    // code lacks; an empty key, a key holding "=" or starting with "[" or ";"; a section holding "]".
    // Windows-1252 text that would read back as UTF-8 once written (letter pairs such as "Ã¨"
    // and nothing else beyond ASCII) turns the whole file into UTF-8, so it reads as it was.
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
    void metti(const QString& sezione, const QString& chiave, const QByteArray& valore);
    QString decodifica(QByteArrayView byte) const;
    QByteArray codifica(const QString& testo) const;
    bool nome_scrivibile(const QString& nome) const;
    Fine fine_nuova() const;
    void conta(QByteArrayView riga, int segno);
    void resta_leggibile();

    FormatoTesto m_formato;
    // For a Windows-1252 file, once written: its lines holding a byte beyond ASCII and its lines
    // that are no UTF-8, which tell when the file would read as UTF-8. -1: not counted yet.
    qsizetype m_non_ascii = -1;
    qsizetype m_non_utf8 = 0;
    // The file's bytes as parsed (the mark left out, UTF-16 as UTF-8); never changed, so the views
    // into it stay valid in every copy.
    QByteArray m_sorgente;
    std::vector<Riga> m_righe;
    std::vector<QByteArray> m_scritte;
    std::vector<Sezione> m_sezioni;
    QHash<QString, qsizetype> m_indice; // folded section name -> first section of that name
};
