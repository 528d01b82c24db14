// The window tests' way of typing into a cell of the RAM table as the user does: F2 opens
// the in-place editor of the selected cell (its text all selected), the keys go into it,
// and no Enter follows.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

inline QLineEdit *inZelleTippen(QAbstractItemView &tabelle, int zeile, const QString &text)
{
    const QModelIndex zelle = tabelle.model()->index(zeile, 1);
    tabelle.setCurrentIndex(zelle);
    QTest::keyClick(&tabelle, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(tabelle.indexWidget(zelle));
    if (!editor)
        qFatal("no editor opened in row %d", zeile);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}
