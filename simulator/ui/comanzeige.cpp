/*
 * Paints a port number as a framed label, starting in the state for 0, which stands for no port.
 */
#include "comanzeige.h"

#include "schriften.h"

TComAnzeige::TComAnzeige(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setFont(schriftArial(12, true));
    zeigen(0);
}

void TComAnzeige::zeigen(qint32 comNr)
{
    setText(comNr != 0 ? QStringLiteral("COM %1").arg(comNr) : QStringLiteral("COM ?"));
    QPalette p = palette();
    // Visible only because the constructor turns on autoFillBackground; otherwise the label would
    // not paint its Window colour.
    p.setColor(QPalette::Window, comNr != 0 ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}
