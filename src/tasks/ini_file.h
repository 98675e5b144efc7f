#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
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

    // The value as stored, or nothing when the key (or its section) is absent.
    std::optional<QString> valore(const QString& sezione, const QString& chiave) const;

    // What a read gives: the value cut to VALORE_MAX characters, or the default.
    QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const;

    // An existing key gets the value in its own line; a new key goes after the last non-blank
    // line of its section, a new section at the end of the file. Line breaks in the texts
    // become blanks, so a value can never add lines of its own.
    void scrivi(const QString& sezione, const QString& chiave, const QString& valore);

private:
    struct Riga
    {
        QByteArray testo; // without its line end
        QByteArray fine;  // "\r\n", "\n", "\r", or nothing for an unfinished last line
    };
    struct Sezione
    {
        qsizetype intestazione = 0;              // line of "[name]"
        qsizetype dopo = 0;                      // first line after the section
        QHash<QString, qsizetype> chiavi;        // folded name -> first line holding it
    };

    void indicizza();
    qsizetype ultima_piena(const Sezione& sezione) const;
    void inserisci(qsizetype dopo_riga, const QByteArray& testo);

    std::vector<Riga> m_righe;
    std::vector<Sezione> m_sezioni;
    QHash<QString, qsizetype> m_indice; // folded section name -> first section of that name
};
