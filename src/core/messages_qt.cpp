/*
 * Shows the program's message boxes with QMessageBox. The text becomes rich text that keeps its
 * line breaks, each requested answer becomes a button mapped back to that answer, the first answer
 * is the default, and the answer that changes least is what Esc and closing give. Messaggio blocks
 * until the box is dismissed.
 */
#include "core/messages_qt.h"

#include "core/program_info.h"

#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace {

QMessageBox::Icon Icona_Qt(IconaMessaggio icona)
{
    switch (icona) {
    case IconaMessaggio::Informazione:
        return QMessageBox::Information;
    case IconaMessaggio::Avviso:
        return QMessageBox::Warning;
    case IconaMessaggio::Errore:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the three enumerators.
    return QMessageBox::NoIcon;
}

QAbstractButton* Aggiungi_Pulsante(QMessageBox& box, Risposta r)
{
    switch (r) {
    case Risposta::Ok:
        return box.addButton(QMessageBox::Ok);
    case Risposta::Si:
        // Yes, No, Cancel and the PDF choice carry Italian labels of their own; Ok keeps Qt's
        // standard button.
        return box.addButton(PULSANTE_SI, QMessageBox::YesRole);
    case Risposta::No:
        return box.addButton(PULSANTE_NO, QMessageBox::NoRole);
    case Risposta::Annulla:
        return box.addButton(PULSANTE_ANNULLA, QMessageBox::RejectRole);
    case Risposta::Salva_Pdf:
        return box.addButton(PULSANTE_SALVA_PDF, QMessageBox::ActionRole);
    }
    return nullptr;
}

// Lines stay as written: a long first line is not re-wrapped into three.
QString Righe_Intere(QString testo)
{
    // Windows line ends become single breaks first: "a\r\nb" ends as a<br>b.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Escaping runs before the breaks are inserted, so the <br> tags stay markup while a < in the
    // text shows as written.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(testo.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

} // namespace

Risposta MessaggiQt::Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti)
{
    QMessageBox box(Icona_Qt(icona), TITOLO_PROGRAMMA, Righe_Intere(testo), QMessageBox::NoButton, m_genitore);
    box.setTextFormat(Qt::RichText);
    std::map<QAbstractButton*, Risposta> risposte;
    for (Risposta r : pulsanti)
        risposte[Aggiungi_Pulsante(box, r)] = r;
    // Esc, or the box closed: the answer that changes least.
    const Risposta chiusura = pulsanti.contains(Risposta::Annulla) ? Risposta::Annulla
                            : pulsanti.contains(Risposta::No)      ? Risposta::No
                                                                   : Risposta::Ok;
    for (const auto& [pulsante, r] : risposte) {
        // qobject_cast gives null if that button is not a push button.
        if (r == pulsanti.value(0))
            box.setDefaultButton(qobject_cast<QPushButton*>(pulsante));
        if (r == chiusura)
            box.setEscapeButton(pulsante);
    }
    box.exec();
    const auto trovata = risposte.find(box.clickedButton());
    // A clicked button not in the map, none at all included, gives the closing answer.
    return trovata == risposte.end() ? chiusura : trovata->second;
}
