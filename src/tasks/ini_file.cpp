#include "tasks/ini_file.h"

#include "tasks/windows1252.h"

namespace {
const QByteArray CRLF = QByteArrayLiteral("\r\n");

bool vuoto(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Blanks only: QString::trimmed would also take the no-break space, a letter of the code page.
QString senza_vuoti(QStringView testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && vuoto(testo[inizio]))
        ++inizio;
    while (fine > inizio && vuoto(testo[fine - 1]))
        --fine;
    return testo.mid(inizio, fine - inizio).toString();
}

QString piega(const QString& nome)
{
    return nome.toCaseFolded();
}

QString senza_a_capo(QString testo)
{
    return testo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

struct Analisi
{
    enum Tipo { ALTRO, INTESTAZIONE, CHIAVE } tipo = ALTRO;
    QString nome;
    qsizetype uguale = -1; // where the value starts, less one
};

Analisi analizza(const QString& riga)
{
    Analisi a;
    const QString netta = senza_vuoti(riga);
    if (netta.startsWith(QLatin1Char('['))) {
        const qsizetype chiusa = netta.indexOf(QLatin1Char(']'));
        if (chiusa > 0) {
            a.tipo = Analisi::INTESTAZIONE;
            a.nome = senza_vuoti(QStringView(netta).mid(1, chiusa - 1));
            return a;
        }
    }
    a.uguale = riga.indexOf(QLatin1Char('='));
    if (a.uguale >= 0) {
        a.nome = senza_vuoti(QStringView(riga).left(a.uguale));
        if (!a.nome.isEmpty())
            a.tipo = Analisi::CHIAVE;
    }
    return a;
}

QString valore_della_riga(const QString& riga, qsizetype uguale)
{
    QStringView resto = QStringView(riga).mid(uguale + 1);
    // A read hands back text up to its terminating zero.
    const qsizetype zero = resto.indexOf(QChar(0));
    if (zero >= 0)
        resto = resto.left(zero);
    QString valore = senza_vuoti(resto);
    if (valore.size() >= 2 && valore.front() == QLatin1Char('"') && valore.back() == QLatin1Char('"'))
        valore = valore.mid(1, valore.size() - 2);
    return valore;
}
}

IniDocumento::IniDocumento(const QByteArray& byte)
{
    const char* dati = byte.constData();
    const qsizetype n = byte.size();
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (dati[i] != '\r' && dati[i] != '\n')
            continue;
        const qsizetype lunghezza_fine = dati[i] == '\r' && i + 1 < n && dati[i + 1] == '\n' ? 2 : 1;
        m_righe.push_back({byte.mid(inizio, i - inizio), byte.mid(i, lunghezza_fine)});
        i += lunghezza_fine - 1;
        inizio = i + 1;
    }
    if (inizio < n)
        m_righe.push_back({byte.mid(inizio), {}});
    indicizza();
}

QByteArray IniDocumento::byte() const
{
    QByteArray tutto;
    qsizetype lunghezza = 0;
    for (const Riga& r : m_righe)
        lunghezza += r.testo.size() + r.fine.size();
    tutto.reserve(lunghezza);
    for (const Riga& r : m_righe)
        tutto.append(r.testo).append(r.fine);
    return tutto;
}

void IniDocumento::indicizza()
{
    m_sezioni.clear();
    m_indice.clear();
    for (qsizetype i = 0; i < qsizetype(m_righe.size()); ++i) {
        const Analisi a = analizza(Da_Windows1252(m_righe[size_t(i)].testo));
        if (a.tipo == Analisi::INTESTAZIONE) {
            if (!m_sezioni.empty())
                m_sezioni.back().dopo = i;
            m_sezioni.push_back({i, qsizetype(m_righe.size()), {}});
            const QString nome = piega(a.nome);
            if (!m_indice.contains(nome))
                m_indice.insert(nome, qsizetype(m_sezioni.size()) - 1);
        } else if (a.tipo == Analisi::CHIAVE && !m_sezioni.empty()) {
            const QString nome = piega(a.nome);
            if (!m_sezioni.back().chiavi.contains(nome))
                m_sezioni.back().chiavi.insert(nome, i);
        }
    }
}

std::optional<QString> IniDocumento::valore(const QString& sezione, const QString& chiave) const
{
    const auto s = m_indice.constFind(piega(sezione));
    if (s == m_indice.cend())
        return std::nullopt;
    const auto& chiavi = m_sezioni[size_t(*s)].chiavi;
    const auto k = chiavi.constFind(piega(chiave));
    if (k == chiavi.cend())
        return std::nullopt;
    const QString riga = Da_Windows1252(m_righe[size_t(*k)].testo);
    return valore_della_riga(riga, riga.indexOf(QLatin1Char('=')));
}

QString IniDocumento::leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    const std::optional<QString> v = valore(sezione, chiave);
    return v ? v->left(VALORE_MAX) : predefinito;
}

qsizetype IniDocumento::ultima_piena(const Sezione& sezione) const
{
    for (qsizetype i = sezione.dopo - 1; i > sezione.intestazione; --i)
        if (!senza_vuoti(Da_Windows1252(m_righe[size_t(i)].testo)).isEmpty())
            return i;
    return sezione.intestazione;
}

void IniDocumento::inserisci(qsizetype dopo_riga, const QByteArray& testo)
{
    if (dopo_riga >= 0 && m_righe[size_t(dopo_riga)].fine.isEmpty())
        m_righe[size_t(dopo_riga)].fine = CRLF;
    const qsizetype nuova = dopo_riga + 1;
    m_righe.insert(m_righe.begin() + nuova, Riga{testo, CRLF});
    // Only the sections from the new line on move down; the index is kept, not rebuilt, so
    // writing a whole task key by key stays linear.
    for (Sezione& s : m_sezioni) {
        if (s.dopo >= nuova)
            ++s.dopo;
        if (s.intestazione >= nuova) {
            ++s.intestazione;
            for (qsizetype& riga : s.chiavi)
                ++riga;
        }
    }
}

void IniDocumento::scrivi(const QString& sezione, const QString& chiave, const QString& valore)
{
    const QString nome_sezione = senza_a_capo(sezione);
    const QString nome_chiave = senza_a_capo(chiave);
    const QByteArray riga_chiave = In_Windows1252(nome_chiave + QLatin1Char('=') + senza_a_capo(valore));

    const auto s = m_indice.constFind(piega(nome_sezione));
    if (s == m_indice.cend()) {
        inserisci(qsizetype(m_righe.size()) - 1, In_Windows1252(QLatin1Char('[') + nome_sezione + QLatin1Char(']')));
        inserisci(qsizetype(m_righe.size()) - 1, riga_chiave);
        indicizza();
        return;
    }
    Sezione& trovata = m_sezioni[size_t(*s)];
    const auto k = trovata.chiavi.constFind(piega(nome_chiave));
    if (k != trovata.chiavi.cend()) {
        // The key keeps the spelling it had in the file.
        Riga& riga = m_righe[size_t(*k)];
        const QString vecchia = Da_Windows1252(riga.testo);
        const QString scritta = senza_vuoti(QStringView(vecchia).left(vecchia.indexOf(QLatin1Char('='))));
        riga.testo = In_Windows1252(scritta + QLatin1Char('=') + senza_a_capo(valore));
        return;
    }
    const qsizetype dopo = ultima_piena(trovata);
    inserisci(dopo, riga_chiave);
    m_sezioni[size_t(*s)].chiavi.insert(piega(nome_chiave), dopo + 1);
}
