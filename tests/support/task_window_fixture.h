#pragma once

#include "controls/picture_button.h"
#include "support/program_fixture.h"
#include "tasks/task_types.h"
#include "tasks/windows1252.h"

#include <QDir>
#include <QFile>
#include <QTest>

// A task: a frame of four rods (perimeter 20), one text line and the solution, at the places where
// the editor starts its lines.
inline QByteArray Compito_Cornice(const QString& consegna = QStringLiteral("Quanto misura il perimetro?"),
                                  const QString& soluzione = QStringLiteral("20"))
{
    QString testo = QStringLiteral("[BASTELLI]\r\n1=2,3,5,1\r\n2=2,7,5,1\r\n3=2,4,1,3\r\n4=6,4,1,3\r\n[CONSEGNA]\r\n");
    if (!consegna.isEmpty())
        testo += QStringLiteral("Info1=50|373|500|") + consegna + QStringLiteral("\r\n");
    if (!soluzione.isNull())
        testo += QStringLiteral("Solve=250|450|75|") + soluzione + QStringLiteral("\r\n");
    return In_Windows1252(testo);
}

// The name the n-th new task takes in an empty folder.
inline QString Nome_Figura(int n)
{
    return QStringLiteral("Fig_%1.txt").arg(n, 3, 10, QLatin1Char('0'));
}

// The whole program in a temporary folder whose task folders hold only the tasks a test writes.
struct ProgrammaConCompiti
{
    explicit ProgrammaConCompiti(bool lavagna = false, const QString& risultati = {}) : p(1024, lavagna, risultati)
    {
        for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo) {
            QDir cartella(Cartella(tipo));
            cartella.mkpath(QStringLiteral("."));
            for (const QString& nome : cartella.entryList(QDir::Files))
                cartella.remove(nome);
        }
    }

    QString Cartella(int tipo) { return Cartella_Tipo(p.stato().Cartella_Compiti, tipo); }

    QString Scrivi(int tipo, const QString& nome, const QByteArray& byte)
    {
        QFile file(Cartella(tipo) + nome);
        if (file.open(QIODevice::WriteOnly))
            file.write(byte);
        return file.fileName();
    }

    // The user clicks the tab "Aree perimetri e ...".
    void Apri_Compiti() { QTest::mouseClick(f().Opzione(3), Qt::LeftButton); }

    Form1& f() { return p.form(); }

    ProgramFixture p;
};
