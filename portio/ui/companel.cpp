#include "companel.h"

#include "schriften.h"
#include "tcom.h"

#include <QPainter>

TComPanel::TComPanel(TCom &com, QWidget *parent) : QFrame(parent), m_com(com)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The component's font name is a misspelt Arial that no system has; without a
    // mapping the caption would fall back to a wider default font and fill the panel.
    QFont schrift;
    schrift.setFamilies(QStringList{QString::fromLatin1(TCom::schriftart)} + arialFamilien());
    schrift.setBold(true);
    setFont(schrift);
    connect(&m_com, &TCom::darstellungGeaendert, this, qOverload<>(&QWidget::update));
}

void TComPanel::paintEvent(QPaintEvent *ereignis)
{
    {
        QPainter maler(this);
        maler.fillRect(rect(), QColor::fromRgb(QRgb(0xFF000000u | farbeRgb(m_com.farbe()))));
        maler.setFont(font());
        maler.setPen(Qt::black);
        maler.drawText(rect(), Qt::AlignCenter, m_com.caption());
    }
    QFrame::paintEvent(ereignis);
    // The size follows the height from the next paint on; setFont schedules that paint.
    const int groesse = schriftGroesse(height());
    if (groesse > 0 && font().pointSize() != groesse) {
        QFont schrift = font();
        schrift.setPointSize(groesse);
        setFont(schrift);
    }
}
