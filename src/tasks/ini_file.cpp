#include "tasks/ini_file.h"

#include "tasks/text_format.h"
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

QString piega(const QString& nome)
{
    return nome.toCaseFolded();
}

// A default comes back as the profile functions gave it: its blanks at the end cut.
QString senza_vuoti_finali(const QString& testo)
{
    qsizetype fine = testo.size();
    while (fine > 0 && (testo[fine - 1] == QLatin1Char(' ') || testo[fine - 1] == QLatin1Char('\t')))
        --fine;
    return testo.first(fine);
}

// A key's line reads as that key whatever its value: "[k=v]" would be a heading, ";k=v" a comment.
bool chiave_ammessa(const QString& chiave)
{
    return !chiave.isEmpty() && !chiave.contains(QLatin1Char('=')) && !chiave.startsWith(QLatin1Char('['))
           && !chiave.startsWith(QLatin1Char(';'));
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
    if (netta.startsWith(';'))
        return a;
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
    if (valore.size() >= 2 && (valore.front() == '"' || valore.front() == '\'') && valore.back() == valore.front())
        valore = valore.sliced(1, valore.size() - 2);
    return valore;
}

QByteArrayView fine_in_byte(quint8 fine)
{
    static constexpr QByteArrayView FINI[] = {"", "\r\n", "\n", "\r"};
    return FINI[fine];
}

// The bytes the parser walks: the mark left out, UTF-16 as UTF-8, whose signs "[", "=" and the
// line ends are single bytes as in the other codes.
QByteArray interni(const QByteArray& byte, Codifica codifica)
{
    switch (codifica) {
    case Codifica::UTF8_BOM:
        return byte.sliced(3);
    case Codifica::UTF16_LE:
    case Codifica::UTF16_BE:
        return Decodifica(byte, codifica).toUtf8();
    default:
        return byte;
    }
}
}

IniDocumento::IniDocumento(const QByteArray& byte) : m_formato(Rileva_Formato(byte)), m_sorgente(interni(byte, m_formato.codifica))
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
    // After a mark the bytes go back as they came, UTF-8 or not.
    const Codifica c = m_formato.codifica;
    if (c == Codifica::UTF8_BOM)
        return tutto.prepend("\xEF\xBB\xBF");
    return c == Codifica::WINDOWS_1252 || c == Codifica::UTF8 ? tutto : Codifica_Testo(Da_Utf8(tutto), c);
}

QString IniDocumento::decodifica(QByteArrayView byte) const
{
    return m_formato.codifica == Codifica::WINDOWS_1252 ? Da_Windows1252(byte) : Da_Utf8(byte);
}

QByteArray IniDocumento::codifica(const QString& testo) const
{
    return m_formato.codifica == Codifica::WINDOWS_1252 ? In_Windows1252(testo) : testo.toUtf8();
}

// The name lands in the file as it is and a read of it finds it there.
bool IniDocumento::nome_scrivibile(const QString& nome) const
{
    const auto vuoto_q = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (!nome.isEmpty() && (vuoto_q(nome.front()) || vuoto_q(nome.back())))
        return false;
    const bool windows1252 = m_formato.codifica == Codifica::WINDOWS_1252;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
        // A character beyond the basic plane (a surrogate here) is never one of the code page's,
        // and half of one is stored by no code.
        if (c.isSurrogate()) {
            if (windows1252 || !c.isHighSurrogate() || i + 1 == nome.size() || !nome[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (windows1252 && !Memorizzabile_Windows1252(c.unicode())) {
            return false;
        }
    }
    return true;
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
            QString nome = piega(decodifica(a.nome));
            if (!m_indice.contains(nome))
                m_indice.insert(std::move(nome), qsizetype(m_sezioni.size()) - 1);
        } else if (a.tipo == Analisi::CHIAVE && !m_sezioni.empty()) {
            QHash<QString, qsizetype>& chiavi = m_sezioni.back().chiavi;
            QString nome = piega(decodifica(a.nome));
            if (!chiavi.contains(nome))
                chiavi.insert(std::move(nome), i);
        }
    }
}

QString IniDocumento::leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    const auto s = m_indice.constFind(piega(sezione));
    if (s == m_indice.cend())
        return senza_vuoti_finali(predefinito);
    const auto& chiavi = m_sezioni[size_t(*s)].chiavi;
    const auto k = chiavi.constFind(piega(chiave));
    if (k == chiavi.cend())
        return senza_vuoti_finali(predefinito);
    const QByteArrayView valore = valore_della_riga(testo(m_righe[size_t(*k)]));
    if (m_formato.codifica == Codifica::WINDOWS_1252)
        return Da_Windows1252(valore.first(std::min<qsizetype>(valore.size(), VALORE_MAX)));
    // A character takes at most four bytes here and one or more in the file's code: this start
    // holds all a read gives back, and a huge value is never decoded whole.
    constexpr qsizetype BASTA = 4 * VALORE_MAX;
    return Taglia_A_Byte(Da_Utf8(valore.first(std::min(valore.size(), BASTA))), m_formato.codifica, VALORE_MAX);
}

qsizetype IniDocumento::ultima_piena(const Sezione& sezione) const
{
    for (qsizetype i = sezione.dopo - 1; i > sezione.intestazione; --i)
        if (!senza_vuoti(testo(m_righe[size_t(i)])).isEmpty())
            return i;
    return sezione.intestazione;
}

IniDocumento::Fine IniDocumento::fine_nuova() const
{
    static constexpr Fine FINI[] = {Fine::CRLF, Fine::LF, Fine::CR}; // in FineRiga's order
    return FINI[quint8(m_formato.fine)];
}

void IniDocumento::inserisci(qsizetype dopo_riga, const QByteArray& testo)
{
    if (dopo_riga >= 0 && m_righe[size_t(dopo_riga)].fine == Fine::NESSUNA)
        m_righe[size_t(dopo_riga)].fine = fine_nuova();
    const qsizetype nuova = dopo_riga + 1;
    conta(testo, +1);
    m_scritte.push_back(testo);
    m_righe.insert(m_righe.begin() + nuova, Riga{0, 0, qsizetype(m_scritte.size()) - 1, fine_nuova()});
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

void IniDocumento::conta(QByteArrayView riga, int segno)
{
    if (m_non_ascii < 0)
        return;
    const bool utf8 = Utf8_Valido(riga);
    if (!utf8)
        m_non_utf8 += segno;
    else if (std::any_of(riga.begin(), riga.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; }))
        m_non_ascii += segno;
}

// Lines are counted, not the whole file read again, so that writing a task key by key stays
// linear. A file whose first byte could begin a mark is looked at whole: only a strange one does.
void IniDocumento::resta_leggibile()
{
    if (m_formato.codifica != Codifica::WINDOWS_1252)
        return;
    const QByteArrayView prima = m_righe.empty() ? QByteArrayView() : testo(m_righe.front());
    const auto primo = prima.isEmpty() ? 0 : static_cast<unsigned char>(prima.front());
    const bool marca = primo == 0xEF || primo == 0xFE || primo == 0xFF;
    const bool come_utf8 = m_non_utf8 == 0 && m_non_ascii > 0;
    if (come_utf8 || (marca && Rileva_Formato(byte()).codifica != Codifica::WINDOWS_1252))
        *this = IniDocumento(Da_Windows1252(byte()).toUtf8());
}

bool IniDocumento::scrivi(const QString& sezione, const QString& chiave, const QString& valore)
{
    if (!nome_scrivibile(sezione) || sezione.contains(QLatin1Char(']')) || !nome_scrivibile(chiave)
        || !chiave_ammessa(chiave))
        return false;
    if (m_formato.codifica == Codifica::WINDOWS_1252 && m_non_ascii < 0) {
        m_non_ascii = 0;
        for (const Riga& r : m_righe)
            conta(testo(r), +1);
    }
    metti(sezione, chiave, codifica(Senza_A_Capo(valore)));
    resta_leggibile();
    return true;
}

void IniDocumento::metti(const QString& sezione, const QString& chiave, const QByteArray& valore)
{
    const auto s = m_indice.constFind(piega(sezione));
    if (s == m_indice.cend()) {
        inserisci(qsizetype(m_righe.size()) - 1, codifica(QLatin1Char('[') + sezione + QLatin1Char(']')));
        inserisci(qsizetype(m_righe.size()) - 1, codifica(chiave) + '=' + valore);
        indicizza();
        return;
    }
    const Sezione& trovata = m_sezioni[size_t(*s)];
    const auto k = trovata.chiavi.constFind(piega(chiave));
    if (k != trovata.chiavi.cend()) {
        // The key keeps the spelling it had in the file.
        Riga& riga = m_righe[size_t(*k)];
        const QByteArray scritta = analizza(testo(riga)).nome.toByteArray() + '=' + valore;
        conta(testo(riga), -1);
        conta(scritta, +1);
        if (riga.scritta < 0) {
            m_scritte.push_back(scritta);
            riga.scritta = qsizetype(m_scritte.size()) - 1;
        } else {
            m_scritte[size_t(riga.scritta)] = scritta;
        }
        return;
    }
    const qsizetype dopo = ultima_piena(trovata);
    inserisci(dopo, codifica(chiave) + '=' + valore);
    m_sezioni[size_t(*s)].chiavi.insert(piega(chiave), dopo + 1);
}
