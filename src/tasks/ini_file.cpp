#include "tasks/ini_file.h"

#include "tasks/windows1252.h"

#include <algorithm>

namespace {
bool vuoto(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks only: the no-break space is a letter of the code page.
QByteArrayView senza_vuoti(QByteArrayView testo)
{
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && vuoto(testo[inizio]))
        ++inizio;
    while (fine > inizio && vuoto(testo[fine - 1]))
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

QString piega(QByteArrayView nome)
{
    return Da_Windows1252(nome).toCaseFolded();
}

QString piega(const QString& nome)
{
    return nome.toCaseFolded();
}

QString senza_a_capo(QString testo)
{
    return testo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The name lands in the file as it is and a read of it finds it there.
bool nome_scrivibile(const QString& nome)
{
    const auto vuoto_q = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (!nome.isEmpty() && (vuoto_q(nome.front()) || vuoto_q(nome.back())))
        return false;
    // A character beyond the basic plane (a surrogate here) is never one of the code page's.
    return std::all_of(nome.cbegin(), nome.cend(), [](QChar c) {
        return !c.isSurrogate() && c != QLatin1Char('\r') && c != QLatin1Char('\n') && Memorizzabile_Windows1252(c.unicode());
    });
}

// A key's line reads as that key whatever its value: "[k=v]" would be a heading.
bool chiave_scrivibile(const QString& chiave)
{
    return !chiave.isEmpty() && nome_scrivibile(chiave) && !chiave.contains(QLatin1Char('='))
           && !chiave.startsWith(QLatin1Char('['));
}

bool sezione_scrivibile(const QString& sezione)
{
    return nome_scrivibile(sezione) && !sezione.contains(QLatin1Char(']'));
}

// Section headings and key lines are told apart by ASCII signs, the same in the code page's bytes.
struct Analisi
{
    enum Tipo { ALTRO, INTESTAZIONE, CHIAVE } tipo = ALTRO;
    QByteArrayView nome;
    qsizetype uguale = -1;
};

Analisi analizza(QByteArrayView riga)
{
    Analisi a;
    const QByteArrayView netta = senza_vuoti(riga);
    if (netta.startsWith('[')) {
        const qsizetype chiusa = netta.indexOf(']');
        if (chiusa > 0) {
            a.tipo = Analisi::INTESTAZIONE;
            a.nome = senza_vuoti(netta.sliced(1, chiusa - 1));
            return a;
        }
    }
    a.uguale = riga.indexOf('=');
    if (a.uguale >= 0) {
        a.nome = senza_vuoti(riga.first(a.uguale));
        if (!a.nome.isEmpty())
            a.tipo = Analisi::CHIAVE;
    }
    return a;
}

QByteArrayView valore_della_riga(QByteArrayView riga)
{
    QByteArrayView valore = riga.sliced(riga.indexOf('=') + 1);
    // A read hands back text up to its terminating zero.
    const qsizetype zero = valore.indexOf('\0');
    if (zero >= 0)
        valore = valore.first(zero);
    valore = senza_vuoti(valore);
    if (valore.size() >= 2 && valore.front() == '"' && valore.back() == '"')
        valore = valore.sliced(1, valore.size() - 2);
    return valore;
}

QByteArrayView fine_in_byte(quint8 fine)
{
    static constexpr QByteArrayView FINI[] = {"", "\r\n", "\n", "\r"};
    return FINI[fine];
}
}

IniDocumento::IniDocumento(const QByteArray& byte) : m_sorgente(byte)
{
    const char* dati = m_sorgente.constData();
    const qsizetype n = m_sorgente.size();
    m_righe.reserve(size_t(std::count(dati, dati + n, '\n') + std::count(dati, dati + n, '\r') + 1));
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (dati[i] != '\r' && dati[i] != '\n')
            continue;
        Riga riga{inizio, i - inizio, -1, Fine::LF};
        if (dati[i] == '\r') {
            const bool crlf = i + 1 < n && dati[i + 1] == '\n';
            riga.fine = crlf ? Fine::CRLF : Fine::CR;
            i += crlf ? 1 : 0;
        }
        m_righe.push_back(std::move(riga));
        inizio = i + 1;
    }
    if (inizio < n)
        m_righe.push_back({inizio, n - inizio, -1, Fine::NESSUNA});
    indicizza();
}

QByteArrayView IniDocumento::testo(const Riga& riga) const
{
    return riga.scritta >= 0 ? QByteArrayView(m_scritte[size_t(riga.scritta)])
                             : QByteArrayView(m_sorgente).sliced(riga.inizio, riga.lunghezza);
}

QByteArray IniDocumento::byte() const
{
    QByteArray tutto;
    tutto.reserve(m_sorgente.size() + 64);
    for (const Riga& r : m_righe)
        tutto.append(testo(r)).append(fine_in_byte(quint8(r.fine)));
    return tutto;
}

void IniDocumento::indicizza()
{
    m_sezioni.clear();
    m_indice.clear();
    // Headings first, with the number of key lines below each, so every table is sized once.
    std::vector<Analisi> analisi;
    analisi.reserve(m_righe.size());
    std::vector<qsizetype> chiavi_per_sezione;
    for (const Riga& riga : m_righe) {
        analisi.push_back(analizza(testo(riga)));
        if (analisi.back().tipo == Analisi::INTESTAZIONE)
            chiavi_per_sezione.push_back(0);
        else if (analisi.back().tipo == Analisi::CHIAVE && !chiavi_per_sezione.empty())
            ++chiavi_per_sezione.back();
    }
    m_sezioni.reserve(chiavi_per_sezione.size());
    for (qsizetype i = 0; i < qsizetype(analisi.size()); ++i) {
        const Analisi& a = analisi[size_t(i)];
        if (a.tipo == Analisi::INTESTAZIONE) {
            if (!m_sezioni.empty())
                m_sezioni.back().dopo = i;
            m_sezioni.push_back({i, qsizetype(m_righe.size()), {}});
            m_sezioni.back().chiavi.reserve(chiavi_per_sezione[m_sezioni.size() - 1]);
            QString nome = piega(a.nome);
            if (!m_indice.contains(nome))
                m_indice.insert(std::move(nome), qsizetype(m_sezioni.size()) - 1);
        } else if (a.tipo == Analisi::CHIAVE && !m_sezioni.empty()) {
            QHash<QString, qsizetype>& chiavi = m_sezioni.back().chiavi;
            QString nome = piega(a.nome);
            if (!chiavi.contains(nome))
                chiavi.insert(std::move(nome), i);
        }
    }
}

QString IniDocumento::leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    const auto s = m_indice.constFind(piega(sezione));
    if (s == m_indice.cend())
        return predefinito;
    const auto& chiavi = m_sezioni[size_t(*s)].chiavi;
    const auto k = chiavi.constFind(piega(chiave));
    if (k == chiavi.cend())
        return predefinito;
    const QByteArrayView valore = valore_della_riga(testo(m_righe[size_t(*k)]));
    return Da_Windows1252(valore.first(std::min<qsizetype>(valore.size(), VALORE_MAX)));
}

qsizetype IniDocumento::ultima_piena(const Sezione& sezione) const
{
    for (qsizetype i = sezione.dopo - 1; i > sezione.intestazione; --i)
        if (!senza_vuoti(testo(m_righe[size_t(i)])).isEmpty())
            return i;
    return sezione.intestazione;
}

void IniDocumento::inserisci(qsizetype dopo_riga, const QByteArray& testo)
{
    if (dopo_riga >= 0 && m_righe[size_t(dopo_riga)].fine == Fine::NESSUNA)
        m_righe[size_t(dopo_riga)].fine = Fine::CRLF;
    const qsizetype nuova = dopo_riga + 1;
    m_scritte.push_back(testo);
    m_righe.insert(m_righe.begin() + nuova, Riga{0, 0, qsizetype(m_scritte.size()) - 1, Fine::CRLF});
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

bool IniDocumento::scrivi(const QString& sezione, const QString& chiave, const QString& valore)
{
    if (!sezione_scrivibile(sezione) || !chiave_scrivibile(chiave))
        return false;
    const QByteArray nuovo_valore = In_Windows1252(senza_a_capo(valore));

    const auto s = m_indice.constFind(piega(sezione));
    if (s == m_indice.cend()) {
        inserisci(qsizetype(m_righe.size()) - 1, In_Windows1252(QLatin1Char('[') + sezione + QLatin1Char(']')));
        inserisci(qsizetype(m_righe.size()) - 1, In_Windows1252(chiave) + '=' + nuovo_valore);
        indicizza();
        return true;
    }
    const Sezione& trovata = m_sezioni[size_t(*s)];
    const auto k = trovata.chiavi.constFind(piega(chiave));
    if (k != trovata.chiavi.cend()) {
        // The key keeps the spelling it had in the file.
        Riga& riga = m_righe[size_t(*k)];
        const QByteArray scritta = analizza(testo(riga)).nome.toByteArray() + '=' + nuovo_valore;
        if (riga.scritta < 0) {
            m_scritte.push_back(scritta);
            riga.scritta = qsizetype(m_scritte.size()) - 1;
        } else {
            m_scritte[size_t(riga.scritta)] = scritta;
        }
        return true;
    }
    const qsizetype dopo = ultima_piena(trovata);
    inserisci(dopo, In_Windows1252(chiave) + '=' + nuovo_valore);
    m_sezioni[size_t(*s)].chiavi.insert(piega(chiave), dopo + 1);
    return true;
}
