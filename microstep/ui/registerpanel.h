// The panel of one register of lumbra's data path: a framed panel with a single-line
// border, the register's name in purple in its top-left corner and its content centred,
// in the look that the register's load enable gives it. It draws what TSpeicherTK3 holds.
#pragma once

#include <QWidget>

class QLabel;
class TSpeicherTK3;

class TRegisterPanel : public QWidget
{
    Q_OBJECT
public:
    // Shows reg and follows its change notification; reg outlives the panel.
    explicit TRegisterPanel(const TSpeicherTK3 &reg, QWidget *parent = nullptr);

    const TSpeicherTK3 &speicher() const { return m_reg; }
    // The corner label "Label1" with the register's name.
    QLabel *nameLabel() const { return m_name; }
    // The caption "Beschriftung", centred inside the bevels: the register's WertText.
    QLabel *beschriftung() const { return m_beschriftung; }

    // The name's colour (purple).
    static const QColor nameFarbe;

signals:
    // The left button was released over the panel after it was pressed there.
    void geklickt();
    // A mouse button was pressed over the panel; gehalten are all buttons held then.
    void maustasteGedrueckt(Qt::MouseButtons gehalten);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;

private:
    void zeigen();
    QRect innen() const;

    const TSpeicherTK3 &m_reg;
    QLabel *m_name;
    QLabel *m_beschriftung;
    bool m_linksGedrueckt = false;
};
