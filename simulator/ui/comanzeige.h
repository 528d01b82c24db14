// Stand-in for the port panel Com1 while quarzo runs on the port in memory: "COM n" on
// lime while port n is open, "COM ?" on red otherwise. The port component's own panel
// replaces it (TMainForm::setComPanel).
#pragma once

#include <QLabel>

class TComAnzeige : public QLabel
{
    Q_OBJECT
public:
    explicit TComAnzeige(QWidget *parent = nullptr);
    void zeigen(qint32 comNr);
};
