#pragma once

#include <QList>
#include <functional>

class QObject;
class QWidget;

// Runs `fatto` once a screen made of `finestre` has gone out: each of them that is visible is
// mapped on the display and the updates asked for before have been painted and flushed. Nothing
// runs if `contesto` goes first.
void Quando_Sullo_Schermo(const QList<QWidget*>& finestre, QObject* contesto, std::function<void()> fatto);
