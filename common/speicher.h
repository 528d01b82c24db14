// The 128 memory cells of the simulated machine, held as text exactly as the user sees
// it. There is no numeric shadow: every read converts the current text.
#pragma once

#include <QObject>
#include <QStringList>

class TSpeicher : public QObject
{
    Q_OBJECT
public:
    explicit TSpeicher(QObject *parent = nullptr);

    static constexpr int anzahl = 128;

    // The text of a cell; a cell outside 0..127 does not exist and reads as "".
    QString zelle(quint16 adresse) const;
    // Puts the text in unchanged and unexamined. A write outside 0..127 is ignored:
    // such a cell does not exist and nothing else may change.
    void speichern(quint16 adresse, const QString &text);

    // The converted opcode and operand fields (may throw TKonvertierungsFehler).
    qint32 befehllesen(quint16 adresse) const;
    qint32 wertlesen(quint16 adresse) const;

    const QStringList &zellen() const { return m_zellen; }
    // Replaces all cells (a loaded file: exactly 128 texts).
    void alleSetzen(const QStringList &zellen);
    // "00.000" into every cell.
    void loeschen();

signals:
    void zelleGeaendert(int adresse);
    void alleGeaendert();

private:
    QStringList m_zellen;
};
