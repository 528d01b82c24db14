// Musterlösung "Interrupts zählen": die Interrupt-Routine an Adresse 0 zählt in Zelle 100
// und zeigt die Anzahl an; das Hauptprogramm ab Adresse 20 hält nach drei Interrupts an.
var:
    rueck            // 127
    akku             // 126
    eins = 1         // 125
    drei = 3         // 124
ende

konst:
    anzahl = 100
ende

progr:
isr:    rpc rueck
        abs akku
        lda anzahl
        add eins
        abs anzahl
        anz
        lda akku
        ret rueck
        hlt          // 8 .. 19: frei
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
start:  vzg 10       // 20: Hauptprogramm
        lda anzahl
        vkl drei
        spb start
        hlt
ende
