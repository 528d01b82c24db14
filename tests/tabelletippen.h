// The window tests' way of typing into a cell of the RAM table as the user does: the first
// key opens the in-place editor, the others go into it, and no Enter follows.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

inline QLineEdit *inZelleTippen(QAbstractItemView &tabelle, int zeile, const QString &text)
{
    const QModelIndex zelle = tabelle.model()->index(zeile, 1);
    tabelle.setCurrentIndex(zelle);
    QTest::keyClicks(&tabelle, text.left(1));
    auto *editor = qobject_cast<QLineEdit *>(tabelle.indexWidget(zelle));
    if (!editor)
        qFatal("no editor opened in row %d", zeile);
    QTest::keyClicks(editor, text.mid(1));
    return editor;
}
