#pragma once

#include "support/editor_fixture.h"
#include "tasks/task_list.h"

#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>


// A folder of n tasks, the editor on, and its list opened from the editor's menu.
struct ListaNellEditor
{
    explicit ListaNellEditor(int voci)
    {
        for (int n = 1; n <= voci; ++n)
            e.c.Scrivi(0, Nome_Figura(n), Compito_Cornice(QStringLiteral("Compito %1").arg(n)));
        e.Apri_Editor();
    }

    FormList* Apri()
    {
        const QPoint punto(200, 300);
        QCursor::setPos(e.f().foglio()->mapToGlobal(punto));
        QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, punto);
        ProvaEditor::Scegli(e.editor().mnedit(), e.editor().mn_list());
        // The list takes the keyboard once the window system has passed it on.
        QCoreApplication::processEvents();
        lista = e.f().lista();
        return lista;
    }

    QListWidget* File1() { return lista->File1(); }
    QLineEdit* Box() { return lista->Text1(); }
    QPoint Centro(int riga) { return File1()->visualItemRect(File1()->item(riga)).center(); }
    void Clic(int riga) { QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, Centro(riga)); }
    void Destro(int riga) { QTest::mouseClick(File1()->viewport(), Qt::RightButton, {}, Centro(riga)); }

    // Enter in the rename box: its press hides the box, and its release comes up on the list.
    void Invio()
    {
        QTest::keyPress(Box(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        lascia_finire();
    }

    QStringList Voci()
    {
        QStringList voci;
        for (int i = 0; i < File1()->count(); ++i)
            voci << File1()->item(i)->text();
        return voci;
    }

    QStringList Nella_Cartella() { return QDir(e.c.Cartella(0)).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    ProvaEditor e;
    QPointer<FormList> lista;
};
