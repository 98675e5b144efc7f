#pragma once

#include "controls/picture_button.h"
#include "controls/text_line.h"
#include "core/key_chords.h"
#include "rodbox/rod_box.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "support/file_contents.h"
#include "support/task_window_fixture.h"
#include "tasks/editor_lines.h"
#include "tasks/task_editor.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QDrag>
#include <QFile>
#include <QTest>
#include <unistd.h>

// Rights bind a teacher's account but not root, as whom the tests may run: while this lives the
// process acts as "nobody" then, once the way down to `radice` is open to others.
struct ComeNessuno
{
    explicit ComeNessuno(const QString& radice)
    {
        if (geteuid() != 0)
            return;
        QFile::setPermissions(radice, QFile::permissions(radice) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        constexpr uid_t NESSUNO = 65534;
        attivo = seteuid(NESSUNO) == 0;
    }
    ~ComeNessuno()
    {
        if (attivo && seteuid(0) != 0)
            qFatal("could not become root again");
    }
    ComeNessuno(const ComeNessuno&) = delete;
    ComeNessuno& operator=(const ComeNessuno&) = delete;
    bool attivo = false;
};

// The whole program on its tasks tab, driven as a teacher drives the editor: the Edit button
// clicked with the editor's keys held (the keyboard's state through the fake), rods taken from
// the rod box, text typed into the lines.
struct ProvaEditor
{
    // `risultati`: the class record's own folder (--risultati); none: the task folder.
    explicit ProvaEditor(const QString& risultati = {}) : c(false, risultati) { QApplication::setActiveWindow(&c.f()); }

    Form1& f() { return c.f(); }
    Stato& s() { return c.p.stato(); }
    FrmBox& box() { return *c.f().box(); }
    EditorCompiti& editor() { return c.f().editor(); }
    LineeTesto& linee() { return editor().linee(); }
    // The rod box's Edit and New buttons, as the user finds them.
    PictureButton* Check3() { return box().findChild<PictureButton*>(QStringLiteral("Check3")); }
    PictureButton* Check4() { return box().findChild<PictureButton*>(QStringLiteral("Check4")); }
    Info* Info1(int i) { return linee().Info1(i); }
    Info* Info2() { return linee().Info2(); }

    // The Edit button released with those modifiers, the editor's letter held or not.
    void Clic_Edit(Qt::KeyboardModifiers modificatori = Qt::ControlModifier, bool lettera = true,
                   Qt::MouseButton pulsante = Qt::LeftButton)
    {
        if (lettera)
            c.p.tastiera.giu.insert(TASTO_EDITOR);
        QTest::mouseClick(Check3(), pulsante, modificatori);
        // The button's release is handled once its own handler has returned, the keys still held.
        lascia_finire();
        c.p.tastiera.giu.clear();
    }

    // The tasks tab, then the editor opened with its keys.
    void Apri_Editor()
    {
        c.Apri_Compiti();
        Clic_Edit();
    }

    // Rod `indice` of the box (its length less one) dragged onto the sheet; its top-left corner
    // comes to `angolo` (before snapping).
    void Prendi(int indice, QPoint angolo)
    {
        const QPoint presa(2, 2);
        box().Esegui_Trascinamento = [this, angolo, presa](QDrag* trascinamento) {
            f().foglio()->Ricevi_Caduta(trascinamento->mimeData(), angolo + presa);
            return Qt::CopyAction;
        };
        QTest::mousePress(box().Label1(indice), Qt::LeftButton, {}, presa);
        QTest::mouseRelease(box().Label1(indice), Qt::LeftButton, {}, presa);
        lascia_finire();
    }

    std::vector<Bastello*> Bastelli_Visibili()
    {
        std::vector<Bastello*> elenco;
        for (Bastello* b : f().bastelli()->Tutti())
            if (b->isVisible())
                elenco.push_back(b);
        return elenco;
    }

    // An item of a menu that is open, clicked: the menu closes, then the item acts.
    static void Scegli(QMenu* menu, QAction* voce)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voce).center());
    }

    // The editor's menu, opened by a right click on a bare place of the sheet.
    QMenu* Menu_Editor(QPoint sul_foglio = {700, 150})
    {
        QCursor::setPos(f().foglio()->mapToGlobal(sul_foglio));
        QTest::mouseClick(f().foglio(), Qt::RightButton, {}, sul_foglio);
        return editor().mnedit();
    }

    // One of its items chosen, the pointer then at that place of the sheet ("Linea testo" puts
    // its line there).
    void Dal_Menu_Editor(QAction* voce, QPoint puntatore = {700, 150})
    {
        QMenu* menu = Menu_Editor();
        QCursor::setPos(f().foglio()->mapToGlobal(puntatore));
        Scegli(menu, voce);
    }

    // Text typed into a line, as the keyboard types it.
    static void Scrivi(Info* linea, const QString& testo) { QTest::keyClicks(linea->focusProxy(), testo); }
    // Enter in a line: its press and its release.
    static void Invio(Info* linea) { QTest::keyClick(linea->focusProxy(), Qt::Key_Return); }

    ProgrammaConCompiti c;
};
