#include "tasks/editor_lines.h"

#include "controls/text_line.h"
#include "core/palette.h"
#include "sheet/sheet.h"
#include "tasks/text_line_rules.h"

namespace {
const QColor SFONDO_SOLUZIONE = Colore_BGR(0xC0E0FF);
}

LineeTesto::LineeTesto(Foglio& foglio) : QObject(&foglio), m_foglio(foglio)
{
    nuova(0);
    m_info2 = new Info(&m_foglio);
    prepara(m_info2, QStringLiteral("Soluzione"), SFONDO_SOLUZIONE);
    connect(m_info2, &Info::KeyUp, this, &LineeTesto::Info2_KeyUp);
}

Info* LineeTesto::nuova(int indice)
{
    auto* linea = new Info(&m_foglio);
    // The system's tooltip ground, as the tooltip that names the line.
    prepara(linea, QStringLiteral("Consegna"), linea->palette().color(QPalette::ToolTipBase));
    connect(linea, &Info::MouseUp, this,
            [this, indice](int Button, int Shift, QPointF pos) { emit Info1_MouseUp(indice, Button, Shift, pos); });
    connect(linea, &Info::KeyUp, this, [this, indice](int KeyCode, int Shift) { emit Info1_KeyUp(indice, KeyCode, Shift); });
    m_info1[indice] = linea;
    return linea;
}

void LineeTesto::prepara(Info* linea, const QString& suggerimento, const QColor& sfondo)
{
    linea->hide();
    linea->setToolTip(suggerimento);
    linea->setBackColor(sfondo);
    // Asked at every insertion: the sheet may have changed size since.
    linea->setRegole({[](QChar c) { return Carattere_Ammesso(c.unicode()); },
                      [this] { return Lunghezza_Massima_Sul_Foglio(m_foglio.size(), m_codifica); },
                      [this](const QString& testo) { return static_cast<int>(Byte_Del_Testo(testo, m_codifica)); }});
}

Info* LineeTesto::Info1(int indice) const
{
    const auto trovata = m_info1.find(indice);
    return trovata == m_info1.end() ? nullptr : trovata->second;
}

std::vector<Info*> LineeTesto::Tutte() const
{
    std::vector<Info*> tutte;
    tutte.reserve(m_info1.size());
    for (const auto& [indice, linea] : m_info1)
        tutte.push_back(linea);
    return tutte;
}

Info* LineeTesto::Crea()
{
    return nuova(m_info1.rbegin()->first + 1);
}

void LineeTesto::Elimina(int indice)
{
    const auto trovata = m_info1.find(indice);
    if (indice == 0 || trovata == m_info1.end())
        return;
    // Its own events may still be on their way up the stack.
    trovata->second->hide();
    trovata->second->deleteLater();
    m_info1.erase(trovata);
}

void LineeTesto::Elimina_Aggiunte()
{
    while (m_info1.size() > 1)
        Elimina(m_info1.rbegin()->first);
}

void LineeTesto::Svuota_Testi()
{
    Info1(0)->setText({});
    m_info2->setText({});
}

std::vector<LineaEditor> LineeTesto::Linee() const
{
    std::vector<LineaEditor> linee;
    linee.reserve(m_info1.size());
    // Map order puts the lines in rising index order.
    for (const auto& [indice, linea] : m_info1)
        linee.push_back({linea->geometry(), linea->Text()});
    return linee;
}

LineaEditor LineeTesto::Soluzione() const
{
    return {m_info2->geometry(), m_info2->Text()};
}
