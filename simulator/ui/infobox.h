// The Info dialog: the program's name, version and what it is for. Created once at
// start and shown modally from the menu item "Info".
#pragma once

#include <QDialog>

class QLabel;

class Tinfobox : public QDialog
{
    Q_OBJECT
public:
    explicit Tinfobox(QWidget *parent = nullptr);

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Lernsystem;
    QLabel *Comments;
};
