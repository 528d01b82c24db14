#include "registerpanel.h"

#include "speichertk3.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

const QColor TRegisterPanel::nameFarbe(128, 0, 128);

namespace {

// One bevel of width 1 around r, r shrinks by it: top and left in oben, bottom and right
// in unten; the bottom-right lines are drawn last and take the two far corners.
void bevelZeichnen(QPainter &p, QRect &r, const QColor &oben, const QColor &unten)
{
    p.setPen(oben);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(unten);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}

} // namespace

TRegisterPanel::TRegisterPanel(const TSpeicherTK3 &reg, QWidget *parent)
    : QWidget(parent), m_reg(reg), m_name(new QLabel(this)), m_beschriftung(new QLabel(this))
{
    m_beschriftung->setObjectName(QStringLiteral("Beschriftung"));
    m_beschriftung->setAlignment(Qt::AlignCenter);
    m_name->setObjectName(QStringLiteral("Label1"));
    QPalette np = m_name->palette();
    np.setColor(QPalette::WindowText, nameFarbe);
    m_name->setPalette(np);
    m_name->move(2, 2);
    m_name->raise();
    connect(&m_reg, &TSpeicherTK3::geaendert, this, &TRegisterPanel::zeigen);
    zeigen();
}

void TRegisterPanel::zeigen()
{
    if (m_name->text() != m_reg.registerName()) {
        m_name->setText(m_reg.registerName());
        m_name->adjustSize();
    }
    m_beschriftung->setText(m_reg.beschriftung());
    update();
}

void TRegisterPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const QColor hell = pal.color(QPalette::Light);
    const QColor dunkel = pal.color(QPalette::Dark);

    // The single-line border, then the outer and the inner bevel, then the face; the
    // caption is a label on top.
    QRect r = rect();
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);

    QColor flaeche = pal.color(QPalette::Button);
    switch (m_reg.aussehen()) {
    case TRegisterAussehen::Anfang:
        bevelZeichnen(p, r, hell, dunkel);
        break;
    case TRegisterAussehen::Eingedrueckt:
        bevelZeichnen(p, r, dunkel, hell);
        bevelZeichnen(p, r, dunkel, hell);
        flaeche = Qt::white;
        break;
    case TRegisterAussehen::Erhaben:
        bevelZeichnen(p, r, hell, dunkel);
        bevelZeichnen(p, r, hell, dunkel);
        break;
    }
    p.fillRect(r, flaeche);
}

QRect TRegisterPanel::innen() const
{
    // Inside the border and both bevels.
    return rect().adjusted(3, 3, -3, -3);
}

void TRegisterPanel::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The name keeps its corner whatever the size (the border is drawn, so it stays);
    // the caption stays centred.
    m_name->move(2, 2);
    m_beschriftung->setGeometry(innen());
}

void TRegisterPanel::mousePressEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        m_linksGedrueckt = true;
    emit maustasteGedrueckt(ereignis->buttons());
}

void TRegisterPanel::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::LeftButton || !m_linksGedrueckt)
        return;
    m_linksGedrueckt = false;
    if (rect().contains(ereignis->position().toPoint()))
        emit geklickt();
}
