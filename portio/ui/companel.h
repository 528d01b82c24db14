// The small panel Com1 of the main window: shows which port is open, as TCom says,
// centred in bold type on TCom's colour. Its font size follows the panel's height.
#pragma once

#include <QFrame>

class TCom;

class TComPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TComPanel(TCom &com, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    TCom &m_com;
};
