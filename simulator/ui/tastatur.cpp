#include "tastatur.h"

#include "fenstertexte.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

struct TBelegung
{
    const char *knopf; // the button's object name
    int taste;         // Qt::Key
    const char *name;  // the key's name in the hint; null: the key's own character
};

const TBelegung belegung[] = {
    {"Btn0", Qt::Key_0, nullptr},       {"Btn1", Qt::Key_1, nullptr},
    {"Btn2", Qt::Key_2, nullptr},       {"Btn3", Qt::Key_3, nullptr},
    {"Btn4", Qt::Key_4, nullptr},       {"Btn5", Qt::Key_5, nullptr},
    {"Btn6", Qt::Key_6, nullptr},       {"Btn7", Qt::Key_7, nullptr},
    {"Btn8", Qt::Key_8, nullptr},       {"Btn9", Qt::Key_9, nullptr},
    {"PCBtn", Qt::Key_P, nullptr},      {"OUTBtn", Qt::Key_O, nullptr},
    {"INPBtn", Qt::Key_I, nullptr},     {"ACCBtn", Qt::Key_A, nullptr},
    {"CLRBtn", Qt::Key_Delete, FensterTexte::tasteEntf},
    {"StepBtn", Qt::Key_Space, FensterTexte::tasteLeer},
    {"RunBtn", Qt::Key_F5, FensterTexte::tasteF5},
    {"StopBtn", Qt::Key_Escape, FensterTexte::tasteEsc},
};

QString t(const char *quelle)
{
    return QCoreApplication::translate("TMainForm", quelle);
}

} // namespace

TTastatur::TTastatur(QWidget &fenster) : QObject(&fenster)
{
    for (const TBelegung &b : belegung) {
        auto *knopf = fenster.findChild<QAbstractButton *>(QLatin1String(b.knopf));
        Q_ASSERT_X(knopf, "TTastatur", b.knopf);
        if (!knopf)
            continue;
        const QKeySequence taste(b.taste);
        // The shortcut belongs to the window: it acts wherever the focus is inside it,
        // on a key button too (whose own Space would click that button instead).
        auto *kuerzel = new QShortcut(taste, &fenster);
        kuerzel->setObjectName(QStringLiteral("Taste") + QLatin1String(b.knopf));
        kuerzel->setContext(Qt::WindowShortcut);
        connect(kuerzel, &QShortcut::activated, knopf, [this, knopf] { druecken(knopf); });

        const QString name = b.name ? t(b.name) : taste.toString(QKeySequence::NativeText);
        const QString hinweis = knopf->toolTip();
        knopf->setToolTip(hinweis.isEmpty() ? t(FensterTexte::hinweisNurTaste).arg(name)
                                            : t(FensterTexte::hinweisMitTaste).arg(hinweis, name));
    }
}

bool TTastatur::istTastenfeldTaste(const QKeyEvent *taste)
{
    if (taste->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    for (const TBelegung &b : belegung) {
        if (taste->key() == b.taste)
            return true;
    }
    return false;
}

void TTastatur::druecken(QAbstractButton *knopf)
{
    if (!knopf->isEnabled())
        return;
    // clicked() runs the key's action now, as a mouse click would; the button then
    // stays down long enough to be seen, without holding the action back (a key held
    // down repeats, and every repeat is a press of its own).
    knopf->click();
    knopf->setDown(true);
    QPointer<QAbstractButton> k(knopf);
    QTimer::singleShot(gedruecktMs, knopf, [k] {
        if (k)
            k->setDown(false);
    });
}
