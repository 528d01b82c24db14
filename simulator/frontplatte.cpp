// The keypad's state machine: the digit keys and PC, OUT, INP, ACC, CLR.
#include "maschine.h"

#include "zahlen.h"

void TMaschine::Btn0Click(int ziffer)
{
    weiterZeigen = false;
    const QString z = QString::number(ziffer);
    if (!eingabeLaeuft) {
        eingabeLaeuft = true;
        setAnzeige(z);
        return;
    }
    QString text = m_anzeige + z;
    if (text.size() == 5) {
        // Two digits, ".", three digits: a word ready for INP; the next digit starts anew.
        text = Punkt(text);
        eingabeLaeuft = false;
    }
    setAnzeige(text);
}

void TMaschine::PCBtnClick()
{
    if (m_anzeige.size() == 3) {
        pc = quint16(zahlAusText(m_anzeige));
        ruecksprung = pc;
        setAnzeige(QLatin1String("P   .") + fix3(pc));
    } else {
        Fehler(1);
    }
    eingabeLaeuft = false;
}

// "C" and the word at pc, rebuilt from its converted fields (operand read first).
void TMaschine::zelleZeigen()
{
    const auto wert = quint16(wertlesen(pc));
    const auto befehl = quint16(befehllesen(pc));
    setAnzeige(QLatin1Char('C') + speicherwort(befehl, wert));
}

void TMaschine::OUTBtnClick()
{
    if (m_anzeige == QLatin1String("9")) {
        setAnzeige(QLatin1String("P   .") + fix3(pc));
        eingabeLaeuft = false;
    } else if (m_anzeige.size() == 3) {
        pc = quint16(zahlAusText(m_anzeige));
        weiterZeigen = true;
        zelleZeigen();
        eingabeLaeuft = false;
    } else if (weiterZeigen) {
        pc = quint16(pc + 1);
        zelleZeigen();
        eingabeLaeuft = false;
    } else {
        Fehler(1);
    }
}

void TMaschine::INPBtnClick()
{
    if (m_anzeige.size() != 6) {
        Fehler(1);
        return;
    }
    m_ram.setGeaendert(true);
    const QString wort = m_anzeige;
    speichern(pc, wort);
    // Read back from the cell: above address 127 there is no cell, the write was
    // ignored and the read fails with the message for an empty field.
    if (quint16(befehllesen(pc)) > 24 || quint16(wertlesen(pc)) > 255) {
        Fehler(4);
        return;
    }
    setAnzeige(QLatin1Char('E') + wort);
    pc = quint16(pc + 1);
    ruecksprung = pc;
}

void TMaschine::ACCBtnClick()
{
    setAnzeige(QLatin1Char('A') + speicherwort(akkuBefehl, akkuWert));
}

void TMaschine::CLRBtnClick()
{
    eingabeLaeuft = false;
    weiterZeigen = true;
    emit fokusAufPC();
    pc = 0;
    akkuWert = 0;
    akkuBefehl = 0;
    setAnzeige(QStringLiteral("      ."));
    uploadEnde = true;
}
