/*
 * Keeps one INI file's path, section and a parsed copy of its contents, and reads or writes single
 * keys through that copy. Documento hands back the copy while the file's fingerprint matches the
 * one taken at parsing, and reads and parses the file again otherwise. ScriviINI edits a copy and
 * replaces the whole file; both key calls fall back to the "Option" section when none is set.
 */
#include "tasks/wr_ini.h"

#include "core/program_info.h"
#include "core/safe_write.h"
#include "tasks/file_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString SEZIONE_PREDEFINITA = QStringLiteral("Option");
const QString ESTENSIONE_INI = QStringLiteral(".ini");

QString con_separatore(QString cartella)
{
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}

#ifdef Q_OS_UNIX
qint64 ns(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
#endif
}

WRini::WRini(const QString& cartella_programma)
{
    const QString configurazione = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!configurazione.isEmpty())
        m_percorso_windows = con_separatore(configurazione) + TITOLO_PROGRAMMA + ESTENSIONE_INI;
    const QString programma = cartella_programma.isEmpty() ? QCoreApplication::applicationDirPath() : cartella_programma;
    setIniPath(con_separatore(programma) + TITOLO_PROGRAMMA + ESTENSIONE_INI);
}

void WRini::setIniPath(const QString& vData)
{
    // When the system gives no configuration folder m_percorso_windows stays empty, so "win"
    // yields an empty path, which Rileva treats as no file.
    m_ini_path = vData.toLower() == QLatin1String("win") ? m_percorso_windows : vData;
    m_ini_path_codificato = QFile::encodeName(m_ini_path);
}

void WRini::sezione_predefinita()
{
    if (m_sezione.isEmpty())
        m_sezione = SEZIONE_PREDEFINITA;
}

// What tells a file unchanged since it was parsed; nothing for any but a regular file.
std::optional<WRini::Impronta> WRini::Rileva([[maybe_unused]] const QString& percorso, [[maybe_unused]] const QByteArray& codificato)
{
#ifdef Q_OS_UNIX
    struct stat st;
    // On Unix the inode and change time count too, so a file replaced with the same size and
    // modification time is still seen as new; elsewhere only size and millisecond modification
    // time count.
    if (codificato.isEmpty() || ::stat(codificato.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Impronta{qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim), quint64(st.st_ino)};
#else
    const QFileInfo info(percorso);
    if (percorso.isEmpty() || !info.isFile())
        return std::nullopt;
    return Impronta{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000LL, 0, 0};
#endif
}

const IniDocumento* WRini::Documento()
{
    const std::optional<Impronta> adesso = Rileva(m_ini_path, m_ini_path_codificato);
    // The copy is reused only for the same path and an unchanged fingerprint; a path that can no
    // longer be stat'ed is read again.
    if (adesso && m_in_memoria && m_percorso_in_memoria == m_ini_path && *adesso == m_impronta) {
        m_lettura = StatoLettura::LETTO;
        return &m_documento;
    }
    m_in_memoria = false;
    const FileLetto letto = Leggi_File(m_ini_path);
    m_lettura = letto.stato;
    if (letto.stato != StatoLettura::LETTO)
        return nullptr;
    // Taken again after the read: a file replaced meanwhile is parsed again at the next read.
    const std::optional<Impronta> dopo = Rileva(m_ini_path, m_ini_path_codificato);
    m_documento = IniDocumento(letto.byte);
    m_percorso_in_memoria = m_ini_path;
    m_in_memoria = adesso && dopo && dopo == adesso;
    if (dopo)
        m_impronta = *dopo;
    return &m_documento;
}

QString WRini::LeggiINI(const QString& Chiave, const QString& DefaultValue)
{
    sezione_predefinita();
    const IniDocumento* documento = Documento();
    return (documento ? *documento : IniDocumento()).leggi(m_sezione, Chiave, DefaultValue);
}

qint32 WRini::ScriviINI(const QString& Chiave, const QString& Valore)
{
    sezione_predefinita();
    m_errore = {};
    IniDocumento documento;
    // A missing file starts from an empty document; an existing one that cannot be read fails
    // rather than being overwritten with only the new key.
    if (QFileInfo::exists(m_ini_path)) {
        const IniDocumento* attuale = Documento();
        if (!attuale) {
            m_errore = Crea_Errore(ERRORE_ACCESSO);
            return 0;
        }
        documento = *attuale;
    }
    if (!documento.scrivi(m_sezione, Chiave, Valore)) {
        m_errore = Crea_Errore(ERRORE_ARGOMENTO);
        return 0;
    }
    m_errore = Scrivi_Sostituendo(m_ini_path, documento.byte());
    // Dropped before the result is checked, so a failed write never leaves the copy marked
    // current.
    m_in_memoria = false;
    if (m_errore.presente())
        return 0;
    // The written document becomes the copy under the new file's fingerprint, so the next read
    // need not parse it again.
    if (const std::optional<Impronta> scritta = Rileva(m_ini_path, m_ini_path_codificato)) {
        m_documento = std::move(documento);
        m_impronta = *scritta;
        m_percorso_in_memoria = m_ini_path;
        m_in_memoria = true;
    }
    return 1;
}
