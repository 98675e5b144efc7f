#pragma once

#include <QTextBrowser>

// The rich view of the guide. Its pictures are SVG files of the resources, drawn at the screen's
// pixel density so they stay sharp on a scaled display.
class VistaGuida : public QTextBrowser
{
    Q_OBJECT
public:
    explicit VistaGuida(QWidget* genitore = nullptr);

    QVariant loadResource(int tipo, const QUrl& nome) override;
};
