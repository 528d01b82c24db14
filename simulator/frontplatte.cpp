// The keypad's state machine: the digit keys and PC, OUT, INP, ACC, CLR.
#include "maschine.h"

#include "zahlen.h"

void TMaschine::Btn0Click(int ziffer)
{
    m_zustand.weiterZeigen = false;
    const QString z = QString::number(ziffer);
    if (!m_zustand.eingabeLaeuft) {
        m_zustand.eingabeLaeuft = true;
        setAnzeige(z);
        return;
    }
    QString text = m_anzeige + z;
    if (text.size() == 5) {
        // Two digits, ".", three digits: a word ready for INP; the next digit starts anew.
        text = Punkt(text);
        m_zustand.eingabeLaeuft = false;
    }
    setAnzeige(text);
}

void TMaschine::PCBtnClick()
{
    if (m_anzeige.size() == 3) {
        m_zustand.pc = quint16(zahlAusText(m_anzeige));
        m_zustand.ruecksprung = m_zustand.pc;
        setAnzeige(QLatin1String("P   .") + fix3(m_zustand.pc));
    } else {
        Fehler(1);
    }
    m_zustand.eingabeLaeuft = false;
}

// "C" and the word at pc, rebuilt from its converted fields (operand read first).
void TMaschine::zelleZeigen()
{
    const auto wert = quint16(wertlesen(m_zustand.pc));
    const auto befehl = quint16(befehllesen(m_zustand.pc));
    setAnzeige(QLatin1Char('C') + speicherwort(befehl, wert));
}

void TMaschine::OUTBtnClick()
{
    if (m_anzeige == QLatin1String("9")) {
        setAnzeige(QLatin1String("P   .") + fix3(m_zustand.pc));
        m_zustand.eingabeLaeuft = false;
    } else if (m_anzeige.size() == 3) {
        m_zustand.pc = quint16(zahlAusText(m_anzeige));
        m_zustand.weiterZeigen = true;
        zelleZeigen();
        m_zustand.eingabeLaeuft = false;
    } else if (m_zustand.weiterZeigen) {
        m_zustand.pc = quint16(m_zustand.pc + 1);
        zelleZeigen();
        m_zustand.eingabeLaeuft = false;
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
    const QString wort = m_anzeige;
    zellenBearbeiten([&] { speichern(m_zustand.pc, wort); });
    m_ram.setGeaendert(true);
    // Read back from the cell: above address 127 there is no cell, the write was
    // ignored and the read fails with the message for an empty field.
    if (quint16(befehllesen(m_zustand.pc)) > 24 || quint16(wertlesen(m_zustand.pc)) > 255) {
        Fehler(4);
        return;
    }
    setAnzeige(QLatin1Char('E') + wort);
    m_zustand.pc = quint16(m_zustand.pc + 1);
    m_zustand.ruecksprung = m_zustand.pc;
}

void TMaschine::ACCBtnClick()
{
    setAnzeige(QLatin1Char('A') + speicherwort(m_zustand.akkuBefehl, m_zustand.akkuWert));
}

void TMaschine::CLRBtnClick()
{
    m_zustand.eingabeLaeuft = false;
    m_zustand.weiterZeigen = true;
    emit fokusAufPC();
    m_zustand.pc = 0;
    m_zustand.akkuWert = 0;
    m_zustand.akkuBefehl = 0;
    setAnzeige(QStringLiteral("      ."));
    m_zustand.uploadEnde = true;
}
