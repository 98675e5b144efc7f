#pragma once

#include "sheet/placement.h"

#include <QWidget>
#include <array>

class Foglio;
class PictureButton;
struct Stato;

// The full-screen main window: activity tabs, the right-hand buttons and the sheet.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(Stato& stato, QWidget* genitore = nullptr);
    ~Form1() override;

    void Form_Load();
    void Form_Resize();

    Foglio* foglio() const { return m_foglio; }
    PictureButton* Command1() const { return m_command1; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    Stato& m_stato;
    Foglio* m_foglio;
    PictureButton* m_command1;
};
